/*
 * Exercises Creature in the shared WorldTest world: construction and copying, how it takes sizes,
 * animations and weapons, how one Update orders firing, turning, stepping and sprite placement,
 * the chase and random-walk AI, off-screen freezing, the dying fade, blood splats, deletion and
 * the damage sound. The Creatures fixture sets the frame step and the random seed. Its helpers
 * build creatures, set or read the five input flags and steer the next random draw. Parameterised
 * suites reuse Creatures or its Chase subclass, which wires an aggressive hunter to an enemy.
 * Results are read back from the LogicCore bullet list, the GraphicCore layers, drawn frames and
 * the playing audio chunks.
 */
#include "engine/GraphicCore.h"
#include "engine/Sound.h"
#include "engine/SoundCore.h"
#include "engine/Sprite.h"
#include "tests/engine/DeletionWatch.h"
#include "tests/support/Channels.h"
#include "tests/support/SeedRandom.h"
#include "tests/world/WorldTest.h"
#include "world/Animation.h"
#include "world/Bullet.h"
#include "world/Creature.h"
#include "world/LogicCore.h"
#include "world/Weapon.h"
#include "world/math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using namespace vostrel;

// Every frame is 0.125 s unless a test says otherwise: a turning speed of 180
// turns by 22.5 degrees and a velocity of 80 steps 10 px. Splats and the random
// walk draw from a generator seeded the same for every test.
class Creatures : public WorldTest {
protected:
    // Seeds after the base set-up, so each test starts the generator from the same state. It then
    // sets the frame step to 125 ms, which every step and turn figure in these tests assumes.
    void SetUp() override
    {
        WorldTest::SetUp();
        SeedRandom(11);
        Step(125);
    }

    // Alive, 5 hit points, AI off, standing still.
    static Creature* MakeCreature(float x, float y, float angle)
    {
        Creature* creature = new Creature(0, 0, 0, 0, 5, 5, 0, false);
        // Places the creature and sets its heading in one call, overwriting the constructor's zero
        // position and angle.
        creature->SetPosition(x, y, angle);
        return creature;
    }

    // Sets or clears the same five flags that AnyFlag reads, so a test can start from every input
    // on or off and check what Update, the AI or a copy leaves behind.
    static void SetAllFlags(Creature* creature, bool on)
    {
        creature->SetIsMovingForward(on);
        creature->SetIsMovingBackward(on);
        creature->SetIsTurningLeft(on);
        creature->SetIsTurningRight(on);
        creature->SetIsAttacking(on);
    }

    // True when any of the five input flags is set. False is the expected state of a new creature
    // and of one that HaltAllMovement or death has stopped.
    static bool AnyFlag(Creature* creature)
    {
        return creature->GetIsMovingForward() || creature->GetIsMovingBackward() || creature->GetIsTurningLeft() ||
               creature->GetIsTurningRight() || creature->GetIsAttacking();
    }

    // A creature at (320, 240) facing 0, with a red standing and a green moving
    // sprite and a weapon whose muzzle sprite is blue.
    struct Armed {
        Creature* creature;
        Sprite* standing;
        Sprite* moving;
        Sprite* muzzle;
    };
    // The 32 px sprites make the creature 32 wide, which puts a bullet 16 px ahead of its centre.
    // Only the standing and moving slots are filled. The sprites are returned beside the creature
    // so tests can check their visibility and position directly.
    static Armed MakeArmedCreature()
    {
        Armed armed{MakeCreature(320, 240, 0), MakeSprite(SolidTexture(32, 32, RED)),
                    MakeSprite(SolidTexture(32, 32, GREEN)), MakeSprite(SolidTexture(8, 8, BLUE))};
        armed.creature->SetAnimation(new Animation(armed.standing, armed.moving, nullptr, nullptr));
        Weapon* weapon = new Weapon(1, 100, 1.0, 10, 0);
        weapon->SetWeaponSprite(armed.muzzle);
        armed.creature->SetWeapon(weapon);
        return armed;
    }

    // Seeds the generator so that the creature's next Random(1, 100) gives r.
    static void NextWalkDrawWillBe(int r)
    {
        // The returned seed is applied with srand. Any other draw made between here and the
        // creature's own would take the value r instead, so the tests call this right before
        // DoAIUpdate or Update.
        std::srand(SeedWhere([r] { return Random(1, 100) == r; }));
    }
};

TEST_F(Creatures, StartOneByOneWithTheirValuesAndNothingSet)
{
    // Arguments in the order the getters below read them: x 10, y 20, angle 400, velocity 55.5,
    // then 7 hit points. The 9 is not read back by any getter here, and the seventh argument, 0,
    // leaves the creature alive.
    Creature* creature = new Creature(10, 20, 400, 55.5, 7, 9, 0, true);
    EXPECT_FLOAT_EQ(creature->GetX(), 10);
    EXPECT_FLOAT_EQ(creature->GetY(), 20);
    // The constructor keeps 400 unwrapped.
    EXPECT_FLOAT_EQ(creature->GetAngle(), 400);
    EXPECT_FLOAT_EQ(creature->GetVelocity(), 55.5);
    // With no animation the size is 1 by 1.
    EXPECT_FLOAT_EQ(creature->GetWidth(), 1);
    EXPECT_FLOAT_EQ(creature->GetHeight(), 1);
    EXPECT_EQ(creature->GetHP(), 7);
    EXPECT_FALSE(creature->GetIsDead());
    EXPECT_TRUE(creature->GetIsAIEnabled());
    EXPECT_FALSE(creature->GetIsDestroyed());
    EXPECT_TRUE(creature->GetCanMove());
    EXPECT_FALSE(creature->GetIsAggressive());
    EXPECT_FALSE(AnyFlag(creature));
    // 180 degrees a second is the default turning speed; at the fixture's 125 ms step it gives the
    // 22.5-degree turns used below.
    EXPECT_EQ(creature->GetTurningSpeed(), 180);
    EXPECT_EQ(creature->GetWeapon(), nullptr);
    EXPECT_EQ(creature->GetAnimation(), nullptr);

    // A nonzero seventh argument, here 3, makes the creature start dead.
    EXPECT_TRUE((new Creature(0, 0, 0, 0, 1, 1, 3, false))->GetIsDead());
}

