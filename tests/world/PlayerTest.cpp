/*
 * Drives Player through the keyboard. Each test holds keys with Keyboard::SetKeyState, calls
 * Update, and reads back the hero's flags, angle, animation sprites, muzzle sprite and the bullets
 * registered in LogicCore. The Hero fixture fixes the frame at 0.125 s and releases every hero key
 * before and after each test, so a held key cannot leak into the next one. It equips the hero with
 * a standing sprite, a moving sprite and a weapon firing every 0.5 s. Update reads keys into
 * flags, turns the hero, switches the animation and fires, but in these tests leaves the hero's
 * position alone.
 */
#include "engine/Keyboard.h"
#include "engine/Sprite.h"
#include "tests/world/WorldTest.h"
#include "world/Animation.h"
#include "world/Bullet.h"
#include "world/LogicCore.h"
#include "world/Player.h"
#include "world/Weapon.h"
#include "world/math.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using namespace vostrel;

// The five keys the hero reads: the arrows for moving and turning, left Ctrl for attacking.
const int HERO_KEYS[] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_LCTRL};

// An equipped hero in the middle of the screen, no key held, frames of 0.125 s.
class Hero : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // One 0.125 s frame: a 0.5 s weapon interval is four frames, and a turn covers 22.5
        // degrees a frame.
        Step(125);
        for (int key : HERO_KEYS)
            Hold(key, false);
        hero_ = new Player();
        hero_->SetPosition(320, 240, 0);
        hero_->SetVelocity(80);
        standing_ = MakeSprite(SolidTexture(32, 32, RED));
        moving_ = MakeSprite(SolidTexture(32, 32, GREEN));
        // Only the standing and moving slots are filled; the other two are left null.
        hero_->SetAnimation(new Animation(standing_, moving_, nullptr, nullptr));
        muzzle_ = MakeSprite(SolidTexture(8, 8, BLUE));
        // The muzzle starts hidden, so a shot shows as it turning visible.
        muzzle_->SetVisibility(false);
        // Arguments in the order the weapon tests read them: damage 1, range 300, interval 0.5 s,
        // bullet speed 40, angle offset 0.
        Weapon* weapon = new Weapon(1, 300, 0.5, 40, 0);
        weapon->SetWeaponSprite(muzzle_);
        hero_->SetWeapon(weapon);
    }

    void TearDown() override
    {
        for (int key : HERO_KEYS)
            Hold(key, false);
        WorldTest::TearDown();
    }

    static void Hold(int key, bool down)
    {
        Keyboard::GetInstance()->SetKeyState(key, down);
    }

    static size_t BulletCount()
    {
        return LogicCore::GetInstance()->GetBullets().size();
    }

    Player* hero_;
    Sprite* standing_;
    Sprite* moving_;
    Sprite* muzzle_;
};

// Runs without the fixture, so it opens the window itself and clears the registry at the end. A
// new Player stands at the origin with zero speed and one hit point, and is appended to the
// creatures list.
TEST(HeroStart, IsAnAliveOneHitPointCreatureAtTheOrigin)
{
    vostrel::OpenWindow();
    Player* hero = new Player();
    EXPECT_FLOAT_EQ(hero->GetX(), 0);
    EXPECT_FLOAT_EQ(hero->GetY(), 0);
    EXPECT_FLOAT_EQ(hero->GetAngle(), 0);
    EXPECT_FLOAT_EQ(hero->GetVelocity(), 0);
    EXPECT_EQ(hero->GetHP(), 1);
    EXPECT_FALSE(hero->GetIsDead());
    EXPECT_TRUE(hero->GetIsAIEnabled());
    EXPECT_EQ(LogicCore::GetInstance()->GetCreatures().back(), hero);
    ClearRegistry();
}

// One arrow or Ctrl key, paired with a capture-free lambda converted to a function pointer that
// reads the flag the key should drive.
struct KeyCase {
    int key;
    bool (*flag)(Creature* hero);
};

// Lets gtest name a failing case by its key code instead of printing the struct's raw bytes.
void PrintTo(KeyCase const& c, std::ostream* out)
{
    *out << "key " << c.key;
}

class HeroKey : public Hero, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(HeroKey, SetsItsFlagWhileHeldAndClearsItWhenReleased)
{
    KeyCase const& c = GetParam();
    Hold(c.key, true);
    hero_->Update();
    EXPECT_TRUE(c.flag(hero_));
    // Summing the five bools counts the flags that are set; exactly one means a key drives only
    // its own flag.
    int flagsSet = hero_->GetIsMovingForward() + hero_->GetIsMovingBackward() + hero_->GetIsTurningLeft() +
                   hero_->GetIsTurningRight() + hero_->GetIsAttacking();
    EXPECT_EQ(flagsSet, 1);

    Hold(c.key, false);
    hero_->Update();
    EXPECT_FALSE(c.flag(hero_));
}

