/*
 * Checks what the game's start-up leaves behind: the log it printed, the frames and pauses it
 * showed, the fonts it opened, the window caption, and the state of the hero, the creature and
 * scenery prototypes, the play layer and the menu. Each test reads the fixture's Loading() record
 * for the start-up's log, shots, pauses, fonts and tick counts, and reads game_ and the logic
 * registry for the objects built. Order checks walk the log with Where, each search starting just
 * past the previous match, so a repeated line must appear once for each time it is listed. The
 * heart-row test changes the play layer and the current layer, then puts both back: the layer
 * holds 33 sprites again and the menu layer is current.
 */
#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "game/ScreenLayers.h"
#include "game/Scorebar.h"
#include "tests/game/FlowTexts.h"
#include "tests/game/GameFixture.h"
#include "tests/game/ScreenChecks.h"
#include "world/Animation.h"
#include "world/Creature.h"
#include "world/LogicCore.h"
#include "world/Placeable.h"
#include "world/Player.h"
#include "world/math.h"

#include <SDL/SDL.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Adds only Where to the shared game fixture. A caller resumes a search past a match by passing
// the match's offset plus the line's length as from.
class StartUpTest : public GameTest {
protected:
    // The order in which the log first shows each text; -1 when it does not.
    static size_t Where(std::string const& text, size_t from = 0) { return Loading().log.find(text, from); }
};

// One row of a creature prototype's expected start-up values. slot is a pointer to a MainState
// member, so game_.*slot reaches each creature and one loop covers every kind.
struct Prototype {
    char const* name;
    Creature* MainState::*slot;
    float x;
    float y;
    float velocity;
    int hp;
    int secondHP;
    int turningSpeed;
    bool aiEnabled;
    bool aggressive;
};

// Listed in the order the prototypes are registered after the hero. Every x and y lies far off the
// screen, with the bat at a point of its own.
const Prototype CREATURES[] = {
    {"otus", &MainState::otus, -100, -100, 50, 10, 10, 200, true, true},
    {"bat", &MainState::bat, -124142, -124141, 120, 1, 1, 180, true, true},
    {"snowman", &MainState::snowman, -100, -100, 50, 10, 10, 190, true, true},
    {"ghost", &MainState::ghost, -100, -100, 100, 16, 16, 250, true, true},
};

} // namespace

TEST_F(StartUpTest, LogsTheBannerAndTheCoresInTheirOrder)
{
    std::string const& log = Loading().log;
    // The banner must open the log at offset 0, not merely appear somewhere in it.
    EXPECT_EQ(0u, log.find("Warming up Vostrel version 0.2 by Hollum\n\n"));
    // Two lines joined into one entry must appear back to back: layer 5 is selected directly
    // before layer 1. Layers 0 and 2 are listed twice each, so each must be selected twice, in
    // this order.
    std::vector<std::string> lines = {
        "GraphicCore created!\n", "Initializing graphic core..OK!\n", "SoundCore created.\n",
        "Initializing SoundCore..OK!\n", "FontCore created.\n", "Initializing FontCore..OK!\n",
        "LogiCore created!\n", "Screen layer set to 0!\n", "Screen layer set to 5!\nScreen layer set to 1!\n",
        "Loading file otus0.bmp", "EventCore created.\n", "Screen layer set to 2!\n",
        "Screen layer set to 3!\n", "Screen layer set to 4!\n", "Loading file theend.bmp",
        "Screen layer set to 0!\n", "Screen layer set to 2!\n", "Loaded sound file wippii.wav\n"};
    size_t at = 0;
    for (std::string const& line : lines) {
        size_t next = Where(line, at);
        ASSERT_NE(std::string::npos, next) << "missing or out of order: " << line;
        // Moving past the whole match stops a repeated line from matching the same occurrence
        // again.
        at = next + line.size();
    }
}

