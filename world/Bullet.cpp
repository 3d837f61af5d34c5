/*
 * Builds a projectile that copies its sprite from a template, registers with LogicCore and moves
 * itself each frame. Each Update syncs the sprite, ends the bullet on reaching its range or
 * leaving the screen, and otherwise steps along the heading by speed times the frame shift.
 * Destroy only hides and flags it; LogicCore reads the owner and damage in its hit test and
 * deletes flagged bullets.
 */
#include "world/Bullet.h"

#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "engine/Sync.h"
#include "world/LogicCore.h"
#include "world/math.h"

Bullet::Bullet(int x, int y, int angle, double speed, Sprite* spriteTemplate, int damage, int range,
               Object* owner, bool, Texture*)
    : Object(x, y, 0, 0, 0, 0, 0),
      damage_(damage),
      speed_(speed),
      range_(range),
      rangeReached_(false),
      sprite_(nullptr),
      owner_(owner),
      isDestroyed_(false),
      originX_(x),
      originY_(y)
{
    // Position and heading come first because the owner-edge step follows the heading.
    SetPosition(x, y);
    SetAngle(angle);
    // Leave from the owner's edge, while the range counts from the firing point.
    if (owner_ != nullptr)
        MoveForward(owner_->GetHeight() / 2);
    if (spriteTemplate != nullptr) {
        // The sprite goes to the already moved position, and the bullet takes the sprite's size,
        // which LogicCore's hit circle is built from.
        sprite_ = new Sprite(*spriteTemplate);
        sprite_->SetPosition(x_, y_);
        sprite_->SetUseColorKey(true);
        sprite_->SetAngle(angle);
        width_ = sprite_->GetWidth();
        height_ = sprite_->GetHeight();
    } else {
        // Unseen, but it hits all the same.
        width_ = 1;
        height_ = 1;
    }
    // Registering last means LogicCore first sees the bullet with its final position and size.
    LogicCore::GetInstance()->AppendBulletToList(this);
}

Bullet::~Bullet()
{
    if (sprite_ != nullptr)
        sprite_->SetFreeMe();
}

// The sprite is placed before the move, so it trails the bullet by one step.
void Bullet::Update()
{
    if (sprite_ != nullptr)
        sprite_->SetPosition(x_, y_);
    // Distance counts from the fixed firing point, using truncated coordinates.
    if (GetDistance(originX_, originY_, static_cast<int>(x_), static_cast<int>(y_)) >= range_) {
        rangeReached_ = true;
        Destroy();
        return;
    }
    GraphicCore* graphics = GraphicCore::GetInstance();
    // Edges are inclusive: x equal to the screen width still flies.
    if (x_ > graphics->GetScreenX() || x_ < 0 || y_ < 0 || y_ > graphics->GetScreenY()) {
        Destroy();
        return;
    }
    if (!rangeReached_)
        MoveForward();
}

void Bullet::MoveForward(float distance)
{
    StepAlongHeading(distance);
}

void Bullet::MoveForward()
{
    // With speed 300 and a shift of 0.02 seconds the step is 6 pixels.
    StepAlongHeading(speed_ * Sync::GetInstance()->GetShift());
}

void Bullet::Destroy()
{
    if (sprite_ != nullptr)
        sprite_->SetVisibility(false);
    isDestroyed_ = true;
}

Object* Bullet::GetOwner()
{
    return owner_;
}

int Bullet::GetDamage()
{
    return damage_;
}

bool Bullet::GetIsDestroyed()
{
    return isDestroyed_;
}
