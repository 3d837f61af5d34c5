#include "tests/e2e/TurnReading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vostrel {

namespace {

constexpr double TURN_SPEED = 180.0;  // degrees a second
// Each pass of play steps the world by at most this, however long it took.
constexpr double MOST_PASS_STEP = 0.2;
// Two headings each told a degree or two off: a smaller turn against the
// key is no turn at all.
constexpr int HEADING_NOISE = 5;
// A pair that can have turned the hero by at most B degrees, read as a turn
// of C the short way round: only when B + |C| stays under a round by more
// than two headings' noise can the same reading not come from a turn the
// other way, wrapped round. With B under half a round, any C is read.
constexpr int READABLE_TURNS = 360 - 2 * HEADING_NOISE;

// From one heading to another the short way round, in (-180, 180].
int TurnBetween(int from, int to)
{
    int const turn = ((to - from) % 360 + 360) % 360;
    return turn > 180 ? turn - 360 : turn;
}

double SecondsBetween(TurnReading::Clock::time_point from, TurnReading::Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

TurnReading::TurnReading(int direction, int degrees)
    : direction_(direction),
      degrees_(degrees)
{
}

void TurnReading::KeyGoesDown(Clock::time_point sent)
{
    windows_.push_back({sent, std::nullopt});
}

void TurnReading::KeyWentUp(Clock::time_point done)
{
    windows_.back().up = done;
}

std::optional<std::string> TurnReading::Read(Look const& look)
{
    std::optional<Look> const from = last_;
    last_ = look;
    if (!from) {
        return std::nullopt;
    }
    int const most = MostTurn(*from, look);
    int const turned = TurnBetween(from->heading, look.heading) * direction_;
    if (most + std::abs(turned) > READABLE_TURNS) {
        ++discarded_;
        CloseChain();
        return std::nullopt;
    }
    if (turned <= -HEADING_NOISE) {
        return "the other way: " + std::to_string(-turned) + " degrees, not " +
               (direction_ > 0 ? "counter-clockwise" : "clockwise") + ", where he could turn " +
               std::to_string(most) + " degrees at most";
    }
    chain_ += turned;
    return std::nullopt;
}

bool TurnReading::Done() const
{
    return Shown() >= degrees_;
}

int TurnReading::Shown() const
{
    // Less is headings told a degree or two off, not a turn.
    return closed_ + (chain_ >= HEADING_NOISE ? chain_ : 0);
}

int TurnReading::Discarded() const
{
    return discarded_;
}

// The hero turns only in passes that read the key held, each by its step:
// the time since the pass before, at most MOST_PASS_STEP. A pass reads the
// key held only between the key's sending down and its sending up, so the
// steps of the turning passes between the two pictures fill that time, and
// more only by the first turning pass's step, which may have begun before.
// The pass after the first picture's frame may have read its events before
// that grab began: while the key was held then, its step counts too. After
// a release the game settles before the next look, so no earlier press
// turns him between looks taken since.
int TurnReading::MostTurn(Look const& from, Look const& to) const
{
    double seconds = 0.0;
    int steps = KeyHeldAt(from.begun) ? 1 : 0;
    for (KeyWindow const& window : windows_) {
        Clock::time_point const end = window.up ? std::min(*window.up, to.done) : to.done;
        double const held = SecondsBetween(std::max(window.down, from.begun), end);
        if (held > 0.0) {
            seconds += held;
            ++steps;
        }
    }
    return static_cast<int>(std::ceil(TURN_SPEED * (seconds + MOST_PASS_STEP * steps)));
}

bool TurnReading::KeyHeldAt(Clock::time_point when) const
{
    return std::any_of(windows_.begin(), windows_.end(), [when](KeyWindow const& window) {
        return window.down < when && (!window.up || when < *window.up);
    });
}

void TurnReading::CloseChain()
{
    closed_ = Shown();
    chain_ = 0;
}

}  // namespace vostrel
