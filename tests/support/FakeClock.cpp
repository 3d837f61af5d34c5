/*
 * Keeps fake milliseconds in one static now_, which the constructor hands to Sync through Read and
 * the destructor withdraws, so time carries over between clocks.
 */
#include "tests/support/FakeClock.h"

#include "engine/Sync.h"

namespace vostrel {

Uint32 FakeClock::now_ = 0;

FakeClock::FakeClock()
{
    Uint32 real = SDL_GetTicks();
    if (real > now_) {
        now_ = real;
    }
    Sync::SetTickSource(&FakeClock::Read);
}

FakeClock::~FakeClock()
{
    Sync::SetTickSource(nullptr);
}

void FakeClock::Set(Uint32 milliseconds)
{
    now_ = milliseconds;
}

void FakeClock::Advance(Uint32 milliseconds)
{
    now_ += milliseconds;
}

Uint32 FakeClock::Now() const
{
    return now_;
}

Uint32 FakeClock::Read()
{
    return now_;
}

}  // namespace vostrel
