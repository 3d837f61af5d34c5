/*
 * Drives the main menu pass by pass through a shared game fixture, pushing key events, running one
 * menu pass at a time and reading back selection, sprite layout, logged text, pauses and
 * screenshots. Press and Release each push a single key event and then run a pass, so selection
 * changes are checked after each pass. Story-screen tests queue the key that ends the story wait
 * before the pass that enters it, so that pass returns without waiting for real input. Tear-down
 * clears held keys and reselects Start, so each test starts from the same menu state.
 */
#include "engine/EventCore.h"
#include "engine/GraphicCore.h"
#include "engine/Keyboard.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "game/MenuFade.h"
#include "game/MenuPass.h"
#include "game/ScreenLayers.h"
#include "tests/game/FlowTexts.h"
#include "tests/game/GameFixture.h"
#include "tests/game/ScreenChecks.h"

#include <SDL/SDL.h>

#include <string>
#include <vector>

namespace {

// The pause one plain menu pass takes.
const Uint32 MENU_PAUSE_MS = 10;
// The pause after each fade-out frame.
const Uint32 FADE_PAUSE_MS = 10;
// The story screen's pause; it comes last in the pass that shows the story.
const Uint32 STORY_PAUSE_MS = 1000;

class MenuTest : public GameTest {
protected:
    // Tests that end with a key held would otherwise leave it down for the next test.
    void TearDown() override
    {
        // Leave the menu as a player would find it: nothing held, "Start" selected.
        for (int key : {SDLK_UP, SDLK_DOWN, SDLK_RETURN}) {
            game_.keyboard->SetKeyState(key, false);
        }
        game_.selectedItem = ITEM_START;
    }

