#pragma once

namespace pictavo {

// The one random generator of the layouts and of Fill: values 0..32767, the same sequence for
// the same seed on every machine, so a seeded layout can be reproduced. User-interface thread
// only.
inline constexpr int kCollageRandMax = 32767;

void SeedCollageRandom(unsigned seed);
int CollageRand();

// CollageRand() / 32768: a value in [0, 1).
double CollageUniform();

}  // namespace pictavo
