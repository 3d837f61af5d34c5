/*
 * Runs an outside program with its standard output and error on two pipes, collects both while it
 * runs, and waits for it within a time limit. RunTool makes the pipes and starts the tool through
 * Spawn, with DISPLAY set and LD_PRELOAD removed. It then closes its own write ends and lets
 * ReadUntilClosed drain both read ends until end of file or the deadline. The tool is reaped for
 * its exit code only once both pipes close; otherwise it is killed and exitCode stays -1.
 */
#include "tests/support/Tool.h"

#include "tests/support/Spawn.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace vostrel {

namespace {

using Clock = std::chrono::steady_clock;

// Reads both pipes until the tool closes them or the deadline passes.
bool ReadUntilClosed(int outFd, int errFd, ToolResult& result, Clock::time_point deadline)
{
    pollfd entries[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* texts[2] = {&result.output, &result.errors};
    // open counts the pipes not yet at end of file, and both must close before the tool counts as
    // finished.
    int open = 2;
    char buffer[4096];
    while (open > 0 && Clock::now() < deadline) {
        int const left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        // The wait is the time left, but at least 1 ms, so a deadline under a millisecond away
        // does not become a zero-wait spin. A timeout or an interrupted poll just rechecks the
        // deadline.
        if (poll(entries, 2, std::max(left, 1)) <= 0) {
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            // At end of file, revents shows a hang-up, so that case also reaches read, which
            // returns 0 and closes the entry.
            if (entries[i].fd < 0 || entries[i].revents == 0) {
                continue;
            }
            ssize_t const count = read(entries[i].fd, buffer, sizeof buffer);
            if (count <= 0) {
                entries[i].fd = -1;  // poll skips it from now on
                --open;
            } else {
                texts[i]->append(buffer, static_cast<size_t>(count));
            }
        }
    }
    return open == 0;
}

}  // namespace

ToolResult RunTool(std::vector<std::string> const& argv, std::string const& display,
                   std::chrono::milliseconds timeout)
{
    int outPipe[2];
    int errPipe[2];
    // O_CLOEXEC keeps these descriptors out of the tool. dup2 in the child clears that flag on the
    // copies at 1 and 2, so the tool still writes into the pipes.
    if (pipe2(outPipe, O_CLOEXEC) != 0) {
        return {-1, "", "no pipe for " + argv.at(0)};
    }
    if (pipe2(errPipe, O_CLOEXEC) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return {-1, "", "no pipe for " + argv.at(0)};
    }
    SpawnRequest request;
    request.argv = argv;
    request.environment["DISPLAY"] = display;
    request.environment["LD_PRELOAD"] = std::nullopt;  // a sanitized run's preload is for our programs
    request.stdoutFd = outPipe[1];
    request.stderrFd = errPipe[1];
    pid_t const pid = Spawn(request);
    // The parent must close its write ends here. While this process holds them open, the read ends
    // would never reach end of file.
    close(outPipe[1]);
    close(errPipe[1]);
    ToolResult result{-1, "", ""};
    bool const closed = ReadUntilClosed(outPipe[0], errPipe[0], result, Clock::now() + timeout);
    close(outPipe[0]);
    close(errPipe[0]);
    if (!closed) {
        KillAndReap(pid);
        result.errors += "(killed after " + std::to_string(timeout.count()) + " ms)";
        return result;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = ExitCodeOf(status);
    return result;
}

std::string Describe(std::vector<std::string> const& argv, ToolResult const& result)
{
    std::string line;
    for (std::string const& word : argv) {
        // Words are joined with single spaces and are not quoted.
        line += (line.empty() ? "" : " ") + word;
    }
    return line + ": exit status " + std::to_string(result.exitCode) + ", standard error: \"" +
           result.errors + "\"";
}

}  // namespace vostrel
