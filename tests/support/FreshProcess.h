#ifndef TESTS_SUPPORT_FRESHPROCESS_H
#define TESTS_SUPPORT_FRESHPROCESS_H

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace vostrel {

// Checks for a test that needs the cores as a new process has them, whatever
// ran before: they run as a death test's statement, which gtest runs in a
// fresh copy of this process (TestMain's "threadsafe" style). gtest's own
// assertions there would not reach the test, so each failed check is kept and
// written to standard error, and the exit status says whether any failed:
//   void CheckAFreshCore() { FreshChecks checks; checks.Equal(...); checks.Finish(); }
//   EXPECT_EXIT(CheckAFreshCore(), ::testing::ExitedWithCode(0), "");
class FreshChecks {
public:
    template <typename T>
    void Equal(T const& expected, T const& actual, std::string const& what)
    {
        if (!(expected == actual)) {
            std::ostringstream line;
            line << what << ": expected \"" << expected << "\", got \"" << actual << "\"\n";
            problems_ += line.str();
        }
    }

    [[noreturn]] void Finish()
    {
        std::cerr << problems_ << std::flush;
        std::exit(problems_.empty() ? 0 : 1);
    }

private:
    std::string problems_;
};

}  // namespace vostrel

#endif // TESTS_SUPPORT_FRESHPROCESS_H
