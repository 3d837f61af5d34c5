#include "tests/support/OutputCapture.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace vostrel;

namespace {

// Far past the one-second deadlines below: a watchdog that never fires lets the
// statement return, and the death test fails instead of hanging.
const std::chrono::seconds OVERSTAY(10);

void OverstayWatched()
{
    Watchdog watchdog("a wait that never ends", 1);
    std::this_thread::sleep_for(OVERSTAY);
}

TEST(WatchdogTest, EndsTheProcessNamingTheTestAndTheWait)
{
    EXPECT_EXIT(OverstayWatched(), ::testing::ExitedWithCode(1),
                "Timed out after 1 s in WatchdogTest\\.EndsTheProcessNamingTheTestAndTheWait, "
                "waiting for a wait that never ends");
}

TEST(WatchdogTest, SpeaksPastAnOutputCapture)
{
    EXPECT_EXIT(CaptureStderr(&OverstayWatched), ::testing::ExitedWithCode(1), "a wait that never ends");
}

// Past the deadline too, since a scope's end must stop its watchdog for good.
void EndInTimeThenExitZero()
{
    {
        Watchdog watchdog("a short wait", 1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    std::exit(0);
}

TEST(WatchdogTest, LetsAScopeThatEndsInTimeGoOn)
{
    EXPECT_EXIT(EndInTimeThenExitZero(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
