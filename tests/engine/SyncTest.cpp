#include "engine/Sync.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

using vostrel::FakeClock;

namespace {

// Puts back what the tests change in the one instance: the tick source and
// the cap, which the instance starts with at 1000 ms.
class SyncTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Sync::SetTickSource(nullptr);
        Sync::GetInstance()->SetMaxSyncTime(1000);
    }
};

void CheckAFreshSync()
{
    vostrel::FreshChecks checks;
    FakeClock clock;
    clock.Set(1000);
    Sync* sync = Sync::GetInstance();
    checks.Equal(0.0, sync->GetShift(), "the step before the first update");
    clock.Advance(1500);
    sync->Update();
    checks.Equal(1.0, sync->GetShift(), "the step 1.5 s after construction");
    checks.Finish();
}

// The instance that other tests leave behind has measured steps already.
TEST(FreshSyncTest, StartsWithAZeroStepAndAOneSecondCap)
{
    EXPECT_EXIT(CheckAFreshSync(), ::testing::ExitedWithCode(0), "");
}

TEST_F(SyncTest, StepIsTheTimeBetweenTheLastTwoUpdatesWithinTheCap)
{
    struct Case {
        int cap;
        Uint32 elapsed;
        double step;
    };
    const Case cases[] = {
        {200, 5, 0.005},
        {200, 0, 0.0},
        {200, 200, 0.2},
        {200, 250, 0.2},
        {1000, 1500, 1.0},
        {1000, 999, 0.999},
    };
    FakeClock clock;
    Sync* sync = Sync::GetInstance();
    for (Case const& c : cases) {
        sync->SetMaxSyncTime(c.cap);
        sync->Update();
        clock.Advance(c.elapsed);
        sync->Update();
        EXPECT_DOUBLE_EQ(c.step, sync->GetShift()) << c.elapsed << " ms, cap " << c.cap;
    }
}

TEST_F(SyncTest, ClockRunningBackwardsGivesAZeroStep)
{
    FakeClock clock;
    clock.Set(50000);
    Sync* sync = Sync::GetInstance();
    sync->Update();
    clock.Set(49000);
    sync->Update();
    EXPECT_EQ(0.0, sync->GetShift());
}

TEST_F(SyncTest, StepStaysUntilTheNextUpdate)
{
    FakeClock clock;
    Sync* sync = Sync::GetInstance();
    sync->SetMaxSyncTime(200);
    sync->Update();
    clock.Advance(16);
    sync->Update();
    clock.Advance(100);
    EXPECT_DOUBLE_EQ(0.016, sync->GetShift());
}

// Every reading is 10 ms after the one before.
Uint32 busyTicks = 0;
Uint32 BusyClock()
{
    busyTicks += 10;
    return busyTicks;
}

TEST_F(SyncTest, MeasuresTheNextStepFromTheReadingTakenAfterTheClamp)
{
    Sync* sync = Sync::GetInstance();
    sync->SetMaxSyncTime(1000);
    Sync::SetTickSource(&BusyClock);
    sync->Update();  // reads 10 and 20
    sync->Update();  // reads 30: 10 ms since 20, not 20 since 10
    Sync::SetTickSource(nullptr);
    EXPECT_DOUBLE_EQ(0.010, sync->GetShift());
}

}  // namespace
