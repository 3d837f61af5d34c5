#include "engine/Keyboard.h"

#include <gtest/gtest.h>

namespace {

// Leaves every slot of the one table released, as a new table has it.
class KeyboardTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (int key = 0; key < Keyboard::KEY_COUNT; ++key) {
            keys_->SetKeyState(key, false);
        }
    }

    Keyboard* keys_ = Keyboard::GetInstance();
};

// In turn: a release is tried on a held slot, so that it has something to clear.
TEST_F(KeyboardTest, ReadsAndWritesOnlyTheTable)
{
    struct Case {
        int key;
        bool down;
        bool readsDown;
    };
    const Case cases[] = {
        {0, true, true},    {321, true, true}, {27, true, true},    {27, false, false},
        {322, true, false}, {-1, true, false}, {1000, true, false},
    };
    for (Case const& c : cases) {
        keys_->SetKeyState(c.key, c.down);
        EXPECT_EQ(c.readsDown, keys_->GetIsDown(c.key)) << "key " << c.key;
        EXPECT_EQ(!c.readsDown, keys_->GetIsUp(c.key)) << "key " << c.key;
    }
}

}  // namespace
