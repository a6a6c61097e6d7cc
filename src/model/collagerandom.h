#pragma once

namespace pictavo {

// The one random generator of the layouts and of Fill: values 0..32767, the same sequence for
// the same seed on every machine, so a seeded layout can be reproduced. User-interface thread
// only.
inline constexpr int kCollageRandMax = 32767;

void SeedCollageRandom(unsigned seed);

// Seeds from the clock, as a new Classic or Free layout does; with a fixed seed (the command
// line's --seed) every such layout starts from that seed instead, so pages can be reproduced.
void SeedCollageRandomFromClock();
void FixCollageSeed(unsigned seed);
int CollageRand();

// CollageRand() / 32768: a value in [0, 1).
double CollageUniform();

// The partial shuffle of Fill and of the Grid's Shuffle over positions 0 .. size - 1: about
// 0.6 x size exchanges, each of a random position of the first half with one of the second;
// the last position never moves. `exchange` swaps two positions.
template <typename Exchange>
void PartialShuffle(int size, Exchange exchange) {
  const int last = size - 1;
  if (last < 0) return;
  const int half = last / 2;
  const int upper = last - half;
  const int swaps = static_cast<int>(last * 0.6);
  for (int s = 0; s < swaps; ++s) {
    const int d = static_cast<int>(CollageUniform() * half);
    const int e = static_cast<int>(CollageUniform() * upper + half);
    if (d != e) exchange(d, e);
  }
}

}  // namespace pictavo
