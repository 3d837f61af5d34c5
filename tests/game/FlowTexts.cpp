/*
 * Checks that a flow screen's texts appear on a screenshot at the expected place and size.
 * ExpectTextsOf picks the screen's rows from FLOW_TEXTS. For each row, ExpectText renders the text
 * itself with SDL_ttf to learn its padded size and inked box. The row's place function turns that
 * size into the sprite's centre, and InkOnScreen maps the inked box onto the screen, shrunk for
 * unselected menu items. BoxOf then searches a slightly widened area of the shot for pixels of the
 * text's colour and compares the two boxes.
 */
#include "tests/game/FlowTexts.h"

#include "engine/Texture.h"
#include "tests/support/Pictures.h"

#include <SDL/SDL_ttf.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace {

// The screen size the place functions divide, and the area Widened clamps a search box to.
const int SCREEN_W = 640;
const int SCREEN_H = 480;
// Also switches TextColour from an exact colour match to a tolerant one.
const double UNSELECTED_SCALE = 0.8;
// The text colours, as the game's screens are to show them.
const SDL_Color TEXT_GREEN = {1, 255, 2, 0};
const SDL_Color TEXT_ORANGE = {241, 112, 0, 0};
// Where to look for a text's pixels around the box it should fill: less than
// the gap to the next text of its colour.
const int SEARCH_MARGIN = 8;
// Slack in pixels that Near allows, separately for the left edge, the top edge, the width and the
// height.
const int TOLERANCE = 2;
// Filtering blends a shrunk text's edges with what lies beneath.
const int SHRUNK_COLOUR_TOLERANCE = 64;
// Named because StoryLinePlace measures every story row by this line's height.
const char STORY_LINE_1[] = "In the middle of the night Pumko's beloved red quorle was stolen.";

// A line as the test renders it: its padded size and the box of its coloured
// pixels within it.
struct OwnLine {
    // The surface's sides after vostrel::PaddedSide; the place functions and InkOnScreen work from
    // these, not from the raw size.
    int paddedWidth;
    int paddedHeight;
    // In surface pixels; right and bottom are one past the last inked column and row.
    vostrel::Box ink;
};

// Screen pixel where the sprite's middle lands; InkOnScreen subtracts half the scaled padded size
// from it.
struct Centre {
    int x;
    int y;
};

struct FlowText {
    FlowScreen screen;
    char const* text;
    int points;
    SDL_Color colour;
    textquality style;
    // Computes the centre from the test's own rendering of the text and from row.
    Centre (*centre)(OwnLine const& line, int row);
    int row;          // the menu item, or the story line's row in line heights
    bool isMenuItem;  // shrunk unless selected
};

// Initialises SDL_ttf on first use. Returns null when the font cannot be opened, and the caller
// closes a font it gets.
TTF_Font* OpenOwnFont(int points)
{
    if (TTF_WasInit() == 0) {
        TTF_Init();
    }
    std::string const file = std::string(VOSTREL_DATA_DIR) + "/font.ttf";
    return TTF_OpenFont(file.c_str(), points);
}

// Both styles key away the first palette entry, the background; every other
// entry is the text's colour.
vostrel::Box InkOf(SDL_Surface* surface)
{
    // Starts inverted, left and top at the far side and right and bottom at 0, so a surface with
    // no ink gives a box whose right is not past its left. A single inked pixel at (3, 5) gives
    // {3, 5, 4, 6}.
    vostrel::Box box = {surface->w, surface->h, 0, 0};
    for (int y = 0; y < surface->h; ++y) {
        // One byte per pixel, since both render calls return 8-bit palettised surfaces; pitch is
        // used because rows may be longer than w.
        Uint8 const* row = static_cast<Uint8 const*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            if (row[x] != 0) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
    }
    return box;
}

OwnLine RenderOwn(char const* text, int points, SDL_Color colour, textquality style)
{
    SDL_Surface* surface = nullptr;
    if (TTF_Font* font = OpenOwnFont(points)) {
        // Shaded gets the text colour as its background as well; InkOf looks at palette indices
        // only, so only index 0 counts as background.
        surface = style == SHADED ? TTF_RenderText_Shaded(font, text, colour, colour)
                                  : TTF_RenderText_Solid(font, text, colour);
        TTF_CloseFont(font);
    }
    if (surface == nullptr) {
        ADD_FAILURE() << "\"" << text << "\" could not be rendered from the data folder's font.ttf at "
                      << points << " points";
        // Records a non-fatal failure and goes on with a 1x1 line whose ink box is empty, so the
        // comparison reports it too.
        return {1, 1, {0, 0, 0, 0}};
    }
    OwnLine line = {vostrel::PaddedSide(surface->w), vostrel::PaddedSide(surface->h), InkOf(surface)};
    // Only the sizes are kept, so the surface is freed here.
    SDL_FreeSurface(surface);
    return line;
}

