#include "tests/e2e/GameSession.h"

#include <algorithm>
#include <filesystem>
#include <thread>

namespace vostrel {

namespace fs = std::filesystem;

namespace {

constexpr auto WINDOW_TIMEOUT = std::chrono::seconds(30);
constexpr auto GRAB_INTERVAL = std::chrono::milliseconds(100);
constexpr auto TURN_TIME = std::chrono::milliseconds(300);
constexpr auto REPORT_POLL_INTERVAL = std::chrono::milliseconds(50);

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

}  // namespace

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

::testing::AssertionResult GameSession::Pressed(std::string const& key)
{
    if (window_->Press(key)) {
        return ::testing::AssertionSuccess();
    }
    return Failure("xdotool could not press " + key);
}

::testing::AssertionResult GameSession::Held(std::string const& key, Milliseconds time)
{
    if (window_->Hold(key, time)) {
        return ::testing::AssertionSuccess();
    }
    return Failure("xdotool could not hold " + key);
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

::testing::AssertionResult GameSession::ReachLoadingWait()
{
    // The last layers that loading builds, then the loading screen again.
    ::testing::AssertionResult result = Logged("Screen layer set to 4!");
    return result ? Logged("Screen layer set to 0!") : result;
}

::testing::AssertionResult GameSession::LeaveLoading()
{
    ::testing::AssertionResult result = Pressed("space");
    return result ? Logged("Screen layer set to 2!") : result;
}

::testing::AssertionResult GameSession::StartGame()
{
    ::testing::AssertionResult result = Pressed("Return");
    return result ? Logged("Go!") : result;
}

::testing::AssertionResult GameSession::PlayBriefly(Milliseconds walk)
{
    if (!window_->KeyDown("Control_L")) {
        return Failure("xdotool could not hold Control_L");
    }
    ::testing::AssertionResult result = Held("Up", walk);
    result = result ? Held("Left", TURN_TIME) : result;
    result = result ? Held("Right", TURN_TIME) : result;
    if (!window_->KeyUp("Control_L")) {
        return Failure("xdotool could not release Control_L");
    }
    // The world step logs its counts in nearly every frame of play.
    return result ? Logged(" C:") : result;
}

::testing::AssertionResult GameSession::ShootUntilReported(std::string const& errorText,
                                                          Seconds timeout)
{
    if (!window_->KeyDown("Control_L")) {
        return Failure("xdotool could not hold Control_L");
    }
    auto const deadline = std::chrono::steady_clock::now() + timeout;
    bool reported = false;
    while (!(reported = game_->Stderr().find(errorText) != std::string::npos) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(REPORT_POLL_INTERVAL);
    }
    if (!window_->KeyUp("Control_L")) {
        return Failure("xdotool could not release Control_L");
    }
    return reported ? ::testing::AssertionSuccess()
                    : Failure("standard error never showed \"" + errorText + "\" while shooting");
}

::testing::AssertionResult GameSession::BackToMenu()
{
    if (game_->OutputAhead("Omgh... ur dead!")) {
        return Failure("the hero died during play");
    }
    ::testing::AssertionResult result = Pressed("Escape");
    return result ? Logged("Screen layer set to 2!") : result;
}

::testing::AssertionResult GameSession::ExitFromMenu()
{
    ::testing::AssertionResult result = Pressed("Down");
    result = result ? Pressed("Down") : result;
    result = result ? Pressed("Return") : result;
    return result ? Logged("Quiting..\n") : result;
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

::testing::AssertionResult GameSession::Failure(std::string const& what)
{
    std::string const tool = window_ && !window_->LastError().empty()
                                 ? "\n--- the last tool that failed ---\n" + window_->LastError()
                                 : "";
    return ::testing::AssertionFailure() << what << tool << (game_ ? game_->Tail() : "");
}

}  // namespace vostrel
