/*
 * Starts child processes for tests with fork and execve, and ends them again. Spawn prepares
 * everything the child needs before forking: the argument and environment strings, their
 * null-terminated pointer arrays and the resolved path. After the fork, the child only redirects
 * descriptors, may change directory and execs. The pointer arrays point into string vectors held
 * in Spawn's frame. StopAndReap and KillAndReap end a child and collect its status so no zombie
 * remains, and ExitCodeOf turns that status into a shell-style code.
 */
#include "tests/support/Spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace vostrel {

namespace {

std::vector<std::string> MergedEnvironment(
    std::map<std::string, std::optional<std::string>> const& changes)
{
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string const text = *entry;
        // The name is the text before the first '='. Any inherited variable named in changes is
        // dropped here and added back below only when its value is present, so nullopt removes it.
        // For example, changes {FOO: "x"} replaces an inherited FOO=y with FOO=x.
        if (changes.count(text.substr(0, text.find('='))) == 0) {
            merged.push_back(text);
        }
    }
    for (auto const& [name, value] : changes) {
        if (value) {
            merged.push_back(name + "=" + *value);
        }
    }
    return merged;
}

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        // Pointers refer to the strings in place, so texts must stay unchanged and alive until the
        // pointers are used. The trailing null ends the array, as execve requires.
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Runs in the child between fork and exec: only async-signal-safe calls.
[[noreturn]] void BecomeChild(SpawnRequest const& request, char* const* argv, char* const* envp,
                              char const* path)
{
    // Standard input always reads /dev/null, and a negative stdoutFd or stderrFd sends that stream
    // there too.
    int const devNull = open("/dev/null", O_RDWR);
    dup2(devNull, 0);
    dup2(request.stdoutFd >= 0 ? request.stdoutFd : devNull, 1);
    dup2(request.stderrFd >= 0 ? request.stderrFd : devNull, 2);
    if (!request.workingDirectory.empty() && chdir(request.workingDirectory.c_str()) != 0) {
        // The same code 127 marks both a failed chdir and a failed execve, so the parent cannot
        // tell them apart from the exit status.
        _exit(127);
    }
    execve(path, argv, envp);
    _exit(127);
}

std::string FindInPath(std::string const& program)
{
    // A name containing a slash is used as given, without a PATH search.
    if (program.find('/') != std::string::npos) {
        return program;
    }
    char const* path = std::getenv("PATH");
    std::string const dirs = path != nullptr ? path : "/usr/bin:/bin";
    size_t start = 0;
    // The loop runs once past the last colon so the final directory is also tried. "/usr/bin:/bin"
    // tries /usr/bin/prog and then /bin/prog, and an empty entry yields "/prog".
    while (start <= dirs.size()) {
        size_t const end = std::min(dirs.find(':', start), dirs.size());
        std::string const candidate = dirs.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        start = end + 1;
    }
    // If no directory holds an executable, the bare name is returned; execve then fails in the
    // child, which exits with 127.
    return program;
}

}  // namespace

pid_t Spawn(SpawnRequest const& request)
{
    std::vector<std::string> args = request.argv;
    std::vector<std::string> env = MergedEnvironment(request.environment);
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(env);
    // at(0) throws for an empty argv before anything is forked.
    std::string const path = FindInPath(args.at(0));
    // If fork fails, its -1 is passed back unchanged as the pid.
    pid_t const pid = fork();
    if (pid == 0) {
        BecomeChild(request, argv.data(), envp.data(), path.c_str());
    }
    return pid;
}

void KillAndReap(pid_t pid)
{
    // Zero and negative pids are never signalled, because kill with 0 or -1 would reach a whole
    // process group or every process.
    if (pid <= 0) {
        return;
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

void StopAndReap(pid_t pid, std::chrono::milliseconds grace)
{
    if (pid <= 0) {
        return;
    }
    kill(pid, SIGTERM);
    auto const deadline = std::chrono::steady_clock::now() + grace;
    int status = 0;
    // This checks every 10 ms without blocking. waitpid returns the pid once the child has ended,
    // or -1 on error, and either value ends the loop.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            KillAndReap(pid);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int ExitCodeOf(int waitStatus)
{
    if (WIFSIGNALED(waitStatus)) {
        // Example: a child ended by SIGKILL (9) gives 137.
        return 128 + WTERMSIG(waitStatus);
    }
    return WEXITSTATUS(waitStatus);
}

}  // namespace vostrel
