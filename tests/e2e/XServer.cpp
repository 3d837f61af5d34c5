#include "tests/e2e/XServer.h"

#include "tests/support/Spawn.h"
#include "tests/support/Tool.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace vostrel {

namespace {

constexpr int FIRST_DISPLAY = 200;
constexpr int DISPLAY_RANGE = 600;
constexpr int ATTEMPTS = 40;
constexpr auto STOP_GRACE = std::chrono::seconds(5);

std::string LockFile(int number)
{
    return "/tmp/.X" + std::to_string(number) + "-lock";
}

// The pid written in a display's lock file, or -1.
pid_t LockOwner(int number)
{
    std::ifstream lock(LockFile(number));
    long pid = -1;
    lock >> pid;
    return lock ? static_cast<pid_t>(pid) : -1;
}

// A lock whose owner has gone is stale: Xvfb takes the display over.
bool InUse(int number)
{
    pid_t const owner = LockOwner(number);
    return access(LockFile(number).c_str(), F_OK) == 0 && (owner <= 0 || kill(owner, 0) == 0);
}

}  // namespace

XServer::XServer()
    : pid_(-1)
{
    // Start apart from the other test processes, which probe at the same time.
    int const offset = static_cast<int>(getpid()) % DISPLAY_RANGE;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        int const number = FIRST_DISPLAY + (offset + attempt) % DISPLAY_RANGE;
        if (!InUse(number) && StartOn(number)) {
            name_ = ":" + std::to_string(number);
            return;
        }
    }
}

XServer::~XServer()
{
    // A killed server would leave its lock file behind.
    StopAndReap(pid_, STOP_GRACE);
}

std::string const& XServer::Name() const
{
    return name_;
}

std::string const& XServer::LastError() const
{
    return lastError_;
}

bool XServer::StartOn(int number)
{
    lastError_.clear();
    char logPath[] = "/tmp/vostrel-xvfb-XXXXXX";
    int const log = mkstemp(logPath);
    SpawnRequest request;
    // -r: no auto-repeat. A held key stays one press, however long the harness
    // holds it until the game answers.
    request.argv = {"Xvfb", ":" + std::to_string(number), "-screen", "0", "1024x768x24",
                    "-nolisten", "tcp", "-noreset", "-r"};
    request.environment["LD_PRELOAD"] = std::nullopt;  // a sanitized run's preload is for our programs
    request.stderrFd = log;
    pid_ = Spawn(request);
    if (log >= 0) {
        close(log);
    }
    bool const serving = pid_ > 0 && WaitUntilServing(number);
    if (!serving) {
        StopAndReap(pid_, STOP_GRACE);
        pid_ = -1;
        std::ifstream text(logPath);
        std::string const said((std::istreambuf_iterator<char>(text)), std::istreambuf_iterator<char>());
        lastError_ = "Xvfb :" + std::to_string(number) + " said: \"" + said + "\"; " + lastError_;
    }
    unlink(logPath);
    return serving;
}

// Serving means: our Xvfb still runs, holds the display's lock and answers.
// Another process's server on the same number makes ours quit at once.
bool XServer::WaitUntilServing(int number)
{
    auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::string const display = ":" + std::to_string(number);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return false;
        }
        if (LockOwner(number) == pid_) {
            ToolResult const answer = RunTool({"xdpyinfo"}, display);
            if (answer.exitCode == 0) {
                return true;
            }
            lastError_ = Describe({"xdpyinfo"}, answer);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    lastError_ = "no answer within 20 s; " + lastError_;
    return false;
}

}  // namespace vostrel
