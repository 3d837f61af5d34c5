/*
 * Builds one grid of random values per octave: the first is cells by cells, and each next one
 * doubles the side. A grid is sampled by smoothstep-weighted bilinear interpolation with indices
 * wrapped modulo its size, so every octave repeats with period 1. At weights the octaves 1, 1/2,
 * 1/4 … and divides by the weight total.
 */
#include "tools/assetgen/TileNoise.h"

#include "tools/assetgen/Rng.h"

#include <cmath>

namespace {

double Smooth(double t)
{
    // Smoothstep 3t² − 2t³ is 0 at t = 0 and 1 at t = 1, with zero slope at both, so there are no
    // creases at lattice lines; t = 0.5 gives 0.5.
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

TileNoise::TileNoise(int cells, int octaves, uint64_t seed)
    : cells_(cells)
    , octaves_(octaves)
{
    Rng rng(seed);
    for (int o = 0; o < octaves_; ++o) {
        // With cells 4 and 3 octaves, the grids are 4, 8 and 16 per side. The same seed gives the
        // same lattices.
        int n = cells_ << o;
        std::vector<double> lattice(static_cast<size_t>(n) * n);
        for (double& value : lattice) {
            value = rng.Uniform();
        }
        values_.push_back(lattice);
    }
}

double TileNoise::At(double u, double v) const
{
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    for (int o = 0; o < octaves_; ++o) {
        sum += weight * Octave(o, u, v);
        total += weight;
        weight *= 0.5;
    }
    // Two octaves give total 1.5, so the sum is scaled back into the range of a single lattice
    // value.
    return sum / total;
}

double TileNoise::Octave(int octave, double u, double v) const
{
    int n = cells_ << octave;
    // Only the fractional part is used, so u = 1.25 samples the same point as 0.25. x1 wraps from
    // the last cell to 0, joining the right edge to the left.
    double x = (u - std::floor(u)) * n;
    double y = (v - std::floor(v)) * n;
    int x0 = static_cast<int>(x) % n;
    int y0 = static_cast<int>(y) % n;
    int x1 = (x0 + 1) % n;
    int y1 = (y0 + 1) % n;
    double tx = Smooth(x - std::floor(x));
    double ty = Smooth(y - std::floor(y));
    const std::vector<double>& l = values_[octave];
    double top = l[y0 * n + x0] + (l[y0 * n + x1] - l[y0 * n + x0]) * tx;
    double bottom = l[y1 * n + x0] + (l[y1 * n + x1] - l[y1 * n + x0]) * tx;
    return top + (bottom - top) * ty;
}
