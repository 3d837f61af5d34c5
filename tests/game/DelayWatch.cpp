/*
 * SDL_Delay's wrapper shares file globals with every watch: each call is recorded and handed to
 * the callback, then slept unless skipping. A watch's constructor resets them, and its destructor
 * restores sleeping and drops the callback.
 */
#include "tests/game/DelayWatch.h"

namespace {

std::vector<Uint32> delays;
bool skipping = false;
DelayWatch::Pause onPause;

} // namespace

extern "C" void __real_SDL_Delay(Uint32 milliseconds);

extern "C" void __wrap_SDL_Delay(Uint32 milliseconds)
{
    delays.push_back(milliseconds);
    if (onPause) {
        onPause(milliseconds);
    }
    if (!skipping) {
        __real_SDL_Delay(milliseconds);
    }
}

DelayWatch::DelayWatch(bool skip, Pause pause)
{
    delays.clear();
    skipping = skip;
    onPause = pause;
}

DelayWatch::~DelayWatch()
{
    skipping = false;
    onPause = nullptr;
}

std::vector<Uint32> const& DelayWatch::Delays() const
{
    return delays;
}
