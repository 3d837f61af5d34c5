#ifndef TESTS_E2E_XSERVER_H
#define TESTS_E2E_XSERVER_H

#include <sys/types.h>

#include <string>

namespace vostrel {

// A private Xvfb display for one test: keyboard focus is per display, and
// CTest runs the tests side by side.
class XServer {
public:
    // Starts Xvfb on the first free display number from 200 up and waits
    // until it answers; Name() is empty when none could be started.
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", the DISPLAY value of this server.
    std::string const& Name() const;
    // Why the last display tried did not serve: what Xvfb and xdpyinfo said.
    std::string const& LastError() const;

private:
    bool StartOn(int number);
    bool WaitUntilServing(int number);

    pid_t pid_;
    std::string name_;
    std::string lastError_;
};

}  // namespace vostrel

#endif // TESTS_E2E_XSERVER_H
