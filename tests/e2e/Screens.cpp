#include "tests/e2e/Screens.h"

#include "tests/e2e/SpriteMatch.h"
#include "tests/support/Pictures.h"

#include <cmath>
#include <cstdlib>
#include <vector>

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
constexpr int HERO_X = WIDTH / 2;
constexpr int HERO_Y = HEIGHT / 2;
// More than half a picture's pixels, where a splat or a shot may cover the
// rest; elsewhere on the screen, or several degrees off its angle, fewer match.
constexpr double CLEAR_SIGHT = 0.5;
// A clear picture of the hero is matched by his picture turned more than
// this far off his heading at a quarter of its pixels or so: a heading read
// where another that far off comes near it could be the wrong one, with
// what covers him matching the picture turned.
constexpr int HEADING_APART = 10;
constexpr double HEADING_LEAD = 0.6;  // the most the other may have, as a share of the best
// A striding picture's boots stick out beside the body, where the standing
// picture is see-through: a standing hero leaves some 30 of its pixels
// unmatched, a striding one hardly more than the standing picture misses.
constexpr int BOOT_MISSES = 10;
// The hero's bullets set out from his edge, half his 32-pixel picture ahead,
// and end at their range of 100 pixels from his middle, or a step beyond.
constexpr double BULLET_START = 16.0;
constexpr double BULLET_END = 110.0;
// Finer than a bullet's place on the screen can tell.
constexpr double BULLET_SEARCH_STEP = 0.05;
constexpr double PI = 3.14159265358979323846;

bool IsLit(Rgb colour)
{
    return !IsBlack(colour);
}

// The hero's pictures, in the data folder that the game reads.
Image const& StandingHero()
{
    static Image const standing = LoadBmp(VOSTREL_DATA_DIR "/pumko0.bmp");
    return standing;
}

std::vector<Image> const& StridingHero()
{
    static std::vector<Image> const strides = {LoadBmp(VOSTREL_DATA_DIR "/pumko1.bmp"),
                                               LoadBmp(VOSTREL_DATA_DIR "/pumko2.bmp")};
    return strides;
}

// The share of the picture's sampled pixels that the screen shows there.
double Seen(Image const& shot, Image const& picture, double x, double y, int angle)
{
    SpriteMatch const match = MatchSprite(shot, picture, x, y, angle);
    return match.sampled > 0 ? static_cast<double>(match.matching) / match.sampled : 0.0;
}

double SeenAtHero(Image const& shot, Image const& picture, int angle)
{
    return Seen(shot, picture, HERO_X, HERO_Y, angle);
}

int MissedAtHero(Image const& shot, Image const& picture, int angle)
{
    SpriteMatch const match = MatchSprite(shot, picture, HERO_X, HERO_Y, angle);
    return match.sampled - match.matching;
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

std::optional<int> HeroHeading(Image const& shot)
{
    double seen[360];
    int heading = 0;
    for (int angle = 0; angle < 360; ++angle) {
        seen[angle] = SeenAtHero(shot, StandingHero(), angle);
        heading = seen[angle] > seen[heading] ? angle : heading;
    }
    for (int angle = 0; angle < 360; ++angle) {
        int const off = std::abs((angle - heading + 540) % 360 - 180);
        if (off > HEADING_APART && seen[angle] > HEADING_LEAD * seen[heading]) {
            return std::nullopt;
        }
    }
    return seen[heading] >= CLEAR_SIGHT ? std::optional<int>(heading) : std::nullopt;
}

WindowPart HeroPart()
{
    // His picture turned any way lies within its half diagonal of his middle.
    Image const& hero = StandingHero();
    int const reach = static_cast<int>(std::ceil(std::hypot(PaddedSide(hero.Width()) / 2.0,
                                                            PaddedSide(hero.Height()) / 2.0))) + 2;
    return {HERO_X - reach, HERO_Y - reach, 2 * reach + 1, 2 * reach + 1};
}

bool ShowsHeroStriding(Image const& shot, int heading)
{
    int const standingMissed = MissedAtHero(shot, StandingHero(), heading);
    for (Image const& stride : StridingHero()) {
        if (MissedAtHero(shot, stride, heading) <= standingMissed + BOOT_MISSES) {
            return true;
        }
    }
    return false;
}

std::optional<double> NearestHeroBullet(Image const& shot, int heading)
{
    static Image const bullet = LoadBmp(VOSTREL_DATA_DIR "/bullet0.bmp");
    double const radians = heading * PI / 180.0;
    int const steps = static_cast<int>((BULLET_END - BULLET_START) / BULLET_SEARCH_STEP);
    for (int step = 0; step <= steps; ++step) {
        double const ahead = BULLET_START + step * BULLET_SEARCH_STEP;
        double const x = HERO_X + ahead * std::cos(radians);
        double const y = HERO_Y - ahead * std::sin(radians);
        if (Seen(shot, bullet, x, y, heading) >= CLEAR_SIGHT) {
            return ahead;
        }
    }
    return std::nullopt;
}

}  // namespace vostrel
