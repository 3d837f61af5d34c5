/*
 * Keeps one held flag per key symbol in a single lazily made instance; every read and write goes
 * through HasSlot, so symbols outside the table are dropped.
 */
#include "engine/Keyboard.h"

Keyboard* Keyboard::thisKeyboard_ = nullptr;

namespace {

// SDL 1.2 reports symbols past the table too (322, Undo): they have no slot.
bool HasSlot(int key)
{
    return key >= 0 && key < Keyboard::KEY_COUNT;
}

}  // namespace

Keyboard* Keyboard::GetInstance()
{
    if (thisKeyboard_ == nullptr) {
        thisKeyboard_ = new Keyboard();
    }
    return thisKeyboard_;
}

// The empty initialiser zeroes the table, so every key starts up.
Keyboard::Keyboard() : keyStates_()
{
}

Keyboard::~Keyboard()
{
}

void Keyboard::SetKeyState(int key, bool down)
{
    if (HasSlot(key)) {
        keyStates_[key] = down ? 1 : 0;
    }
}

bool Keyboard::GetIsDown(int key)
{
    return HasSlot(key) && keyStates_[key] != 0;
}

bool Keyboard::GetIsUp(int key)
{
    return !GetIsDown(key);
}
