/*
 * Tests Bullet, with the fixture fixing every frame at 125 ms so that speeds become whole-pixel
 * steps. Fire builds a bullet with damage 4 from a firing point, angle, speed, range, and an
 * optional owner and sprite template. Tests then call Update directly and read the position and
 * destroyed flag, or draw a frame and look for the sprite's mark. Cases cover the owner-height
 * offset at the start, how range is measured and truncated, the screen's edges, the sprite copy's
 * angle, colour key and one-step lag, and registration with LogicCore.
 */
#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "tests/world/WorldTest.h"
#include "world/Bullet.h"
#include "world/Dummy.h"
#include "world/LogicCore.h"

#include <gtest/gtest.h>

namespace {

using namespace vostrel;

// Every frame in these tests is 0.125 s, so a speed of 8 px/s is a 1 px step.
class Bullets : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // With a 125 ms frame, a speed of 8 gives 8 * 0.125 = 1 px per Update.
        Step(125);
        // A 32 px tall owner puts its bullets 16 px ahead of the firing point.
        owner_.SetHeight(32);
    }

    Bullet* Fire(int x, int y, int angle, double speed, int range, Object* owner = nullptr,
                 Sprite* spriteTemplate = nullptr)
    {
        return new Bullet(x, y, angle, speed, spriteTemplate, 4, range, owner, false, nullptr);
    }

    Dummy owner_;
};

TEST_F(Bullets, StartHalfTheOwnersHeightAheadOfTheFiringPoint)
{
    Bullet* bullet = Fire(100, 100, 0, 8, 1000, &owner_);
    // At angle 0 the start is 100 + 16 along x; at angle 90 the same 16 px go up, to y 84.
    EXPECT_FLOAT_EQ(bullet->GetX(), 116);
    EXPECT_FLOAT_EQ(bullet->GetY(), 100);
    EXPECT_EQ(bullet->GetOwner(), &owner_);
    EXPECT_EQ(bullet->GetDamage(), 4);
    EXPECT_FALSE(bullet->GetIsDestroyed());

    Bullet* upward = Fire(100, 100, 90, 8, 1000, &owner_);
    EXPECT_NEAR(upward->GetX(), 100, 0.001);
    EXPECT_FLOAT_EQ(upward->GetY(), 84);
}

TEST_F(Bullets, WithoutOwnerStartAtTheFiringPoint)
{
    Bullet* bullet = Fire(100, 100, 0, 8, 1000);
    EXPECT_FLOAT_EQ(bullet->GetX(), 100);
    EXPECT_FLOAT_EQ(bullet->GetY(), 100);
    EXPECT_EQ(bullet->GetOwner(), nullptr);
}

// The range counts from the firing point, not from where the bullet starts.
TEST_F(Bullets, RangeCountsFromTheFiringPoint)
{
    Bullet* spent = Fire(100, 100, 0, 8, 16, &owner_);
    Bullet* flying = Fire(100, 100, 0, 8, 17, &owner_);
    // Both start 16 px out. spent has already covered its 16 px range, so Update destroys it
    // without a step. flying, with 1 px still to go, steps on to 117.
    spent->Update();
    flying->Update();
    EXPECT_TRUE(spent->GetIsDestroyed());
    EXPECT_FLOAT_EQ(spent->GetX(), 116);
    EXPECT_FALSE(flying->GetIsDestroyed());
    EXPECT_FLOAT_EQ(flying->GetX(), 117);
}

// 12.45 px a frame: after eight frames x is 199.6, which truncates to 199.
TEST_F(Bullets, EndAtTheFirstUpdateWhoseTruncatedDistanceReachesTheRange)
{
    // 99.6 px/s over 0.125 s is 12.45 px a frame. The ninth update still steps because the
    // truncated distance of 99 is short of 100; the tenth sees 112 and ends the bullet where it
    // stands.
    Bullet* bullet = Fire(100, 100, 0, 99.6, 100);
    for (int frame = 1; frame <= 9; ++frame) {
        bullet->Update();
        ASSERT_FALSE(bullet->GetIsDestroyed()) << "frame " << frame;
        EXPECT_NEAR(bullet->GetX(), 100 + 12.45 * frame, 0.001);
    }
    bullet->Update();
    EXPECT_TRUE(bullet->GetIsDestroyed());
    EXPECT_NEAR(bullet->GetX(), 212.05, 0.001);
}