TEST_F(Creatures, TakeTheSizeOfTheStandingSpriteElseTheMovingOne)
{
    Creature* creature = MakeCreature(100, 100, 0);
    // The standing slot is empty, so the size comes from the moving sprite.
    creature->SetAnimation(new Animation(nullptr, MakeSprite(SolidTexture(20, 40, RED)), nullptr, nullptr));
    // A 20 by 40 texture yields 32 by 64 here: the size the creature takes is the sprite's, not
    // the texture's.
    EXPECT_FLOAT_EQ(creature->GetWidth(), 32);
    EXPECT_FLOAT_EQ(creature->GetHeight(), 64);

    creature->SetAnimation(new Animation(MakeSprite(SolidTexture(64, 16, RED)),
                                         MakeSprite(SolidTexture(32, 32, RED)), nullptr, nullptr));
    // With both slots filled the standing sprite wins: 64 by 16 from it, not 32 by 32 from the
    // moving one.
    EXPECT_FLOAT_EQ(creature->GetWidth(), 64);
    EXPECT_FLOAT_EQ(creature->GetHeight(), 16);

    // An animation with no sprites leaves the last size in place rather than resetting it to 1 by
    // 1.
    creature->SetAnimation(new Animation(nullptr, nullptr, nullptr, nullptr));
    EXPECT_FLOAT_EQ(creature->GetWidth(), 64);
    EXPECT_FLOAT_EQ(creature->GetHeight(), 16);
}

TEST_F(Creatures, ReplacingTheAnimationDeletesTheOldSet)
{
    Creature* creature = MakeCreature(100, 100, 0);
    Sprite* oldSprite = MakeSprite(SolidTexture(32, 32, RED));
    Animation* set = new Animation(oldSprite, nullptr, nullptr, nullptr);
    creature->SetAnimation(set);
    // Passing the set the creature already holds must not free it, since the creature would still
    // point at it.
    creature->SetAnimation(set);
    EXPECT_FALSE(oldSprite->GetFreeMe());

    Sprite* newSprite = MakeSprite(SolidTexture(32, 32, GREEN));
    creature->SetAnimation(new Animation(newSprite, nullptr, nullptr, nullptr));
    // Replacing the set marks the old set's sprites to be freed, while the new set's sprites stay.
    EXPECT_TRUE(oldSprite->GetFreeMe());
    EXPECT_FALSE(newSprite->GetFreeMe());
}

TEST_F(Creatures, KeepTheWeaponTheyAreGivenAgain)
{
    Creature* creature = MakeCreature(100, 100, 0);
    Weapon* weapon = new Weapon(1, 100, 1.0, 10, 0);
    DeletionWatch watch(weapon);
    creature->SetWeapon(weapon);
    // Giving the same weapon again keeps it and its owner; deleting it here would leave GetWeapon
    // pointing at a freed object.
    creature->SetWeapon(weapon);
    EXPECT_FALSE(watch.Deleted());
    EXPECT_EQ(creature->GetWeapon(), weapon);
    ASSERT_EQ(weapon->GetOwner(), creature);

    weapon->Attack();
    std::vector<Bullet*>& bullets = LogicCore::GetInstance()->GetBullets();
    ASSERT_EQ(bullets.size(), 1u);
    // A bullet fired by the weapon carries the weapon's owning creature as its own owner.
    EXPECT_EQ(bullets[0]->GetOwner(), creature);

    // Only a different weapon causes the held one to be deleted.
    creature->SetWeapon(new Weapon(1, 100, 1.0, 10, 0));
    EXPECT_TRUE(watch.Deleted()) << "a weapon replaced by another is deleted";
}

TEST_F(Creatures, BecomeTheOwnerOfAWeaponThatHasNone)
{
    Creature* creature = MakeCreature(100, 100, 0);
    Weapon* weapon = new Weapon(1, 100, 1.0, 10, 0);
    creature->SetWeapon(weapon);
    EXPECT_EQ(creature->GetWeapon(), weapon);
    EXPECT_EQ(weapon->GetOwner(), creature);

    Creature* other = MakeCreature(200, 100, 0);
    Weapon* owned = new Weapon(1, 100, 1.0, 10, 0);
    // A weapon that already has an owner keeps that owner when another creature is given it; the
    // creature claims ownerless weapons only, as the first half shows.
    owned->SetOwner(creature);
    other->SetWeapon(owned);
    EXPECT_EQ(owned->GetOwner(), creature);
}

TEST_F(Creatures, TurnByTheStepAndWrapOnce)
{
    Creature* creature = MakeCreature(100, 100, 350);
    // 350 + 22.5 = 372.5, less 360 once gives 12.5.
    creature->TurnLeft();
    EXPECT_FLOAT_EQ(creature->GetAngle(), 12.5);
    creature->SetPosition(100, 100, 10);
    // 10 − 22.5 = −12.5, plus 360 gives 347.5.
    creature->TurnRight();
    EXPECT_FLOAT_EQ(creature->GetAngle(), 347.5);
    creature->SetTurningSpeed(90);
    EXPECT_EQ(creature->GetTurningSpeed(), 90);
    // At 90 degrees a second the step is 11.25: 347.5 + 11.25 = 358.75, under 360, so no wrap.
    creature->TurnLeft();
    EXPECT_FLOAT_EQ(creature->GetAngle(), 358.75);
}

TEST_F(Creatures, StepAlongTheirHeadingByVelocityTimesStep)
{
    Creature* creature = MakeCreature(100, 100, 0);
    creature->SetVelocity(80);
    // 80 px a second for 0.125 s is a 10 px step. Heading 0 points along +x, so x goes from 100 to
    // 110.
    creature->MoveForward();
    EXPECT_FLOAT_EQ(creature->GetX(), 110);
    creature->SetAngle(270);
    // A forward step at 270 would raise y, so stepping backward takes y from 100 to 90. cos 270
    // leaves x at 110 only up to float rounding, hence EXPECT_NEAR.
    creature->MoveBackward();
    EXPECT_NEAR(creature->GetX(), 110, 0.001);
    EXPECT_FLOAT_EQ(creature->GetY(), 90);
}

TEST_F(Creatures, HaltAllMovementClearsEveryFlagAndShowsTheStandingSprite)
{
    Creature* creature = MakeCreature(100, 100, 0);
    Sprite* standing = MakeSprite(SolidTexture(32, 32, RED));
    Sprite* moving = MakeSprite(SolidTexture(32, 32, GREEN));
    creature->SetAnimation(new Animation(standing, moving, nullptr, nullptr));
    // Shows the moving sprite first, so the check below proves the halt switches back to standing.
    creature->GetAnimation()->SetCurrentAnimation(ANIMATION_MOVING);
    SetAllFlags(creature, true);
    creature->HaltAllMovement();
    EXPECT_FALSE(AnyFlag(creature));
    EXPECT_TRUE(standing->GetVisibility());
    EXPECT_FALSE(moving->GetVisibility());
}

