#ifndef TESTS_GAME_DELAYWATCH_H
#define TESTS_GAME_DELAYWATCH_H

#include <SDL/SDL.h>

#include <functional>
#include <vector>

// The game's pauses, seen through SDL_Delay wrapped at link time
// (-Wl,--wrap=SDL_Delay): every call is recorded, and the pause itself is
// taken unless a DelayWatch asks to skip it.
class DelayWatch {
public:
    // Called at the start of each pause with its length: what the screen
    // holds then is what the player sees through it.
    using Pause = std::function<void(Uint32 milliseconds)>;

    // Records from now on; skipping, the pauses return at once.
    explicit DelayWatch(bool skip, Pause onPause = nullptr);
    ~DelayWatch();
    DelayWatch(const DelayWatch&) = delete;
    DelayWatch& operator=(const DelayWatch&) = delete;

    // The milliseconds asked for since this watch began, in order.
    std::vector<Uint32> const& Delays() const;
};

#endif // TESTS_GAME_DELAYWATCH_H
