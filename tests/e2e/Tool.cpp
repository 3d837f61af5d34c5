/*
 * Runs a tool on a given X display with its standard output piped back and collects that output
 * until the tool closes the pipe or the timeout passes. Only then does it reap the tool for its
 * exit code. On a timeout the tool is killed and reaped, and the result keeps exit code -1 with
 * whatever output had arrived.
 */
#include "tests/e2e/Tool.h"

#include "tests/e2e/Spawn.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace vostrel {

namespace {

using Clock = std::chrono::steady_clock;

// Reads the pipe until the tool closes it or the deadline passes.
bool ReadUntilClosed(int fd, std::string& output, Clock::time_point deadline)
{
    char buffer[4096];
    while (Clock::now() < deadline) {
        pollfd entry{fd, POLLIN, 0};
        int const left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        // Waits at least 1 ms, so a deadline less than a millisecond away does not turn into
        // zero-timeout polls. A timeout or a poll error just loops back to recheck the deadline.
        if (poll(&entry, 1, std::max(left, 1)) <= 0) {
            continue;
        }
        ssize_t const count = read(fd, buffer, sizeof buffer);
        // A read of 0 means every writer has closed the pipe, and a read error is taken the same
        // way.
        if (count <= 0) {
            return true;
        }
        output.append(buffer, static_cast<size_t>(count));
    }
    return false;
}

}  // namespace

ToolResult RunTool(std::vector<std::string> const& argv, std::string const& display,
                   std::chrono::milliseconds timeout)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return {-1, ""};
    }
    SpawnRequest request;
    request.argv = argv;
    request.environment["DISPLAY"] = display;
    request.environment["LD_PRELOAD"] = std::nullopt;  // a sanitized run's preload is for our programs
    request.stdoutFd = pipeFds[1];
    pid_t const pid = Spawn(request);
    // The parent must close its copy of the write end, or the pipe would never reach end of file
    // while the parent holds it.
    close(pipeFds[1]);
    ToolResult result{-1, ""};
    bool const closed = ReadUntilClosed(pipeFds[0], result.output, Clock::now() + timeout);
    close(pipeFds[0]);
    if (!closed) {
        KillAndReap(pid);
        return result;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = ExitCodeOf(status);
    return result;
}

}  // namespace vostrel
