#ifndef TESTS_SUPPORT_WATCHDOG_H
#define TESTS_SUPPORT_WATCHDOG_H

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace vostrel {

// Ends the process, with a message naming the running test and the wait, when
// the scope it guards has not ended in time: a wait for the game that never
// returns fails its executable at once instead of stalling it to CTest's timeout.
//   { Watchdog watchdog("a key to end the story screen"); ShowStory(game); }
// It may be made inside an output capture: the message goes to the standard
// error that the process started with.
class Watchdog {
public:
    // Long enough for the game's longest pauses (six seconds at the ending) in
    // the sanitized build on a loaded machine.
    static constexpr int SECONDS = 30;

    explicit Watchdog(std::string const& awaited, int seconds = SECONDS);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_;      // set when the guarded scope ends
    std::thread thread_;
};

}  // namespace vostrel

#endif // TESTS_SUPPORT_WATCHDOG_H
