/*
 * Scenery that stays put: its one sprite follows it through the SetPosition overloads, and each
 * constructor registers the new object with LogicCore, which alone deletes it. Copies serve as a
 * level's clones of a prototype, each with its own sprite copy.
 */
#include "world/Placeable.h"

#include "engine/Sprite.h"
#include "world/LogicCore.h"

// Starts from an all-zero Object and sets the position through the setters so the angle is
// wrapped; size stays zero until SetSprite.
Placeable::Placeable(float x, float y, float angle)
    : Object(0, 0, 0, 0, 0, 0, 0), isGround_(false), sprite_(nullptr), isDestroyed_(false)
{
    SetX(x);
    SetY(y);
    SetAngle(angle);
    LogicCore::GetInstance()->AppendPlaceableToList(this);
}

// A destroyed prototype still gives a live copy.
Placeable::Placeable(Placeable const& other)
    : Object(0, 0, 0, 0, 0, 0, 0), isGround_(other.isGround_), sprite_(nullptr), isDestroyed_(false)
{
    // z_ and velocity_ are not copied and stay zero from the base constructor.
    x_ = other.x_;
    y_ = other.y_;
    height_ = other.height_;
    width_ = other.width_;
    angle_ = other.angle_;
    if (other.sprite_ != nullptr) {
        // The copy never shares the prototype's sprite, so moving or freeing one leaves the other
        // alone.
        sprite_ = new Sprite(*other.sprite_);
        sprite_->SetPosition(x_, y_, angle_);
    }
    LogicCore::GetInstance()->AppendPlaceableToList(this);
}

Placeable::~Placeable()
{
}

void Placeable::SetSprite(Sprite* sprite)
{
    sprite_ = sprite;
    // The sprite is used without a null check, so it must not be null.
    sprite_->SetUseColorKey(true);
    height_ = sprite_->GetHeight();
    width_ = sprite_->GetWidth();
}

Sprite* Placeable::GetSprite()
{
    return sprite_;
}

// The object's heading is wrapped, the sprite's is not; both draw the same.
void Placeable::SetPosition(float x, float y, float angle)
{
    SetX(x);
    SetY(y);
    SetAngle(angle);
    if (sprite_ != nullptr)
        sprite_->SetPosition(x, y, angle);
}

void Placeable::SetPosition(float x, float y)
{
    SetX(x);
    SetY(y);
    if (sprite_ != nullptr)
        sprite_->SetPosition(x, y);
}

void Placeable::SetIsGround(bool isGround)
{
    isGround_ = isGround;
}

bool Placeable::GetIsGround()
{
    return isGround_;
}

void Placeable::SetIsDestroyed(bool isDestroyed)
{
    isDestroyed_ = isDestroyed;
}

bool Placeable::GetIsDestroyed()
{
    return isDestroyed_;
}

void Placeable::Update()
{
}
