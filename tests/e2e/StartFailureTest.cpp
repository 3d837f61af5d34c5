#include "tests/e2e/GameSession.h"

namespace vostrel {

namespace {

bool HasTerminalControl(std::string const& text)
{
    return text.find('\x1b') != std::string::npos;
}

}  // namespace

using StartFailureTest = GameSession;

TEST_F(StartFailureTest, WithoutADisplayReportsTheVideoFailureAndEndsWithStatusOne)
{
    ASSERT_TRUE(Start(VOSTREL_DATA_DIR, {{"DISPLAY", std::nullopt}}));
    ASSERT_TRUE(ExitedWith(1));
    std::string const out = game_->Stdout();
    bool const reported = out.find("GraphicCore Init failed") != std::string::npos ||
                          out.find("Can't set OpenGL mode: ") != std::string::npos;
    EXPECT_TRUE(reported) << game_->Tail();
    // Standard output is a terminal here, as a player's is: no other video
    // driver may take it over to draw the game in text.
    EXPECT_FALSE(HasTerminalControl(out)) << game_->Tail();
    EXPECT_FALSE(HasTerminalControl(game_->Stderr())) << game_->Tail();
    EXPECT_EQ(std::string::npos, out.find("SoundCore created.")) << game_->Tail();
}

TEST_F(StartFailureTest, WithoutAnAudioDeviceReportsTheAudioFailureAndEndsWithStatusOne)
{
    xserver_ = std::make_unique<XServer>();
    ASSERT_FALSE(xserver_->Name().empty());
    ASSERT_TRUE(Start(VOSTREL_DATA_DIR,
                      {{"DISPLAY", xserver_->Name()}, {"SDL_AUDIODRIVER", "nosuchdriver"}}));
    // Each stretch of a start-up slowed by a loaded machine has a deadline of its own.
    ASSERT_TRUE(Logged("Initializing graphic core..OK!\n"));
    ASSERT_TRUE(ExitedWith(1));
    EXPECT_NE(std::string::npos, game_->Stderr().find("Unable to initialize audio: "))
        << game_->Tail();
    std::string const out = game_->Stdout();
    EXPECT_NE(std::string::npos, out.find("Initializing graphic core..OK!\n")) << game_->Tail();
    EXPECT_EQ(std::string::npos, out.find("Initializing SoundCore..OK!")) << game_->Tail();
    EXPECT_EQ(std::string::npos, out.find("FontCore created.")) << game_->Tail();
}

}  // namespace vostrel
