/*
 * Exercises Weapon through an owning Creature. Attack gathers one frame of time per call and, once
 * the gathered time reaches the interval, registers a Bullet in LogicCore. The bullet starts at
 * the owner's position and heading with fractions dropped, plus the weapon's angle offset, and the
 * shot shows the muzzle sprite. Update places the muzzle on the owner and hides it unless the
 * owner attacks, but gathers no time. Copies start unowned with a full timer and own the sprite
 * copies they make, which deleting or replacing marks for freeing; sprites handed in by the caller
 * are left unmarked.
 */
#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "engine/Sound.h"
#include "engine/SoundCore.h"
#include "tests/support/Channels.h"
#include "tests/world/WorldTest.h"
#include "world/Bullet.h"
#include "world/Creature.h"
#include "world/LogicCore.h"
#include "world/Weapon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vostrel;

// The line printed when an unowned weapon's timer runs out.
const char* const NO_OWNER = "Owner of the weapon is not set!!\n";

// An armed owner at (100, 100) and frames of 0.125 s: an interval of 1.0 is eight frames.
class Weapons : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        Step(125);
        // SetWeapon below also makes this creature the weapon's owner, which Attack needs in order
        // to fire.
        owner_ = new Creature(100, 100, 0, 0, 5, 5, 0, false);
        // Damage 3, range 200, interval 1.0 s, bullet speed 40 and no angle offset.
        weapon_ = new Weapon(3, 200, 1.0, 40, 0);
        owner_->SetWeapon(weapon_);
    }

    static size_t BulletCount()
    {
        return LogicCore::GetInstance()->GetBullets().size();
    }

    // Attacks once and tells whether a bullet left.
    bool AttackFires(Weapon* weapon)
    {
        // Comparing counts, rather than looking at the last bullet, tells a fresh shot from one
        // left by earlier calls.
        size_t before = BulletCount();
        weapon->Attack();
        return BulletCount() > before;
    }

    Creature* owner_;
    Weapon* weapon_;
};

TEST_F(Weapons, FireAtOnceThenEveryInterval)
{
    // The first attack fires on the ten-second start. Attacks 1 to 7 gather 0.875 s, and the
    // eighth reaches 1.0 and fires.
    EXPECT_TRUE(AttackFires(weapon_));
    for (int frame = 1; frame <= 7; ++frame)
        EXPECT_FALSE(AttackFires(weapon_)) << "attacking frame " << frame << " after the shot";
    EXPECT_TRUE(AttackFires(weapon_));
    EXPECT_FALSE(AttackFires(weapon_));
}

// A pause neither advances nor resets the timer.
TEST_F(Weapons, ResumedAttackFiresWhenTheGatheredTimeReachesTheInterval)
{
    // After the shot two attacks gather 0.25 s and twenty Updates add nothing. Five more attacks
    // bring the total to 0.875 s, and the next reaches 1.0.
    EXPECT_TRUE(AttackFires(weapon_));
    EXPECT_FALSE(AttackFires(weapon_));
    EXPECT_FALSE(AttackFires(weapon_));
    for (int frame = 0; frame < 20; ++frame)
        weapon_->Update();
    for (int frame = 1; frame <= 5; ++frame)
        EXPECT_FALSE(AttackFires(weapon_)) << "resumed frame " << frame;
    EXPECT_TRUE(AttackFires(weapon_));
}

TEST_F(Weapons, FireFromTheOwnersTruncatedPositionAlongItsHeadingPlusOffset)
{
    // An angle offset of 280: the owner's 89.5 loses its fraction to 89, and 89 plus 280 is 369,
    // which wraps to 9.
    Weapon* weapon = new Weapon(3, 200, 1.0, 40, 280);
    Sprite* muzzle = MakeSprite(SolidTexture(8, 8, BLUE));
    muzzle->SetVisibility(false);
    weapon->SetWeaponSprite(muzzle);
    owner_->SetWeapon(weapon);
    owner_->SetPosition(32.9f, 24.5f, 89.5f);
    owner_->SetHeight(0);  // no spawn offset
    ASSERT_TRUE(AttackFires(weapon));

    Bullet* bullet = LogicCore::GetInstance()->GetBullets().back();
    // The bullet starts at 32.9 and 24.5 with their fractions dropped, while the muzzle below
    // keeps the exact values.
    EXPECT_FLOAT_EQ(bullet->GetX(), 32);
    EXPECT_FLOAT_EQ(bullet->GetY(), 24);
    EXPECT_FLOAT_EQ(bullet->GetAngle(), 9);
    EXPECT_EQ(bullet->GetOwner(), owner_);
    EXPECT_EQ(bullet->GetDamage(), 3);
    EXPECT_TRUE(muzzle->GetVisibility());
    EXPECT_DOUBLE_EQ(muzzle->GetX(), 32.9f);
    EXPECT_DOUBLE_EQ(muzzle->GetY(), 24.5f);
    EXPECT_FLOAT_EQ(muzzle->GetAngle(), 89.5f);

    // Bullet speed 40: five pixels a frame along heading 9.
    bullet->Update();
    // Speed 40 over 0.125 s is 5 pixels: 5 cos 9° is 4.9384 added to x, and 5 sin 9° is 0.7822
    // taken off y.
    EXPECT_NEAR(bullet->GetX(), 32 + 4.9384, 0.001);
    EXPECT_NEAR(bullet->GetY(), 24 - 0.7822, 0.001);
}

