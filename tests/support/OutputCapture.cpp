/*
 * Runs a block with standard output and error pointed at temporary files: Redirect duplicates a
 * descriptor onto a tmpfile and keeps the original to put back, and Capture flushes every stream
 * around the block so buffered text lands on the right side of the switch.
 */
#include "tests/support/OutputCapture.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace vostrel {

namespace {

void FlushAll()
{
    std::cout.flush();
    std::cerr.flush();
    std::clog.flush();
    std::fflush(stdout);
    std::fflush(stderr);
}

// Sends one file descriptor into a temporary file until Finish() or the end
// of scope puts it back.
class Redirect {
public:
    explicit Redirect(int fd) : fd_(fd), file_(std::tmpfile()), saved_(dup(fd))
    {
        // From here every write to fd_, by any stream, goes into file_.
        dup2(fileno(file_), fd_);
    }

    ~Redirect()
    {
        Restore();
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }

    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

    std::string Finish()
    {
        // Restoring first puts the real descriptor back, so the destructor's later Restore does
        // nothing.
        Restore();
        std::string text;
        // The writes left the offset at the end; rewinding reads from the start.
        std::rewind(file_);
        char buffer[4096];
        size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, file_)) > 0) {
            text.append(buffer, count);
        }
        return text;
    }

private:
    void Restore()
    {
        if (saved_ >= 0) {
            dup2(saved_, fd_);
            close(saved_);
            saved_ = -1;
        }
    }

    int fd_;
    std::FILE* file_;  // owned; closed in ~Redirect()
    int saved_;        // the original descriptor, -1 once restored
};

}  // namespace

Output Capture(std::function<void()> const& block)
{
    FlushAll();
    Redirect out(STDOUT_FILENO);
    Redirect err(STDERR_FILENO);
    block();
    FlushAll();
    return {out.Finish(), err.Finish()};
}

std::string CaptureStdout(std::function<void()> const& block)
{
    return Capture(block).out;
}

std::string CaptureStderr(std::function<void()> const& block)
{
    return Capture(block).err;
}

}  // namespace vostrel
