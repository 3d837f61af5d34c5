#include "tests/e2e/GameSession.h"
#include "tests/e2e/Screens.h"

#include <thread>

namespace vostrel {

namespace {

// Long enough for a game that wrongly took an input to show it.
constexpr auto SETTLE_TIME = std::chrono::seconds(1);

}  // namespace

class StartupTest : public GameSession {
protected:
    // After the time to settle, the game still runs and has logged nothing
    // of text since the last line waited for.
    ::testing::AssertionResult StillRunsWithout(std::string const& text)
    {
        std::this_thread::sleep_for(SETTLE_TIME);
        if (!game_->IsRunning()) {
            return Failure("the game ended");
        }
        if (game_->OutputAhead(text)) {
            return Failure("the game logged \"" + text + "\"");
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(StartupTest, StartsInOrderWaitsOnTheLoadingScreenAndQuitsOnEscapeInTheMenu)
{
    ASSERT_TRUE(Launch());
    EXPECT_EQ("Vostrel v0.2 by Hollum", window_->Caption()) << window_->LastError();
    for (char const* line : {"GraphicCore created!\n", "Initializing graphic core..OK!\n",
                             "SoundCore created.\n", "Initializing SoundCore..OK!\n",
                             "FontCore created.\n", "Initializing FontCore..OK!\n",
                             "LogiCore created!\n"}) {
        ASSERT_TRUE(Logged(line));
    }
    // The banner is the first line, then an empty one.
    std::string const banner = "Warming up Vostrel version 0.2 by Hollum\n\nGraphicCore created!\n";
    EXPECT_EQ(0u, game_->Stdout().rfind(banner, 0)) << game_->Tail();

    ASSERT_TRUE(ReachLoadingWait());
    Image loading(0, 0);
    ASSERT_TRUE(Shows("e2e-startup-loading", IsLoadingScreen, &loading));

    // The close button does nothing on the loading screen's wait.
    ASSERT_TRUE(window_->Close());
    ASSERT_TRUE(StillRunsWithout("Screen layer set to 2!"));
    ASSERT_TRUE(Shows("e2e-startup-loading-after-close", IsLoadingScreen));

    // Escape is only a key there: it ends the wait without quitting.
    ASSERT_TRUE(PressedUntilLogged({"Escape"}, "Screen layer set to 2!"));
    ASSERT_TRUE(Shows("e2e-startup-menu",
                      [&](Image const& shot) { return IsMenuOver(loading, shot); }));
    ASSERT_TRUE(StillRunsWithout("***** QUIT *****"));

    ASSERT_TRUE(HeldUntil({"Escape"}, LogShows("***** QUIT *****")));
    ASSERT_TRUE(QuitLogged());
    EXPECT_TRUE(ExitedWith(0));
    // Escape quits without the fade-out of "Exit".
    EXPECT_EQ(std::string::npos, game_->Stdout().find("Quiting..")) << game_->Tail();
}

TEST_F(StartupTest, QuitsWhenTheWindowIsClosedInTheMenu)
{
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(ReachLoadingWait());
    Image loading(0, 0);
    ASSERT_TRUE(Shows("e2e-close-loading", IsLoadingScreen, &loading));
    ASSERT_TRUE(LeaveLoading());
    ASSERT_TRUE(Shows("e2e-close-menu",
                      [&](Image const& shot) { return IsMenuOver(loading, shot); }));

    ASSERT_TRUE(window_->Close());
    ASSERT_TRUE(QuitLogged());
    EXPECT_TRUE(ExitedWith(0));
    EXPECT_EQ(std::string::npos, game_->Stdout().find("Quiting..")) << game_->Tail();
}

}  // namespace vostrel
