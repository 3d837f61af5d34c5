#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace {

// Tests capture standard error around the code they call; an AddressSanitizer
// report raised there would end the process inside the capture and be lost
// with it, so it goes to the standard error the process started with.
void KeepAddressSanitizerReportsOnTheRealStderr()
{
#if defined(__SANITIZE_ADDRESS__)
    int realStderr = dup(STDERR_FILENO);
    if (realStderr >= 0) {
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<intptr_t>(realStderr)));
    }
#endif
}

}  // namespace

int main(int argc, char** argv)
{
    KeepAddressSanitizerReportsOnTheRealStderr();
    // The window, SDL's timer and the mixer run threads of their own: a death
    // test re-runs this binary rather than forking a process that holds them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