TEST_F(Weapons, BulletsTravelTheWeaponsRange)
{
    // Range 10 at 5 pixels a frame: two updates cover exactly 10 and keep the bullet, and the
    // third goes past it and destroys the bullet.
    weapon_ = new Weapon(3, 10, 1.0, 40, 0);
    owner_->SetWeapon(weapon_);
    owner_->SetHeight(0);
    ASSERT_TRUE(AttackFires(weapon_));
    Bullet* bullet = LogicCore::GetInstance()->GetBullets().back();
    bullet->Update();
    bullet->Update();
    EXPECT_FALSE(bullet->GetIsDestroyed());
    bullet->Update();
    EXPECT_TRUE(bullet->GetIsDestroyed());
}

// Ten seconds and one 0.125 s frame reach an interval of 10.1 but not one of 10.2.
TEST_F(Weapons, NewAndCopiedStartWithTenSecondsOnTheirTimer)
{
    struct Case {
        double interval;
        bool firesAtOnce;
    };
    // Both timers start at 10 s and the first attack adds 0.125 s, making 10.125, which reaches
    // 10.1 but not 10.2.
    for (Case const& c : {Case{10.1, true}, Case{10.2, false}}) {
        Weapon* weapon = new Weapon(3, 200, c.interval, 40, 0);
        Weapon copy(*weapon);
        // A copy starts without an owner, so it is given one before it can fire.
        copy.SetOwner(owner_);
        owner_->SetWeapon(weapon);
        EXPECT_EQ(AttackFires(weapon), c.firesAtOnce) << "new, interval " << c.interval;
        EXPECT_EQ(AttackFires(&copy), c.firesAtOnce) << "copy, interval " << c.interval;
    }
}

TEST_F(Weapons, KeepTheirFirstOwner)
{
    Creature* other = new Creature(0, 0, 0, 0, 1, 1, 0, false);
    // The owner was already set by SetWeapon in SetUp, so this later SetOwner is ignored.
    weapon_->SetOwner(other);
    EXPECT_EQ(weapon_->GetOwner(), owner_);

    Weapon loose(1, 1, 1.0, 1, 0);
    EXPECT_EQ(loose.GetOwner(), nullptr);
    // An unowned weapon takes the first owner it is given and ignores the second.
    loose.SetOwner(owner_);
    loose.SetOwner(other);
    EXPECT_EQ(loose.GetOwner(), owner_);
}

TEST_F(Weapons, WithoutOwnerComplainOncePerIntervalAndFireNothing)
{
    Weapon loose(1, 100, 1.0, 10, 0);
    size_t before = BulletCount();
    std::string out = CaptureStdout([&loose] {
        // Sixteen one-frame attacks: the first prints on the ten-second start, and after eight
        // more frames gather 1.0 s it prints again. That makes exactly two lines and no bullet.
        for (int frame = 0; frame < 16; ++frame)
            loose.Attack();
    });
    EXPECT_EQ(out, std::string(NO_OWNER) + NO_OWNER);
    EXPECT_EQ(BulletCount(), before);
}

TEST_F(Weapons, UpdateHidesTheMuzzleWhileTheOwnerDoesNotAttack)
{
    Sprite* muzzle = MakeSprite(SolidTexture(8, 8, BLUE));
    weapon_->SetWeaponSprite(muzzle);
    owner_->SetPosition(50.7f, 60.2f, 33.9f);
    // With the owner not attacking, Update hides the muzzle and places it at the owner's position
    // and angle without fractions: 50.7, 60.2 and 33.9 become 50, 60 and 33.
    weapon_->Update();
    EXPECT_FALSE(muzzle->GetVisibility());
    EXPECT_DOUBLE_EQ(muzzle->GetX(), 50);
    EXPECT_DOUBLE_EQ(muzzle->GetY(), 60);
    EXPECT_FLOAT_EQ(muzzle->GetAngle(), 33);

    muzzle->SetVisibility(true);
    owner_->SetIsAttacking(true);
    owner_->SetPosition(70.7f, 80.2f, 12.5f);
    // While the owner attacks, Update leaves the muzzle visible and still moves it, to 70 and 80.
    weapon_->Update();
    EXPECT_TRUE(muzzle->GetVisibility());
    EXPECT_DOUBLE_EQ(muzzle->GetX(), 70);
    EXPECT_DOUBLE_EQ(muzzle->GetY(), 80);
}

