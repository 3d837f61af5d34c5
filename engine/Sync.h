#ifndef ENGINE_SYNC_H
#define ENGINE_SYNC_H

#include <SDL/SDL.h>

// The frame step: the time between the last two updates, capped.
// Needs nothing else; the first GetInstance() takes the first tick reading.
class Sync {
public:
    // Where the milliseconds come from; SDL_GetTicks unless a test sets its own.
    typedef Uint32 (*TickSource)();

    static Sync* GetInstance();
    static void SetTickSource(TickSource source);
    static Uint32 Ticks();

    Sync(const Sync&) = delete;
    Sync& operator=(const Sync&) = delete;
    ~Sync();

    void SetMaxSyncTime(int milliseconds);
    void Update();
    double GetShift();

private:
    Sync();

    static Sync* thisSync_;
    static TickSource tickSource_;

    Uint32 lastTicks_;   // reading taken at construction and after every Update()
    double shift_;       // the frame step in seconds; 0.0 until the first Update()
    int maxSyncTime_;    // cap on the step in milliseconds
};

#endif // ENGINE_SYNC_H
