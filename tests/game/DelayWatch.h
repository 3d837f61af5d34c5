#ifndef TESTS_GAME_DELAYWATCH_H
#define TESTS_GAME_DELAYWATCH_H

#include <SDL/SDL.h>

#include <vector>

// The game's pauses, seen through SDL_Delay wrapped at link time
// (-Wl,--wrap=SDL_Delay): every call is recorded, and the pause itself is
// taken unless a DelayWatch asks to skip it.
class DelayWatch {
public:
    // Records from now on; skipping, the pauses return at once.
    explicit DelayWatch(bool skip);
    ~DelayWatch();
    DelayWatch(const DelayWatch&) = delete;
    DelayWatch& operator=(const DelayWatch&) = delete;

    // The milliseconds asked for since this watch began, in order.
    std::vector<Uint32> const& Delays() const;
};

#endif // TESTS_GAME_DELAYWATCH_H
