#include "model/collagerandom.h"

namespace pictavo {
namespace {

unsigned long g_next = 1;

}  // namespace

void SeedCollageRandom(unsigned seed) { g_next = seed; }

// The portable generator given as the example in the C standard.
int CollageRand() {
  g_next = (g_next * 1103515245UL + 12345UL) & 0xFFFFFFFFUL;
  return static_cast<int>((g_next / 65536UL) % 32768UL);
}

double CollageUniform() { return CollageRand() / 32768.0; }

}  // namespace pictavo
