#ifndef TESTS_SUPPORT_PICTURES_H
#define TESTS_SUPPORT_PICTURES_H

#include "tests/support/Image.h"

#include <functional>
#include <string>

namespace vostrel {

// A rectangle of screen pixels, left and top inclusive, right and bottom not.
struct Box {
    int left;
    int top;
    int right;
    int bottom;
};

using ColourTest = std::function<bool(Rgb)>;

// The game's text colours, as solid text renders them.
bool IsTextGreen(Rgb colour);
bool IsTextOrange(Rgb colour);
bool IsBlack(Rgb colour);

int CountPixels(Image const& picture, Box box, ColourTest const& test);
// Pixels that pass the test in after but not at the same place in before.
int CountNewPixels(Image const& before, Image const& after, Box box, ColourTest const& test);

// A BMP file read with SDL, as the game reads it; an empty image when it
// cannot be read.
Image LoadBmp(std::string const& path);

// How many of the icon's opaque (non-white) pixels the screen shows with
// about their own colour, when the icon is drawn as a sprite centred on
// (x, y): the game pads each side to a power of two and puts the picture in
// the top-left corner of the padded quad.
int MatchingIconPixels(Image const& screen, Image const& icon, int x, int y);
int OpaquePixels(Image const& icon);
// How many of the screen's pixels show about the colour that the picture,
// drawn centred on (x, y) in the same way, has there: a screen filled by the
// picture alone matches at nearly every pixel.
int MatchingScreenPixels(Image const& screen, Image const& picture, int x, int y);

// The padded length of an icon side, as the game's textures pad it.
int PaddedSide(int side);

}  // namespace vostrel

#endif // TESTS_SUPPORT_PICTURES_H