// Every core is made and started once, and each layer is selected when its turn comes, once.
// Left out: the loads, and the frame rate, whose lines come with the clock.
TEST_F(StartUpTest, LogsEachStepOnceBesideTheFilesItLoads)
{
    std::vector<std::string> steps;
    std::istringstream log(Loading().log);
    for (std::string line; std::getline(log, line);) {
        // rfind with position 0 tests for a prefix. Loads, texture deletions and frame-rate lines
        // are dropped because their number and place vary with the files and the clock. Every
        // other line must match exactly, the blank one included.
        bool other = line.rfind("Loading file ", 0) == 0 || line.rfind("Loaded sound file ", 0) == 0 ||
                     line == "Destroing texture..." || line.rfind("FPS: ", 0) == 0;
        if (!other) {
            steps.push_back(line);
        }
    }
    // The empty entry is the blank line left by the banner's double newline.
    std::vector<std::string> expected = {
        "Warming up Vostrel version 0.2 by Hollum", "", "GraphicCore created!",
        "Initializing graphic core..OK!", "SoundCore created.", "Initializing SoundCore..OK!",
        "FontCore created.", "Initializing FontCore..OK!", "LogiCore created!", "Screen layer set to 0!",
        "Screen layer set to 5!", "Screen layer set to 1!", "EventCore created.", "Event handlers created!",
        "Screen layer set to 2!", "Screen layer set to 3!", "Screen layer set to 4!", "Screen layer set to 0!",
        "Screen layer set to 2!"};
    EXPECT_EQ(expected, steps);
}

// The splash fills the screen under each loading text, in orange along the
// bottom; the one pause before the wait shows the second text already.
TEST_F(StartUpTest, ShowsTheSplashWithLoadingThenWithPressAnyKey)
{
    // Start-up pauses exactly once, for 1 ms. The frames below refer into Loading(), so their
    // references stay valid through the loop.
    ASSERT_EQ(std::vector<Uint32>{1}, LengthsOf(Loading().pauses)) << "the loading screen's pauses";
    struct Frame {
        char const* when;
        vostrel::Image const& shot;
        FlowScreen screen;
    } const frames[] = {
        {"while the rest loads", Loading().loadingFrame, FlowScreen::LOADING},
        {"through the pause before the wait", Loading().pauses[0].screen, FlowScreen::LOADING_DONE},
        {"through the wait for a key", Loading().waitingFrame, FlowScreen::LOADING_DONE},
    };
    for (Frame const& frame : frames) {
        SCOPED_TRACE(frame.when);
        // 0.95 leaves room for the texts drawn over the splash.
        EXPECT_GT(PictureShare(frame.shot, "splashscreen.bmp"), 0.95) << "the splash is not on the screen";
        ExpectTextsOf(frame.shot, frame.screen);
    }
}

TEST_F(StartUpTest, OpensTheFontFileAtTenSixteenTwentyFourAndThirtyTwoPoints)
{
    std::vector<OpenedFont> const& fonts = Loading().fonts;
    // The fonts are opened in rising point order. Each opened handle must be the one kept in the
    // matching game_ field.
    ASSERT_EQ(4u, fonts.size()) << "fonts opened while starting up";
    TTF_Font* const kept[] = {game_.font10, game_.font16, game_.font24, game_.font32};
    int const points[] = {10, 16, 24, 32};
    for (size_t i = 0; i < fonts.size(); ++i) {
        EXPECT_EQ("font.ttf", fonts[i].file) << "font " << i;
        EXPECT_EQ(points[i], fonts[i].points) << "font " << i;
        EXPECT_NE(nullptr, fonts[i].font) << "font " << i;
        EXPECT_EQ(fonts[i].font, kept[i]) << "the font kept for " << points[i] << " points";
    }
}

TEST_F(StartUpTest, NamesTheWindow)
{
    char* title = nullptr;
    char* icon = nullptr;
    // Reads the caption SDL itself holds, so the window is checked and not only the game's copy of
    // the text.
    SDL_WM_GetCaption(&title, &icon);
    ASSERT_NE(nullptr, title);
    EXPECT_STREQ("Vostrel v0.2 by Hollum", title);
    EXPECT_STREQ("Vostrel v0.2 by Hollum", game_.caption);
}