TEST_F(Bullets, RangeZeroEndsAtTheFirstUpdateWithoutAStep)
{
    // A distance of 0 already reaches a range of 0, so the first Update ends the bullet without
    // moving it.
    Bullet* bullet = Fire(100, 100, 0, 8, 0);
    bullet->Update();
    EXPECT_TRUE(bullet->GetIsDestroyed());
    EXPECT_FLOAT_EQ(bullet->GetX(), 100);
}

// The range is tested before the screen: a bullet beyond both has reached its range too.
TEST_F(Bullets, ReachedRangeStopsTheirOwnStepsForGood)
{
    for (int firedAt : {100, 630}) {
        Bullet* bullet = Fire(firedAt, 100, 0, 8, 10);
        // The bullet is 11 px from its firing point, past range 10; in the second case it is also
        // off screen, at x 641.
        bullet->SetX(firedAt + 11);
        bullet->Update();
        ASSERT_TRUE(bullet->GetIsDestroyed()) << "fired at " << firedAt;
        // Shifted back inside its range, as the scroll may do.
        bullet->SetX(firedAt);
        // Once destroyed, the bullet takes no step, even back within its range.
        bullet->Update();
        EXPECT_FLOAT_EQ(bullet->GetX(), firedAt) << "fired at " << firedAt;
    }
}

// A position to place the bullet at before one Update, and whether that Update should end it.
struct EdgeCase {
    float x;
    float y;
    bool destroyed;
};

// Names each case by its position in gtest's failure messages.
void PrintTo(EdgeCase const& c, std::ostream* out)
{
    *out << "at (" << c.x << ", " << c.y << ")";
}

class ScreenEdge : public Bullets, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(ScreenEdge, EndsBeyondTheEdgeAndFliesOnExactlyOnIt)
{
    EdgeCase const& c = GetParam();
    Bullet* bullet = Fire(320, 240, 0, 8, 10000);
    bullet->SetPosition(c.x, c.y);
    bullet->Update();
    EXPECT_EQ(bullet->GetIsDestroyed(), c.destroyed);
    // A surviving bullet takes its 1 px step along x; a destroyed one stays where it was placed.
    EXPECT_FLOAT_EQ(bullet->GetX(), c.destroyed ? c.x : c.x + 1);
}

// Exactly on 0 or 640 for x, or on 0 or 480 for y, the bullet flies on; half a pixel beyond any
// edge ends it.
INSTANTIATE_TEST_SUITE_P(Bounds, ScreenEdge, ::testing::Values(
    EdgeCase{640, 100, false}, EdgeCase{640.5f, 100, true}, EdgeCase{0, 100, false},
    EdgeCase{-0.5f, 100, true}, EdgeCase{100, 0, false}, EdgeCase{100, -0.5f, true},
    EdgeCase{100, 480, false}, EdgeCase{100, 480.5f, true}));

TEST_F(Bullets, SpriteIsACopyPlacedAtTheStartTurnedByTheAngleGiven)
{
    Sprite* spriteTemplate = MakeTemplate(MarkedTexture());
    Bullet* bullet = Fire(200, 150, 370, 8, 1000, nullptr, spriteTemplate);
    // The bullet's own angle is reduced to 10, while its sprite copy, the last sprite on the draw
    // layer, keeps 370. The template itself stays at x 0.
    EXPECT_FLOAT_EQ(bullet->GetAngle(), 10);
    EXPECT_FLOAT_EQ(bullet->GetWidth(), 32);
    EXPECT_FLOAT_EQ(bullet->GetHeight(), 32);
    EXPECT_DOUBLE_EQ(spriteTemplate->GetX(), 0);
    EXPECT_FLOAT_EQ(GraphicCore::GetInstance()->GetLayer(DRAW_LAYER).back()->GetAngle(), 370);

    Mark mark = FindMark(DrawFrame());
    ASSERT_TRUE(mark.found);
    EXPECT_NEAR(mark.x, 200, 0.5);
    EXPECT_NEAR(mark.y, 150, 0.5);
    EXPECT_NEAR(mark.angle, 10, 3);
}

