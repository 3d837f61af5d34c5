#ifndef TESTS_E2E_TURNREADING_H
#define TESTS_E2E_TURNREADING_H

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vostrel {

// The hero's turn told from looks at his heading while a turning key goes
// down and up, however late the key arrives, however slowly the game runs
// and however long a grab takes. Each pair of looks in a row is read the
// short way round only where the most the hero can have turned between
// them leaves no other way to the same headings.
class TurnReading {
public:
    using Clock = std::chrono::steady_clock;

    // A heading read from a grab begun and done at these times: the picture
    // shows a frame swapped before the grab was done.
    struct Look {
        int heading;
        Clock::time_point begun;
        Clock::time_point done;
    };

    // direction: 1 for counter-clockwise (Left), -1 for clockwise (Right).
    TurnReading(int direction, int degrees);

    // From just before the key was sent down until just after it was sent up.
    void KeyGoesDown(Clock::time_point sent);
    void KeyWentUp(Clock::time_point done);

    // The next look, read against the one before it. Fails, saying so, when
    // the pair can only show the hero turned against the key.
    std::optional<std::string> Read(Look const& look);

    // The hero turned at least the degrees asked, the key's way.
    bool Done() const;
    int Shown() const;
    int Discarded() const;

private:
    struct KeyWindow {
        Clock::time_point down;
        std::optional<Clock::time_point> up;
    };

    // How far the hero can have turned between two looks.
    int MostTurn(Look const& from, Look const& to) const;
    bool KeyHeldAt(Clock::time_point when) const;
    void CloseChain();

    int direction_;
    int degrees_;
    std::vector<KeyWindow> windows_;
    std::optional<Look> last_;
    int closed_ = 0;   // turns shown by chains of readable pairs broken since
    int chain_ = 0;    // the turn over the readable pairs since the last break
    int discarded_ = 0;
};

}  // namespace vostrel

#endif // TESTS_E2E_TURNREADING_H
