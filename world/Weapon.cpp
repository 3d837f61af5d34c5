#include "world/Weapon.h"

#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "engine/Sync.h"
#include "world/Bullet.h"
#include "world/Creature.h"

#include <iostream>

namespace {

// More than any interval in the game, so the first attack fires at once.
const double FULL_TIMER = 10.0;

// A sprite the weapon made is marked for freeing as it lets go of it.
void Release(Sprite* sprite, bool owned)
{
    if (owned && sprite != nullptr)
        sprite->SetFreeMe();
}

// The new sprite belongs to whoever made it; giving back the one held changes nothing.
void Replace(Sprite*& held, bool& owned, Sprite* sprite)
{
    if (sprite == held)
        return;
    Release(held, owned);
    held = sprite;
    owned = false;
}

} // namespace

Weapon::Weapon(int damage, int range, double fireInterval, int bulletSpeed, int angleOffset)
    : owner_(nullptr),
      range_(range),
      damage_(damage),
      bulletSpeed_(bulletSpeed),
      fireInterval_(fireInterval),
      fireTimer_(FULL_TIMER),
      weaponSprite_(nullptr),
      bulletSprite_(nullptr),
      weaponSound_(nullptr),
      angleOffset_(angleOffset),
      ownsWeaponSprite_(false),
      ownsBulletSprite_(false)
{
}

// The bullet template is copied before the muzzle sprite; the owner is the
// cloning creature's to set.
Weapon::Weapon(Weapon const& other)
    : owner_(nullptr),
      range_(other.range_),
      damage_(other.damage_),
      bulletSpeed_(other.bulletSpeed_),
      fireInterval_(other.fireInterval_),
      fireTimer_(FULL_TIMER),
      weaponSprite_(nullptr),
      bulletSprite_(nullptr),
      weaponSound_(other.weaponSound_),
      angleOffset_(other.angleOffset_),
      ownsWeaponSprite_(other.weaponSprite_ != nullptr),
      ownsBulletSprite_(other.bulletSprite_ != nullptr)
{
    if (other.bulletSprite_ != nullptr)
        bulletSprite_ = new Sprite(*other.bulletSprite_);
    if (other.weaponSprite_ != nullptr)
        weaponSprite_ = new Sprite(*other.weaponSprite_);
}

// A copy made its own sprites, so it gives them up with itself; otherwise
// every clone would leave two sprites on the play layer for the rest of the run.
// The sprites given through the setters belong to whoever made them.
Weapon::~Weapon()
{
    Release(bulletSprite_, ownsBulletSprite_);
    Release(weaponSprite_, ownsWeaponSprite_);
}

void Weapon::SetOwner(Creature* owner)
{
    if (owner_ == nullptr)
        owner_ = owner;
}

Creature* Weapon::GetOwner()
{
    return owner_;
}

void Weapon::SetWeaponSprite(Sprite* sprite)
{
    Replace(weaponSprite_, ownsWeaponSprite_, sprite);
}

void Weapon::SetBulletSprite(Sprite* sprite)
{
    Replace(bulletSprite_, ownsBulletSprite_, sprite);
}

void Weapon::SetWeaponSound(Sound* sound)
{
    weaponSound_ = sound;
}

void Weapon::UpdateWeaponSpritePosition(int x, int y, int angle)
{
    if (weaponSprite_ != nullptr)
        weaponSprite_->SetPosition(x, y, angle);
}

void Weapon::Update()
{
    if (owner_ == nullptr)
        return;
    if (!owner_->GetIsAttacking() && weaponSprite_ != nullptr)
        weaponSprite_->SetVisibility(false);
    UpdateWeaponSpritePosition(static_cast<int>(owner_->GetX()), static_cast<int>(owner_->GetY()),
                               static_cast<int>(owner_->GetAngle()));
}

// The timer gathers only attacking frames and is not reset when the attack stops.
void Weapon::Attack()
{
    fireTimer_ += Sync::GetInstance()->GetShift();
    if (fireTimer_ < fireInterval_)
        return;
    fireTimer_ = 0;
    if (owner_ == nullptr) {
        std::cout << "Owner of the weapon is not set!!\n";
        return;
    }
    if (weaponSound_ != nullptr)
        weaponSound_->Play(0, -1);
    if (weaponSprite_ != nullptr) {
        weaponSprite_->SetVisibility(true);
        weaponSprite_->SetUseColorKey(true);
        weaponSprite_->SetPosition(owner_->GetX(), owner_->GetY(), owner_->GetAngle());
    }
    // LogicCore owns the bullet from its construction.
    new Bullet(static_cast<int>(owner_->GetX()), static_cast<int>(owner_->GetY()),
               static_cast<int>(owner_->GetAngle()) + angleOffset_,
               bulletSpeed_, bulletSprite_, damage_, range_, owner_, false, nullptr);
}
