#ifndef TOOLS_ASSETGEN_TILENOISE_H
#define TOOLS_ASSETGEN_TILENOISE_H

#include <cstdint>
#include <vector>

// Smooth value noise that repeats with period 1 on both axes, so tiles made
// from it join seamlessly. Octaves double the lattice and halve the weight.
class TileNoise {
public:
    TileNoise(int cells, int octaves, uint64_t seed);

    // u and v in any range (period 1); result in 0 .. 1.
    double At(double u, double v) const;

private:
    double Octave(int octave, double u, double v) const;

    int cells_;                              // lattice cells per period in the first octave
    int octaves_;
    std::vector<std::vector<double>> values_; // per octave, lattice values row by row
};

#endif // TOOLS_ASSETGEN_TILENOISE_H
