#include "engine/EventCore.h"
#include "engine/Keyboard.h"
#include "engine/Sprite.h"
#include "engine/Sync.h"
#include "game/ScreenLayers.h"
#include "tests/game/DelayWatch.h"
#include "tests/game/GameFixture.h"
#include "tests/game/ScreenChecks.h"
#include "tests/support/Channels.h"
#include "world/Animation.h"
#include "world/Map.h"
#include "world/Player.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A grassland whose end cell lies away from its start: its passes end no level.
const unsigned LEVEL_SEED = 7;
const Uint32 FRAME_MS = 16;
// A new game's hit points, one heart each.
const int FULL_HEARTS = 10;
// The hero's turning speed in degrees a second: the one every creature is made with.
const double HERO_TURNING_SPEED = 180.0;
// Up walks, left turns, left Ctrl fires.
const int HERO_KEYS_HELD[] = {SDLK_UP, SDLK_LEFT, SDLK_LCTRL};
// At the longest step a pass takes, a minute of play.
const Uint32 LONGEST_STEP_MS = 200;
const int PASSES_IN_A_MINUTE = 300;

// The heart row's places, the first `hearts` of them showing a heart.
std::vector<bool> FirstPlacesShown(int hearts)
{
    std::vector<bool> places(FULL_HEARTS, false);
    std::fill_n(places.begin(), std::max(hearts, 0), true);
    return places;
}

std::vector<bool> HeartPlacesOnScreen()
{
    return HeartPlacesShown(vostrel::GrabWindow(), FULL_HEARTS);
}

// A game under way, with the world quiet, and back to the menu afterwards.
class PlayPassTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        SDL_GetMouseState(&mouseX_, &mouseY_);
        ASSERT_NO_FATAL_FAILURE(BeginGame());
    }

    void TearDown() override
    {
        for (int key : HERO_KEYS_HELD) {
            game_.keyboard->SetKeyState(key, false);
        }
        SDL_WarpMouse(static_cast<Uint16>(mouseX_), static_cast<Uint16>(mouseY_));
        SDL_PumpEvents();
        ReviveHero();
        if (inGame_) {
            LeaveGame();
        }
    }

    void BeginGame()
    {
        ASSERT_NO_FATAL_FAILURE(BeginQuietGame(LEVEL_SEED));
        ASSERT_FALSE(game_.map->GetMapEnded());
        // Only now: the menu's fade-out runs on the real clock.
        clock_.reset(new vostrel::FakeClock());
        inGame_ = true;
    }

    void LeaveGame()
    {
        inGame_ = false;
        clock_.reset();
        vostrel::PushKeyDown(SDLK_ESCAPE);
        vostrel::CaptureStdout([this] {
            PlayUntil("Escape");
            LeavePlayInTime();
        });
    }

    // Back to the menu, where `inTheMenu` runs, and on into a new game.
    void BeginAnotherGame(std::function<void()> const& inTheMenu)
    {
        LeaveGame();
        inTheMenu();
        BeginGame();
    }

    // The pauses of one pass that came `elapsed` milliseconds after the previous one.
    std::vector<Uint32> PausesOfPassAfter(Uint32 elapsed)
    {
        game_.previousTicks = static_cast<int>(clock_->Now());
        clock_->Advance(elapsed);
        DelayWatch watch(true);
        vostrel::CaptureStdout([] { PlayPassInTime(); });
        return watch.Delays();
    }

    void PlayFrame() { PausesOfPassAfter(FRAME_MS); }

    // As a new game leaves it: a pass at 0 hit points has killed the hero.
    void ReviveHero()
    {
        game_.hero->SetIsDead(false);
        game_.hero->SetHP(FULL_HEARTS);
    }

    std::unique_ptr<vostrel::FakeClock> clock_;
    bool inGame_ = false;
    int mouseX_ = 0;
    int mouseY_ = 0;
};

TEST_F(PlayPassTest, RestsFiveMillisecondsAfterAPassThatCameNineOrLessAfterThePrevious)
{
    struct Case {
        Uint32 elapsed;
        std::vector<Uint32> pauses;
    };
    const Case cases[] = {
        {0, {5}}, {1, {5}}, {9, {5}}, {10, {}}, {11, {}}, {200, {}},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(c.pauses, PausesOfPassAfter(c.elapsed)) << c.elapsed << " ms after the previous pass";
        ASSERT_FALSE(game_.map->GetMapEnded());
    }
}

// The reading taken before the pause is the one the next pass measures from.
TEST_F(PlayPassTest, MeasuresTheNextPassFromThisPassesReading)
{
    game_.previousTicks = static_cast<int>(clock_->Now());
    clock_->Advance(3);
    Uint32 reading = clock_->Now();
    {
        DelayWatch watch(true);
        vostrel::CaptureStdout([] { PlayPassInTime(); });
    }
    EXPECT_EQ(static_cast<int>(reading), game_.previousTicks);
    EXPECT_EQ(static_cast<int>(reading), game_.currentTicks);
}