TEST_F(Creatures, UpdateTurnsStepsAndKeepsTheSpritesOnThem)
{
    Creature* creature = MakeCreature(100.7f, 200.2f, 10);
    creature->SetVelocity(80);
    Sprite* standing = MakeSprite(SolidTexture(32, 32, RED));
    Sprite* moving = MakeSprite(SolidTexture(32, 32, GREEN));
    creature->SetAnimation(new Animation(standing, moving, nullptr, nullptr));
    creature->SetIsTurningLeft(true);
    creature->SetIsMovingForward(true);
    // Traced: the left turn takes 10 to 32.5 first, then the 10 px step follows 32.5, giving x =
    // 100.7 + 8.43 ≈ 109.13 and y = 200.2 − 5.37 ≈ 194.83. Had the step used the old heading 10, y
    // would be about 198.46, so y < 195 proves the turn comes before the step.
    creature->Update();
    EXPECT_FLOAT_EQ(creature->GetAngle(), 32.5);
    EXPECT_GT(creature->GetX(), 108);
    EXPECT_LT(creature->GetY(), 195);
    EXPECT_TRUE(moving->GetVisibility());
    EXPECT_FALSE(standing->GetVisibility());
    // The sprite stands on the truncated position, 109 and 194, and takes the truncated heading 32
    // rather than 32.5.
    EXPECT_DOUBLE_EQ(moving->GetX(), static_cast<int>(creature->GetX()));
    EXPECT_DOUBLE_EQ(moving->GetY(), static_cast<int>(creature->GetY()));
    EXPECT_FLOAT_EQ(moving->GetAngle(), 32);
}

// Attack() puts the muzzle on the exact position at a shot; the weapon's
// Update() right after it keeps it on the truncated one, shot or not.
TEST_F(Creatures, AttackingUpdatesTheWeaponRightAfterEachAttack)
{
    Creature* creature = MakeCreature(100.7f, 200.2f, 33.9f);
    Weapon* weapon = new Weapon(1, 100, 1.0, 10, 0);
    Sprite* muzzle = MakeSprite(SolidTexture(8, 8, BLUE));
    muzzle->SetVisibility(false);
    weapon->SetWeaponSprite(muzzle);
    creature->SetWeapon(weapon);
    creature->SetIsAttacking(true);
    std::vector<Bullet*>& bullets = LogicCore::GetInstance()->GetBullets();

    struct Frame {
        float x;
        float y;
        size_t bullets;  // one shot at once, none within the interval
    };
    // Each frame moves the creature between updates without changing its heading, so only the
    // position the muzzle follows varies.
    for (Frame const& f : {Frame{100.7f, 200.2f, 1}, Frame{150.6f, 120.8f, 1}, Frame{160.2f, 110.5f, 1}}) {
        creature->SetPosition(f.x, f.y);
        creature->Update();
        EXPECT_EQ(bullets.size(), f.bullets);
        EXPECT_TRUE(muzzle->GetVisibility());
        // Truncated per frame: (100.7, 200.2) gives (100, 200), (150.6, 120.8) gives (150, 120),
        // (160.2, 110.5) gives (160, 110), and heading 33.9 gives 33.
        EXPECT_DOUBLE_EQ(muzzle->GetX(), static_cast<int>(f.x));
        EXPECT_DOUBLE_EQ(muzzle->GetY(), static_cast<int>(f.y));
        EXPECT_FLOAT_EQ(muzzle->GetAngle(), 33);
    }
}

// The weapon goes first: the shot and the muzzle take the heading and the
// place from before this frame's turn and step.
TEST_F(Creatures, FireBeforeTheyTurnAndStep)
{
    auto [creature, standing, moving, muzzle] = MakeArmedCreature();
    creature->SetVelocity(80);
    creature->SetIsAttacking(true);
    creature->SetIsTurningLeft(true);
    creature->SetIsMovingForward(true);
    // One update with attack, left turn and forward step all set at once.
    creature->Update();

    std::vector<Bullet*>& bullets = LogicCore::GetInstance()->GetBullets();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_FLOAT_EQ(bullets[0]->GetAngle(), 0);
    EXPECT_FLOAT_EQ(bullets[0]->GetX(), 336) << "half the creature's 32 px ahead of (320, 240)";
    EXPECT_FLOAT_EQ(bullets[0]->GetY(), 240);
    EXPECT_DOUBLE_EQ(muzzle->GetX(), 320);
    EXPECT_DOUBLE_EQ(muzzle->GetY(), 240);
    EXPECT_FLOAT_EQ(muzzle->GetAngle(), 0);
    // Only after the shot does the creature turn to 22.5 and step 10 px along it, to x ≈ 329.24.
    // The bullet and the muzzle keep heading 0 and the place (320, 240).
    EXPECT_FLOAT_EQ(creature->GetAngle(), 22.5);
    EXPECT_GT(creature->GetX(), 329);
}

TEST_F(Creatures, OppositeFlagsCancel)
{
    Creature* creature = MakeCreature(100, 200, 30);
    creature->SetVelocity(80);
    SetAllFlags(creature, true);
    creature->SetIsAttacking(false);
    // Left and right cancel, and so do forward and backward: the heading stays 30 and the position
    // moves by float rounding at most.
    creature->Update();
    EXPECT_FLOAT_EQ(creature->GetAngle(), 30);
    EXPECT_NEAR(creature->GetX(), 100, 0.001);
    EXPECT_NEAR(creature->GetY(), 200, 0.001);
}

struct ShownCase {
    char const* name;
    bool forward;
    bool backward;
    bool canMove;
    t_animation shown;
    float x;  // after one frame from 320 at heading 0, a step being 10 px
};

// gtest calls this to name each parameter in its output by its label.
void PrintTo(ShownCase const& c, std::ostream* out)
{
    *out << c.name;
}

class ShownSprite : public Creatures, public ::testing::WithParamInterface<ShownCase> {};

// Only the current slot's sprite is visible, and it stands on the creature.
// Which slot is current follows the move flags alone, blocked step or not.
TEST_P(ShownSprite, IsTheMovingOneWhileEitherMoveFlagIsSet)
{
    ShownCase const& c = GetParam();
    auto [creature, standing, moving, muzzle] = MakeArmedCreature();
    creature->SetVelocity(80);
    creature->SetIsMovingForward(c.forward);
    creature->SetIsMovingBackward(c.backward);
    creature->SetCanMove(c.canMove);
    creature->Update();

    bool movingShown = c.shown == ANIMATION_MOVING;
    Sprite* shown = movingShown ? moving : standing;
    EXPECT_EQ(creature->GetAnimation()->GetCurrentAnimation(), c.shown);
    EXPECT_EQ(moving->GetVisibility(), movingShown);
    EXPECT_EQ(standing->GetVisibility(), !movingShown);
    EXPECT_NEAR(creature->GetX(), c.x, 0.001);
    // The shown sprite sits exactly on the creature's x, since 330, 310 and 320 are whole numbers
    // and truncation changes nothing.
    EXPECT_DOUBLE_EQ(shown->GetX(), c.x);
    EXPECT_DOUBLE_EQ(shown->GetY(), 240);
    // Reads the drawn frame at the creature's centre: green only when the moving sprite is
    // current, since the hidden one is not drawn.
    EXPECT_EQ(DrawFrame().Pixel(static_cast<int>(c.x), 240), movingShown ? GREEN : RED);
}

