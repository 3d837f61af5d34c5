#ifndef TESTS_SUPPORT_FAKECLOCK_H
#define TESTS_SUPPORT_FAKECLOCK_H

#include <SDL/SDL.h>

namespace vostrel {

// While alive, Sync (and GraphicCore's FPS counter) read their milliseconds
// from this clock instead of SDL_GetTicks(). One at a time.
//   FakeClock clock;  clock.Set(1000);  Sync::GetInstance()->Update();
//   clock.Advance(5); Sync::GetInstance()->Update();  // a step of 0.005
class FakeClock {
public:
    // Starts at the real tick count or where the last fake clock stopped,
    // whichever is later, so earlier readings stay in the past.
    FakeClock();
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Set(Uint32 milliseconds);
    void Advance(Uint32 milliseconds);
    Uint32 Now() const;

private:
    static Uint32 Read();

    static Uint32 now_;
};

}  // namespace vostrel

#endif // TESTS_SUPPORT_FAKECLOCK_H
