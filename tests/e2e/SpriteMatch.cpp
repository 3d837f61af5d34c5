/*
 * Measures how well a screenshot shows a sprite. MatchSprite scans a square of screen pixels
 * around the sprite's centre and turns each pixel's centre back into the picture's texel space,
 * where Filtered rebuilds the bilinear blend of the four nearest texels. A pixel is skipped when
 * that blend touches a white texel or lies beyond the picture. Each other pixel counts as sampled,
 * and as matching when every channel is within the filter tolerance.
 */
#include "tests/e2e/SpriteMatch.h"

#include "tests/support/Pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace vostrel {

namespace {

// What the renderer's own rounding of a filtered texel may add.
constexpr int FILTER_TOLERANCE = 10;
constexpr double PI = 3.14159265358979323846;

bool ShowsBlend(Rgb shown, Rgb blend)
{
    // The largest channel difference decides: a shown (100, 50, 20) against a blend of (108, 45,
    // 20) is 8 off and matches.
    int const off = std::max({std::abs(shown.r - blend.r), std::abs(shown.g - blend.g),
                              std::abs(shown.b - blend.b)});
    return off <= FILTER_TOLERANCE;
}

// The colour that linear filtering reads at (u, v) in texels from the
// picture's top-left corner; none where a texel it blends is transparent
// (white, or the padding beyond the picture).
std::optional<Rgb> Filtered(Image const& picture, double u, double v)
{
    // Texel centres sit at half-integers: u = 3.7 gives left = 3 and right = 0.2, so texel 3
    // weighs 0.8 and texel 4 weighs 0.2.
    int const left = static_cast<int>(std::floor(u - 0.5));
    int const top = static_cast<int>(std::floor(v - 0.5));
    // Both texels of each pair must lie inside the picture, so no read goes past its edge.
    if (left < 0 || top < 0 || left + 1 >= picture.Width() || top + 1 >= picture.Height()) {
        return std::nullopt;
    }
    Rgb const texels[] = {picture.Pixel(left, top), picture.Pixel(left + 1, top),
                          picture.Pixel(left, top + 1), picture.Pixel(left + 1, top + 1)};
    double const right = u - 0.5 - left;
    double const below = v - 0.5 - top;
    double const weights[] = {(1 - right) * (1 - below), right * (1 - below), (1 - right) * below,
                              right * below};
    double r = 0;
    double g = 0;
    double b = 0;
    for (int i = 0; i < 4; ++i) {
        // A white texel rules the pixel out even when its weight is zero.
        if (texels[i] == WHITE) {
            return std::nullopt;
        }
        r += texels[i].r * weights[i];
        g += texels[i].g * weights[i];
        b += texels[i].b * weights[i];
    }
    return Rgb{int(std::lround(r)), int(std::lround(g)), int(std::lround(b))};
}

}  // namespace

SpriteMatch MatchSprite(Image const& screen, Image const& picture, double x, double y, int angle)
{
    double const radians = angle * PI / 180.0;
    double const cosine = std::cos(radians);
    double const sine = std::sin(radians);
    double const halfWidth = PaddedSide(picture.Width()) / 2.0;
    double const halfHeight = PaddedSide(picture.Height()) / 2.0;
    // The half diagonal covers the picture at any angle: padded sides of 32 give ceil(22.63) = 23,
    // so 47 by 47 pixels are scanned.
    int const reach = static_cast<int>(std::ceil(std::hypot(halfWidth, halfHeight)));
    int const middleRow = static_cast<int>(std::floor(y));
    int const middleColumn = static_cast<int>(std::floor(x));
    SpriteMatch match = {0, 0};
    for (int row = middleRow - reach; row <= middleRow + reach; ++row) {
        for (int column = middleColumn - reach; column <= middleColumn + reach; ++column) {
            // The pixel's centre, turned back into the picture (y grows downward).
            double const across = column + 0.5 - x;
            // At 90 degrees, a pixel 10 rows above the centre maps to 10 texels right of the
            // picture's middle, so the picture's right side shows on top: a counter-clockwise
            // turn.
            double const down = row + 0.5 - y;
            std::optional<Rgb> const blend =
                Filtered(picture, across * cosine - down * sine + halfWidth,
                         across * sine + down * cosine + halfHeight);
            if (blend) {
                ++match.sampled;
                match.matching += ShowsBlend(screen.Pixel(column, row), *blend) ? 1 : 0;
            }
        }
    }
    return match;
}

}  // namespace vostrel
