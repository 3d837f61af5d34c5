#include "tests/e2e/Screens.h"

#include "tests/support/Pictures.h"

namespace vostrel {

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
constexpr Box WHOLE = {0, 0, WIDTH, HEIGHT};
// The menu items' rows at 640x480 and the band their text fills above each.
constexpr int ITEM_ROWS[] = {340, 400, 460};
constexpr int ITEM_TEXT_ABOVE = 40;
constexpr int ITEM_TEXT_BELOW = 10;
// A glyph row of text has far more than this many pixels.
constexpr int TEXT_PIXELS = 30;
// The hero's body around its centre; its shots start 16 pixels ahead.
constexpr int HERO_RADIUS = 10;
// A stride or a turn changes far more of the body than this.
constexpr int HERO_CHANGE = 8;

bool IsLit(Rgb colour)
{
    return !IsBlack(colour);
}

}  // namespace

bool IsLoadingScreen(Image const& shot)
{
    int const lit = CountPixels(shot, WHOLE, IsLit);
    int const orange = CountPixels(shot, {0, HEIGHT - 80, WIDTH, HEIGHT}, IsTextOrange);
    return lit > WIDTH * HEIGHT / 10 && orange > TEXT_PIXELS;
}

bool IsMenuOver(Image const& loading, Image const& shot)
{
    for (int row : ITEM_ROWS) {
        Box const band = {WIDTH / 2, row - ITEM_TEXT_ABOVE, WIDTH, row + ITEM_TEXT_BELOW};
        if (CountNewPixels(loading, shot, band, IsTextGreen) < TEXT_PIXELS) {
            return false;
        }
    }
    return true;
}

bool IsStoryScreen(Image const& shot)
{
    int const black = CountPixels(shot, WHOLE, IsBlack);
    int const green = CountPixels(shot, {0, 0, WIDTH / 2, HEIGHT / 2}, IsTextGreen);
    return black > WIDTH * HEIGHT / 2 && green > TEXT_PIXELS * 4;
}

bool ShowsFirstHeart(Image const& shot)
{
    static Image const heart = LoadBmp(VOSTREL_DATA_DIR "/heart.bmp");
    int const width = PaddedSide(heart.Width());
    int const height = PaddedSide(heart.Height());
    int const opaque = OpaquePixels(heart);
    int const matching = MatchingIconPixels(shot, heart, WIDTH - width, height / 2);
    return opaque > 0 && matching * 2 > opaque;
}

bool SameHero(Image const& one, Image const& other)
{
    int changed = 0;
    for (int dy = -HERO_RADIUS; dy <= HERO_RADIUS; ++dy) {
        for (int dx = -HERO_RADIUS; dx <= HERO_RADIUS; ++dx) {
            int const x = WIDTH / 2 + dx;
            int const y = HEIGHT / 2 + dy;
            bool const inside = dx * dx + dy * dy <= HERO_RADIUS * HERO_RADIUS;
            changed += (inside && one.Pixel(x, y) != other.Pixel(x, y)) ? 1 : 0;
        }
    }
    return changed <= HERO_CHANGE;
}

}  // namespace vostrel