INSTANTIATE_TEST_SUITE_P(Keys, HeroKey, ::testing::Values(
    KeyCase{SDLK_UP, [](Creature* hero) { return hero->GetIsMovingForward(); }},
    KeyCase{SDLK_DOWN, [](Creature* hero) { return hero->GetIsMovingBackward(); }},
    KeyCase{SDLK_LEFT, [](Creature* hero) { return hero->GetIsTurningLeft(); }},
    KeyCase{SDLK_RIGHT, [](Creature* hero) { return hero->GetIsTurningRight(); }},
    KeyCase{SDLK_LCTRL, [](Creature* hero) { return hero->GetIsAttacking(); }}));

// Update rewrites every flag from the keyboard, so flags set by hand without their keys held are
// cleared.
TEST_F(Hero, FlagsSetWithoutTheirKeysAreCleared)
{
    hero_->SetIsMovingForward(true);
    hero_->SetIsTurningRight(true);
    hero_->SetIsAttacking(true);
    hero_->Update();
    EXPECT_FALSE(hero_->GetIsMovingForward());
    EXPECT_FALSE(hero_->GetIsTurningRight());
    EXPECT_FALSE(hero_->GetIsAttacking());
}

TEST_F(Hero, TurnsButNeverSteps)
{
    Hold(SDLK_UP, true);
    Hold(SDLK_LEFT, true);
    hero_->Update();
    // Left turns 22.5 degrees in the 0.125 s frame, while holding Up leaves the position at (320,
    // 240) despite a velocity of 80.
    EXPECT_FLOAT_EQ(hero_->GetAngle(), 22.5);
    EXPECT_FLOAT_EQ(hero_->GetX(), 320);
    EXPECT_FLOAT_EQ(hero_->GetY(), 240);
    EXPECT_TRUE(moving_->GetVisibility());
    EXPECT_FALSE(standing_->GetVisibility());
    EXPECT_DOUBLE_EQ(moving_->GetX(), 320);
    // The sprite is given 22 rather than 22.5, the angle without its fraction.
    EXPECT_FLOAT_EQ(moving_->GetAngle(), 22);
}

// Which of Up and Down are held, and which animation slot must then be current.
struct HeldCase {
    char const* name;
    bool up;
    bool down;
    t_animation shown;
};

void PrintTo(HeldCase const& c, std::ostream* out)
{
    *out << c.name;
}

class HeroSprite : public Hero, public ::testing::WithParamInterface<HeldCase> {};

// Only the current slot's sprite is visible, and it stands on the hero.
TEST_P(HeroSprite, IsTheMovingOneWhileUpOrDownIsHeld)
{
    HeldCase const& c = GetParam();
    Hold(SDLK_UP, c.up);
    Hold(SDLK_DOWN, c.down);
    hero_->Update();

    EXPECT_EQ(hero_->GetIsMovingForward(), c.up);
    EXPECT_EQ(hero_->GetIsMovingBackward(), c.down);
    // The two slots exclude each other: the drawn pixel under the hero is green for moving and red
    // for standing.
    bool movingShown = c.shown == ANIMATION_MOVING;
    Sprite* shown = movingShown ? moving_ : standing_;
    EXPECT_EQ(hero_->GetAnimation()->GetCurrentAnimation(), c.shown);
    EXPECT_EQ(moving_->GetVisibility(), movingShown);
    EXPECT_EQ(standing_->GetVisibility(), !movingShown);
    EXPECT_DOUBLE_EQ(shown->GetX(), 320);
    EXPECT_DOUBLE_EQ(shown->GetY(), 240);
    EXPECT_EQ(DrawFrame().Pixel(320, 240), movingShown ? GREEN : RED);
}

INSTANTIATE_TEST_SUITE_P(UpAndDown, HeroSprite, ::testing::Values(
    HeldCase{"Up only", true, false, ANIMATION_MOVING},
    HeldCase{"Down only", false, true, ANIMATION_MOVING},
    HeldCase{"Up and Down", true, true, ANIMATION_MOVING},
    HeldCase{"neither", false, false, ANIMATION_STANDING}));

TEST_F(Hero, LeftAndRightTogetherCancel)
{
    // Starting from 100, Left and Right held in the same frame leave the angle unchanged.
    hero_->SetPosition(320, 240, 100);
    Hold(SDLK_LEFT, true);
    Hold(SDLK_RIGHT, true);
    hero_->Update();
    EXPECT_FLOAT_EQ(hero_->GetAngle(), 100);
}

TEST_F(Hero, StillReadsItsKeysAndTurnsOffTheScreen)
{
    // Turning right from 0 wraps to 337.5 even though the hero is far off the screen.
    hero_->SetPosition(-5000, -5000, 0);
    Hold(SDLK_RIGHT, true);
    hero_->Update();
    EXPECT_TRUE(hero_->GetIsTurningRight());
    EXPECT_FLOAT_EQ(hero_->GetAngle(), 337.5);
}