// The game's bullet templates are made without the colour key; the copy turns
// it on, so the white of the image shows the ground beneath, not black.
TEST_F(Bullets, SpriteIsDrawnWithItsColourKey)
{
    MakeSprite(SolidTexture(64, 64, BLUE))->SetPosition(200, 150);
    Fire(200, 150, 0, 8, 1000, nullptr, MakeTemplate(MarkedTexture()));
    Image frame = DrawFrame();
    // The centre shows the red mark. Points 12 px from the centre fall on the copy's white, where
    // the colour key lets the blue square beneath show through.
    EXPECT_EQ(frame.Pixel(200, 150), RED);
    EXPECT_EQ(frame.Pixel(188, 138), BLUE);
    EXPECT_EQ(frame.Pixel(211, 161), BLUE);
}

TEST_F(Bullets, SpriteTrailsTheBulletByOneStep)
{
    // A speed of 32 gives 4 px a frame. After two updates the bullet is at 208, but its sprite is
    // drawn at 204, one step behind.
    Bullet* bullet = Fire(200, 150, 0, 32, 1000, nullptr, MakeTemplate(MarkedTexture()));
    bullet->Update();
    bullet->Update();
    EXPECT_FLOAT_EQ(bullet->GetX(), 208);
    Mark mark = FindMark(DrawFrame());
    ASSERT_TRUE(mark.found);
    EXPECT_NEAR(mark.x, 204, 0.5);
    EXPECT_NEAR(mark.y, 150, 0.5);
}

TEST_F(Bullets, DestroyHidesTheSprite)
{
    Bullet* bullet = Fire(200, 150, 0, 8, 1000, nullptr, MakeTemplate(MarkedTexture()));
    ASSERT_TRUE(FindMark(DrawFrame()).found);
    bullet->Destroy();
    // A repeated Destroy must leave the bullet destroyed and its sprite still hidden.
    bullet->Destroy();
    EXPECT_TRUE(bullet->GetIsDestroyed());
    EXPECT_FALSE(FindMark(DrawFrame()).found);
}

TEST_F(Bullets, DeletionFreesTheSprite)
{
    Bullet* bullet = Fire(200, 150, 0, 8, 1000, nullptr, MakeTemplate(MarkedTexture()));
    ASSERT_TRUE(FindMark(DrawFrame()).found);
    // The bullet is taken out of LogicCore's bullets before delete, since a new bullet adds itself
    // there (see RegisterThemselves).
    Unregister(LogicCore::GetInstance()->GetBullets(), bullet);
    delete bullet;
    EXPECT_FALSE(FindMark(DrawFrame()).found);
}

// Without a template a bullet is an unseen 1x1 object; nothing touches a sprite.
TEST_F(Bullets, WithoutTemplateAreUnseenOneByOne)
{
    Bullet* bullet = Fire(200, 150, 0, 8, 1000);
    EXPECT_FLOAT_EQ(bullet->GetWidth(), 1);
    EXPECT_FLOAT_EQ(bullet->GetHeight(), 1);
    bullet->Update();
    EXPECT_FLOAT_EQ(bullet->GetX(), 201);
    bullet->Destroy();
    EXPECT_TRUE(bullet->GetIsDestroyed());
    Unregister(LogicCore::GetInstance()->GetBullets(), bullet);
    delete bullet;
    Image frame = DrawFrame();
    // Every fourth pixel in each direction must be black, showing that nothing was drawn.
    for (int y = 0; y < frame.Height(); y += 4) {
        for (int x = 0; x < frame.Width(); x += 4)
            ASSERT_EQ(frame.Pixel(x, y), BLACK) << x << ", " << y;
    }
}

TEST_F(Bullets, RegisterThemselves)
{
    Bullet* bullet = Fire(200, 150, 0, 8, 1000);
    ASSERT_FALSE(LogicCore::GetInstance()->GetBullets().empty());
    // The newest bullet is the last in LogicCore's list.
    EXPECT_EQ(LogicCore::GetInstance()->GetBullets().back(), bullet);
}

}  // namespace
