#ifndef TESTS_E2E_GAMESESSION_H
#define TESTS_E2E_GAMESESSION_H

#include "tests/e2e/GameProcess.h"
#include "tests/e2e/GameWindow.h"
#include "tests/e2e/XServer.h"
#include "tests/support/Image.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace vostrel {

// Fixture for a player's session with the real game: its own X server, the
// vostrel binary started in a data folder, its window, and the player's
// usual steps. Each step reports what the game logged when it fails.
class GameSession : public ::testing::Test {
protected:
    using Seconds = std::chrono::seconds;
    using Milliseconds = std::chrono::milliseconds;
    using PictureTest = std::function<bool(Image const&)>;

    // A private X server, then the game in dataDir, its window found and
    // given the keyboard focus.
    ::testing::AssertionResult Launch(std::string const& dataDir = VOSTREL_DATA_DIR);
    // The game alone, with the dummy audio driver, SDL_VIDEODRIVER unset and
    // these changes on top (DISPLAY is not set by this).
    ::testing::AssertionResult Start(std::string const& dataDir,
                                     GameProcess::Environment const& environment);

    ::testing::AssertionResult Logged(std::string const& text, Seconds timeout = Seconds(60));
    ::testing::AssertionResult Pressed(std::string const& key);
    ::testing::AssertionResult Held(std::string const& key, Milliseconds time);
    ::testing::AssertionResult ExitedWith(int code, Seconds timeout = Seconds(60));

    // The player's steps.
    // Up to the wait for a key on the loading screen.
    ::testing::AssertionResult ReachLoadingWait();
    // A key on the loading screen, then the menu.
    ::testing::AssertionResult LeaveLoading();
    // From the menu with "Start" selected (its first visit): "Go!".
    ::testing::AssertionResult StartGame();
    // Shoots all along while walking forward for the given time, then
    // turning left and right.
    ::testing::AssertionResult PlayBriefly(Milliseconds walk);
    // Holds left Ctrl until standard error shows errorText. A timed hold is not
    // enough on a loaded machine: one slow frame may take in the whole of it and
    // find the key let go already.
    ::testing::AssertionResult ShootUntilReported(std::string const& errorText,
                                                  Seconds timeout = Seconds(60));
    // Escape during play: BACK TO MENU. Fails if the hero died meanwhile,
    // since the game-over screen has then led to the menu already.
    ::testing::AssertionResult BackToMenu();
    // From the menu with "Start" selected: Down, Down, Return on "Exit".
    ::testing::AssertionResult ExitFromMenu();
    // The shutdown log, in its order.
    ::testing::AssertionResult QuitLogged();

    // Grabs the window until test holds (or the time is up) and keeps the
    // last grab as screenshots/<name>.bmp in the build folder.
    ::testing::AssertionResult Shows(std::string const& name, PictureTest const& test,
                                     Image* shot = nullptr, Seconds timeout = Seconds(10));

    ::testing::AssertionResult Failure(std::string const& what);

    std::unique_ptr<XServer> xserver_;
    std::unique_ptr<GameProcess> game_;
    std::unique_ptr<GameWindow> window_;
};

}  // namespace vostrel

#endif // TESTS_E2E_GAMESESSION_H
