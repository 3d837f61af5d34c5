#include "engine/EventCore.h"
#include "tests/game/DelayWatch.h"
#include "tests/game/GameFixture.h"
#include "world/Map.h"
#include "world/Player.h"

#include <SDL/SDL.h>

#include <memory>
#include <vector>

namespace {

// A grassland whose end cell lies away from its start: its passes end no level.
const unsigned LEVEL_SEED = 7;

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
    }

    void TearDown() override
    {
        clock_.reset();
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

    std::unique_ptr<vostrel::FakeClock> clock_;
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

}  // namespace
