#include "model/collagerandom.h"

#include <ctime>
#include <optional>

namespace pictavo {
namespace {

unsigned long g_next = 1;
std::optional<unsigned> g_fixedSeed;

}  // namespace

void SeedCollageRandom(unsigned seed) { g_next = seed; }

void SeedCollageRandomFromClock() {
  SeedCollageRandom(g_fixedSeed.value_or(static_cast<unsigned>(std::time(nullptr))));
}

void FixCollageSeed(unsigned seed) {
  g_fixedSeed = seed;
  SeedCollageRandom(seed);
}

// The portable generator given as the example in the C standard.
int CollageRand() {
  g_next = (g_next * 1103515245UL + 12345UL) & 0xFFFFFFFFUL;
  return static_cast<int>((g_next / 65536UL) % 32768UL);
}

double CollageUniform() { return CollageRand() / 32768.0; }

}  // namespace pictavo