Centre LoadingPlace(OwnLine const& line, int)
{
    // Puts the sprite's left edge half its padded width in from the screen's left, with its middle
    // one padded height above the bottom.
    return {line.paddedWidth, SCREEN_H - line.paddedHeight};
}

Centre LoadingDonePlace(OwnLine const& line, int)
{
    // The centre is half the padded width plus 65, so the left edge sits exactly at x 65 whatever
    // the width.
    return {line.paddedWidth / 2 + 65, SCREEN_H - line.paddedHeight};
}

Centre MenuItemPlace(OwnLine const& line, int item)
{
    // At full size the left edge is at the screen's middle, x 320. Rows step by 60 pixels from y
    // 160: an item numbered 0 is centred at 160 + 3 * 60 = 340.
    return {SCREEN_W / 2 + line.paddedWidth / 2, SCREEN_H / 3 + ((item + 3) * SCREEN_H) / 8};
}

// Every story line's row is counted in the first line's padded height.
Centre StoryLinePlace(OwnLine const& line, int row)
{
    // Static, so it is measured once, from the first story line at the table's size and colour;
    // row 2 is then centred at 2 * lineHeight.
    static int const lineHeight = RenderOwn(STORY_LINE_1, 16, TEXT_GREEN, SOLID).paddedHeight;
    return {line.paddedWidth / 2, row * lineHeight};
}

Centre TitlePlace(OwnLine const&, int)
{
    // The same spot, (213, 160), whatever the text's size.
    return {SCREEN_W / 3, SCREEN_H / 3};
}

Centre GameOverPlace(OwnLine const&, int)
{
    return {SCREEN_W / 2, SCREEN_H / 2};
}

Centre TheEndPlace(OwnLine const&, int)
{
    return {SCREEN_W / 2, SCREEN_H / 2 + 100};
}

// Story rows 1 to 5 and then 7: row 6 is left blank. Every menu item has isMenuItem set, and no
// other text does.
const FlowText FLOW_TEXTS[] = {
    {FlowScreen::LOADING, "Loading..", 24, TEXT_ORANGE, SOLID, LoadingPlace, 0, false},
    {FlowScreen::LOADING_DONE, "Loading.. Ok! Press any key..", 24, TEXT_ORANGE, SOLID, LoadingDonePlace, 0,
     false},
    {FlowScreen::MENU, "Start", 32, TEXT_GREEN, SOLID, MenuItemPlace, ITEM_START, true},
    {FlowScreen::MENU, "Story", 32, TEXT_GREEN, SOLID, MenuItemPlace, ITEM_STORY, true},
    {FlowScreen::MENU, "Exit", 32, TEXT_GREEN, SOLID, MenuItemPlace, ITEM_EXIT, true},
    {FlowScreen::STORY, STORY_LINE_1, 16, TEXT_GREEN, SOLID, StoryLinePlace, 1, false},
    {FlowScreen::STORY, "Only seen a flash of the robber, Pumko grapped an apple", 16, TEXT_GREEN, SOLID,
     StoryLinePlace, 2, false},
    {FlowScreen::STORY, "basket nearby and headed out!", 16, TEXT_GREEN, SOLID, StoryLinePlace, 3, false},
    {FlowScreen::STORY, "The night was dark but Pumko could see a black figure ", 16, TEXT_GREEN, SOLID,
     StoryLinePlace, 4, false},
    {FlowScreen::STORY, "diseppearing in to the darknes.", 16, TEXT_GREEN, SOLID, StoryLinePlace, 5, false},
    {FlowScreen::STORY, "Pumko knew that there was no time to waste...", 16, TEXT_GREEN, SOLID,
     StoryLinePlace, 7, false},
    {FlowScreen::SNOWLAND_TITLE, "the Snowland...", 16, TEXT_ORANGE, SOLID, TitlePlace, 0, false},
    {FlowScreen::DEADLAND_TITLE, "the Deadland...", 16, TEXT_ORANGE, SOLID, TitlePlace, 0, false},
    {FlowScreen::GAME_OVER, "Pumko is burned to ashes!", 32, TEXT_ORANGE, SOLID, GameOverPlace, 0, false},
    {FlowScreen::GAME_OVER, "The End..", 32, TEXT_GREEN, SHADED, TheEndPlace, 0, false},
};