// Both flags cancel the step yet keep the moving slot. Blocked steps leave x at 320 yet also show
// the moving sprite. Only a creature with no move flag shows the standing one.
INSTANTIATE_TEST_SUITE_P(MoveFlags, ShownSprite, ::testing::Values(
    ShownCase{"forward only", true, false, true, ANIMATION_MOVING, 330},
    ShownCase{"backward only", false, true, true, ANIMATION_MOVING, 310},
    ShownCase{"both", true, true, true, ANIMATION_MOVING, 320},
    ShownCase{"neither", false, false, true, ANIMATION_STANDING, 320},
    ShownCase{"forward, blocked", true, false, false, ANIMATION_MOVING, 320},
    ShownCase{"backward, blocked", false, true, false, ANIMATION_MOVING, 320}));

TEST_F(Creatures, DoNotStepWhenTheProbeBlockedThem)
{
    Creature* creature = MakeCreature(100, 200, 0);
    creature->SetVelocity(80);
    creature->SetIsMovingForward(true);
    // The second update expects CanMove still false, so the backward step is refused too.
    creature->SetCanMove(false);
    creature->Update();
    EXPECT_FLOAT_EQ(creature->GetX(), 100);
    creature->SetIsMovingForward(false);
    creature->SetIsMovingBackward(true);
    creature->Update();
    EXPECT_FLOAT_EQ(creature->GetX(), 100);
}

// The chasing creature stands at (100, 100); the enemy is placed around it.
class Chase : public Creatures {
protected:
    void SetUp() override
    {
        Creatures::SetUp();
        // Aggressive and given an enemy, the hunter chases when its AI runs. AI stays off, so the
        // tests run the decision by calling DoAIUpdate themselves.
        hunter_ = MakeCreature(100, 100, 0);
        hunter_->SetIsAggressive(true);
        // The enemy starts at the origin; each test moves it before the AI runs.
        enemy_ = MakeCreature(0, 0, 0);
        hunter_->SetEnemy(enemy_);
    }

    Creature* hunter_;
    Creature* enemy_;
};

// Only the chase clears the backward flag: the random walk never touches it.
TEST_F(Chase, EngagesAtNinetyNinePixelsAndWandersAtAHundred)
{
    // 99.9 px away is under 100, so the chase runs, clears backward and walks forward.
    enemy_->SetPosition(199.9f, 100);
    hunter_->SetIsMovingBackward(true);
    hunter_->DoAIUpdate();
    EXPECT_FALSE(hunter_->GetIsMovingBackward());
    EXPECT_TRUE(hunter_->GetIsMovingForward());

    // Exactly 100 px is out of range: the random walk runs instead, and backward stays set.
    enemy_->SetPosition(200, 100);
    hunter_->SetIsMovingBackward(true);
    hunter_->DoAIUpdate();
    EXPECT_TRUE(hunter_->GetIsMovingBackward());
}

struct TurnCase {
    float enemyX;
    float enemyY;
    float heading;
    bool left;
    bool right;
};

void PrintTo(TurnCase const& c, std::ostream* out)
{
    *out << "enemy at (" << c.enemyX << ", " << c.enemyY << "), heading " << c.heading;
}

class TurnRule : public Chase, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnRule, DecidesOnTheRawDifferenceOfHeadings)
{
    // The hunter's target heading minus its current heading, taken raw without wrapping, picks the
    // turn. As the cases show, differences in (0, 180) or below −180 turn left, those in (−180, 0)
    // or above 180 turn right, and 0, 180, −180 and −0 turn neither way.
    TurnCase const& c = GetParam();
    enemy_->SetPosition(c.enemyX, c.enemyY);
    hunter_->SetPosition(100, 100, c.heading);
    hunter_->DoAIUpdate();
    EXPECT_EQ(hunter_->GetIsTurningLeft(), c.left);
    EXPECT_EQ(hunter_->GetIsTurningRight(), c.right);
}

// Towards (50, 100) is 180, towards (150, 100) is -0 and towards (50, 150) about 225.02.
INSTANTIATE_TEST_SUITE_P(Differences, TurnRule, ::testing::Values(
    TurnCase{50, 100, 270, false, true},    // -90
    TurnCase{150, 100, 200, true, false},   // -200
    TurnCase{50, 100, 90, true, false},     // 90
    TurnCase{50, 150, 25, false, true},     // about 200
    TurnCase{50, 100, 180, false, false},   // 0
    TurnCase{50, 100, 0, false, false},     // 180
    TurnCase{50, 100, 360, false, false},   // -180
    TurnCase{150, 100, 0, false, false}));  // -0

// Towards (150, 109) is about -10.2: from 355 the raw difference says left,
// across 0 it says right, so the creature swings about 0 and never settles.
TEST_F(Chase, HoversAboutHeadingZeroForAnEnemyJustBelowTheRight)
{
    // Velocity is 0, so the hunter never leaves (100, 100) and the target heading stays near −10.2
    // for every frame.
    enemy_->SetPosition(150, 109);
    hunter_->SetPosition(100, 100, 355);
    hunter_->SetIsAIEnabled(true);
    // At a 50 ms step a turn is 9 degrees. 355 + 9 = 364 wraps to 4, where the difference −14.2
    // turns right; 4 − 9 wraps to 355, and the cycle repeats.
    Step(50);
    int crossings = 0;
    for (int frame = 0; frame < 40; ++frame) {
        float before = hunter_->GetAngle();
        // Update runs the AI here because it was enabled above.
        hunter_->Update();
        float after = hunter_->GetAngle();
        ASSERT_TRUE(after < 10 || after > 350) << "frame " << frame << ": " << after;
        ASSERT_NE(hunter_->GetIsTurningLeft(), hunter_->GetIsTurningRight()) << "frame " << frame;
        // Counts each frame that carries the heading across 180, which here is every swing across
        // 0; 10 of 40 is a loose floor.
        if ((before > 180) != (after > 180))
            ++crossings;
    }
    EXPECT_GE(crossings, 10);
}

struct ReachCase {
    float distance;
    bool walks;
    bool attacks;
};

void PrintTo(ReachCase const& c, std::ostream* out)
{
    *out << "distance " << c.distance;
}

class Reach : public Chase, public ::testing::WithParamInterface<ReachCase> {};

// Unequal sides, so that only their sum, 64, sets the two bounds.
TEST_P(Reach, WalksBeyondHalfItsSizeAndAttacksWithinIt)
{
    ReachCase const& c = GetParam();
    // Width 16 and height 48 sum to 64: the hunter walks while the enemy is more than 32 px away
    // and attacks while it is under 64.
    hunter_->SetWidth(16);
    hunter_->SetHeight(48);
    enemy_->SetPosition(100 + c.distance, 100);
    hunter_->DoAIUpdate();
    EXPECT_EQ(hunter_->GetIsMovingForward(), c.walks);
    EXPECT_EQ(hunter_->GetIsAttacking(), c.attacks);
}