TEST_F(PlayPassTest, KeepsTheSystemCursorHiddenDuringPlay)
{
    PausesOfPassAfter(20);
    EXPECT_EQ(SDL_DISABLE, SDL_ShowCursor(SDL_QUERY));
}

// The row is brought up to date before the pass's frame, which shows it at once.
TEST_F(PlayPassTest, ShowsOneHeartFewerForEachHitPointTheHeroLost)
{
    for (int left : {9, 7, 3, 1, 0, -2}) {
        ReviveHero();
        PlayFrame();
        vostrel::Image const full = vostrel::GrabWindow();
        ASSERT_EQ(FirstPlacesShown(FULL_HEARTS), HeartPlacesShown(full, FULL_HEARTS)) << "a hero back at full health";
        game_.hero->SetHP(left);
        PlayFrame();
        vostrel::Image const fewer = vostrel::GrabWindow();
        EXPECT_EQ(FirstPlacesShown(left), HeartPlacesShown(fewer, FULL_HEARTS))
            << "a hero left with " << left << " hit points";
        // Keyed, a heart hides the level only with its own pixels.
        int const lost = FULL_HEARTS - std::max(left, 0);
        EXPECT_LE(DifferingPixels(full, fewer), lost * HeartOpaquePixels())
            << "pixels changed by the loss of " << lost << " hearts";
    }
}

// The world step comes after the row's update: a hit shows in the frame of the pass after it.
TEST_F(PlayPassTest, TakesTheHeartsOfAHitOffInThePassAfterIt)
{
    ShootHero(3);
    PlayFrame();
    ASSERT_EQ(FULL_HEARTS - 3, game_.hero->GetHP()) << "the shot did not hit the hero";
    EXPECT_EQ(FirstPlacesShown(FULL_HEARTS), HeartPlacesOnScreen()) << "the frame of the pass that hit";
    PlayFrame();
    EXPECT_EQ(FirstPlacesShown(FULL_HEARTS - 3), HeartPlacesOnScreen()) << "the frame of the pass after the hit";
}

// The mouse is read after the pass's events: SDL learns of a move only from them.
TEST_F(PlayPassTest, MovesTheCursorSpriteToTheMouse)
{
    struct Point {
        int x;
        int y;
    };
    for (Point const point : {Point{17, 33}, Point{600, 20}, Point{0, 0}, Point{639, 479}, Point{321, 402}}) {
        game_.cursor->SetPosition(-500.0, -500.0);  // away from every point
        SDL_WarpMouse(static_cast<Uint16>(point.x), static_cast<Uint16>(point.y));
        PlayFrame();
        int x = -1;
        int y = -1;
        SDL_GetMouseState(&x, &y);
        ASSERT_EQ(point.x, x) << "SDL did not see the pointer warped to " << point.x << ", " << point.y;
        ASSERT_EQ(point.y, y) << "SDL did not see the pointer warped to " << point.x << ", " << point.y;
        EXPECT_EQ(x, game_.cursor->GetX()) << "the mouse at " << x << ", " << y;
        EXPECT_EQ(y, game_.cursor->GetY()) << "the mouse at " << x << ", " << y;
    }
}

// The new game draws its first frame itself, hearts and all.
TEST_F(PlayPassTest, TheNewGameHasShownItsFirstFrameBeforeThePasses)
{
    EXPECT_EQ(FirstPlacesShown(FULL_HEARTS), HeartPlacesOnScreen()) << "the screen before the first pass";
}

// The hearts are made to last: a minute of play leaves every one.
TEST_F(PlayPassTest, KeepsEveryHeartThroughAMinuteOfPlay)
{
    for (int i = 0; i < PASSES_IN_A_MINUTE; ++i) {
        PausesOfPassAfter(LONGEST_STEP_MS);
    }
    EXPECT_EQ(FirstPlacesShown(FULL_HEARTS), HeartPlacesOnScreen());
}

// Keys are read before the world step, and nothing moves before the pass has
// measured its step: the hero turns in the very pass that reads the key, by that pass's step.
TEST_F(PlayPassTest, TurnsTheHeroFromThePassThatReadsTheKeyByEachPassesOwnStep)
{
    PlayFrame();  // the game's first pass measures its step from the menu's last
    vostrel::PushKeyDown(SDLK_LEFT);
    for (Uint32 elapsed : {40u, 100u, 200u}) {
        float const before = game_.hero->GetAngle();
        PausesOfPassAfter(elapsed);
        double const turned = std::fmod(game_.hero->GetAngle() - before + 360.0, 360.0);
        EXPECT_NEAR(HERO_TURNING_SPEED * elapsed / 1000.0, turned, 0.01) << elapsed << " ms after the previous pass";
    }
}