// Where the sprite shows the line's coloured pixels: its quad, shrunk about
// its centre, carries the padded texture with the line in its top-left corner.
vostrel::Box InkOnScreen(OwnLine const& line, Centre centre, double scale)
{
    // Halves the padded size in integers before scaling: with a padded width of 128 at 0.8, left
    // is centre.x - 51.2.
    double const left = centre.x - (line.paddedWidth / 2) * scale;
    double const top = centre.y - (line.paddedHeight / 2) * scale;
    // Rounds each scaled edge to the nearest pixel. Continuing the example, texel 10 lands at
    // round(centre.x - 51.2 + 8).
    auto const at = [scale](double origin, int texel) { return static_cast<int>(std::lround(origin + texel * scale)); };
    return {at(left, line.ink.left), at(top, line.ink.top), at(left, line.ink.right), at(top, line.ink.bottom)};
}

vostrel::Box Widened(vostrel::Box box, int margin)
{
    // Clamped so that BoxOf reads only pixels inside a 640x480 shot.
    return {std::max(0, box.left - margin), std::max(0, box.top - margin), std::min(SCREEN_W, box.right + margin),
            std::min(SCREEN_H, box.bottom + margin)};
}

vostrel::Box BoxOf(vostrel::Image const& shot, vostrel::Box within, vostrel::ColourTest const& isText)
{
    // Inverted like InkOf's start: when no pixel matches, right does not exceed left, and
    // ExpectText reports the box as empty.
    vostrel::Box box = {within.right, within.bottom, within.left, within.top};
    for (int y = within.top; y < within.bottom; ++y) {
        for (int x = within.left; x < within.right; ++x) {
            if (isText(shot.Pixel(x, y))) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
    }
    return box;
}

vostrel::ColourTest TextColour(SDL_Color colour, double scale)
{
    vostrel::Rgb const text = {colour.r, colour.g, colour.b};
    // An exact match at full size. At 0.8, each channel may differ by up to 64, because filtering
    // blends the shrunk edges.
    int const tolerance = scale == 1.0 ? 0 : SHRUNK_COLOUR_TOLERANCE;
    return [text, tolerance](vostrel::Rgb p) {
        return std::abs(p.r - text.r) <= tolerance && std::abs(p.g - text.g) <= tolerance &&
               std::abs(p.b - text.b) <= tolerance;
    };
}

bool Near(int measured, int expected)
{
    return std::abs(measured - expected) <= TOLERANCE;
}

std::string Describe(vostrel::Box box)
{
    std::ostringstream out;
    out << box.right - box.left << "x" << box.bottom - box.top << " at (" << box.left << ", " << box.top << ")";
    return out.str();
}

void ExpectText(vostrel::Image const& shot, FlowText const& text, bool shrunk)
{
    double const scale = shrunk ? UNSELECTED_SCALE : 1.0;
    OwnLine const line = RenderOwn(text.text, text.points, text.colour, text.style);
    vostrel::Box const expected = InkOnScreen(line, text.centre(line, text.row), scale);
    vostrel::Box const seen =
        BoxOf(shot, Widened(expected, SEARCH_MARGIN), TextColour(text.colour, scale));
    // Compares position by the left and top edges and size by width and height, each within
    // TOLERANCE, rather than comparing right and bottom directly.
    bool const matches = Near(seen.left, expected.left) && Near(seen.top, expected.top) &&
                         Near(seen.right - seen.left, expected.right - expected.left) &&
                         Near(seen.bottom - seen.top, expected.bottom - expected.top);
    EXPECT_TRUE(matches) << "\"" << text.text << "\" at " << text.points << " points"
                         << (shrunk ? ", shrunk" : "") << ": the screen's box of its colour near its place is "
                         << (seen.right > seen.left ? Describe(seen) : "empty") << ", the text's own is "
                         << Describe(expected);
}

char const* NameOf(FlowScreen screen)
{
    switch (screen) {
    case FlowScreen::LOADING: return "the loading screen";
    case FlowScreen::LOADING_DONE: return "the loading screen's wait";
    case FlowScreen::MENU: return "the menu";
    case FlowScreen::STORY: return "the story screen";
    case FlowScreen::SNOWLAND_TITLE: return "the snowland's title card";
    case FlowScreen::DEADLAND_TITLE: return "the deadland's title card";
    case FlowScreen::GAME_OVER: return "the game-over screen";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

} // namespace

void ExpectTextsOf(vostrel::Image const& shot, FlowScreen screen, int selectedItem)
{
    SCOPED_TRACE(NameOf(screen));
    for (FlowText const& text : FLOW_TEXTS) {
        if (text.screen == screen) {
            // Only menu items other than the selected one are checked at 0.8; texts on every other
            // screen are checked at full size.
            ExpectText(shot, text, text.isMenuItem && text.row != selectedItem);
        }
    }
}
