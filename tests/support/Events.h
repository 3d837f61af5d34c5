#ifndef TESTS_SUPPORT_EVENTS_H
#define TESTS_SUPPORT_EVENTS_H

#include <SDL/SDL.h>

namespace vostrel {

// Real events on SDL's queue (SDL_PushEvent); the window must be open.
// sym is any SDL 1.2 key symbol, also one outside SDLKey's range (322).
void PushKeyDown(int sym);
void PushKeyUp(int sym);
void PushQuit();
void PushMouseButtonDown(Uint8 button, Uint16 x, Uint16 y);
void PushMouseButtonUp(Uint8 button, Uint16 x, Uint16 y);
void PushMouseMotion(Uint16 x, Uint16 y);

// Empties SDL's queue, so a test starts from no pending events.
void DrainEvents();

}  // namespace vostrel

#endif // TESTS_SUPPORT_EVENTS_H
