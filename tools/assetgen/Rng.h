#ifndef TOOLS_ASSETGEN_RNG_H
#define TOOLS_ASSETGEN_RNG_H

#include <cstdint>

// Fixed-seed generator (splitmix64): the same seed gives the same assets on every run.
class Rng {
public:
    explicit Rng(uint64_t seed);

    uint64_t Next();
    // In [0, 1).
    double Uniform();
    // In [lo, hi).
    double Range(double lo, double hi);
    // In lo .. hi, both included.
    int Int(int lo, int hi);

private:
    uint64_t state_;  // advanced by every draw
};

#endif // TOOLS_ASSETGEN_RNG_H