// 32 itself stops the walk and 33 resumes it. 64 itself ends the attack. At 10 the hunter stops
// and attacks.
INSTANTIATE_TEST_SUITE_P(SidesOfSixtyFour, Reach, ::testing::Values(
    ReachCase{40, true, true}, ReachCase{32, false, true}, ReachCase{33, true, true},
    ReachCase{64, true, false}, ReachCase{70, true, false}, ReachCase{10, false, true}));

// One random draw r and the starting flags, with the forward and turning flags expected after
// DoAIUpdate.
struct WalkCase {
    int r;
    bool startOn;  // every flag set before the draw, else every flag clear
    bool forward;
    bool left;
    bool right;
};

void PrintTo(WalkCase const& c, std::ostream* out)
{
    *out << "r " << c.r << (c.startOn ? " from every flag set" : " from every flag clear");
}

class RandomWalk : public Creatures, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(RandomWalk, OneDrawSetsAtMostOneFlagAndNeverBackwardOrAttacking)
{
    WalkCase const& c = GetParam();
    Creature* walker = MakeCreature(100, 100, 0);
    SetAllFlags(walker, c.startOn);
    NextWalkDrawWillBe(c.r);
    walker->DoAIUpdate();
    EXPECT_EQ(walker->GetIsMovingForward(), c.forward);
    EXPECT_EQ(walker->GetIsTurningLeft(), c.left);
    EXPECT_EQ(walker->GetIsTurningRight(), c.right);
    // Backward and attacking keep their starting value for every r.
    EXPECT_EQ(walker->GetIsMovingBackward(), c.startOn);
    EXPECT_EQ(walker->GetIsAttacking(), c.startOn);
}

// Read from the cases: 1, 7 and 8 set forward, 2 clears it, 3 sets left, 4 clears it, 5 sets
// right, 6 clears it, and 9 and 100 change nothing. Each case starts from the state in which its
// change is visible.
INSTANTIATE_TEST_SUITE_P(Draws, RandomWalk, ::testing::Values(
    WalkCase{1, false, true, false, false}, WalkCase{7, false, true, false, false},
    WalkCase{8, false, true, false, false}, WalkCase{2, true, false, true, true},
    WalkCase{3, false, false, true, false}, WalkCase{4, true, true, false, true},
    WalkCase{5, false, false, false, true}, WalkCase{6, true, true, true, false},
    WalkCase{9, false, false, false, false}, WalkCase{9, true, true, true, true},
    WalkCase{100, false, false, false, false}, WalkCase{100, true, true, true, true}));

// 200 px away is outside chase range, so the walk runs: draw 3 sets the left turn, and the attack
// flag is left as it was.
TEST_F(Chase, WandersWhileTheEnemyIsAwayAndKeepsAttacking)
{
    enemy_->SetPosition(300, 100);
    hunter_->SetIsAttacking(true);
    NextWalkDrawWillBe(3);
    hunter_->DoAIUpdate();
    EXPECT_TRUE(hunter_->GetIsTurningLeft());
    EXPECT_TRUE(hunter_->GetIsAttacking());
}

// Aggressive yet with no enemy set, the creature falls back to the walk: draw 1 sets forward and
// leaves backward on.
TEST_F(Creatures, AggressiveWithoutEnemyWanders)
{
    Creature* loner = MakeCreature(100, 100, 0);
    loner->SetIsAggressive(true);
    loner->SetIsMovingBackward(true);
    NextWalkDrawWillBe(1);
    loner->DoAIUpdate();
    EXPECT_TRUE(loner->GetIsMovingForward());
    EXPECT_TRUE(loner->GetIsMovingBackward());
}

struct FreezeCase {
    float x;
    float y;
    bool updates;
};

void PrintTo(FreezeCase const& c, std::ostream* out)
{
    *out << "centre at (" << c.x << ", " << c.y << ")";
}

class OffScreen : public Creatures, public ::testing::WithParamInterface<FreezeCase> {};

// 32 wide and 64 high: its width counts across, its height up and down.
TEST_P(OffScreen, FreezesBeyondItsOwnSizePastAnEdge)
{
    // The bounds sit one width past x 0 and 640 and one height past y 0 and 480. 672 and −32 still
    // update, 672.5 and −32.5 do not; 544 and −64 update, 544.5 and −64.5 do not.
    FreezeCase const& c = GetParam();
    Creature* dying = MakeCreature(c.x, c.y, 0);
    Creature* dead = MakeCreature(c.x, c.y, 0);
    for (Creature* creature : {dying, dead}) {
        creature->SetWidth(32);
        creature->SetHeight(64);
    }
    // An update marks a creature at 0 HP dead and destroys a dead one without animation, so each
    // flag shows whether Update ran at all.
    dying->SetHP(0);
    dead->SetIsDead(true);
    dying->Update();
    dead->Update();
    EXPECT_EQ(dying->GetIsDead(), c.updates);
    EXPECT_EQ(dead->GetIsDestroyed(), c.updates);
}

INSTANTIATE_TEST_SUITE_P(Bounds, OffScreen, ::testing::Values(
    FreezeCase{672, 240, true}, FreezeCase{672.5f, 240, false}, FreezeCase{-32, 240, true},
    FreezeCase{-32.5f, 240, false}, FreezeCase{320, 544, true}, FreezeCase{320, 544.5f, false},
    FreezeCase{320, -64, true}, FreezeCase{320, -64.5f, false}));

TEST_F(Creatures, DeathHaltsThenFadesThenDestroysAboutASecondLater)
{
    auto [creature, standing, moving, muzzle] = MakeArmedCreature();
    creature->SetIsAIEnabled(true);
    SetAllFlags(creature, true);
    creature->SetVelocity(80);

    // Five damage on 5 HP brings it to 0, but death is only set by the next Update.
    creature->IsDamaged(5, -1, -1);
    EXPECT_EQ(creature->GetHP(), 0);
    EXPECT_FALSE(creature->GetIsDead());

    // Were the AI to run in the dying update, this draw would start a walk.
    NextWalkDrawWillBe(1);
    // Frames are 0.1 s from here on.
    Step(100);
    creature->Update();
    // The dying update turns the AI off, clears every flag, halts without stepping or turning,
    // hides the muzzle and shows the standing sprite.
    EXPECT_FALSE(creature->GetIsAIEnabled());
    EXPECT_TRUE(creature->GetIsDead());
    EXPECT_FALSE(AnyFlag(creature));
    EXPECT_FLOAT_EQ(creature->GetX(), 320);
    EXPECT_FLOAT_EQ(creature->GetAngle(), 0);
    EXPECT_FALSE(muzzle->GetVisibility());
    EXPECT_TRUE(standing->GetVisibility());
    EXPECT_FALSE(moving->GetVisibility());
    // The first graphics update leaves alpha at 1; the fade starts with the next creature update.
    GraphicCore::GetInstance()->Update();
    EXPECT_FLOAT_EQ(standing->GetAlphaLevel(), 1);

    int fadingFrames = 0;
    while (!creature->GetIsDestroyed() && fadingFrames < 30) {
        Step(100);
        creature->Update();
        GraphicCore::GetInstance()->Update();
        ++fadingFrames;
        // One 0.1 s frame takes alpha from 1 to 0.9, about one unit a second.
        if (fadingFrames == 1) {
            EXPECT_NEAR(standing->GetAlphaLevel(), 0.9, 0.001);
        }
    }
    // The creature must be destroyed within 11 or 12 frames of 0.1 s, about a second after its
    // death, with its sprite faded to zero.
    EXPECT_GE(fadingFrames, 11);
    EXPECT_LE(fadingFrames, 12);
    EXPECT_LE(standing->GetAlphaLevel(), 0.001);
}

