#ifndef TESTS_E2E_GAMEWINDOW_H
#define TESTS_E2E_GAMEWINDOW_H

#include "tests/support/Image.h"

#include <chrono>
#include <string>

namespace vostrel {

// The game's top-level window on a display, reached as a player reaches it:
// real key presses through XTEST (xdotool) to the focused window, the
// window manager's close request, and the picture the X server shows.
class GameWindow {
public:
    explicit GameWindow(std::string display);

    // Waits for a window whose caption contains "Vostrel".
    bool Find(std::chrono::seconds timeout);
    bool Focus(std::chrono::seconds timeout);
    // Its WM_NAME, as xprop reads it.
    std::string Caption() const;

    // xdotool key names: "Up", "Return", "Escape", "Control_L", "space".
    bool KeyDown(std::string const& key);
    bool KeyUp(std::string const& key);
    // Down, held long enough for the game to see it in a frame, then up:
    // a press and a release inside one frame would cancel out.
    bool Press(std::string const& key);
    // Down for the given time, then up.
    bool Hold(std::string const& key, std::chrono::milliseconds time);

    // The WM_DELETE_WINDOW request a window manager sends for the close
    // button; SDL turns it into a quit event.
    bool Close() const;

    Image Grab() const;

private:
    std::string display_;
    unsigned long id_;
};

}  // namespace vostrel

#endif // TESTS_E2E_GAMEWINDOW_H