TEST_F(Weapons, UpdateWithoutOwnerLeavesTheMuzzleAlone)
{
    Weapon loose(1, 100, 1.0, 10, 0);
    Sprite* muzzle = MakeSprite(SolidTexture(8, 8, BLUE));
    muzzle->SetPosition(5, 6);
    loose.SetWeaponSprite(muzzle);
    // With no owner, Update neither hides nor moves the muzzle.
    loose.Update();
    EXPECT_TRUE(muzzle->GetVisibility());
    EXPECT_DOUBLE_EQ(muzzle->GetX(), 5);
}

TEST_F(Weapons, CopyHasNoOwnerAndAFullTimer)
{
    ASSERT_TRUE(AttackFires(weapon_));
    // The copy is made after the original has fired, yet it fires at once while the original still
    // waits.
    Weapon copy(*weapon_);
    EXPECT_EQ(copy.GetOwner(), nullptr);
    copy.SetOwner(owner_);
    EXPECT_TRUE(AttackFires(&copy));
    EXPECT_FALSE(AttackFires(weapon_));
}

// A clone's weapon leaves no sprites behind; the prototype's own stay where they are.
TEST_F(Weapons, CopyMarksItsOwnSpriteCopiesWhenDeleted)
{
    Sprite* muzzle = MakeSprite(SolidTexture(8, 8, BLUE));
    Sprite* bullet = MakeSprite(SolidTexture(4, 4, RED));
    weapon_->SetWeaponSprite(muzzle);
    weapon_->SetBulletSprite(bullet);

    // The copy constructor appends its bullet sprite copy and then its muzzle copy to the current
    // layer, so they are the last two there.
    Weapon* copy = new Weapon(*weapon_);
    GraphicCore* graphics = GraphicCore::GetInstance();
    std::vector<Sprite*> const& layer = graphics->GetLayer(graphics->GetCurrentLayer());
    ASSERT_GE(layer.size(), 2u);
    Sprite* bulletCopy = layer[layer.size() - 2];
    Sprite* muzzleCopy = layer[layer.size() - 1];
    delete copy;
    EXPECT_TRUE(bulletCopy->GetFreeMe());
    EXPECT_TRUE(muzzleCopy->GetFreeMe());

    Weapon* original = new Weapon(1, 1, 1.0, 1, 0);
    original->SetWeaponSprite(muzzle);
    original->SetBulletSprite(bullet);
    // An original only points at sprites given to it, so deleting it marks neither.
    delete original;
    EXPECT_FALSE(muzzle->GetFreeMe());
    EXPECT_FALSE(bullet->GetFreeMe());
}

// The game's muzzle sprites are made without the colour key; a shot turns it
// on, so the white of the image shows the ground beneath, not black.
TEST_F(Weapons, AShotDrawsTheMuzzleWithItsColourKey)
{
    // Blue is made first and lies under the muzzle, so it shows wherever the muzzle is keyed out.
    MakeSprite(SolidTexture(64, 64, BLUE))->SetPosition(100, 100);
    Sprite* muzzle = MakeSprite(MarkedTexture());
    muzzle->SetVisibility(false);
    weapon_->SetWeaponSprite(muzzle);
    ASSERT_TRUE(AttackFires(weapon_));
    Image frame = DrawFrame();
    // The shot places the muzzle on the owner at (100, 100), which draws red, while (88, 88) and
    // (111, 111) show the blue beneath.
    EXPECT_EQ(frame.Pixel(100, 100), RED);
    EXPECT_EQ(frame.Pixel(88, 88), BLUE);
    EXPECT_EQ(frame.Pixel(111, 111), BLUE);
}

// Each setter beside the sprite copy it replaces: the copy constructor copies
// the bullet template first, so its copy lies beneath the muzzle's.
struct SpriteSetter {
    char const* name;
    // Pointer to the member setter, called on each weapon with the ->* operator.
    void (Weapon::*set)(Sprite*);
    size_t copyFromTop;  // 1 for the layer's last sprite
};
const SpriteSetter SPRITE_SETTERS[] = {
    {"SetWeaponSprite", &Weapon::SetWeaponSprite, 1},
    {"SetBulletSprite", &Weapon::SetBulletSprite, 2},
};

