/*
 * Builds zero-filled SDL 1.2 events for keys, mouse buttons, motion and quit, and pushes each onto
 * SDL's queue, where the game's own polling finds them like real input; key and button helpers
 * serve their down and up pairs, and DrainEvents empties the queue.
 */
#include "tests/support/Events.h"

namespace vostrel {

namespace {

void PushKey(Uint8 type, int sym)
{
    SDL_Event event = {};
    event.type = type;
    event.key.type = type;
    // The state follows the type: SDL_KEYDOWN gives SDL_PRESSED, anything else SDL_RELEASED.
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = static_cast<SDLKey>(sym);
    SDL_PushEvent(&event);
}

void PushMouseButton(Uint8 type, Uint8 button, Uint16 x, Uint16 y)
{
    SDL_Event event = {};
    event.type = type;
    event.button.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

}  // namespace

void PushKeyDown(int sym)
{
    PushKey(SDL_KEYDOWN, sym);
}

void PushKeyUp(int sym)
{
    PushKey(SDL_KEYUP, sym);
}

void PushQuit()
{
    SDL_Event event = {};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void PushMouseButtonDown(Uint8 button, Uint16 x, Uint16 y)
{
    PushMouseButton(SDL_MOUSEBUTTONDOWN, button, x, y);
}

void PushMouseButtonUp(Uint8 button, Uint16 x, Uint16 y)
{
    PushMouseButton(SDL_MOUSEBUTTONUP, button, x, y);
}

void PushMouseMotion(Uint16 x, Uint16 y)
{
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

void DrainEvents()
{
    SDL_Event event;
    // Pumping first moves input still waiting outside the queue into it, so the loop discards that
    // too.
    SDL_PumpEvents();
    while (SDL_PollEvent(&event)) {
    }
}

}  // namespace vostrel
