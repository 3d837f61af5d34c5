/*
 * Checks Placeable, the world's still object: how its constructor and SetPosition wrap the angle,
 * how SetSprite sizes the object from its sprite and switches on the colour key, and what the copy
 * constructor carries over. Each test builds objects and sprites through the WorldTest fixture
 * helpers (MakeSprite, MakeTemplate, SolidTexture). It then reads the result back through getters,
 * or through pixels of a frame drawn with DrawFrame.
 */
#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "tests/world/WorldTest.h"
#include "world/Placeable.h"

#include <gtest/gtest.h>

namespace {

using namespace vostrel;

using Scenery = WorldTest;

// Only one turn of 360 is taken off: 370 becomes 10 and -30 becomes 330, but 725 becomes 365, not
// 5.
TEST_F(Scenery, ConstructionWrapsTheAngleOnce)
{
    Placeable* turned = new Placeable(10, 12, 370);
    EXPECT_FLOAT_EQ(turned->GetAngle(), 10);
    EXPECT_FLOAT_EQ(turned->GetX(), 10);
    EXPECT_FLOAT_EQ(turned->GetY(), 12);
    EXPECT_FLOAT_EQ((new Placeable(10, 10, -30))->GetAngle(), 330);
    EXPECT_FLOAT_EQ((new Placeable(10, 10, 725))->GetAngle(), 365);
}

TEST_F(Scenery, StartsAsSolidZeroSizedAndWithoutSprite)
{
    Placeable* scenery = new Placeable(10, 10, 0);
    EXPECT_EQ(scenery->GetSprite(), nullptr);
    EXPECT_FLOAT_EQ(scenery->GetWidth(), 0);
    EXPECT_FLOAT_EQ(scenery->GetHeight(), 0);
    EXPECT_FALSE(scenery->GetIsGround());
    EXPECT_FALSE(scenery->GetIsDestroyed());
}

// The size comes from the padded texture, 20 by 40 becoming 32 by 64. The sprite keeps its own
// position and angle rather than being moved onto the object at (100, 100).
TEST_F(Scenery, SetSpriteTakesItsPaddedSizeAndLeavesItWhereItIs)
{
    Sprite* sprite = MakeSprite(SolidTexture(20, 40, RED));
    sprite->SetPosition(5, 6, 15);
    Placeable* scenery = new Placeable(100, 100, 0);
    scenery->SetSprite(sprite);
    EXPECT_EQ(scenery->GetSprite(), sprite);
    EXPECT_FLOAT_EQ(scenery->GetWidth(), 32);
    EXPECT_FLOAT_EQ(scenery->GetHeight(), 64);
    EXPECT_DOUBLE_EQ(sprite->GetX(), 5);
    EXPECT_DOUBLE_EQ(sprite->GetY(), 6);
    EXPECT_FLOAT_EQ(sprite->GetAngle(), 15);
}

// The padded margin of a 20x20 image is transparent only when blended.
TEST_F(Scenery, SetSpriteTurnsTheColourKeyOn)
{
    // The blue square is made first so it lies under the red sprite and shows through wherever the
    // red one turns transparent.
    MakeSprite(SolidTexture(64, 64, BLUE))->SetPosition(100, 100);
    Sprite* sprite = MakeSprite(SolidTexture(20, 20, RED));
    sprite->SetPosition(100, 100);
    Image before = DrawFrame();
    ASSERT_EQ(before.Pixel(95, 95), RED);
    // Before SetSprite, (110, 110) lies in the padding, outside the 20 by 20 image but inside its
    // 32 by 32 texture, and draws black.
    ASSERT_EQ(before.Pixel(110, 110), BLACK);

    (new Placeable(100, 100, 0))->SetSprite(sprite);
    Image after = DrawFrame();
    EXPECT_EQ(after.Pixel(95, 95), RED);
    // The same padded pixel now shows the blue beneath, while the image itself still draws red.
    EXPECT_EQ(after.Pixel(110, 110), BLUE);
}

TEST_F(Scenery, SetPositionWithAngleWrapsTheObjectsAngleOnly)
{
    Placeable* scenery = new Placeable(0, 0, 0);
    Sprite* sprite = MakeSprite(SolidTexture(32, 32, RED));
    scenery->SetSprite(sprite);
    // The object stores 400 wrapped once to 40, while its sprite is handed the unwrapped 400.
    scenery->SetPosition(50, 60, 400);
    EXPECT_FLOAT_EQ(scenery->GetX(), 50);
    EXPECT_FLOAT_EQ(scenery->GetY(), 60);
    EXPECT_FLOAT_EQ(scenery->GetAngle(), 40);
    EXPECT_DOUBLE_EQ(sprite->GetX(), 50);
    EXPECT_DOUBLE_EQ(sprite->GetY(), 60);
    EXPECT_FLOAT_EQ(sprite->GetAngle(), 400);
}

TEST_F(Scenery, SetPositionWithoutAngleLeavesTheSpritesAngle)
{
    Placeable* scenery = new Placeable(0, 0, 0);
    Sprite* sprite = MakeSprite(SolidTexture(32, 32, RED));
    scenery->SetSprite(sprite);
    scenery->SetPosition(50, 60, 400);
    // The two-argument overload moves both object and sprite but touches neither angle.
    scenery->SetPosition(70.5f, 80.25f);
    EXPECT_FLOAT_EQ(scenery->GetX(), 70.5f);
    EXPECT_FLOAT_EQ(scenery->GetY(), 80.25f);
    EXPECT_FLOAT_EQ(scenery->GetAngle(), 40);
    EXPECT_DOUBLE_EQ(sprite->GetX(), 70.5);
    EXPECT_DOUBLE_EQ(sprite->GetY(), 80.25);
    EXPECT_FLOAT_EQ(sprite->GetAngle(), 400);
}

TEST_F(Scenery, SetPositionsWithoutSpriteMoveOnlyTheObject)
{
    Placeable* scenery = new Placeable(0, 0, 0);
    // With no sprite the angle still wraps, -30 to 330, and nothing else is moved.
    scenery->SetPosition(50, 60, -30);
    EXPECT_FLOAT_EQ(scenery->GetAngle(), 330);
    scenery->SetPosition(1, 2);
    EXPECT_FLOAT_EQ(scenery->GetX(), 1);
    EXPECT_FLOAT_EQ(scenery->GetY(), 2);
}

TEST_F(Scenery, CopyGetsItsOwnSpritePlacedOnItOnTheCurrentLayer)
{
    // The angle 370 wraps to 10 here. The template sprite is parked at (-500, -500) so a mark
    // found near (200, 150) can only come from the copy's sprite.
    Placeable* prototype = new Placeable(200, 150, 370);
    Sprite* original = MakeTemplate(MarkedTexture());
    original->SetPosition(-500, -500);
    prototype->SetSprite(original);
    prototype->SetIsGround(true);

    // The copy makes its own sprite rather than sharing the original's, carries the ground flag,
    // and takes its 32 by 32 size from that sprite.
    Placeable* copy = new Placeable(*prototype);
    ASSERT_NE(copy->GetSprite(), nullptr);
    EXPECT_NE(copy->GetSprite(), original);
    EXPECT_TRUE(copy->GetIsGround());
    EXPECT_FLOAT_EQ(copy->GetX(), 200);
    EXPECT_FLOAT_EQ(copy->GetY(), 150);
    EXPECT_FLOAT_EQ(copy->GetAngle(), 10);
    EXPECT_FLOAT_EQ(copy->GetWidth(), 32);
    EXPECT_FLOAT_EQ(copy->GetHeight(), 32);
    EXPECT_DOUBLE_EQ(original->GetX(), -500);

    // FindMark locates the copy's sprite in the drawn frame; its angle is checked with 3 degrees
    // of slack.
    Mark mark = FindMark(DrawFrame());
    ASSERT_TRUE(mark.found);
    EXPECT_NEAR(mark.x, 200, 0.5);
    EXPECT_NEAR(mark.y, 150, 0.5);
    EXPECT_NEAR(mark.angle, 10, 3);

    // Marking the copy's sprite for freeing leaves the original's unmarked, so the two are
    // separate sprites.
    copy->GetSprite()->SetFreeMe();
    EXPECT_FALSE(original->GetFreeMe());
}

TEST_F(Scenery, CopyOfADestroyedPlaceableIsNotDestroyed)
{
    Placeable* prototype = new Placeable(1, 2, 0);
    // The destroyed flag is not carried over; with no sprite set on the prototype, the copy has
    // none either.
    prototype->SetIsDestroyed(true);
    Placeable* copy = new Placeable(*prototype);
    EXPECT_FALSE(copy->GetIsDestroyed());
    EXPECT_EQ(copy->GetSprite(), nullptr);
    EXPECT_FALSE(copy->GetIsGround());
}

}  // namespace