TEST_F(StartUpTest, LoadsThePrototypesFilesInTheirOrder)
{
    std::vector<std::string> files = {
        "otus0.bmp", "otus1.bmp", "otus2.bmp", "otus3.bmp", "groan.wav", "red_bloodsplash.bmp",
        "flame_breath.bmp", "fireball.bmp", "tree0.bmp", "tree1.bmp", "sand.bmp", "footprints.bmp",
        "bond.bmp", "icelake.bmp", "deadtree.bmp", "door.bmp", "cave0.bmp", "bat0.bmp", "bat1.bmp",
        "bat2.bmp", "bat3.bmp", "red_bloodsplash.bmp", "ih.wav", "wave0.bmp", "wave1.bmp", "wave2.bmp",
        "wave.wav", "snowman0.bmp", "snowman1.bmp", "snowman0.bmp", "snowman2.bmp", "snowman0.bmp",
        "groan.wav", "snow_blood.bmp", "coalball.bmp", "weapon_swing0.wav", "ghost1.bmp", "ghost2.bmp",
        "ghost3.bmp", "ghost0.bmp", "groan.wav", "ghostblood.bmp", "ghostbeam.bmp", "ghostbeam.bmp",
        "wave.wav", "pumko1.bmp", "pumko0.bmp", "pumko2.bmp", "pumko0.bmp", "pumko0.bmp",
        "white_bloodsplash.bmp", "uff.wav", "guneffect0.bmp", "bullet0.bmp", "weapon_swing0.wav",
        "testo.bmp", "testo2.bmp", "music.wav", "heart.bmp"};
    // Loads are searched only between the selection of layer 1 and that of layer 2. A missing line
    // gives npos, which also fails ASSERT_LT.
    size_t at = Where("Screen layer set to 1!\n");
    size_t end = Where("Screen layer set to 2!\n");
    for (std::string const& file : files) {
        // A name holding .bmp is an image, logged as "Loading file"; the rest are sounds. Repeats
        // such as groan.wav or snowman0.bmp are matched once per listed entry.
        bool image = file.find(".bmp") != std::string::npos;
        std::string line = (image ? "Loading file " : "Loaded sound file ") + file;
        size_t next = Where(line, at);
        ASSERT_LT(next, end) << "missing or out of order: " << line;
        at = next + line.size();
    }
    // After heart.bmp no image may load before layer 2 is selected. A later load, or none at all,
    // gives a position past end.
    EXPECT_GT(Where("Loading file", at), end) << "a load after heart.bmp";
}

TEST_F(StartUpTest, RegistersTheHeroFirstAndThePrototypesInTheirOrder)
{
    std::vector<Creature*>& creatures = LogicCore::GetInstance()->GetCreatures();
    // Exactly five entries: the hero first, then the prototypes in CREATURES order.
    ASSERT_EQ(5u, creatures.size());
    EXPECT_EQ(game_.hero, creatures[0]);
    EXPECT_EQ(game_.otus, creatures[1]);
    EXPECT_EQ(game_.bat, creatures[2]);
    EXPECT_EQ(game_.snowman, creatures[3]);
    EXPECT_EQ(game_.ghost, creatures[4]);

    std::vector<Placeable*> expected = {game_.tree0, game_.tree1, game_.sand, game_.footprints, game_.bond,
                                        game_.icelake, game_.deadtree, game_.door, game_.cave0};
    EXPECT_EQ(expected, LogicCore::GetInstance()->GetPlaceables());
}

TEST_F(StartUpTest, GivesTheHeroTenHitPointsBesideASecondValueOfOne)
{
    Player* hero = game_.hero;
    EXPECT_EQ(10, hero->GetHP());
    EXPECT_EQ(1, SecondHitPointValue(hero));
    EXPECT_EQ(100.0f, hero->GetVelocity());
    // The hero's angle is drawn with 1 as its lower bound, so 0 cannot come out.
    EXPECT_GE(hero->GetAngle(), 1.0f);
    EXPECT_LE(hero->GetAngle(), 359.0f);
    EXPECT_FALSE(hero->GetIsAIEnabled());
    EXPECT_FALSE(hero->GetIsAggressive());
    Sprite* standing = hero->GetAnimation()->GetSprite(ANIMATION_STANDING);
    EXPECT_EQ(standing->GetWidth(), hero->GetWidth());
    EXPECT_EQ(standing->GetHeight(), hero->GetHeight());
}

TEST_F(StartUpTest, BuildsEachCreaturePrototypeOffTheScreen)
{
    for (Prototype const& kind : CREATURES) {
        SCOPED_TRACE(kind.name);
        Creature* c = game_.*kind.slot;
        EXPECT_EQ(kind.x, c->GetX());
        EXPECT_EQ(kind.y, c->GetY());
        EXPECT_EQ(kind.velocity, c->GetVelocity());
        EXPECT_EQ(kind.hp, c->GetHP());
        EXPECT_EQ(kind.secondHP, SecondHitPointValue(c));
        EXPECT_EQ(kind.turningSpeed, c->GetTurningSpeed());
        EXPECT_EQ(kind.aiEnabled, c->GetIsAIEnabled());
        EXPECT_EQ(kind.aggressive, c->GetIsAggressive());
        EXPECT_FALSE(c->GetIsDead());
        EXPECT_FALSE(c->GetIsDestroyed());
        EXPECT_TRUE(c->GetCanMove());
        EXPECT_GE(c->GetAngle(), 0.0f);
        EXPECT_LE(c->GetAngle(), 358.0f);
        EXPECT_EQ(c->GetAnimation()->GetSprite(ANIMATION_STANDING)->GetWidth(), c->GetWidth());
        // Inert off the screen only while the standing image is under 100 pixels on a side.
        EXPECT_TRUE(c->GetWidth() <= 64 || c->GetHeight() <= 64);
    }
    // The bat is the only prototype whose angle is not drawn: it stays at 0, and the seed test
    // leaves it out.
    EXPECT_EQ(0.0f, game_.bat->GetAngle());
}