// A copy gives up the sprite copy it replaces, keeps its other one, and leaves
// the new sprite to whoever made it.
TEST_F(Weapons, SetterOnACopyReleasesOnlyTheCopysOwnSprite)
{
    // The prototype gets sprites of its own so its copies have something to copy.
    weapon_->SetWeaponSprite(MakeSprite(SolidTexture(8, 8, BLUE)));
    weapon_->SetBulletSprite(MakeSprite(SolidTexture(4, 4, RED)));
    GraphicCore* graphics = GraphicCore::GetInstance();
    std::vector<Sprite*> const& layer = graphics->GetLayer(graphics->GetCurrentLayer());
    for (SpriteSetter const& setter : SPRITE_SETTERS) {
        Weapon* copy = new Weapon(*weapon_);
        // With copyFromTop 1, the muzzle copy at the top is replaced and the bullet copy at size -
        // 2 is kept; with 2 the roles swap. Indices are taken from the end because each pass of
        // the loop adds two more copies.
        Sprite* replaced = layer[layer.size() - setter.copyFromTop];
        Sprite* kept = layer[layer.size() - 3 + setter.copyFromTop];
        (copy->*setter.set)(replaced);
        // Handing the copy back its own sprite does not release it.
        EXPECT_FALSE(replaced->GetFreeMe()) << setter.name << " given back the copy's own sprite";

        Sprite* given = MakeSprite(SolidTexture(8, 8, GREEN));
        (copy->*setter.set)(given);
        // A new sprite releases the replaced copy but not the other one.
        EXPECT_TRUE(replaced->GetFreeMe()) << setter.name;
        EXPECT_FALSE(kept->GetFreeMe()) << setter.name;
        Sprite* givenLater = MakeSprite(SolidTexture(8, 8, GREEN));
        (copy->*setter.set)(givenLater);
        // The given sprite belongs to the test, so replacing it marks nothing.
        EXPECT_FALSE(given->GetFreeMe()) << setter.name;

        delete copy;
        EXPECT_FALSE(givenLater->GetFreeMe()) << setter.name;
        // Deleting the copy marks only the copy it still owns.
        EXPECT_TRUE(kept->GetFreeMe()) << setter.name;
    }
}

TEST_F(Weapons, SetterOnAnOriginalReleasesNothing)
{
    for (SpriteSetter const& setter : SPRITE_SETTERS) {
        // An original made from arguments owns none of the sprites given to it, through either
        // setter.
        Weapon* original = new Weapon(1, 1, 1.0, 1, 0);
        Sprite* first = MakeSprite(SolidTexture(8, 8, BLUE));
        Sprite* second = MakeSprite(SolidTexture(8, 8, GREEN));
        (original->*setter.set)(first);
        (original->*setter.set)(second);
        EXPECT_FALSE(first->GetFreeMe()) << setter.name;
        delete original;
        EXPECT_FALSE(second->GetFreeMe()) << setter.name;
    }
}

// Long enough to be still playing when the next shot comes.
TEST_F(Weapons, EachShotPlaysTheWeaponsSound)
{
    Sound* sound = nullptr;
    // Opening audio and loading the sound run inside CaptureStdout, so any output they print is
    // dropped.
    CaptureStdout([&sound] {
        OpenAudio();
        // The sound is made long so that the first shot's sound is still playing at the second
        // shot.
        sound = new Sound(MakeWav("weapon_swing0.wav", 5000).c_str());
    });
    weapon_->SetWeaponSound(sound);
    Mix_Chunk* chunk = ChunkOf(sound);
    ASSERT_NE(nullptr, chunk);
    // No chunk may be playing yet, or the counts below would be off.
    ASSERT_TRUE(PlayingChunks().empty());

    owner_->SetIsAttacking(true);
    ASSERT_TRUE(AttackFires(weapon_));
    EXPECT_EQ(std::vector<Mix_Chunk*>{chunk}, PlayingChunks());
    // An attack that does not fire plays nothing.
    EXPECT_FALSE(AttackFires(weapon_));
    EXPECT_EQ(1u, PlayingChunks().size()) << "a sound without a shot";
    // Attacks 2 to 7 do not fire; the eighth below reaches the 1.0 s interval.
    for (int frame = 2; frame <= 7; ++frame)
        AttackFires(weapon_);
    ASSERT_TRUE(AttackFires(weapon_));
    EXPECT_EQ((std::vector<Mix_Chunk*>{chunk, chunk}), PlayingChunks());
    // Stopping all audio keeps this test's chunks out of the playing list that later tests check.
    SoundCore::GetInstance()->StopAllAudio();
}

}  // namespace
