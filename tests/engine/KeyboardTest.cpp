#include "engine/Keyboard.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyboardTest, ReadsAndWritesOnlyTheTable)
{
    struct Case {
        int key;
        bool down;
        bool readsDown;
    };
    const Case cases[] = {
        {0, true, true},       {321, true, true},   {27, false, false},
        {322, true, false},    {-1, true, false},   {1000, true, false},
    };
    Keyboard* keys = Keyboard::GetInstance();
    for (Case const& c : cases) {
        keys->SetKeyState(c.key, c.down);
        EXPECT_EQ(c.readsDown, keys->GetIsDown(c.key)) << "key " << c.key;
        EXPECT_EQ(!c.readsDown, keys->GetIsUp(c.key)) << "key " << c.key;
    }
}

}  // namespace