// Interval 0.5 is four frames; between shots the muzzle stays where the last shot put it.
TEST_F(Hero, CtrlFiresAtOnceThenAtTheIntervalAndReleaseHidesTheMuzzle)
{
    // Bullets are counted before and after, since the registry may already hold some.
    Hold(SDLK_LCTRL, true);
    size_t before = BulletCount();
    // The first held frame fires at once.
    hero_->Update();
    EXPECT_EQ(BulletCount(), before + 1);
    EXPECT_TRUE(muzzle_->GetVisibility());

    // Moving the muzzle by hand shows whether the frames that do not fire reposition it.
    muzzle_->SetPosition(1, 2);
    for (int frame = 1; frame <= 3; ++frame)
        hero_->Update();
    EXPECT_EQ(BulletCount(), before + 1);
    EXPECT_DOUBLE_EQ(muzzle_->GetX(), 1);
    // The fourth frame gathers 0.5 s and fires the second bullet.
    hero_->Update();
    EXPECT_EQ(BulletCount(), before + 2);

    Hold(SDLK_LCTRL, false);
    // After release the muzzle is hidden and put back on the hero at x 320.
    hero_->Update();
    EXPECT_FALSE(muzzle_->GetVisibility());
    EXPECT_DOUBLE_EQ(muzzle_->GetX(), 320);
}

// Unlike a creature, the hero turns first: the shot leaves along the new heading.
TEST_F(Hero, TurnsBeforeItFires)
{
    Hold(SDLK_LEFT, true);
    Hold(SDLK_LCTRL, true);
    hero_->Update();
    std::vector<Bullet*>& bullets = LogicCore::GetInstance()->GetBullets();
    ASSERT_EQ(bullets.size(), 1u);
    // The bullet takes the new heading without its fraction, 22, while the muzzle keeps 22.5.
    EXPECT_FLOAT_EQ(bullets[0]->GetAngle(), 22);
    EXPECT_FLOAT_EQ(muzzle_->GetAngle(), 22.5);
}

// Were the AI to run, this draw would start a turn to the left.
TEST_F(Hero, IgnoresItsAIFlag)
{
    ASSERT_TRUE(hero_->GetIsAIEnabled());
    // SeedWhere picks a seed for which the next Random(1, 100) returns 3.
    std::srand(SeedWhere([] { return Random(1, 100) == 3; }));
    hero_->Update();
    EXPECT_FALSE(hero_->GetIsTurningLeft());
    EXPECT_FLOAT_EQ(hero_->GetAngle(), 0);
}

TEST_F(Hero, DeadHeroIgnoresEverything)
{
    // Dead is set by hand along with zero HP. Forward is set while Up is released, to show that
    // Update leaves every flag as it was.
    hero_->SetIsDead(true);
    hero_->SetHP(0);
    hero_->SetIsMovingForward(true);
    for (int key : HERO_KEYS)
        Hold(key, true);
    Hold(SDLK_UP, false);
    size_t before = BulletCount();
    hero_->Update();
    EXPECT_TRUE(hero_->GetIsMovingForward());
    EXPECT_FALSE(hero_->GetIsMovingBackward());
    EXPECT_FALSE(hero_->GetIsTurningLeft());
    EXPECT_FALSE(hero_->GetIsAttacking());
    EXPECT_FLOAT_EQ(hero_->GetAngle(), 0);
    EXPECT_EQ(BulletCount(), before);
    // Both animation sprites stay visible as they were made, so the animation was not switched
    // either.
    EXPECT_TRUE(standing_->GetVisibility());
    EXPECT_TRUE(moving_->GetVisibility());
    EXPECT_FALSE(hero_->GetIsDestroyed());
}

TEST_F(Hero, TheUpdateThatFindsNoHitPointsStillActsOnTheKeys)
{
    // HP is 0 but the dead flag is not yet set. This Update marks the hero dead yet still reads Up
    // into its flag and shows the moving sprite.
    hero_->SetHP(0);
    Hold(SDLK_UP, true);
    hero_->Update();
    EXPECT_TRUE(hero_->GetIsDead());
    EXPECT_TRUE(hero_->GetIsMovingForward());
    EXPECT_TRUE(moving_->GetVisibility());
    EXPECT_FALSE(standing_->GetVisibility());

    Hold(SDLK_LEFT, true);
    // From the next Update on, the held Left is ignored and the angle stays 0; dying does not
    // destroy the hero.
    hero_->Update();
    EXPECT_FALSE(hero_->GetIsTurningLeft());
    EXPECT_FLOAT_EQ(hero_->GetAngle(), 0);
    EXPECT_FALSE(hero_->GetIsDestroyed());
}

}  // namespace
