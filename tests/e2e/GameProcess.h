#ifndef TESTS_E2E_GAMEPROCESS_H
#define TESTS_E2E_GAMEPROCESS_H

#include <sys/types.h>

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace vostrel {

// The real game binary, run as a player runs it from a terminal: its
// standard output is a terminal (so it is line-buffered), copied into
// <logBase>.stdout; its standard error goes to <logBase>.stderr.
class GameProcess {
public:
    using Seconds = std::chrono::seconds;

    // Changes to the environment: nullopt unsets a variable.
    using Environment = std::map<std::string, std::optional<std::string>>;

    GameProcess(std::string const& binary, std::string const& dataDir,
                Environment const& environment, std::string const& logBase);
    // Kills the game if it still runs.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const;
    bool IsRunning();

    // Waits until text appears on standard output after the previous text
    // waited for, so that a run of waits also checks the order of the lines.
    // False when the game ends or the time runs out first.
    bool WaitForOutput(std::string const& text, Seconds timeout = Seconds(30));
    // Whether text appeared after the previous text waited for, as yet.
    bool OutputAhead(std::string const& text);

    // The exit code (128 + signal for a killed game); -1 when the game
    // did not end in time, after which it is killed.
    int WaitForExit(Seconds timeout = Seconds(30));

    std::string Stdout();
    std::string Stderr() const;
    // The last lines of both logs, for a failure message.
    std::string Tail();

private:
    void CopyTerminal();
    bool Reap(int options);

    pid_t pid_;
    int terminal_;  // master side of the game's standard output
    std::string stdoutPath_;
    std::string stderrPath_;
    std::optional<int> exitCode_;
    std::mutex outputMutex_;
    std::string output_;  // everything the game wrote to standard output
    size_t cursor_;       // where the next WaitForOutput starts looking
    std::thread copier_;
};

}  // namespace vostrel

#endif // TESTS_E2E_GAMEPROCESS_H
