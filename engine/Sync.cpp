/*
 * Turns the milliseconds between two Update() calls into the frame step in seconds, clamped to
 * 0..maxSyncTime_, which Sprite::Draw reads through GetShift.
 */
#include "engine/Sync.h"

Sync* Sync::thisSync_ = nullptr;
Sync::TickSource Sync::tickSource_ = nullptr;

Sync* Sync::GetInstance()
{
    if (thisSync_ == nullptr) {
        thisSync_ = new Sync();
    }
    return thisSync_;
}

void Sync::SetTickSource(TickSource source)
{
    tickSource_ = source;
}

Uint32 Sync::Ticks()
{
    return tickSource_ != nullptr ? tickSource_() : SDL_GetTicks();
}

Sync::Sync() : lastTicks_(Ticks()), shift_(0.0), maxSyncTime_(1000)
{
}

Sync::~Sync()
{
}

void Sync::SetMaxSyncTime(int milliseconds)
{
    maxSyncTime_ = milliseconds;
}

void Sync::Update()
{
    // Unsigned subtraction stays correct across the 32-bit wrap, while a reading behind lastTicks_
    // turns negative and counts as 0.
    int elapsed = static_cast<int>(Ticks() - lastTicks_);
    if (elapsed < 0) {
        elapsed = 0;
    }
    if (elapsed > maxSyncTime_) {
        elapsed = maxSyncTime_;
    }
    // A fresh reading, taken after the clamp.
    lastTicks_ = Ticks();
    shift_ = elapsed / 1000.0;
}

double Sync::GetShift()
{
    return shift_;
}
