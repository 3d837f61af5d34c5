#ifndef TESTS_E2E_GAMEWINDOW_H
#define TESTS_E2E_GAMEWINDOW_H

#include "tests/support/Image.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vostrel {

// The game's top-level window on a display, reached as a player reaches it:
// real key presses through XTEST (xdotool) to the focused window, the
// window manager's close request, and the picture the X server shows.
class GameWindow {
public:
    explicit GameWindow(std::string display);

    // Waits for a window whose caption contains "Vostrel". Each wait asks
    // its tool again until the deadline: a search fails with BadWindow when
    // a window it looks at goes away, as SDL's do while it sets up GL.
    bool Find(std::chrono::seconds timeout);
    bool Focus(std::chrono::seconds timeout);
    // Its WM_NAME, as xprop reads it; empty when xprop never read one.
    std::string Caption(std::chrono::seconds timeout = std::chrono::seconds(10));
    // What the last tool that failed said, for a failure message.
    std::string const& LastError() const;

    // xdotool key names: "Up", "Return", "Escape", "Control_L", "space".
    bool KeyDown(std::string const& key);
    bool KeyUp(std::string const& key);

    // The WM_DELETE_WINDOW request a window manager sends for the close
    // button; SDL turns it into a quit event.
    bool Close() const;

    Image Grab(WindowPart part = {0, 0, 0, 0}) const;

private:
    using Tool = std::vector<std::string>;
    // Runs the tool until it succeeds and accept() takes its output, or the
    // deadline passes.
    bool RetryUntil(Tool const& tool, std::chrono::milliseconds timeout,
                    std::function<bool(std::string const&)> const& accept);
    bool Run(Tool const& tool);

    std::string display_;
    unsigned long id_;
    // Kept open: a grab over it costs one round trip to the server.
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> grabs_;
    std::string lastError_;
};

}  // namespace vostrel

#endif // TESTS_E2E_GAMEWINDOW_H