    void Press(int key)
    {
        vostrel::PushKeyDown(key);
        MenuPassInTime();
    }
    void Release(int key)
    {
        vostrel::PushKeyUp(key);
        MenuPassInTime();
    }
    // A menu pass that enters the story screen, whose wait ends at a key pressed
    // during the fade-out, as soon as the wait begins.
    std::string StoryPassLogged(int leavingKey)
    {
        // Queued 300 ms ahead: the fade-out runs first, so the key arrives during it and is
        // already waiting when the story wait begins.
        PushKeyDownLater(leavingKey, 300);
        return MenuPassLogged("the key pressed during the fade-out to end the story screen");
    }
};

int Count(std::string const& text, std::string const& part)
{
    int n = 0;
    // Searching again from one past each match also counts overlapping matches: "aa" in "aaa"
    // counts 2.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

} // namespace

TEST_F(MenuTest, LaysTheItemsOutBelowTheMiddleWithTheMarkerLeftOfTheSelectedOne)
{
    // Story is the middle item, so the marker's expected y of 390 is the middle row's.
    game_.selectedItem = ITEM_STORY;
    MenuPassInTime();

    int ys[ITEM_COUNT] = {340, 400, 460};
    for (int i = 0; i < ITEM_COUNT; ++i) {
        Sprite* item = game_.menuItems[i];
        // The expected x puts each item's left edge on the screen's middle column.
        EXPECT_EQ(320 + item->GetWidth() / 2, item->GetX()) << "item " << i;
        EXPECT_EQ(ys[i], item->GetY()) << "item " << i;
        // Only the selected item keeps full size; the others are drawn at 0.8.
        EXPECT_EQ(i == ITEM_STORY ? 1.0 : 0.8, item->GetScale()) << "item " << i;
    }
    // The marker's right edge meets the middle column, just left of the items.
    EXPECT_EQ(320 - game_.marker->GetWidth(), game_.marker->GetX());
    EXPECT_EQ(390.0, game_.marker->GetY());
    EXPECT_EQ(1.0, game_.marker->GetScale());
    EXPECT_EQ(320.0, game_.menuSplash->GetX());
    EXPECT_EQ(240.0, game_.menuSplash->GetY());
}

// The selected item at full size, the others shrunk, the marker left of the
// selected one, all over the splash.
TEST_F(MenuTest, ShowsTheMenuOverTheSplash)
{
    vostrel::Image const marker = vostrel::LoadBmp(VOSTREL_DATA_DIR "/vornhead.bmp");
    ASSERT_GT(vostrel::OpaquePixels(marker), 0) << "vornhead.bmp could not be read";
    // Expected marker y for each selected item, indexed by the item constant.
    int const markerYs[ITEM_COUNT] = {330, 390, 450};
    for (int selected : {ITEM_STORY, ITEM_EXIT, ITEM_START}) {
        SCOPED_TRACE("item " + std::to_string(selected) + " selected");
        game_.selectedItem = selected;
        MenuPassInTime();
        vostrel::Image shot = SaveScreenshot("menu");
        ExpectTextsOf(shot, FlowScreen::MENU, selected);
        int const markerX = 320 - vostrel::PaddedSide(marker.Width());
        // At least nine tenths of the marker's opaque pixels must match at the expected spot.
        EXPECT_GT(vostrel::MatchingIconPixels(shot, marker, markerX, markerYs[selected]),
                  vostrel::OpaquePixels(marker) * 9 / 10)
            << "the marker is not left of the selected item";
        // Over 95% of the splash picture must still show around the items.
        EXPECT_GT(PictureShare(shot, "splashscreen.bmp"), 0.95) << "the splash is not beneath the items";
    }
}

TEST_F(MenuTest, WrapsTheSelectionAroundAtBothEnds)
{
    // Up from Start, the first item, wraps to Exit, the last; Down from Exit wraps back to Start.
    Press(SDLK_UP);
    EXPECT_EQ(ITEM_EXIT, game_.selectedItem);
    Release(SDLK_UP);
    Press(SDLK_DOWN);
    EXPECT_EQ(ITEM_START, game_.selectedItem);
    Release(SDLK_DOWN);
    Press(SDLK_DOWN);
    EXPECT_EQ(ITEM_STORY, game_.selectedItem);
}

TEST_F(MenuTest, ActsOncePerPressHoweverLongTheKeyIsHeld)
{
    Press(SDLK_DOWN);
    // The key stays held through five passes, yet the selection moves only once, because the press
    // is consumed: the keyboard no longer reports it down.
    for (int pass = 0; pass < 5; ++pass) {
        MenuPassInTime();
    }
    EXPECT_EQ(ITEM_STORY, game_.selectedItem);
    EXPECT_FALSE(game_.keyboard->GetIsDown(SDLK_DOWN));
    // Only a release followed by a new press moves the selection again.
    Release(SDLK_DOWN);
    Press(SDLK_DOWN);
    EXPECT_EQ(ITEM_EXIT, game_.selectedItem);
}

TEST_F(MenuTest, UpAndDownInOnePassCancelOut)
{
    // Both presses reach the same pass, and their moves cancel, so Start stays selected.
    vostrel::PushKeyDown(SDLK_UP);
    vostrel::PushKeyDown(SDLK_DOWN);
    MenuPassInTime();
    EXPECT_EQ(ITEM_START, game_.selectedItem);
}

TEST_F(MenuTest, APassWithoutReturnChoosesNothing)
{
    std::string log;
    std::vector<SeenPause> pauses = PausesSeen([this, &log] { log = MenuPassLogged(); });
    // Exactly one pause of MENU_PAUSE_MS shows that no fade and no story wait ran.
    EXPECT_EQ(std::vector<Uint32>{MENU_PAUSE_MS}, LengthsOf(pauses));
    EXPECT_EQ(std::string::npos, log.find("Entered the story dialog"));
    EXPECT_EQ(std::string::npos, log.find("Go!"));
    EXPECT_EQ(LAYER_MENU, game_.graphicCore->GetCurrentLayer());
    EXPECT_FALSE(game_.eventCore->GetIsExitKeyPressed());
}

// Through the pause after the fade-out's last frame, black, and through the
// story screen's second, the six lines, which stay while it waits.
TEST_F(MenuTest, ShowsTheStoryUntilAKeyAndTheKeyThatLeavesItChoosesNothing)
{
    game_.selectedItem = ITEM_STORY;
    vostrel::PushKeyDown(SDLK_RETURN);
    std::string log;
    std::vector<SeenPause> pauses = PausesSeen([this, &log] { log = StoryPassLogged(SDLK_RETURN); });
    vostrel::Image shot = SaveScreenshot("story");

    EXPECT_EQ(1, Count(log, "Entered the story dialog\n"));
    EXPECT_EQ(LAYER_MENU, game_.graphicCore->GetCurrentLayer());
    EXPECT_EQ(ITEM_STORY, game_.selectedItem);
    EXPECT_FALSE(game_.keyboard->GetIsDown(SDLK_RETURN));
    // A second pass does not enter the story again, so the key that left it was consumed.
    EXPECT_EQ(0, Count(MenuPassLogged(), "Entered the story dialog\n"));

    std::vector<Uint32> lengths = LengthsOf(pauses);
    // At least three pauses: the menu pass's, one or more fade frames' and the story's.
    ASSERT_GE(lengths.size(), 3u) << "the menu pass's pause, the fade-out's and the story's";
    EXPECT_EQ(MENU_PAUSE_MS, lengths.front()) << "the menu pass's pause";
    for (size_t i = 1; i + 1 < lengths.size(); ++i) {
        EXPECT_EQ(FADE_PAUSE_MS, lengths[i]) << "the fade-out's pause after its frame " << i;
    }
    EXPECT_EQ(STORY_PAUSE_MS, lengths.back()) << "the story screen's pause";
    // The second-to-last pause came after the fade's last frame, so its screen should be black.
    EXPECT_GT(BlackShare(pauses[pauses.size() - 2].screen), 0.99) << "the fade-out did not end on black";
    for (vostrel::Image const* screen : {&pauses.back().screen, &shot}) {
        ExpectTextsOf(*screen, FlowScreen::STORY);
        EXPECT_GT(BlackShare(*screen), 0.8) << "the story lines are not on a screen of their own";
    }

    int lineHeight = game_.storyLines[0]->GetHeight();
    // Row 6 is skipped, leaving a blank row before the last line.
    int rows[STORY_LINE_COUNT] = {1, 2, 3, 4, 5, 7};
    for (int i = 0; i < STORY_LINE_COUNT; ++i) {
        Sprite* line = game_.storyLines[i];
        // The expected x puts each line's left edge at the screen's left side.
        EXPECT_EQ(line->GetWidth() / 2, line->GetX()) << "line " << i + 1;
        EXPECT_EQ(rows[i] * lineHeight, line->GetY()) << "line " << i + 1;
    }
}

TEST_F(MenuTest, EscapeOnTheStoryScreenOnlyLeavesIt)
{
    game_.selectedItem = ITEM_STORY;
    vostrel::PushKeyDown(SDLK_RETURN);
    StoryPassLogged(SDLK_ESCAPE);
    EXPECT_FALSE(game_.eventCore->GetIsExitKeyPressed());
    EXPECT_EQ(LAYER_MENU, game_.graphicCore->GetCurrentLayer());
}

TEST_F(MenuTest, RestoresTheMenuAfterAFade)
{
    {
        // The watchdog bounds the fade-out so a fade that never ends fails instead of hanging.
        vostrel::Watchdog watchdog("the fade-out to end");
        FadeOutMenu(game_);
    }
    // The fade may end on its second of steps with a float's rounding left.
    EXPECT_LE(game_.menuSplash->GetAlphaLevel(), 1e-6f);
    EXPECT_LE(game_.menuItems[ITEM_START]->GetAlphaLevel(), 1e-6f);
    RestoreMenu(game_);
    for (Sprite* sprite : {game_.menuSplash, game_.menuItems[0], game_.menuItems[1], game_.menuItems[2],
                           game_.marker}) {
        EXPECT_EQ(1.0f, sprite->GetAlphaLevel());
    }
    // Restored sprites no longer fade: a frame leaves them opaque.
    MenuPassInTime();
    EXPECT_EQ(1.0f, game_.menuSplash->GetAlphaLevel());
    EXPECT_EQ(1.0f, game_.marker->GetAlphaLevel());
}

TEST_F(MenuTest, FadesOutEvenWhenTheSplashCannotFade)
{
    Sprite* splash = game_.menuSplash;
    // A splash whose picture did not load draws nothing and keeps its alpha.
    // Kept for the process: the sprite is freed by a later frame pass.
    static Texture* const missing = new Texture("no-such-splash.bmp", 255, 255, 255);
    // The texture's file does not exist, so the sprite draws nothing and its alpha stays
    // unchanged.
    Sprite* unloaded = new Sprite(missing, -1.0, 3.0, true, false, 1.0f);
    game_.menuSplash = unloaded;
    {
        vostrel::Watchdog watchdog("the fade-out of a splash that cannot fade to end");
        vostrel::Capture([this] { FadeOutMenu(game_); });
    }
    // Read before RestoreMenu, which sets the items back to opaque.
    float itemAlpha = game_.menuItems[ITEM_START]->GetAlphaLevel();
    RestoreMenu(game_);
    game_.menuSplash = splash;
    unloaded->SetFreeMe();

    EXPECT_EQ(1.0f, unloaded->GetAlphaLevel());
    // A second of steps summed in float may stop a hair above zero.
    EXPECT_LE(itemAlpha, 1e-6f) << "the items faded for the fade's second";
}

TEST_F(MenuTest, EscapeEndsTheMenuLoopAfterItsPassWithoutAFade)
{
    vostrel::PushKeyDown(SDLK_ESCAPE);
    std::string log = MenuPassLogged();
    bool flag = game_.eventCore->GetIsExitKeyPressed();
    {
        vostrel::Watchdog watchdog("the menu loop to end at the exit flag that Escape set");
        // The exit flag that the Escape pass set is tested before any pass runs, so the loop
        // returns at once.
        RunMenuLoop(game_);  // tests the flag first: no pass
    }
    // Flag and key are cleared so later tests start with the menu loop able to run.
    game_.eventCore->SetIsExitKeyPressed(false);
    game_.keyboard->SetKeyState(SDLK_ESCAPE, false);

    EXPECT_TRUE(flag);
    EXPECT_EQ(std::string::npos, log.find("Quiting.."));
    // The splash is still opaque, so no fade-out ran.
    EXPECT_EQ(1.0f, game_.menuSplash->GetAlphaLevel());
}

TEST_F(MenuTest, ReturnOnStoryInThePassThatSeesEscapeStillShowsTheStory)
{
    game_.selectedItem = ITEM_STORY;
    vostrel::PushKeyDown(SDLK_RETURN);
    vostrel::PushKeyDown(SDLK_ESCAPE);
    // Space ends the story wait; Return and Escape are both handled in the pass before it.
    std::string log = StoryPassLogged(SDLK_SPACE);
    bool flag = game_.eventCore->GetIsExitKeyPressed();
    game_.eventCore->SetIsExitKeyPressed(false);
    game_.keyboard->SetKeyState(SDLK_ESCAPE, false);

    // The story is entered once even though the same pass also set the exit flag.
    EXPECT_EQ(1, Count(log, "Entered the story dialog\n"));
    EXPECT_TRUE(flag);
}
