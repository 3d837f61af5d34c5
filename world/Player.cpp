#include "world/Player.h"

#include "engine/Keyboard.h"
#include "world/Weapon.h"

#include <SDL/SDL.h>

namespace {

const int HERO_KEY_COUNT = 5;
// In the order of the flags they steer: forward, backward, left, right, attacking.
const int HERO_KEYS[HERO_KEY_COUNT] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_LCTRL};

} // namespace

Player::Player()
    : Creature(0, 0, 0, 0.0, 1, 1, 0, true)
{
}

Player::~Player()
{
}

// Never steps and never fades: the level scrolls around the hero, and the
// game revives it.
void Player::Update()
{
    if (isDead_)
        return;
    if (hp_ <= 0)
        SetIsDead(true);
    // Every flag ends equal to whether its key is held.
    bool* flags[HERO_KEY_COUNT] = {
        &isMovingForward_, &isMovingBackward_, &isTurningLeft_, &isTurningRight_, &isAttacking_};
    Keyboard* keyboard = Keyboard::GetInstance();
    for (int i = 0; i < HERO_KEY_COUNT; ++i) {
        if (keyboard->GetIsDown(HERO_KEYS[i]))
            *flags[i] = true;
    }
    for (int i = 0; i < HERO_KEY_COUNT; ++i) {
        if (keyboard->GetIsUp(HERO_KEYS[i]))
            *flags[i] = false;
    }
    if (isTurningLeft_)
        TurnLeft();
    if (isTurningRight_)
        TurnRight();
    if (weapon_ != nullptr) {
        if (isAttacking_)
            weapon_->Attack();
        else
            weapon_->Update();
    }
    UpdateAnimation();
}
