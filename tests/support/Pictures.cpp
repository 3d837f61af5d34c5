/*
 * Helpers that judge screenshots in tests. The colour tests classify single pixels, the counters
 * tally the pixels in a Box that pass a ColourTest, and the two matchers compare a screen with an
 * icon placed the way the game places sprites. IconPlace uses PaddedSide to find where the
 * unpadded picture sits inside its power-of-two quad centred on (x, y), so both matchers depend on
 * PaddedSide's rounding. LoadBmp turns a BMP file into an Image through a 32-bit SDL surface, so
 * each pixel can be read as one packed word.
 */
#include "tests/support/Pictures.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdlib>

namespace vostrel {

namespace {

// Texture filtering blends a sprite's edge texels with their neighbours.
constexpr int ICON_TOLERANCE = 48;

bool Near(Rgb a, Rgb b, int tolerance)
{
    // Each channel is checked on its own against the tolerance. With tolerance 8, (8,0,0) is near
    // (0,0,0), but (9,9,9) is not, because each channel differs by 9.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The icon's picture on the screen starts at the padded quad's top-left.
Box IconPlace(Image const& icon, int x, int y)
{
    // Example: a 20x10 icon pads to 32x16. Centred on (100, 50), its quad starts at (84, 42), and
    // the picture covers x 84..103 and y 42..51, so the Box is {84, 42, 104, 52}.
    int const left = x - PaddedSide(icon.Width()) / 2;
    int const top = y - PaddedSide(icon.Height()) / 2;
    return {left, top, left + icon.Width(), top + icon.Height()};
}

}  // namespace

bool IsTextGreen(Rgb colour)
{
    return colour.g > 180 && colour.r < 90 && colour.b < 90;
}

bool IsTextOrange(Rgb colour)
{
    return colour.r > 190 && colour.g > 70 && colour.g < 160 && colour.b < 60;
}

bool IsBlack(Rgb colour)
{
    return Near(colour, BLACK, 8);
}

int CountPixels(Image const& picture, Box box, ColourTest const& test)
{
    int count = 0;
    // The top and left edges are inclusive and the bottom and right edges are not, so a box with
    // right <= left or bottom <= top counts zero. The box is not clipped to the picture here.
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            count += test(picture.Pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

int CountNewPixels(Image const& before, Image const& after, Box box, ColourTest const& test)
{
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            // A pixel counts only if it passes in after and fails in before. Pixels that already
            // passed, or that stopped passing, add nothing.
            count += (test(after.Pixel(x, y)) && !test(before.Pixel(x, y))) ? 1 : 0;
        }
    }
    return count;
}

Image LoadBmp(std::string const& path)
{
    SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
    if (loaded == nullptr) {
        return Image(0, 0);
    }
    // Blitting into a surface with fixed masks converts whatever depth or palette the file has.
    // Every pixel then reads as one word, with red in bits 16-23, green in 8-15 and blue in 0-7.
    SDL_Surface* rgb = SDL_CreateRGBSurface(SDL_SWSURFACE, loaded->w, loaded->h, 32, 0xFF0000,
                                            0x00FF00, 0x0000FF, 0);
    SDL_BlitSurface(loaded, nullptr, rgb, nullptr);
    Image picture(rgb->w, rgb->h);
    SDL_LockSurface(rgb);
    for (int y = 0; y < rgb->h; ++y) {
        // Rows are stepped by pitch in bytes, which may exceed width times four, and only then
        // cast to 32-bit words.
        auto const* row = reinterpret_cast<Uint32 const*>(static_cast<Uint8 const*>(rgb->pixels) +
                                                          y * rgb->pitch);
        for (int x = 0; x < rgb->w; ++x) {
            Uint32 const p = row[x];
            picture.SetPixel(x, y, {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)});
        }
    }
    SDL_UnlockSurface(rgb);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(loaded);
    return picture;
}

int MatchingIconPixels(Image const& screen, Image const& icon, int x, int y)
{
    Box const place = IconPlace(icon, x, y);
    int count = 0;
    for (int j = 0; j < icon.Height(); ++j) {
        for (int i = 0; i < icon.Width(); ++i) {
            Rgb const colour = icon.Pixel(i, j);
            // White texels are skipped as transparent, the same rule OpaquePixels uses. A perfect
            // draw therefore makes this count equal OpaquePixels(icon). Screen reads are not
            // clipped here.
            if (colour != WHITE &&
                Near(screen.Pixel(place.left + i, place.top + j), colour, ICON_TOLERANCE)) {
                ++count;
            }
        }
    }
    return count;
}

int MatchingScreenPixels(Image const& screen, Image const& picture, int x, int y)
{
    Box const place = IconPlace(picture, x, y);
    int count = 0;
    // Unlike MatchingIconPixels, this clips the placed picture to the screen and compares every
    // pixel, white included. For a picture partly off screen, only the visible overlap is counted.
    for (int j = std::max(place.top, 0); j < std::min(place.bottom, screen.Height()); ++j) {
        for (int i = std::max(place.left, 0); i < std::min(place.right, screen.Width()); ++i) {
            Rgb const colour = picture.Pixel(i - place.left, j - place.top);
            count += Near(screen.Pixel(i, j), colour, ICON_TOLERANCE) ? 1 : 0;
        }
    }
    return count;
}

int OpaquePixels(Image const& icon)
{
    return CountPixels(icon, {0, 0, icon.Width(), icon.Height()},
                       [](Rgb colour) { return colour != WHITE; });
}

int PaddedSide(int side)
{
    // Returns the smallest power of two not below side: 1 gives 1, 20 gives 32, 32 gives 32 and 33
    // gives 64. A side of zero or less gives 1.
    int padded = 1;
    while (padded < side) {
        padded *= 2;
    }
    return padded;
}

}  // namespace vostrel
