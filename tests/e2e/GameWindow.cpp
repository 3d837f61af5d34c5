/*
 * Drives the game's window on one X display through tools run against that display. Find stores
 * the window id that Focus, Caption, Close and Grab then use, so it has to succeed before them.
 * RetryUntil reruns a tool every 100 ms until it exits with 0 and its output is accepted, keeping
 * the last failure's text in lastError_. Run makes one try only, for key presses. Close sends the
 * close request over a connection of its own, while Grab reuses the one opened by the constructor
 * and falls back to the display name when that open failed.
 */
#include "tests/e2e/GameWindow.h"

#include "tests/support/Tool.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <utility>

namespace vostrel {

namespace {

// The pause between tries, and also the least time any one try is given, however near the deadline
// is.
constexpr auto RETRY_INTERVAL = std::chrono::milliseconds(100);

}  // namespace

// id_ stays 0 until Find reads a window id. grabs_ is null when the display cannot be opened, and
// Grab then uses the display name instead.
GameWindow::GameWindow(std::string display)
    : display_(std::move(display)),
      id_(0),
      grabs_(XOpenDisplay(display_.c_str()), XCloseDisplay)
{
}

bool GameWindow::Find(std::chrono::seconds timeout)
{
    // Only a mapped window can take the focus.
    return RetryUntil({"xdotool", "search", "--sync", "--onlyvisible", "--name", "Vostrel"}, timeout,
                      [this](std::string const& output) {
                          // The first line holds the first match's id.
                          id_ = std::strtoul(output.c_str(), nullptr, 10);
                          // strtoul stops at the first newline, so only the first id is read;
                          // output that does not start with digits gives 0 and counts as a failed
                          // try.
                          return id_ != 0;
                      });
}

// Only the tool's exit code decides here, since any output is accepted.
bool GameWindow::Focus(std::chrono::seconds timeout)
{
    // A window that has just been mapped may refuse the focus for a moment.
    return RetryUntil({"xdotool", "windowfocus", "--sync", std::to_string(id_)}, timeout,
                      [](std::string const&) { return true; });
}

std::string GameWindow::Caption(std::chrono::seconds timeout)
{
    // WM_NAME(STRING) = "Vostrel v0.2 by Hollum"
    std::string caption;
    // Caption comes back empty when no try before the deadline finds a quoted value.
    RetryUntil({"xprop", "-id", std::to_string(id_), "WM_NAME"}, timeout,
               [&caption](std::string const& text) {
                   size_t const open = text.find('"');
                   // Output such as name = "abc" gives open and close at the two quotes and a
                   // caption of abc; a single quote gives close == open and is refused.
                   size_t const close = text.rfind('"');
                   if (open == std::string::npos || close <= open) {
                       return false;
                   }
                   caption = text.substr(open + 1, close - open - 1);
                   return true;
               });
    return caption;
}

std::string const& GameWindow::LastError() const
{
    return lastError_;
}

bool GameWindow::RetryUntil(Tool const& tool, std::chrono::milliseconds timeout,
                            std::function<bool(std::string const&)> const& accept)
{
    auto const deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        auto const left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Each try gets the time that is left, but never less than 100 ms: with 30 ms left the
        // tool still gets 100 ms, so the last try may run past the deadline.
        ToolResult const result = RunTool(tool, display_, std::max(left, RETRY_INTERVAL));
        if (result.exitCode == 0 && accept(result.output)) {
            return true;
        }
        // This is overwritten on each refused try, including one that exited with 0 but whose
        // output accept() refused.
        lastError_ = Describe(tool, result) + ", standard output: \"" + result.output + "\"";
        // No new try starts once the next pause would reach the deadline.
        if (std::chrono::steady_clock::now() + RETRY_INTERVAL >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(RETRY_INTERVAL);
    }
}

bool GameWindow::Run(Tool const& tool)
{
    ToolResult const result = RunTool(tool, display_);
    if (result.exitCode != 0) {
        // lastError_ is left unchanged on success, so it can still describe an older failure.
        lastError_ = Describe(tool, result);
    }
    return result.exitCode == 0;
}

bool GameWindow::KeyDown(std::string const& key)
{
    return Run({"xdotool", "keydown", key});
}

bool GameWindow::KeyUp(std::string const& key)
{
    return Run({"xdotool", "keyup", key});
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
    // The WM_PROTOCOLS message carries the protocol atom in l[0] and a timestamp in l[1].
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    Status const sent = XSendEvent(display, id_, False, NoEventMask, &event);
    // The event has to reach the server before this connection is closed.
    XSync(display, False);
    XCloseDisplay(display);
    // A nonzero status only means the request was sent, not that the game acted on it.
    return sent != 0;
}

Image GameWindow::Grab(WindowPart part) const
{
    return grabs_ ? GrabXWindow(grabs_.get(), id_, part) : GrabXWindow(display_.c_str(), id_, part);
}

}  // namespace vostrel
