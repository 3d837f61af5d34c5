/*
 * Turns SDL's event queue into the Keyboard key table and one exit flag, which callers read and
 * clear. Update drains the queue in each frame, and WaitForKeyPress drains it separately while
 * blocking for a press. The single instance is made on the first GetInstance.
 */
#include "engine/EventCore.h"

#include "engine/Keyboard.h"

#include <iostream>

EventCore* EventCore::thisEventCore_ = nullptr;

EventCore* EventCore::GetInstance()
{
    if (thisEventCore_ == nullptr) {
        thisEventCore_ = new EventCore();
    }
    return thisEventCore_;
}

EventCore::EventCore() : event_(), isExitKeyPressed_(false)
{
    std::cout << "EventCore created.\n";
    std::cout << "Event handlers created!" << std::endl;
}

EventCore::~EventCore()
{
    std::cout << "Freeing EventCore...\n";
    std::cout << "\nDone.\n";
}

void EventCore::Update()
{
    // Empties the whole queue in each call. Events other than key presses, key releases and quit
    // are dropped.
    while (SDL_PollEvent(&event_)) {
        switch (event_.type) {
        case SDL_KEYDOWN:
            Keyboard::GetInstance()->SetKeyState(event_.key.keysym.sym, true);
            // Escape is still recorded in the key table as well as raising the exit flag.
            if (event_.key.keysym.sym == SDLK_ESCAPE) {
                isExitKeyPressed_ = true;
            }
            break;
        case SDL_KEYUP:
            Keyboard::GetInstance()->SetKeyState(event_.key.keysym.sym, false);
            break;
        case SDL_QUIT:
            isExitKeyPressed_ = true;
            break;
        default:
            break;
        }
    }
}

void EventCore::WaitForKeyPress()
{
    // A local record, so the member event_ is left as Update last filled it.
    SDL_Event event;
    bool pressed = false;
    // Polls without pausing; whatever is queued behind the press is drained too.
    while (!pressed) {
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN) {
                pressed = true;
            }
        }
    }
}

bool EventCore::GetIsExitKeyPressed()
{
    return isExitKeyPressed_;
}

void EventCore::SetIsExitKeyPressed(bool pressed)
{
    isExitKeyPressed_ = pressed;
}
