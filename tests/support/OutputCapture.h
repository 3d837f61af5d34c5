#ifndef TESTS_SUPPORT_OUTPUTCAPTURE_H
#define TESTS_SUPPORT_OUTPUTCAPTURE_H

#include <functional>
#include <string>

namespace vostrel {

struct Output {
    std::string out;  // what went to standard output
    std::string err;  // what went to standard error
};

// Runs block with file descriptors 1 and 2 sent to temporary files and
// returns the exact text written, by streams and by printf alike (both are
// flushed before and after). Keep assertions outside the block: a failure
// message printed inside it would be captured too.
Output Capture(std::function<void()> const& block);
std::string CaptureStdout(std::function<void()> const& block);
std::string CaptureStderr(std::function<void()> const& block);

}  // namespace vostrel

#endif // TESTS_SUPPORT_OUTPUTCAPTURE_H
