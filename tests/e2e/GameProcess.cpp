/*
 * Runs a binary with its standard output on a pseudo-terminal and its standard error in a file,
 * and lets a test wait for text on that output or for its exit. A copier thread reads the master
 * side into output_ and the stdout log under outputMutex_, and waits search output_ from cursor_
 * under the same lock. IsRunning and WaitForExit go through Reap, which keeps the exit code once
 * waitpid has given it.
 */
#include "tests/e2e/GameProcess.h"

#include "tests/support/Spawn.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace vostrel {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto POLL_INTERVAL = std::chrono::milliseconds(20);
constexpr size_t TAIL_LENGTH = 2000;

std::string LastPart(std::string const& text)
{
    // 2500 characters give "..." followed by the last 2000.
    return text.size() > TAIL_LENGTH ? "..." + text.substr(text.size() - TAIL_LENGTH) : text;
}

}  // namespace

GameProcess::GameProcess(std::string const& binary, std::string const& dataDir,
                         Environment const& environment, std::string const& logBase)
    : pid_(-1),
      terminal_(-1),
      stdoutPath_(logBase + ".stdout"),
      stderrPath_(logBase + ".stderr"),
      cursor_(0)
{
    // A raw terminal: no line-end translation, no echo.
    termios mode{};
    cfmakeraw(&mode);
    int screen = -1;
    // On failure pid_ stays -1, so Started is false and no thread is made.
    if (openpty(&terminal_, &screen, nullptr, &mode, nullptr) != 0) {
        return;
    }
    fcntl(terminal_, F_SETFD, FD_CLOEXEC);
    fcntl(screen, F_SETFD, FD_CLOEXEC);
    int const errors = open(stderrPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    SpawnRequest request;
    request.argv = {binary};
    request.environment = environment;
    request.workingDirectory = dataDir;
    request.stdoutFd = screen;
    request.stderrFd = errors;
    pid_ = Spawn(request);
    // The parent's copy of the game's side is closed so that reads on the master fail once the
    // game's copies close, which ends the copier.
    close(screen);
    close(errors);
    // Started even if Spawn failed; its read then ends at once.
    copier_ = std::thread(&GameProcess::CopyTerminal, this);
}

GameProcess::~GameProcess()
{
    // Killed before the join, since the copier blocks until the game's side of the terminal
    // closes.
    if (IsRunning()) {
        KillAndReap(pid_);
    }
    if (copier_.joinable()) {
        copier_.join();
    }
    if (terminal_ >= 0) {
        close(terminal_);
    }
}

bool GameProcess::Started() const
{
    return pid_ > 0;
}

bool GameProcess::IsRunning()
{
    return Started() && !Reap(WNOHANG);
}

bool GameProcess::WaitForOutput(std::string const& text, Seconds timeout)
{
    auto const deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        // Sampled before the search: when false, joining the copier drains the terminal and the
        // loop searches once more, unless the deadline has passed.
        bool const running = IsRunning();
        {
            std::lock_guard<std::mutex> lock(outputMutex_);
            size_t const found = output_.find(text, cursor_);
            if (found != std::string::npos) {
                // With output "AB", waiting for "A" sets the cursor to 1, so a second wait for "A"
                // fails until another "A" arrives.
                cursor_ = found + text.size();
                return true;
            }
        }
        if (!running) {
            // What was written last may still be in the terminal.
            if (copier_.joinable()) {
                copier_.join();
                continue;
            }
            return false;
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    return false;
}

bool GameProcess::OutputAhead(std::string const& text)
{
    std::lock_guard<std::mutex> lock(outputMutex_);
    // Leaves cursor_ where it is.
    return output_.find(text, cursor_) != std::string::npos;
}

int GameProcess::WaitForExit(Seconds timeout)
{
    auto const deadline = Clock::now() + timeout;
    while (IsRunning()) {
        if (Clock::now() >= deadline) {
            KillAndReap(pid_);
            exitCode_ = -1;
            break;
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    if (copier_.joinable()) {
        copier_.join();
    }
    // -1 also when the game never started, as no code was kept.
    return exitCode_.value_or(-1);
}

std::string GameProcess::Stdout()
{
    std::lock_guard<std::mutex> lock(outputMutex_);
    return output_;
}

std::string GameProcess::Stderr() const
{
    std::ifstream file(stderrPath_, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string GameProcess::Tail()
{
    return "\n--- end of stdout (" + stdoutPath_ + ") ---\n" + LastPart(Stdout()) +
           "\n--- end of stderr (" + stderrPath_ + ") ---\n" + LastPart(Stderr());
}

// Runs on its own thread until the game's side of the terminal closes.
void GameProcess::CopyTerminal()
{
    std::ofstream file(stdoutPath_, std::ios::binary | std::ios::trunc);
    char buffer[8192];
    ssize_t count = 0;
    while ((count = read(terminal_, buffer, sizeof buffer)) > 0) {
        file.write(buffer, count);
        // Flushed per chunk so the log holds everything read so far.
        file.flush();
        // Locked only for the append; the file write stays outside the lock.
        std::lock_guard<std::mutex> lock(outputMutex_);
        output_.append(buffer, static_cast<size_t>(count));
    }
}

// True once the game has ended (now or before); keeps its exit code.
bool GameProcess::Reap(int options)
{
    // Once reaped, waitpid no longer knows the pid, so the kept code answers.
    if (exitCode_) {
        return true;
    }
    int status = 0;
    // With WNOHANG it returns 0 while the game runs; an error also counts as not ended.
    if (waitpid(pid_, &status, options) != pid_) {
        return false;
    }
    exitCode_ = ExitCodeOf(status);
    return true;
}

}  // namespace vostrel