// Scrolled while it fades, a dead creature keeps its sprites on it; its weapon
// is no longer updated, so the muzzle stays where it was.
TEST_F(Creatures, DeadCreatureKeepsItsAnimationOnItWhileItFades)
{
    auto [creature, standing, moving, muzzle] = MakeArmedCreature();
    // Parks the muzzle away from the creature, so any weapon update would show as a move.
    muzzle->SetPosition(5, 6, 7);
    creature->SetIsDead(true);

    // Each frame moves the dead creature as a scroll would: 300.7, 280.2 and 261.9 truncate to
    // 300, 280 and 261, and 230.6 truncates to 230.
    for (float x : {300.7f, 280.2f, 261.9f}) {
        creature->SetPosition(x, 230.6f, 20.5f);
        creature->Update();
        GraphicCore::GetInstance()->Update();
        for (Sprite* sprite : {standing, moving}) {
            EXPECT_DOUBLE_EQ(sprite->GetX(), static_cast<int>(x));
            EXPECT_DOUBLE_EQ(sprite->GetY(), 230);
            EXPECT_FLOAT_EQ(sprite->GetAngle(), 20);
        }
        EXPECT_LT(standing->GetAlphaLevel(), 1) << "the standing sprite fades";
        EXPECT_DOUBLE_EQ(muzzle->GetX(), 5);
        EXPECT_DOUBLE_EQ(muzzle->GetY(), 6);
    }
}

TEST_F(Creatures, DeadWithoutASpriteInTheCurrentSlotIsDestroyedAtOnce)
{
    Creature* emptySlot = MakeCreature(320, 240, 0);
    // Only the moving slot is filled; the current slot, standing, is empty, so there is nothing to
    // fade.
    emptySlot->SetAnimation(new Animation(nullptr, MakeSprite(SolidTexture(32, 32, GREEN)), nullptr, nullptr));
    emptySlot->SetIsDead(true);
    Creature* bare = MakeCreature(320, 240, 0);
    bare->SetIsDead(true);
    emptySlot->Update();
    bare->Update();
    EXPECT_TRUE(emptySlot->GetIsDestroyed());
    EXPECT_TRUE(bare->GetIsDestroyed());
}

TEST_F(Creatures, HitsAreNotClamped)
{
    Creature* creature = MakeCreature(100, 100, 0);
    // 5 − 3 − 4 = −2: HP goes below zero, and the hit point passed with the damage does not change
    // that.
    creature->IsDamaged(3, -1, -1);
    creature->IsDamaged(4, 50, 60);
    EXPECT_EQ(creature->GetHP(), -2);
}

// The three draws of a splat: its angle, then the y and the x jitter.
struct SplatDraws {
    int angle;
    int jitterY;
    int jitterX;
};

// Repeats the creature's three draws for one splat in the same order, so a seed found or replayed
// here predicts the splat.
SplatDraws DrawSplat()
{
    int angle = Random(0, 359);
    int jitterY = Random(-2, 2);
    int jitterX = Random(-2, 2);
    return {angle, jitterY, jitterX};
}

struct SplatCase {
    float creatureX;
    float creatureY;
    int hitX;
    int hitY;
    bool lowAngle;  // the first draw in its lower half
    int jitterY;
    int jitterX;
};

void PrintTo(SplatCase const& c, std::ostream* out)
{
    *out << "creature at (" << c.creatureX << ", " << c.creatureY << "), hit at (" << c.hitX << ", " << c.hitY
         << "), jitter (" << c.jitterX << ", " << c.jitterY << ")" << (c.lowAngle ? ", low angle" : ", high angle");
}

class Splat : public Creatures, public ::testing::WithParamInterface<SplatCase> {};

TEST_P(Splat, LandsAtTheHitJitteredAndTurnedInTheOrderOfItsDraws)
{
    SplatCase const& c = GetParam();
    Creature* creature = MakeCreature(c.creatureX, c.creatureY, 0);
    creature->SetBloodSprite(MakeTemplate(MarkedTexture()));
    // Creatures left of x 50 need a heading under 90.
    bool nearEdge = c.creatureX < 50;
    // Searches for a seed whose splat draws give the wanted jitter and an angle in the wanted
    // half.
    unsigned seed = SeedWhere([&c, nearEdge] {
        SplatDraws d = DrawSplat();
        // Near the edge the dot must stay on the screen: a heading below 90.
        // 179 comes from either half of the draw, so it fits neither.
        bool angleFits = nearEdge ? d.angle < 90 : c.lowAngle ? d.angle < 179 : d.angle > 179;
        return angleFits && d.jitterY == c.jitterY && d.jitterX == c.jitterX;
    });
    std::srand(seed);
    SplatDraws expected = DrawSplat();
    // Reseeds, so IsDamaged makes the same three draws that produced the expected values.
    std::srand(seed);
    creature->IsDamaged(1, c.hitX, c.hitY);

    // Hit coordinates of −1 fall back to the creature's truncated position, so (200.7, 150.2)
    // gives (200, 150). Otherwise the splat is based on the hit, as the last case's (300, 200)
    // shows.
    int baseX = c.hitX == -1 ? static_cast<int>(c.creatureX) : c.hitX;
    int baseY = c.hitY == -1 ? static_cast<int>(c.creatureY) : c.hitY;
    Mark mark = FindMark(DrawFrame());
    ASSERT_TRUE(mark.found);
    EXPECT_NEAR(mark.x, baseX + c.jitterX, 0.4);
    EXPECT_NEAR(mark.y, baseY + c.jitterY, 0.4);
    // The drawn mark's rotation must match the first draw within 3 degrees.
    EXPECT_NEAR(mark.angle, expected.angle, 3);
}

