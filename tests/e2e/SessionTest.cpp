/*
 * One player session from launch to a clean exit: loading screen, menu, the story and back, a
 * short game, back to the menu, then Exit. The loading screenshot taken at the start is the base
 * against which every later menu picture is told.
 */
#include "tests/e2e/GameSession.h"
#include "tests/e2e/Screens.h"

namespace vostrel {

using SessionTest = GameSession;

TEST_F(SessionTest, PlayerReadsTheStoryPlaysAGameAndExitsFromTheMenu)
{
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(ReachLoadingWait());
    // An empty image that Shows fills with its last grab.
    Image loading(0, 0);
    ASSERT_TRUE(Shows("e2e-loading", IsLoadingScreen, &loading));
    ASSERT_TRUE(LeaveLoading());
    auto const isMenu = [&](Image const& shot) { return IsMenuOver(loading, shot); };
    ASSERT_TRUE(Shows("e2e-menu", isMenu));

    ASSERT_TRUE(PressedUntilLogged({"Down", "Return"}, "Entered the story dialog\n"));
    ASSERT_TRUE(Shows("e2e-story", IsStoryScreen));
    ASSERT_TRUE(PressedUntilLogged({"space"}, "Screen layer set to 2!"));
    ASSERT_TRUE(Shows("e2e-menu-after-story", isMenu));

    ASSERT_TRUE(PressedUntilLogged({"Up", "Return"}, "Go!\n"));
    ASSERT_TRUE(ShowsInPlay("e2e-play-1", ShowsFirstHeart));
    ASSERT_TRUE(PlayBriefly(std::chrono::milliseconds(1500)));
    // A hero killed in the level the clock laid shows no heart.
    ASSERT_TRUE(ShowsInPlay("e2e-play-2", ShowsFirstHeart));

    ASSERT_TRUE(BackToMenu());
    // When the hero died while Escape was held, the menu may already have quit, so no menu picture
    // is required then.
    if (!MenuMayQuitOnEscape()) {
        ASSERT_TRUE(Shows("e2e-menu-after-play", isMenu));
    }
    ASSERT_TRUE(ExitFromMenu());
    ASSERT_TRUE(QuitLogged());
    EXPECT_TRUE(ExitedWith(0));
    // This is read after the exit has been checked, so it covers the whole run.
    std::string const errors = game_->Stderr();
    EXPECT_EQ(std::string::npos, errors.find("Couldn't load file")) << errors;
    EXPECT_EQ(std::string::npos, errors.find("Unable to load")) << errors;
}

}  // namespace vostrel
