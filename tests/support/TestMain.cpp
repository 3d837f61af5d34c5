#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The window, SDL's timer and the mixer run threads of their own: a death
    // test re-runs this binary rather than forking a process that holds them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
