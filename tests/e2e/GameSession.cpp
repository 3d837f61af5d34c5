#include "tests/e2e/GameSession.h"

#include "tests/e2e/PlayLog.h"
#include "tests/e2e/Screens.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include <sys/resource.h>

namespace vostrel {

namespace fs = std::filesystem;

namespace {

constexpr auto WINDOW_TIMEOUT = std::chrono::seconds(30);
constexpr auto GRAB_INTERVAL = std::chrono::milliseconds(100);
// Short enough to catch a bullet that a tree just ahead lets the game draw
// in one frame only.
constexpr auto POLL_INTERVAL = std::chrono::milliseconds(10);
// A bullet in flight lives longer than the hero's fire interval, so that
// unless a tree stops it, some grab of the held key catches one.
constexpr auto FIRST_SHOT_TIMEOUT = std::chrono::seconds(10);
// Games in which a hero killed early may try to show his play: on a loaded
// machine a sanitized game's steps take long enough for its creatures to
// kill him in three games running.
constexpr int PLAY_GAMES = 5;
// The hero's heading grows as he turns left: counter-clockwise on the screen.
constexpr int LEFT = 1;
constexpr int RIGHT = -1;
// Far more than a heading told a degree or two off.
constexpr int TURN_SHOWN = 10;
// Enough to take the hero's aim off a tree that stands right beside him.
constexpr int CLEAR_OF_TREE = 90;
// The first pass logged after the key went down may have read its events
// before the key came; the second has read it.
constexpr int PRESS_PASSES = 2;
// Held at least this long, a press turns the hero by some tens of degrees,
// so that a few presses show a turn before the level's creatures kill him.
constexpr auto PRESS_TIME = std::chrono::milliseconds(100);
// While grabs take less than this, the window is grabbed while the key is
// held, and the headings read once it is let go: a pair of grabs that
// close is readable at any turning speed, so no press need be short, which
// late input could not make it. Slower grabs come after short presses
// instead, each read from the settled pictures around it.
constexpr auto GRAB_WHILE_HELD = std::chrono::milliseconds(800);
// Grabs while held come no closer than this, and at least this many follow
// the game's reading of the key.
constexpr auto HELD_GRAB_INTERVAL = std::chrono::milliseconds(20);
constexpr size_t HELD_GRABS = 2;
// The first pass after a key-up may have read its events before it; the
// second has not, and the third line follows the second pass's frame.
constexpr int SETTLING_PASSES = 3;

constexpr int SESSION_PRIORITY = -10;

char const MENU_LAYER[] = "Screen layer set to 2!";
char const GAME_OVER[] = "Omgh... ur dead!";
char const LEVEL_CHANGED[] = "Level :";
char const EXIT_CHOSEN[] = "Quiting..\n";

// build/<folder>/<Suite>.<Test>, made safe as a file name.
std::string BuildPath(std::string const& folder, std::string const& leaf)
{
    fs::path const dir = fs::path(VOSTREL_BUILD_DIR) / folder;
    fs::create_directories(dir);
    std::string safe = leaf;
    std::replace(safe.begin(), safe.end(), '/', '_');
    return (dir / safe).string();
}

std::string CurrentTestName()
{
    ::testing::TestInfo const* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

std::string Join(std::vector<std::string> const& keys)
{
    std::string joined;
    for (std::string const& key : keys) {
        joined += (joined.empty() ? "" : "+") + key;
    }
    return joined;
}

}  // namespace

void GameSession::SetUpTestSuite()
{
    // A turn is read from looks and key presses that come close together in
    // time: on a machine busy with other work, the session (its X server,
    // its tools and the game, which inherit this) runs ahead of that work.
    // Only root may; anyone else runs at the usual priority.
    setpriority(PRIO_PROCESS, 0, SESSION_PRIORITY);
}

::testing::AssertionResult GameSession::Launch(std::string const& dataDir)
{
    xserver_ = std::make_unique<XServer>();
    if (xserver_->Name().empty()) {
        return ::testing::AssertionFailure()
               << "no Xvfb display could be started: " << xserver_->LastError();
    }
    ::testing::AssertionResult started = Start(dataDir, {{"DISPLAY", xserver_->Name()}});
    if (!started) {
        return started;
    }
    window_ = std::make_unique<GameWindow>(xserver_->Name());
    if (!window_->Find(WINDOW_TIMEOUT)) {
        return Failure("no game window appeared");
    }
    if (!window_->Focus(WINDOW_TIMEOUT)) {
        return Failure("the game window did not take the focus");
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameSession::Start(std::string const& dataDir,
                                              GameProcess::Environment const& environment)
{
    GameProcess::Environment full = {{"SDL_AUDIODRIVER", "dummy"},
                                     {"SDL_VIDEODRIVER", std::nullopt}};
    for (auto const& [name, value] : environment) {
        full[name] = value;
    }
    game_ = std::make_unique<GameProcess>(VOSTREL_BINARY, dataDir, full,
                                          BuildPath("e2e-logs", CurrentTestName()));
    if (!game_->Started()) {
        return ::testing::AssertionFailure() << "the game could not be started";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameSession::Logged(std::string const& text, Seconds timeout)
{
    if (game_->WaitForOutput(text, timeout)) {
        return ::testing::AssertionSuccess();
    }
    return Failure("not logged (in this order): \"" + text + "\"");
}

::testing::AssertionResult GameSession::ExitedWith(int code, Seconds timeout)
{
    int const exitCode = game_->WaitForExit(timeout);
    if (exitCode == code) {
        return ::testing::AssertionSuccess();
    }
    if (exitCode == -1) {
        return Failure("the game did not end in time and was killed");
    }
    return Failure("the game ended with exit status " + std::to_string(exitCode) +
                   ", not " + std::to_string(code));
}

::testing::AssertionResult GameSession::HeldUntil(Keys const& keys, Evidence const& evidence,
                                                  Seconds timeout)
{
    size_t down = 0;
    while (down < keys.size() && window_->KeyDown(keys[down])) {
        ++down;
    }
    bool const shown = down == keys.size() && WaitFor(evidence, timeout);
    bool released = true;
    for (size_t up = down; up > 0; --up) {
        released = window_->KeyUp(keys[up - 1]) && released;
    }
    std::string const held = Join(keys);
    if (down < keys.size()) {
        return Failure("xdotool could not press " + keys[down] + " (of " + held + ")");
    }
    if (!released) {
        return Failure("xdotool could not let go of " + held);
    }
    if (!shown) {
        return Failure(held + " held for up to " + std::to_string(timeout.count()) +
                       " s, but the game " + (game_->IsRunning() ? "" : "ended and ") +
                       "never showed " + evidence.what);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameSession::PressedUntilLogged(Keys const& keys,
                                                           std::string const& text)
{
    ::testing::AssertionResult result = HeldUntil(keys, LogShows(text));
    return result ? Logged(text) : result;
}

Evidence GameSession::LogShows(std::string const& text)
{
    return {"\"" + text + "\" on standard output",
            [this, text]() { return game_->OutputAhead(text); }};
}

Evidence GameSession::ErrorsShow(std::string const& text)
{
    return {"\"" + text + "\" on standard error",
            [this, text]() { return game_->Stderr().find(text) != std::string::npos; }};
}

Evidence GameSession::HeroDied()
{
    return LogShows(GAME_OVER);
}

::testing::AssertionResult GameSession::ReachLoadingWait()
{
    // The last layers that loading builds, then the loading screen again.
    ::testing::AssertionResult result = Logged("Screen layer set to 4!");
    return result ? Logged("Screen layer set to 0!") : result;
}

::testing::AssertionResult GameSession::LeaveLoading()
{
    return PressedUntilLogged({"space"}, MENU_LAYER);
}

::testing::AssertionResult GameSession::StartGame()
{
    return PressedUntilLogged({"Return"}, "Go!\n");
}

::testing::AssertionResult GameSession::PlayBriefly(Milliseconds walk)
{
    ::testing::AssertionResult result = PlayedEachStep(walk);
    for (int game = 1; game < PLAY_GAMES && diedEarly_; ++game) {
        diedEarly_ = false;
        std::string const why = result.message();
        std::cout << "A new game plays, as in game " << game << " " << why.substr(0, why.find('\n')) << "\n";
        result = Logged(MENU_LAYER);
        result = result ? StartGame() : result;
        result = result ? PlayedEachStep(walk) : result;
    }
    return result;
}

::testing::AssertionResult GameSession::PlayedEachStep(Milliseconds walk)
{
    auto const shot = [this](Image const& before) { return HeroShot(before); };
    auto const walked = [this](Image const& before) { return HeroWalked(before); };
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    auto const step = [&result](bool& shown, std::function<::testing::AssertionResult()> const& play) {
        if (result && !shown) {
            result = play();
            shown = static_cast<bool>(result);
        }
    };
    step(shown_.shot, [&] {
        ::testing::AssertionResult const firstShot =
            Played({"Control_L"}, shot, Milliseconds(0), FIRST_SHOT_TIMEOUT);
        if (firstShot || diedEarly_) {
            return firstShot;
        }
        ::testing::AssertionResult const clear = Turned("Left", LEFT, CLEAR_OF_TREE);
        shown_.left = static_cast<bool>(clear);
        return clear ? Played({"Control_L"}, shot) : clear;
    });
    step(shown_.left, [&] { return Turned("Left", LEFT, TURN_SHOWN); });
    step(shown_.right, [&] { return Turned("Right", RIGHT, TURN_SHOWN); });
    step(shown_.walk, [&] { return Played({"Up"}, walked, walk); });
    return result;
}

::testing::AssertionResult GameSession::ShootUntilReported(std::string const& errorText)
{
    return HeldUntil({"Control_L"}, ErrorsShow(errorText));
}

::testing::AssertionResult GameSession::BackToMenu()
{
    // An Escape sent after the death would be read by the menu, which quits on it.
    if (!HeroDied().shown()) {
        ::testing::AssertionResult result = HeldUntil({"Escape"}, LogShows(MENU_LAYER));
        if (!result) {
            return result;
        }
        // The hero died while Escape was down: play may have ended before reading
        // it, and the game-over screen reads no keys, so the menu may get it.
        menuMayQuitOnEscape_ = HeroDied().shown();
    }
    return Logged(MENU_LAYER);
}

bool GameSession::MenuMayQuitOnEscape() const
{
    return menuMayQuitOnEscape_;
}

::testing::AssertionResult GameSession::ExitFromMenu()
{
    if (!menuMayQuitOnEscape_) {
        return PressedUntilLogged({"Up", "Return"}, EXIT_CHOSEN);
    }
    // Either the menu quits on the Escape left for it, or it takes Exit.
    ::testing::AssertionResult result =
        HeldUntil({"Up", "Return"}, Either(LogShows(EXIT_CHOSEN), LogShows("***** QUIT *****")));
    if (!result || !game_->OutputAhead(EXIT_CHOSEN)) {
        return result;
    }
    return Logged(EXIT_CHOSEN);
}

::testing::AssertionResult GameSession::QuitLogged()
{
    for (char const* line :
         {"\n***** QUIT *****\nCleaning remaining stuff:\n", "Freeing EventCore...\n",
          "Freeing SoundCore..\n", "Freeing GraphicCore...\n", "All Sprites destroyed.\n",
          "\nEXIT SUCCESS!\n"}) {
        ::testing::AssertionResult result = Logged(line);
        if (!result) {
            return result;
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameSession::Shows(std::string const& name, PictureTest const& test,
                                              Image* shot, Seconds timeout)
{
    auto const deadline = std::chrono::steady_clock::now() + timeout;
    Image picture = window_->Grab();
    while (!test(picture) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(GRAB_INTERVAL);
        picture = window_->Grab();
    }
    std::string const path = BuildPath("screenshots", name + ".bmp");
    if (picture.Width() == 0) {
        return Failure("the window could not be read for the " + name + " screenshot");
    }
    picture.SaveBmp(path);
    if (shot != nullptr) {
        *shot = picture;
    }
    if (test(picture)) {
        return ::testing::AssertionSuccess();
    }
    return Failure("the window does not show the expected " + name + " (see " + path + ")");
}

::testing::AssertionResult GameSession::ShowsInPlay(std::string const& name,
                                                    PictureTest const& test)
{
    return Shows(name, [this, &test](Image const& shot) {
        return test(shot) || HeroDied().shown();
    });
}

::testing::AssertionResult GameSession::Failure(std::string const& what)
{
    std::string const tool = window_ && !window_->LastError().empty()
                                 ? "\n--- the last tool that failed ---\n" + window_->LastError()
                                 : "";
    return ::testing::AssertionFailure() << what << tool << (game_ ? game_->Tail() : "");
}

bool GameSession::WaitFor(Evidence const& evidence, Seconds timeout)
{
    auto const deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        bool const running = game_->IsRunning();
        if (evidence.shown()) {
            return true;
        }
        if (!running) {
            // The game's last lines may still be in its terminal.
            game_->WaitForExit(Seconds(0));
            return evidence.shown();
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
}

::testing::AssertionResult GameSession::Played(Keys const& keys, EvidenceFrom const& evidenceFrom,
                                               Milliseconds atLeast, Seconds timeout)
{
    Image settled(0, 0);
    ::testing::AssertionResult result = SettledPlay(keys, settled);
    if (!result) {
        return result;
    }
    Evidence const evidence = evidenceFrom(settled);
    // Let go at once when the hero dies: the menu after the game-over screen
    // then reads the key-up before its first look at the keys.
    auto const seen = std::make_shared<bool>(false);
    auto const until = std::chrono::steady_clock::now() + atLeast;
    Evidence const held = {evidence.what, [evidence, seen, until]() {
                               *seen = *seen || evidence.shown();
                               return *seen && std::chrono::steady_clock::now() >= until;
                           }};
    result = HeldUntil(keys, Either(held, HeroDied()), timeout);
    if (!result) {
        return result << "\n(the window then: " << SavedGrab("play") << ")";
    }
    if (!*seen) {
        diedEarly_ = true;
        return Failure("the hero died before the game showed " + evidence.what);
    }
    return result;
}

::testing::AssertionResult GameSession::SettledPlay(Keys const& next, Image& picture,
                                                    TurnReading::Look* look)
{
    size_t const from = game_->Stdout().size();
    Evidence const passes = {
        std::to_string(SETTLING_PASSES) + " more world-step lines", [this, from]() {
            return CountWorldStepLines(game_->Stdout().substr(from)) >= SETTLING_PASSES;
        }};
    // A splat or a bullet over the hero hides him for a while.
    Evidence const hero = {"the hero clearly at the screen's middle", [this, &picture, look]() {
                               TimedGrab grab = GrabTimed();
                               std::optional<TurnReading::Look> const seen = LookIn(grab);
                               picture = std::move(grab.picture);
                               if (seen && look != nullptr) {
                                   *look = *seen;
                               }
                               return seen.has_value();
                           }};
    for (Evidence const& settled : {passes, hero}) {
        if (!WaitFor(Either(settled, HeroDied()), HOLD_TIMEOUT)) {
            return Failure("the game never showed " + settled.what + " (see " +
                           SavedGrab("unsettled") + ")");
        }
        if (HeroDied().shown()) {
            diedEarly_ = true;
            return Failure("the hero died before " + Join(next) + " was held");
        }
    }
    return ::testing::AssertionSuccess();
}

GameSession::TimedGrab GameSession::GrabTimed(WindowPart part) const
{
    auto const begun = TurnReading::Clock::now();
    Image picture = window_->Grab(part);
    return {std::move(picture), begun, TurnReading::Clock::now()};
}

std::optional<TurnReading::Look> GameSession::LookIn(TimedGrab const& grab)
{
    std::optional<int> const heading = HeroHeading(grab.picture);
    if (!heading) {
        return std::nullopt;
    }
    return TurnReading::Look{*heading, grab.begun, grab.done};
}

::testing::AssertionResult GameSession::Turned(std::string const& key, int direction, int degrees)
{
    TurnReading reading(direction, degrees);
    TurnReading::Look look{};
    Image settled(0, 0);
    ::testing::AssertionResult result = SettledPlay({key}, settled, &look);
    result = result ? ReadTurn(key, reading, look) : result;
    auto const deadline = std::chrono::steady_clock::now() + HOLD_TIMEOUT;
    while (result && !reading.Done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return Failure(key + " pressed for up to " + std::to_string(HOLD_TIMEOUT.count()) +
                           " s, but the game showed the hero turning " +
                           (direction == LEFT ? "counter-clockwise" : "clockwise") + " by " +
                           std::to_string(reading.Shown()) + " of " + std::to_string(degrees) +
                           " degrees (" + std::to_string(reading.Discarded()) +
                           " pairs of looks too far apart to read discarded)");
        }
        result = TurnPressed(key, reading);
        if (result && !reading.Done()) {
            result = SettledPlay({key}, settled, &look);
            result = result ? ReadTurn(key, reading, look) : result;
        }
    }
    return result;
}

::testing::AssertionResult GameSession::ReadTurn(std::string const& key, TurnReading& reading,
                                                 TurnReading::Look const& look)
{
    std::optional<std::string> const wrong = reading.Read(look);
    if (wrong) {
        return Failure(key + " turned the hero " + *wrong + " (see " + SavedGrab("turned") + ")");
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameSession::TurnPressed(std::string const& key, TurnReading& reading)
{
    TimedGrab const probe = GrabTimed(HeroPart());
    bool const grabWhileHeld = probe.done - probe.begun < GRAB_WHILE_HELD;
    std::vector<TimedGrab> grabs;
    reading.KeyGoesDown(TurnReading::Clock::now());
    if (!window_->KeyDown(key)) {
        return Failure("xdotool could not press " + key);
    }
    ::testing::AssertionResult held = HeldBriefly(key, grabWhileHeld ? &grabs : nullptr);
    bool const released = window_->KeyUp(key);
    reading.KeyWentUp(TurnReading::Clock::now());
    if (!released) {
        return Failure("xdotool could not let go of " + key);
    }
    if (held && HeroDied().shown()) {
        diedEarly_ = true;
        return Failure("the hero died before the game showed him turning with " + key);
    }
    for (TimedGrab const& grab : grabs) {
        std::optional<TurnReading::Look> const look = LookIn(grab);
        if (held && look) {
            held = ReadTurn(key, reading, *look);
        }
    }
    return held;
}

::testing::AssertionResult GameSession::HeldBriefly(std::string const& key,
                                                    std::vector<TimedGrab>* grabs)
{
    auto const sent = std::chrono::steady_clock::now();
    size_t const down = game_->Stdout().size();
    std::optional<TurnReading::Clock::time_point> readAt;
    size_t grabsSinceRead = 0;
    Evidence const read = {
        std::to_string(PRESS_PASSES) + " world-step lines", [&, this]() {
            auto const now = std::chrono::steady_clock::now();
            if (!readAt && CountWorldStepLines(game_->Stdout().substr(down)) >= PRESS_PASSES &&
                now - sent >= PRESS_TIME) {
                readAt = now;
            }
            if (grabs == nullptr) {
                return readAt.has_value();
            }
            if (grabs->empty() || now - grabs->back().begun >= HELD_GRAB_INTERVAL) {
                grabs->push_back(GrabTimed(HeroPart()));
                grabsSinceRead += readAt ? 1 : 0;
            }
            return readAt && now - *readAt >= PRESS_TIME && grabsSinceRead >= HELD_GRABS;
        }};
    if (WaitFor(Either(read, HeroDied()), HOLD_TIMEOUT)) {
        return ::testing::AssertionSuccess();
    }
    return Failure(key + " held for up to " + std::to_string(HOLD_TIMEOUT.count()) +
                   " s, but the game " + (game_->IsRunning() ? "" : "ended and ") +
                   "never showed " + read.what + " after it went down");
}

Evidence GameSession::HeroShot(Image const& before)
{
    // A bullet in flight only moves away from the hero: one nearer than any
    // that the settled picture showed is a new shot's.
    int const heading = HeroHeading(before).value();
    std::optional<double> const old = NearestHeroBullet(before, heading);
    return {"the hero's bullet ahead of him", [this, heading, old]() {
                std::optional<double> const bullet = NearestHeroBullet(window_->Grab(), heading);
                return bullet && (!old || *bullet < *old);
            }};
}

std::string GameSession::SavedGrab(std::string const& name)
{
    std::string const path = BuildPath("screenshots", CurrentTestName() + "-" + name + ".bmp");
    window_->Grab().SaveBmp(path);
    return path;
}

Evidence GameSession::HeroWalked(Image const& before)
{
    // A level reached on the way gives him a new heading at random: from
    // then on it is read again from each picture that shows him standing.
    auto const heading = std::make_shared<int>(HeroHeading(before).value());
    size_t const from = game_->Stdout().size();
    return {"the hero striding", [this, heading, from]() {
                Image const shot = window_->Grab();
                if (game_->Stdout().find(LEVEL_CHANGED, from) != std::string::npos) {
                    *heading = HeroHeading(shot).value_or(*heading);
                }
                return ShowsHeroStriding(shot, *heading);
            }};
}

}  // namespace vostrel
