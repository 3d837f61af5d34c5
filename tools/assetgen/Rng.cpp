/*
 * Each draw advances a 64-bit state by a fixed step and scrambles the result; Uniform, Range and
 * Int all call Next once.
 */
#include "tools/assetgen/Rng.h"

Rng::Rng(uint64_t seed)
    : state_(seed)
{
}

uint64_t Rng::Next()
{
    state_ += 0x9E3779B97F4A7C15ULL;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::Uniform()
{
    // Keeps the top 53 bits and divides by 2 to the 53rd, so the result lies in [0, 1).
    return static_cast<double>(Next() >> 11) / 9007199254740992.0;
}

double Rng::Range(double lo, double hi)
{
    return lo + (hi - lo) * Uniform();
}

int Rng::Int(int lo, int hi)
{
    // Needs hi >= lo; Int(1, 6) gives Next() % 6 plus 1.
    return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1));
}
