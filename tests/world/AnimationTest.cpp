/*
 * Tests Animation, which keeps four sprite slots and shows only the sprite in the current slot.
 * Each test makes its sprites through the WorldTest helpers, then checks visibility flags,
 * positions or pixels drawn by DrawFrame. THIRD and FOURTH name the two slots after standing and
 * moving by index. The copy tests use templates so that only the copies lie on the layer being
 * drawn, and the deletion test checks which sprites get their free flag.
 */
#include "engine/Sprite.h"
#include "tests/world/WorldTest.h"
#include "world/Animation.h"

#include <gtest/gtest.h>

namespace {

using namespace vostrel;

const t_animation THIRD = static_cast<t_animation>(2);
const t_animation FOURTH = static_cast<t_animation>(3);

using AnimationSet = WorldTest;

TEST_F(AnimationSet, StartsStandingWithItsSpritesUntouched)
{
    Sprite* standing = MakeSprite(SolidTexture(32, 32, RED));
    Sprite* moving = MakeSprite(SolidTexture(32, 32, GREEN));
    // The constructor leaves visibility alone, so both sprites stay visible until a slot is
    // chosen.
    Animation set(standing, moving, nullptr, nullptr);
    EXPECT_EQ(set.GetCurrentAnimation(), ANIMATION_STANDING);
    EXPECT_EQ(set.GetSprite(ANIMATION_STANDING), standing);
    EXPECT_EQ(set.GetSprite(ANIMATION_MOVING), moving);
    EXPECT_EQ(set.GetSprite(THIRD), nullptr);
    EXPECT_TRUE(standing->GetVisibility());
    EXPECT_TRUE(moving->GetVisibility());
}

TEST_F(AnimationSet, ShowsOnlyTheCurrentSlot)
{
    Sprite* standing = MakeSprite(SolidTexture(32, 32, RED));
    Sprite* moving = MakeSprite(SolidTexture(32, 32, GREEN));
    Animation set(standing, moving, nullptr, nullptr);
    // Both sprites sit at (100, 100), so the pixel there shows which of them is drawn.
    set.SetPosition(100, 100, 0);

    set.SetCurrentAnimation(ANIMATION_STANDING);
    EXPECT_TRUE(standing->GetVisibility());
    EXPECT_FALSE(moving->GetVisibility());
    EXPECT_EQ(DrawFrame().Pixel(100, 100), RED);

    set.SetCurrentAnimation(ANIMATION_MOVING);
    EXPECT_EQ(set.GetCurrentAnimation(), ANIMATION_MOVING);
    EXPECT_FALSE(standing->GetVisibility());
    EXPECT_TRUE(moving->GetVisibility());
    EXPECT_EQ(DrawFrame().Pixel(100, 100), GREEN);
}

TEST_F(AnimationSet, AnEmptyCurrentSlotHidesEverySprite)
{
    Sprite* standing = MakeSprite(SolidTexture(32, 32, RED));
    Sprite* third = MakeSprite(SolidTexture(32, 32, BLUE));
    // Choosing an empty slot hides the sprites in all other slots, so nothing is shown.
    Animation set(standing, nullptr, third, nullptr);
    set.SetCurrentAnimation(ANIMATION_MOVING);
    EXPECT_FALSE(standing->GetVisibility());
    EXPECT_FALSE(third->GetVisibility());
}

TEST_F(AnimationSet, ShowsASpriteHiddenFromOutsideAgain)
{
    Sprite* standing = MakeSprite(SolidTexture(32, 32, RED));
    Animation set(standing, nullptr, nullptr, nullptr);
    set.SetCurrentAnimation(ANIMATION_STANDING);
    // Choosing the slot that is already current still shows its sprite again.
    standing->SetVisibility(false);
    set.SetCurrentAnimation(ANIMATION_STANDING);
    EXPECT_TRUE(standing->GetVisibility());
}

TEST_F(AnimationSet, SetPositionPlacesEverySpriteWithTheAngleUnwrapped)
{
    Sprite* sprites[4];
    for (Sprite*& sprite : sprites)
        sprite = MakeSprite(SolidTexture(32, 32, RED));
    Animation set(sprites[0], sprites[1], sprites[2], sprites[3]);
    // An angle of 370 is passed on as given, not reduced to 10.
    set.SetPosition(10, 20, 370);
    for (Sprite* sprite : sprites) {
        EXPECT_DOUBLE_EQ(sprite->GetX(), 10);
        EXPECT_DOUBLE_EQ(sprite->GetY(), 20);
        EXPECT_FLOAT_EQ(sprite->GetAngle(), 370);
    }
}

TEST_F(AnimationSet, CopyMakesNewSpritesOnTheCurrentLayerAndKeepsEmptySlots)
{
    Sprite* standing = MakeTemplate(MarkedTexture());
    standing->SetPosition(200, 150, 30);
    Sprite* third = MakeTemplate(SolidTexture(32, 32, BLUE));
    third->SetPosition(400, 300);
    // A hidden template checks that the copy keeps visibility as well as position.
    third->SetVisibility(false);
    Animation original(standing, nullptr, third, nullptr);

    Animation copy(original);
    EXPECT_EQ(copy.GetSprite(ANIMATION_MOVING), nullptr);
    EXPECT_EQ(copy.GetSprite(FOURTH), nullptr);
    Sprite* standingCopy = copy.GetSprite(ANIMATION_STANDING);
    Sprite* thirdCopy = copy.GetSprite(THIRD);
    ASSERT_NE(standingCopy, nullptr);
    ASSERT_NE(thirdCopy, nullptr);
    EXPECT_NE(standingCopy, standing);
    EXPECT_NE(thirdCopy, third);
    EXPECT_DOUBLE_EQ(thirdCopy->GetX(), 400);
    EXPECT_FALSE(thirdCopy->GetVisibility());

    // Only the copies are on the layer being drawn.
    Mark mark = FindMark(DrawFrame());
    // The mark's place and turn show that the standing copy took the template's position (200,
    // 150) and angle 30. The angle is matched within 3 degrees.
    ASSERT_TRUE(mark.found);
    EXPECT_NEAR(mark.x, 200, 0.5);
    EXPECT_NEAR(mark.y, 150, 0.5);
    EXPECT_NEAR(mark.angle, 30, 3);
}

TEST_F(AnimationSet, CopyKeepsTheCurrentSlot)
{
    Animation original(MakeTemplate(SolidTexture(32, 32, RED)), nullptr, nullptr, nullptr);
    // Only the standing slot is filled, so choosing moving hides it; the copy must keep both the
    // slot and that hidden state.
    original.SetCurrentAnimation(ANIMATION_MOVING);
    Animation copy(original);
    EXPECT_EQ(copy.GetCurrentAnimation(), ANIMATION_MOVING);
    EXPECT_FALSE(copy.GetSprite(ANIMATION_STANDING)->GetVisibility());
}

TEST_F(AnimationSet, DeletionMarksExactlyItsOwnSprites)
{
    Sprite* standing = MakeSprite(SolidTexture(32, 32, RED));
    Sprite* moving = MakeSprite(SolidTexture(32, 32, GREEN));
    Sprite* outsider = MakeSprite(SolidTexture(32, 32, BLUE));
    Animation* set = new Animation(standing, moving, nullptr, nullptr);
    Animation* copy = new Animation(*set);
    // Deleting an Animation sets the free flag only on its own sprites. The copy's separate
    // sprites and the unrelated sprite keep theirs clear.
    delete set;
    EXPECT_TRUE(standing->GetFreeMe());
    EXPECT_TRUE(moving->GetFreeMe());
    EXPECT_FALSE(outsider->GetFreeMe());
    EXPECT_FALSE(copy->GetSprite(ANIMATION_STANDING)->GetFreeMe());
    EXPECT_FALSE(copy->GetSprite(ANIMATION_MOVING)->GetFreeMe());

    // An Animation with every slot empty can be deleted without flagging anything.
    delete new Animation(nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(outsider->GetFreeMe());
    delete copy;
}

}  // namespace