TEST_F(StartUpTest, KeepsTheWaypointsStraightAndTurnsTheOtherScenery)
{
    // The waypoints, door and cave0, stay at angle 0; the other seven scenery pieces lie in
    // 1..359.
    EXPECT_EQ(0.0f, game_.door->GetAngle());
    EXPECT_EQ(0.0f, game_.cave0->GetAngle());
    for (Placeable* p : {game_.tree0, game_.tree1, game_.sand, game_.footprints, game_.bond, game_.icelake,
                         game_.deadtree}) {
        EXPECT_GE(p->GetAngle(), 1.0f);
        EXPECT_LE(p->GetAngle(), 359.0f);
    }
    std::vector<bool> ground;
    for (Placeable* p : LogicCore::GetInstance()->GetPlaceables()) {
        ground.push_back(p->GetIsGround());
        EXPECT_EQ(p->GetSprite()->GetWidth(), p->GetWidth());
    }
    // In registry order (tree0, tree1, sand, footprints, bond, icelake, deadtree, door, cave0),
    // only the two trees and the dead tree are not ground.
    EXPECT_EQ((std::vector<bool>{false, false, true, true, true, true, false, true, true}), ground);
}

// The generator is seeded from SDL's tick count at its first draw, which fell within the
// prototypes' stretch: some tick of it must reproduce every angle drawn there, in order.
TEST_F(StartUpTest, DrawsTheOtusAngleFirstThenTheSceneryTheSnowmanTheGhostAndTheHero)
{
    std::vector<float> drawn = {game_.otus->GetAngle(),    game_.tree0->GetAngle(),   game_.tree1->GetAngle(),
                                game_.sand->GetAngle(),    game_.footprints->GetAngle(), game_.bond->GetAngle(),
                                game_.icelake->GetAngle(), game_.deadtree->GetAngle(), game_.snowman->GetAngle(),
                                game_.ghost->GetAngle(),   game_.hero->GetAngle()};
    // The lower bound of each draw: 0 for the otus, snowman and ghost, and 1 for the scenery and
    // the hero.
    std::vector<int> bases = {0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1};
    int seeds = 0;
    // Every tick in the recorded window is tried as a seed. A seed counts only if all eleven draws
    // match in order, and the inner loop stops at the first miss.
    for (Uint32 tick = Loading().ticksBeforePrototypes; tick <= Loading().ticksAfterPrototypes; ++tick) {
        std::srand(tick);
        bool same = true;
        for (size_t i = 0; i < drawn.size() && same; ++i) {
            // The angle is truncated to int before it is compared with the integer draw.
            same = Random(bases[i], 359) == static_cast<int>(drawn[i]);
        }
        seeds += same ? 1 : 0;
    }
    // Reseeds so the generator starts over from a known seed, not from wherever the last trial
    // left it.
    std::srand(Loading().ticksAfterPrototypes);
    EXPECT_GE(seeds, 1);
}

