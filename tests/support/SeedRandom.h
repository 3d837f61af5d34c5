#ifndef TESTS_SUPPORT_SEEDRANDOM_H
#define TESTS_SUPPORT_SEEDRANDOM_H

#include "world/math.h"

#include <cstdlib>

namespace vostrel {

// Fixes what every later Random() draws. Random seeds itself from the tick count
// on its first call, so that call is made first: the seed given here then holds.
inline void SeedRandom(unsigned seed)
{
    Random(0, 1);
    std::srand(seed);
}

}  // namespace vostrel

#endif // TESTS_SUPPORT_SEEDRANDOM_H