// Every mix of −2 and −1 jitter in both angle halves for a creature in the open, then two cases
// near the left edge, one of them hit at (300, 200).
INSTANTIATE_TEST_SUITE_P(Draws, Splat, ::testing::Values(
    SplatCase{200.7f, 150.2f, -1, -1, true, -2, -2}, SplatCase{200.7f, 150.2f, -1, -1, true, -2, -1},
    SplatCase{200.7f, 150.2f, -1, -1, true, -1, -2}, SplatCase{200.7f, 150.2f, -1, -1, true, -1, -1},
    SplatCase{200.7f, 150.2f, -1, -1, false, -2, -2}, SplatCase{200.7f, 150.2f, -1, -1, false, -2, -1},
    SplatCase{200.7f, 150.2f, -1, -1, false, -1, -2}, SplatCase{200.7f, 150.2f, -1, -1, false, -1, -1},
    SplatCase{10.7f, 50.2f, -1, -1, true, -2, -1}, SplatCase{10.7f, 50.2f, -1, -1, true, -1, -2},
    SplatCase{10.7f, 50.2f, 300, 200, true, -1, -2}));

TEST_F(Creatures, SplatsFadeAwayWithinASecondOfDraws)
{
    Creature* creature = MakeCreature(300, 200, 0);
    creature->SetBloodSprite(MakeTemplate(SolidTexture(32, 32, RED)));
    creature->IsDamaged(1, -1, -1);
    // From here a frame is 0.1 s, so the splat loses 0.1 alpha per draw.
    Step(100);
    Image frame = DrawFrame();
    for (int draw = 2; draw <= 5; ++draw)
        frame = DrawFrame();
    // After five draws alpha is 0.5, so red 255 over the black ground reads about 128. (298, 198)
    // lies inside the 32 px square whatever its jitter and turn.
    EXPECT_NEAR(frame.Pixel(298, 198).r, 128, 8);
    for (int draw = 6; draw <= 11; ++draw)
        frame = DrawFrame();
    // Draw 10 brings alpha to 0, so the eleventh frame shows the black ground.
    EXPECT_EQ(frame.Pixel(298, 198), BLACK);
}

// The game's blood templates are made without the colour key; each splat
// turns it on, so the white of the image shows the ground beneath. Faded out,
// the splat frees itself rather than lingering at alpha 0.
TEST_F(Creatures, SplatsAreDrawnWithTheirColourKeyAndDeletedOnceFaded)
{
    MakeSprite(SolidTexture(64, 64, BLUE))->SetPosition(300, 200);
    Creature* creature = MakeCreature(300, 200, 0);
    creature->SetBloodSprite(MakeTemplate(MarkedTexture()));
    creature->IsDamaged(1, -1, -1);
    std::vector<Sprite*> const& layer = GraphicCore::GetInstance()->GetLayer(DRAW_LAYER);
    // The splat is the last sprite added to the draw layer.
    Sprite* splat = layer.back();

    // White pixels within 16 px of the splat's centre, whatever its turn and jitter.
    Image frame = DrawFrame();
    EXPECT_TRUE(FindMark(frame).found);
    EXPECT_EQ(frame.Pixel(299, 184), BLUE);
    EXPECT_EQ(frame.Pixel(284, 199), BLUE);

    // Alpha 1 falls by 0.125 a draw: 0 at the 8th, marked at the 9th.
    int draws = 1;
    // Counts draws until the splat marks itself to be freed; 20 caps a splat that never does.
    while (!splat->GetFreeMe() && draws < 20) {
        GraphicCore::GetInstance()->Update();
        ++draws;
    }
    EXPECT_EQ(draws, 9);
    EXPECT_LE(splat->GetAlphaLevel(), 0);
    // One more graphics update removes the marked sprite from the layer.
    GraphicCore::GetInstance()->Update();
    EXPECT_EQ(std::find(layer.begin(), layer.end(), splat), layer.end()) << "deleted from its layer";
}

TEST_F(Creatures, CloneOfADeadPrototypeIsAliveWithItsValues)
{
    Creature* enemy = MakeCreature(80, 60, 0);
    // The seventh argument, 1, makes the prototype dead. It is also destroyed, blocked and given
    // every flag.
    Creature* prototype = new Creature(50, 60, 30, 40.0, 7, 9, 1, true);
    prototype->SetWidth(20);
    prototype->SetHeight(24);
    prototype->SetTurningSpeed(90);
    SetAllFlags(prototype, true);
    prototype->SetCanMove(false);
    prototype->SetIsAggressive(true);
    prototype->SetEnemy(enemy);
    prototype->SetIsDestroyed(true);

    // The copy takes position, speed, size, turning speed, flags, AI and aggression. It comes back
    // alive, not destroyed and able to move.
    Creature* clone = new Creature(*prototype);
    EXPECT_FLOAT_EQ(clone->GetX(), 50);
    EXPECT_FLOAT_EQ(clone->GetY(), 60);
    EXPECT_FLOAT_EQ(clone->GetAngle(), 30);
    EXPECT_FLOAT_EQ(clone->GetVelocity(), 40);
    EXPECT_FLOAT_EQ(clone->GetWidth(), 20);
    EXPECT_FLOAT_EQ(clone->GetHeight(), 24);
    EXPECT_EQ(clone->GetTurningSpeed(), 90);
    EXPECT_TRUE(clone->GetIsMovingForward());
    EXPECT_TRUE(clone->GetIsMovingBackward());
    EXPECT_TRUE(clone->GetIsTurningLeft());
    EXPECT_TRUE(clone->GetIsTurningRight());
    EXPECT_TRUE(clone->GetIsAttacking());
    EXPECT_TRUE(clone->GetCanMove());
    EXPECT_TRUE(clone->GetIsAIEnabled());
    EXPECT_TRUE(clone->GetIsAggressive());
    EXPECT_EQ(clone->GetHP(), 7);
    EXPECT_FALSE(clone->GetIsDead());
    EXPECT_FALSE(clone->GetIsDestroyed());
    EXPECT_EQ(clone->GetWeapon(), nullptr);
    EXPECT_EQ(clone->GetAnimation(), nullptr);

    // It chases the same enemy: 30 px away, so the chase clears the backward flag.
    clone->DoAIUpdate();
    EXPECT_FALSE(clone->GetIsMovingBackward());
    EXPECT_TRUE(clone->GetIsAttacking());
}

TEST_F(Creatures, CloneOwnsAWeaponOfItsOwnThatFiresAtOnce)
{
    Creature* prototype = MakeCreature(100, 100, 0);
    prototype->SetWeapon(new Weapon(1, 100, 1.0, 10, 0));
    // The prototype's weapon has just fired; the clone's still fires at once below.
    prototype->GetWeapon()->Attack();
    std::vector<Bullet*>& bullets = LogicCore::GetInstance()->GetBullets();
    ASSERT_EQ(bullets.size(), 1u);

    Creature* clone = new Creature(*prototype);
    ASSERT_NE(clone->GetWeapon(), nullptr);
    // The clone gets its own weapon object, whose owner is the clone.
    EXPECT_NE(clone->GetWeapon(), prototype->GetWeapon());
    EXPECT_EQ(clone->GetWeapon()->GetOwner(), clone);
    clone->GetWeapon()->Attack();
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_EQ(bullets.back()->GetOwner(), clone);
}

