#ifndef TESTS_E2E_GAMESESSION_H
#define TESTS_E2E_GAMESESSION_H

#include "tests/e2e/Evidence.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/GameWindow.h"
#include "tests/e2e/TurnReading.h"
#include "tests/e2e/XServer.h"
#include "tests/support/Image.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vostrel {

// Fixture for a player's session with the real game: its own X server, the
// vostrel binary started in a data folder, its window, and the player's
// usual steps. Each step reports what the game logged when it fails.
class GameSession : public ::testing::Test {
protected:
    using Seconds = std::chrono::seconds;
    using Milliseconds = std::chrono::milliseconds;
    using PictureTest = std::function<bool(Image const&)>;
    using Keys = std::vector<std::string>;
    // Long enough for a sanitized game on a loaded machine to answer a key.
    static constexpr Seconds HOLD_TIMEOUT = Seconds(30);

    static void SetUpTestSuite();

    // A private X server, then the game in dataDir, its window found and
    // given the keyboard focus.
    ::testing::AssertionResult Launch(std::string const& dataDir = VOSTREL_DATA_DIR);
    // The game alone, with the dummy audio driver, SDL_VIDEODRIVER unset and
    // these changes on top (DISPLAY is not set by this).
    ::testing::AssertionResult Start(std::string const& dataDir,
                                     GameProcess::Environment const& environment);

    ::testing::AssertionResult Logged(std::string const& text, Seconds timeout = Seconds(30));
    ::testing::AssertionResult ExitedWith(int code, Seconds timeout = Seconds(30));

    // Every key the player presses goes through here. The keys go down in
    // their order and stay down until the game shows the evidence; then they
    // come up. The game reads its key table once a pass, so a key let go
    // before that pass has seen it is lost, and one slow pass on a loaded
    // machine takes in any timed press.
    ::testing::AssertionResult HeldUntil(Keys const& keys, Evidence const& evidence,
                                         Seconds timeout = HOLD_TIMEOUT);
    // Held until the game logs text, which is then waited for in its order.
    ::testing::AssertionResult PressedUntilLogged(Keys const& keys, std::string const& text);

    // Text on standard output after the last text waited for.
    Evidence LogShows(std::string const& text);
    // Text anywhere on standard error.
    Evidence ErrorsShow(std::string const& text);
    // The game-over line: the hero died in the level that the clock laid.
    Evidence HeroDied();

    // The player's steps.
    // Up to the wait for a key on the loading screen.
    ::testing::AssertionResult ReachLoadingWait();
    // A key on the loading screen, then the menu.
    ::testing::AssertionResult LeaveLoading();
    // From the menu with "Start" selected: "Go!".
    ::testing::AssertionResult StartGame();
    // Shoots, turns left, turns right and walks forward (for at least the
    // given time), each until the hero's own picture shows it: a new bullet
    // of his ahead of him, his picture turned the key's way, his picture
    // striding. A splat on him shows none of them. A tree just ahead of him
    // lets each bullet show for one frame only, which slow looks miss: a shot
    // not shown at first is shown again after a turn that takes him clear.
    // A death after all of it ends play well: the game then leads to the
    // menu. A death before it ends that game only, as the clock may have
    // laid a level that kills him fast: game over leads back to the menu,
    // where a new game plays the steps not shown yet, five games at most.
    ::testing::AssertionResult PlayBriefly(Milliseconds walk);
    // Holds left Ctrl until standard error shows errorText.
    ::testing::AssertionResult ShootUntilReported(std::string const& errorText);
    // Escape during play: BACK TO MENU; or, when the hero has died, the
    // game-over screen's own way back to the menu.
    ::testing::AssertionResult BackToMenu();
    // The hero died while BackToMenu held Escape, so the menu may quit on it.
    bool MenuMayQuitOnEscape() const;
    // From the menu with "Start" selected: Up wraps round to "Exit", and
    // Return chooses it. The menu logs no move of its selection, so Up stays
    // held with Return until the line of the item chosen: a pass that sees
    // both handles Up first. When the menu may quit on an Escape left for
    // it, its quit is taken as well.
    ::testing::AssertionResult ExitFromMenu();
    // The shutdown log, in its order.
    ::testing::AssertionResult QuitLogged();