// The frame comes after all that the pass moves: drawn again as the pass left it, the world looks the same.
TEST_F(PlayPassTest, DrawsTheWorldAsThePassLeavesIt)
{
    PlayFrame();  // the cursor, moved after the frame, comes to the mouse
    vostrel::PushKeyDown(SDLK_UP);
    vostrel::PushKeyDown(SDLK_LEFT);
    PlayFrame();
    ASSERT_TRUE(game_.hero->GetIsMovingForward() && game_.hero->GetCanMove()) << "the hero did not walk";
    vostrel::Image const frame = vostrel::GrabWindow();
    game_.sync->Update();  // a step of 0: drawing again animates nothing
    EXPECT_EQ(0, DifferingPixels(frame, vostrel::DrawFrame())) << "pixels that differ from the pass's own frame";
}

// The loop ends on the game-over screen, whose texts join the story's lines on their layer.
TEST_F(PlayPassTest, APassAtNoHitPointsEndsTheGameOnTheStorysLayer)
{
    game_.hero->SetHP(0);
    PlayFrame();
    ASSERT_TRUE(game_.eventCore->GetIsExitKeyPressed()) << "a pass at 0 hit points left the exit flag clear";
    std::vector<Sprite*> const before = LayerSprites(LAYER_STORY);
    {
        DelayWatch noPauses(true);
        LeaveGame();
    }
    // The game over's frame deletes the texts an earlier one left marked there.
    std::vector<Sprite*> made;
    for (Sprite* sprite : LayerSprites(LAYER_STORY)) {
        if (std::find(before.begin(), before.end(), sprite) == before.end()) {
            made.push_back(sprite);
        }
    }
    ASSERT_EQ(2u, made.size()) << "sprites the game over made on the story's layer";
    EXPECT_TRUE(made[0]->GetFreeMe() && made[1]->GetFreeMe())
        << "the two texts are left to go at the story layer's next frame";
    vostrel::DrainEvents();  // the Escape that ended no pass
    BeginGame();
}

// Whatever keys are held, the hero starts the next level standing still.
TEST_F(PlayPassTest, APassThatReachesTheWaypointBringsTheHeroToTheNextLevelHalted)
{
    for (int key : HERO_KEYS_HELD) {
        vostrel::PushKeyDown(key);
    }
    PlayFrame();
    ASSERT_TRUE(game_.hero->GetIsMovingForward() && game_.hero->GetIsTurningLeft() && game_.hero->GetIsAttacking())
        << "the held keys did not set the hero going";
    PutWaypointUnderHero();
    PlayFrame();
    ASSERT_EQ(1, game_.levelIndex) << "the waypoint was not reached";
    EXPECT_FALSE(game_.hero->GetIsMovingForward());
    EXPECT_FALSE(game_.hero->GetIsTurningLeft());
    EXPECT_FALSE(game_.hero->GetIsAttacking());
    EXPECT_EQ(ANIMATION_STANDING, game_.hero->GetAnimation()->GetCurrentAnimation());
}

// The music plays on through the title card into the next level.
TEST_F(PlayPassTest, APassThatReachesTheWaypointLeavesTheMusicPlaying)
{
    auto const musicPlays = [] {
        std::vector<Mix_Chunk*> const playing = vostrel::PlayingChunks();
        return std::any_of(playing.begin(), playing.end(),
                           [](Mix_Chunk* chunk) { return vostrel::HoldsFile(chunk, "music.wav"); });
    };
    ASSERT_TRUE(musicPlays()) << "no music in the grassland";
    PutWaypointUnderHero();
    PlayFrame();
    ASSERT_EQ(1, game_.levelIndex) << "the waypoint was not reached";
    EXPECT_TRUE(musicPlays()) << "no music in the snowland";
}

// The boss's clones copy the bat's two sprites as they are, fade included.
TEST_F(PlayPassTest, ANewGameGivesTheBatBackItsSpritesOpaqueAndNotFading)
{
    struct BatSprite {
        char const* name;
        Sprite* sprite;
    };
    BatSprite const bat[] = {{"standing", game_.batStanding}, {"moving", game_.batMoving}};
    BeginAnotherGame([&bat] {
        for (BatSprite const& each : bat) {
            each.sprite->SetAlphaLevel(0.5f);
            each.sprite->SetFadeAway();
        }
    });
    std::vector<Sprite*> copies;
    for (BatSprite const& each : bat) {
        EXPECT_EQ(1.0f, each.sprite->GetAlphaLevel()) << "the bat's " << each.name << " sprite";
        copies.push_back(new Sprite(*each.sprite));
        copies.back()->SetPosition(320, 240);
    }
    PlayFrame();
    for (size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(1.0f, copies[i]->GetAlphaLevel()) << "a copy of the bat's " << bat[i].name << " sprite drawn a frame";
        copies[i]->SetFreeMe();
    }
}

}  // namespace