// Templates side by side, each overlapping the next: where two overlap, the
// one made later is painted over the other.
TEST_F(Creatures, CloneSpritesJoinTheCurrentLayerInOrder)
{
    // Seven colours: bullet, muzzle, the four slots, then blood.
    const Rgb colours[] = {RED, GREEN, BLUE, {255, 255, 0}, {0, 255, 255}, {255, 0, 255}, {255, 128, 0}};
    Sprite* bullet = MakeTemplate(SolidTexture(32, 32, colours[0]));
    bullet->SetPosition(100, 100);
    Sprite* muzzle = MakeTemplate(SolidTexture(32, 32, colours[1]));
    muzzle->SetPosition(116, 100);
    Sprite* slots[4];
    for (int i = 0; i < 4; ++i)
        slots[i] = MakeTemplate(SolidTexture(32, 32, colours[2 + i]));
    Sprite* blood = MakeTemplate(SolidTexture(32, 32, colours[6]));
    blood->SetPosition(164, 100);

    // With 32 px squares centred on their positions, the bullet covers 84–116, the muzzle 100–132,
    // the clone's slots 124–156 and the blood 148–180, so each overlaps the next.
    Creature* prototype = MakeCreature(140, 100, 0);
    Weapon* weapon = new Weapon(1, 100, 1.0, 10, 0);
    weapon->SetBulletSprite(bullet);
    weapon->SetWeaponSprite(muzzle);
    prototype->SetWeapon(weapon);
    prototype->SetAnimation(new Animation(slots[0], slots[1], slots[2], slots[3]));
    prototype->SetBloodSprite(blood);

    // The copy adds its sprite copies in the order bullet, muzzle, slots 0 to 3, then blood.
    Creature* clone = new Creature(*prototype);
    Image frame = DrawFrame();
    EXPECT_EQ(frame.Pixel(108, 100), colours[1]) << "muzzle over bullet";
    EXPECT_EQ(frame.Pixel(128, 100), colours[5]) << "slots over muzzle";
    EXPECT_EQ(frame.Pixel(152, 100), colours[6]) << "blood over slots";
    // Hiding slots 3, 2 and 1 in turn shows the slot beneath at the clone's centre: colours 4, 3,
    // then 2.
    for (int hidden = 3; hidden > 0; --hidden) {
        clone->GetAnimation()->GetSprite(static_cast<t_animation>(hidden))->SetVisibility(false);
        EXPECT_EQ(DrawFrame().Pixel(140, 100), colours[2 + hidden - 1]) << "slot " << hidden - 1;
    }
    // The templates stay at x 0; only the copies are placed on the clone.
    for (Sprite* slot : slots)
        EXPECT_DOUBLE_EQ(slot->GetX(), 0);
}

TEST_F(Creatures, CloneSpritesStandOnTheCloneTurnedByItsHeading)
{
    Creature* prototype = MakeCreature(140.7f, 100.2f, 30.9f);
    prototype->SetAnimation(new Animation(MakeTemplate(SolidTexture(32, 32, RED)),
                                          MakeTemplate(SolidTexture(32, 32, GREEN)), nullptr, nullptr));
    Creature* clone = new Creature(*prototype);
    for (t_animation slot : {ANIMATION_STANDING, ANIMATION_MOVING}) {
        Sprite* sprite = clone->GetAnimation()->GetSprite(slot);
        // 140.7, 100.2 and 30.9 truncate to 140, 100 and 30.
        EXPECT_DOUBLE_EQ(sprite->GetX(), 140) << "slot " << slot;
        EXPECT_DOUBLE_EQ(sprite->GetY(), 100) << "slot " << slot;
        EXPECT_FLOAT_EQ(sprite->GetAngle(), 30) << "slot " << slot;
    }
}

TEST_F(Creatures, DeletingACloneLeavesThePrototypesSprites)
{
    Sprite* standing = MakeTemplate(SolidTexture(32, 32, RED));
    Sprite* blood = MakeTemplate(SolidTexture(32, 32, GREEN));
    Creature* prototype = MakeCreature(100, 100, 0);
    prototype->SetAnimation(new Animation(standing, nullptr, nullptr, nullptr));
    prototype->SetBloodSprite(blood);
    Creature* clone = new Creature(*prototype);
    Sprite* cloneStanding = clone->GetAnimation()->GetSprite(ANIMATION_STANDING);
    // Removed from LogicCore's creature list first, so the list holds no pointer to the deleted
    // clone.
    Unregister(LogicCore::GetInstance()->GetCreatures(), clone);
    delete clone;
    // Deleting the clone frees its own sprite copies and leaves the prototype's templates alone.
    EXPECT_TRUE(cloneStanding->GetFreeMe());
    EXPECT_FALSE(standing->GetFreeMe());
    EXPECT_FALSE(blood->GetFreeMe());
}

TEST_F(Creatures, DeletionReleasesItsAnimationAndBloodTemplate)
{
    Sprite* standing = MakeSprite(SolidTexture(32, 32, RED));
    Sprite* blood = MakeSprite(SolidTexture(32, 32, GREEN));
    Creature* creature = MakeCreature(100, 100, 0);
    creature->SetAnimation(new Animation(standing, nullptr, nullptr, nullptr));
    creature->SetBloodSprite(blood);
    creature->SetWeapon(new Weapon(1, 100, 1.0, 10, 0));
    // Unregistered first, as with the clone, so the list holds no pointer to the deleted creature.
    Unregister(LogicCore::GetInstance()->GetCreatures(), creature);
    delete creature;
    // Deleting a creature marks its animation sprites and its blood template to be freed.
    EXPECT_TRUE(standing->GetFreeMe());
    EXPECT_TRUE(blood->GetFreeMe());
}

// Long enough to be still playing at the next hit.
TEST_F(Creatures, EachHitPlaysTheDamageSound)
{
    Sound* sound = nullptr;
    // Output from opening audio and loading the sound is captured, so it stays out of the test
    // log.
    CaptureStdout([&sound] {
        OpenAudio();
        sound = new Sound(MakeWav("groan.wav", 5000).c_str());
    });
    Creature* creature = MakeCreature(100, 100, 0);
    creature->SetDamagedSound(sound);
    Mix_Chunk* chunk = ChunkOf(sound);
    ASSERT_NE(nullptr, chunk);
    ASSERT_TRUE(PlayingChunks().empty());

    creature->IsDamaged(1, -1, -1);
    EXPECT_EQ(std::vector<Mix_Chunk*>{chunk}, PlayingChunks());
    creature->IsDamaged(1, 90, 90);
    // The second hit starts the chunk on another channel while the first is still playing, so the
    // chunk is listed twice.
    EXPECT_EQ((std::vector<Mix_Chunk*>{chunk, chunk}), PlayingChunks());
    // Stops both, so nothing keeps playing into the next test.
    SoundCore::GetInstance()->StopAllAudio();
}

}  // namespace
