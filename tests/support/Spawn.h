#ifndef TESTS_SUPPORT_SPAWN_H
#define TESTS_SUPPORT_SPAWN_H

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vostrel {

// What a child process starts with. Unset standard streams read from and
// write to /dev/null.
struct SpawnRequest {
    std::vector<std::string> argv;
    // Changes to this process's environment: a value of nullopt unsets it.
    std::map<std::string, std::optional<std::string>> environment;
    std::string workingDirectory;  // empty: this process's own
    int stdoutFd = -1;
    int stderrFd = -1;
};

// Starts argv[0] (looked up in PATH) and returns its pid, or -1 when it
// cannot be started.
pid_t Spawn(SpawnRequest const& request);

// Kills the child at once and reaps it; for children that overstayed.
void KillAndReap(pid_t pid);
// Asks the child to end (SIGTERM), so it can clean up after itself, and
// reaps it; kills it if it has not ended within the grace time.
void StopAndReap(pid_t pid, std::chrono::milliseconds grace);

// The exit code of a finished child; 128 + the signal's number when a
// signal ended it, as a shell reports it.
int ExitCodeOf(int waitStatus);

}  // namespace vostrel

#endif // TESTS_SUPPORT_SPAWN_H