    // Grabs the window until test holds (or the time is up) and keeps the
    // last grab as screenshots/<name>.bmp in the build folder.
    ::testing::AssertionResult Shows(std::string const& name, PictureTest const& test,
                                     Image* shot = nullptr, Seconds timeout = Seconds(20));

    // Shows, for a look at play: the hero's death in the log stands in for
    // the picture, whichever comes first, as his game then goes on to game
    // over and the menu, which the steps after it look for.
    ::testing::AssertionResult ShowsInPlay(std::string const& name, PictureTest const& test);

    ::testing::AssertionResult Failure(std::string const& what);

    std::unique_ptr<XServer> xserver_;
    std::unique_ptr<GameProcess> game_;
    std::unique_ptr<GameWindow> window_;
    bool menuMayQuitOnEscape_ = false;

private:
    // False when the time runs out or the game ends first.
    bool WaitFor(Evidence const& evidence, Seconds timeout);
    // Evidence of a step, told against a settled picture that shows the hero.
    using EvidenceFrom = std::function<Evidence(Image const& settled)>;

    // Each of PlayBriefly's steps in one game.
    ::testing::AssertionResult PlayedEachStep(Milliseconds walk);
    // One step of play: a settled picture, then the keys held until the
    // evidence told against it shows, and for at least the given time. The
    // hero's death does not stand in for it, but ends the hold.
    ::testing::AssertionResult Played(Keys const& keys, EvidenceFrom const& evidenceFrom,
                                      Milliseconds atLeast = Milliseconds(0),
                                      Seconds timeout = HOLD_TIMEOUT);
    // The turn step: presses of the key, until looks at the hero's heading
    // show him turned by degrees the key's way (LEFT or RIGHT), read as
    // TurnReading reads them; the wrong way fails at once.
    ::testing::AssertionResult Turned(std::string const& key, int direction, int degrees);
    ::testing::AssertionResult ReadTurn(std::string const& key, TurnReading& reading,
                                        TurnReading::Look const& look);
    // One press of the key, then its reading: of grabs of the hero taken
    // while it was held when they are quick, else of the settled looks
    // around a short press.
    ::testing::AssertionResult TurnPressed(std::string const& key, TurnReading& reading);
    struct TimedGrab {
        Image picture;
        TurnReading::Clock::time_point begun;
        TurnReading::Clock::time_point done;
    };
    // Held until the game has read the key, then let go; with grabs, held
    // on for a few grabs more, each kept with its time.
    ::testing::AssertionResult HeldBriefly(std::string const& key, std::vector<TimedGrab>* grabs);
    TimedGrab GrabTimed(WindowPart part = {0, 0, 0, 0}) const;
    // The hero's heading in the grab, when his picture tells it.
    static std::optional<TurnReading::Look> LookIn(TimedGrab const& grab);
    // A grab of play once the game has made a few passes more, so that what
    // the keys let go of before did is over, and the hero shows clearly; the
    // look that shows him, when asked for. The hero's death before the next
    // keys are held fails.
    ::testing::AssertionResult SettledPlay(Keys const& next, Image& picture,
                                           TurnReading::Look* look = nullptr);
    // Shooting and walking keep the heading that the hero had before, unless
    // a level reached on the way gives him a new one.
    Evidence HeroShot(Image const& before);
    Evidence HeroWalked(Image const& before);
    // The window as it is now, kept as screenshots/<Suite>.<Test>-<name>.bmp;
    // its path, for a failure message.
    std::string SavedGrab(std::string const& name);

    bool diedEarly_ = false;  // the hero died before play showed what it must
    // The steps of play shown so far, in this game or one before.
    struct StepsShown {
        bool shot = false;
        bool left = false;
        bool right = false;
        bool walk = false;
    } shown_;
};

}  // namespace vostrel

#endif // TESTS_E2E_GAMESESSION_H
