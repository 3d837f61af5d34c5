/*
 * Compares, blends and scales colours, rounding and clamping each result channel to 0..255 through
 * one helper.
 */
#include "tools/assetgen/Color.h"

#include <algorithm>
#include <cmath>

namespace {

uint8_t Channel(double value)
{
    // Rounds before clamping, so 254.6 becomes 255 and -3 becomes 0.
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

bool operator==(Color a, Color b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

bool operator!=(Color a, Color b)
{
    return !(a == b);
}

Color Mix(Color a, Color b, double t)
{
    return {Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t), Channel(a.b + (b.b - a.b) * t)};
}

Color Shade(Color c, double factor)
{
    // Factors up to 1 scale each channel, so 0.62 turns 200 into 124; above 1 the excess becomes a
    // blend weight toward NEAR_WHITE, reaching NEAR_WHITE itself at 2.
    if (factor <= 1.0) {
        return {Channel(c.r * factor), Channel(c.g * factor), Channel(c.b * factor)};
    }
    // Lighten toward white rather than clipping each channel on its own.
    return Mix(c, NEAR_WHITE, std::min(1.0, factor - 1.0));
}
