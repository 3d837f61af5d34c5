#include "tests/e2e/GameWindow.h"

#include "tests/e2e/Tool.h"

#include <X11/Xlib.h>

#include <thread>
#include <utility>

namespace vostrel {

namespace {

constexpr auto KEY_PRESS_TIME = std::chrono::milliseconds(200);
constexpr auto FOCUS_RETRY_INTERVAL = std::chrono::milliseconds(100);

}  // namespace

GameWindow::GameWindow(std::string display)
    : display_(std::move(display)),
      id_(0)
{
}

bool GameWindow::Find(std::chrono::seconds timeout)
{
    // Only a mapped window can take the focus.
    ToolResult const found = RunTool(
        {"xdotool", "search", "--sync", "--onlyvisible", "--name", "Vostrel"}, display_, timeout);
    if (found.exitCode != 0) {
        return false;
    }
    // The first line holds the first match's id.
    id_ = std::stoul(found.output);
    return id_ != 0;
}

bool GameWindow::Focus(std::chrono::seconds timeout)
{
    // A window that has just been mapped may refuse the focus for a moment.
    auto const deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (RunTool({"xdotool", "windowfocus", "--sync", std::to_string(id_)}, display_).exitCode ==
            0) {
            return true;
        }
        std::this_thread::sleep_for(FOCUS_RETRY_INTERVAL);
    }
    return false;
}

std::string GameWindow::Caption() const
{
    // WM_NAME(STRING) = "Vostrel v0.2 by Hollum"
    std::string const text =
        RunTool({"xprop", "-id", std::to_string(id_), "WM_NAME"}, display_).output;
    size_t const open = text.find('"');
    size_t const close = text.rfind('"');
    if (open == std::string::npos || close <= open) {
        return "";
    }
    return text.substr(open + 1, close - open - 1);
}

bool GameWindow::KeyDown(std::string const& key)
{
    return RunTool({"xdotool", "keydown", key}, display_).exitCode == 0;
}

bool GameWindow::KeyUp(std::string const& key)
{
    return RunTool({"xdotool", "keyup", key}, display_).exitCode == 0;
}

bool GameWindow::Press(std::string const& key)
{
    return Hold(key, KEY_PRESS_TIME);
}

bool GameWindow::Hold(std::string const& key, std::chrono::milliseconds time)
{
    if (!KeyDown(key)) {
        return false;
    }
    std::this_thread::sleep_for(time);
    return KeyUp(key);
}

bool GameWindow::Close() const
{
    Display* display = XOpenDisplay(display_.c_str());
    if (display == nullptr) {
        return false;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id_;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    Status const sent = XSendEvent(display, id_, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0;
}

Image GameWindow::Grab() const
{
    return GrabXWindow(display_.c_str(), id_);
}

}  // namespace vostrel