TEST_F(StartUpTest, PutsThirtyThreeSpritesOnThePlayLayerInTheirOrder)
{
    std::vector<Sprite*> layer = DrawnSprites(LAYER_GAME);
    // 33 sprites before any heart: the otus takes slots 0-4, the scenery 5-13, the bat 14-17, the
    // snowman 18-21, the ghost 22-26, the hero 27-31 and the cursor 32.
    ASSERT_EQ(33u, layer.size());
    auto slot = [](Creature* c, t_animation a) { return c->GetAnimation()->GetSprite(a); };
    EXPECT_EQ(slot(game_.otus, ANIMATION_MOVING), layer[0]);
    EXPECT_EQ(slot(game_.otus, ANIMATION_STANDING), layer[1]);
    EXPECT_EQ(-123123.0, layer[3]->GetX());  // the otus's flame
    std::vector<Placeable*> scenery = LogicCore::GetInstance()->GetPlaceables();
    // The nine scenery sprites fill slots 5 to 13 in registry order, all at x 0.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(scenery[i]->GetSprite(), layer[5 + i]) << "scenery " << i;
        EXPECT_EQ(0.0, layer[5 + i]->GetX());
    }
    EXPECT_EQ(game_.batStanding, layer[14]);
    EXPECT_EQ(game_.batMoving, layer[15]);
    EXPECT_EQ(slot(game_.bat, ANIMATION_STANDING), layer[14]);
    EXPECT_EQ(slot(game_.bat, ANIMATION_MOVING), layer[15]);
    EXPECT_EQ(-12313223.0, layer[17]->GetX());  // the bat's wave
    EXPECT_EQ(slot(game_.snowman, ANIMATION_MOVING), layer[18]);
    EXPECT_EQ(slot(game_.snowman, ANIMATION_STANDING), layer[19]);
    EXPECT_EQ(slot(game_.ghost, ANIMATION_MOVING), layer[22]);
    EXPECT_EQ(slot(game_.ghost, ANIMATION_STANDING), layer[23]);
    EXPECT_EQ(slot(game_.hero, ANIMATION_MOVING), layer[27]);
    EXPECT_EQ(slot(game_.hero, ANIMATION_STANDING), layer[28]);
    EXPECT_EQ(game_.cursor, layer[32]);
    // Templates: blood splats, bullets and the unmoved muzzle flashes wait out of sight.
    for (int i : {2, 4, 16, 20, 21, 24, 25, 26, 29, 30, 31}) {
        // The template must lie further left and further up than its own size, so no pixel of it
        // falls on the screen.
        EXPECT_LT(layer[i]->GetX(), -layer[i]->GetWidth()) << "template " << i;
        EXPECT_LT(layer[i]->GetY(), -layer[i]->GetHeight()) << "template " << i;
    }
}

TEST_F(StartUpTest, ParksTheCursorInTheMiddle)
{
    EXPECT_EQ(320.0, game_.cursor->GetX());
    EXPECT_EQ(240.0, game_.cursor->GetY());
}

TEST_F(StartUpTest, AnchorsTheHeartRowOneIconInFromTheTopRightCorner)
{
    Scorebar* row = game_.heartRow;
    ASSERT_EQ(32, row->GetWidth()) << "the heart picture is not 32x32";
    ASSERT_EQ(32, row->GetHeight());
    // No heart yet: its first update builds the row at the anchor.
    ASSERT_EQ(33u, DrawnSprites(LAYER_GAME).size());
    // The row's sprites are checked on the play layer, so that layer is made current before
    // Update. Its log line is captured to keep it out of the test output.
    vostrel::CaptureStdout([this] { game_.graphicCore->SetCurrentLayer(LAYER_GAME); });
    row->Update(2);
    std::vector<Sprite*> layer = DrawnSprites(LAYER_GAME);
    std::vector<double> xs;
    std::vector<double> ys;
    // The sprites past index 33 are the two hearts that Update(2) added.
    for (size_t i = 33; i < layer.size(); ++i) {
        xs.push_back(layer[i]->GetX());
        ys.push_back(layer[i]->GetY());
    }
    // Back to no heart, the marked ones deleted by a frame pass over their layer.
    row->Update(0);
    game_.graphicCore->Update();
    // Puts back the menu layer that start-up leaves current, which EntersTheMenuWithItsValues and
    // the other tests expect.
    vostrel::CaptureStdout([this] { game_.graphicCore->SetCurrentLayer(LAYER_MENU); });

    // LayerSprites counts marked sprites too, so 33 here shows the hearts were deleted, not just
    // marked.
    EXPECT_EQ(33u, LayerSprites(LAYER_GAME).size());
    // With a 32-pixel icon, place 0 sits at x 608 and place 1 at 576 (608 - 32), both at y 16,
    // half the icon's height.
    EXPECT_EQ((std::vector<double>{608.0, 576.0}), xs);
    EXPECT_EQ((std::vector<double>{16.0, 16.0}), ys);
}

TEST_F(StartUpTest, EntersTheMenuWithItsValues)
{
    EXPECT_EQ(0, game_.levelIndex);
    EXPECT_EQ(0, game_.selectedItem);
    EXPECT_EQ(3, game_.itemCount);
    EXPECT_NE(nullptr, game_.map);
    EXPECT_NE(nullptr, game_.keyboard);
    EXPECT_NE(nullptr, game_.endingSound);
}
