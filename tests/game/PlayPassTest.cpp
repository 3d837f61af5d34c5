#include "engine/EventCore.h"
#include "engine/Sprite.h"
#include "tests/game/DelayWatch.h"
#include "tests/game/GameFixture.h"
#include "tests/game/ScreenChecks.h"
#include "world/Map.h"
#include "world/Player.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A grassland whose end cell lies away from its start: its passes end no level.
const unsigned LEVEL_SEED = 7;
const Uint32 FRAME_MS = 16;
// A new game's hit points, one heart each.
const int FULL_HEARTS = 10;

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
        ASSERT_NO_FATAL_FAILURE(BeginQuietGame(LEVEL_SEED));
        ASSERT_FALSE(game_.map->GetMapEnded());
        // Only now: the menu's fade-out runs on the real clock.
        clock_.reset(new vostrel::FakeClock());
        SDL_GetMouseState(&mouseX_, &mouseY_);
    }

    void TearDown() override
    {
        clock_.reset();
        SDL_WarpMouse(static_cast<Uint16>(mouseX_), static_cast<Uint16>(mouseY_));
        SDL_PumpEvents();
        ReviveHero();
        vostrel::PushKeyDown(SDLK_ESCAPE);
        vostrel::CaptureStdout([this] {
            PlayUntil("Escape");
            LeavePlayInTime();
        });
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
        ASSERT_EQ(FirstPlacesShown(FULL_HEARTS), HeartPlacesOnScreen()) << "a hero back at full health";
        game_.hero->SetHP(left);
        PlayFrame();
        EXPECT_EQ(FirstPlacesShown(left), HeartPlacesOnScreen()) << "a hero left with " << left << " hit points";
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

}  // namespace
