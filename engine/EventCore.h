#ifndef ENGINE_EVENTCORE_H
#define ENGINE_EVENTCORE_H

#include <SDL/SDL.h>

// Drains SDL's event queue into the key table and the exit flag.
// Keyboard is created on first use; SDL's video must be started.
class EventCore {
public:
    static EventCore* GetInstance();

    EventCore(const EventCore&) = delete;
    EventCore& operator=(const EventCore&) = delete;
    ~EventCore();

    void Update();
    // Blocks until a key or mouse button is pressed; touches neither the key table nor the exit flag.
    void WaitForKeyPress();
    bool GetIsExitKeyPressed();
    void SetIsExitKeyPressed(bool pressed);

private:
    EventCore();

    static EventCore* thisEventCore_;

    SDL_Event event_;         // the record each event is polled into
    bool isExitKeyPressed_;   // Escape or a quit event; cleared only by callers
};

#endif // ENGINE_EVENTCORE_H
