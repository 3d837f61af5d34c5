/*
 * Implements Watchdog as a thread that waits on a condition variable for the guarded scope to end.
 * If the wait times out first, the thread writes its message to the standard error saved before
 * main and ends the process at once. The destructor sets finished_ under the mutex, wakes the
 * thread and joins it, so the thread never outlives the object it captures.
 */
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace vostrel {

namespace {

// Taken before main(), so before any test sends descriptor 2 elsewhere.
const int STARTING_STDERR = dup(STDERR_FILENO);

std::string RunningTest()
{
    ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    if (::testing::TestInfo const* test = unit->current_test_info()) {
        return std::string(test->test_suite_name()) + "." + test->name();
    }
    if (::testing::TestSuite const* suite = unit->current_test_suite()) {
        return std::string(suite->name()) + "'s set-up";
    }
    return "no test";
}

}  // namespace

Watchdog::Watchdog(std::string const& awaited, int seconds) : finished_(false)
{
    // The message is built here, on the calling thread, while gtest can still name the running
    // test.
    std::string message = "\nTimed out after " + std::to_string(seconds) + " s in " + RunningTest() +
                          ", waiting for " + awaited + "\n";
    thread_ = std::thread([this, seconds, message] {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return finished_; })) {
            ssize_t written = write(STARTING_STDERR, message.data(), message.size());
            // _Exit skips destructors and atexit handlers, so nothing else runs after the message.
            // The code is 2 when nothing could be written.
            std::_Exit(written > 0 ? 1 : 2);
        }
    });
}

Watchdog::~Watchdog()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_ = true;
    }
    done_.notify_one();
    thread_.join();
}

}  // namespace vostrel
