/*
 * Tests how EventCore::Update turns queued SDL events into the Keyboard table and the exit flag,
 * and how WaitForKeyPress blocks. Each test pushes synthetic events into SDL's queue, then calls
 * Update or the wait and checks the key slots and the flag. SetUp empties the queue, clears every
 * key slot and lowers the exit flag, because the EventCore and Keyboard instances carry their
 * state from one test to the next.
 */
#include "engine/EventCore.h"
#include "engine/Keyboard.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

using namespace vostrel;

namespace {

class EventCoreTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        DrainEvents();
        for (int key = 0; key < Keyboard::KEY_COUNT; ++key) {
            keys_->SetKeyState(key, false);
        }
        events_->SetIsExitKeyPressed(false);
    }

    // Events still queued, without pumping new ones from the X server.
    static int Queued()
    {
        // SDL_PEEKEVENT counts matching events and leaves them queued, and with no pump before it,
        // nothing new arrives from the server.
        return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_ALLEVENTS);
    }

    // The wait, which must end in time at what `end` names.
    void WaitUntil(std::string const& end)
    {
        Watchdog watchdog("the wait for a key to end at " + end);
        events_->WaitForKeyPress();
    }

    EventCore* events_ = EventCore::GetInstance();
    Keyboard* keys_ = Keyboard::GetInstance();
};

TEST_F(EventCoreTest, EscapeRaisesTheExitFlagAndItsReleaseClearsOnlyItsSlot)
{
    PushKeyDown(SDLK_ESCAPE);
    events_->Update();
    EXPECT_TRUE(keys_->GetIsDown(27));
    EXPECT_TRUE(events_->GetIsExitKeyPressed());

    PushKeyUp(SDLK_ESCAPE);
    events_->Update();
    EXPECT_TRUE(keys_->GetIsUp(27));
    // Escape's release puts its slot up, but the exit flag raised by the press stays set.
    EXPECT_TRUE(events_->GetIsExitKeyPressed());
}

TEST_F(EventCoreTest, QuitEventRaisesTheExitFlag)
{
    PushQuit();
    events_->Update();
    EXPECT_TRUE(events_->GetIsExitKeyPressed());
}

TEST_F(EventCoreTest, KeysAreHeldFromTheirPressToTheirRelease)
{
    PushKeyDown(SDLK_LCTRL);
    PushKeyDown(SDLK_UP);
    PushMouseMotion(10, 10);
    PushMouseButtonDown(SDL_BUTTON_LEFT, 10, 10);
    events_->Update();
    EXPECT_TRUE(keys_->GetIsDown(306));
    EXPECT_TRUE(keys_->GetIsDown(273));
    EXPECT_FALSE(keys_->GetIsUp(273));
    EXPECT_FALSE(events_->GetIsExitKeyPressed());
    // Update consumes the motion and button events as well as the keys, so the queue ends empty.
    EXPECT_EQ(0, Queued());

    PushKeyUp(SDLK_UP);
    events_->Update();
    EXPECT_TRUE(keys_->GetIsUp(273));
    EXPECT_TRUE(keys_->GetIsDown(306));
}

TEST_F(EventCoreTest, KeyPressedAndReleasedInOneFrameIsNotHeld)
{
    PushKeyDown(SDLK_RETURN);
    PushKeyUp(SDLK_RETURN);
    events_->Update();
    // Both events are handled in one Update with the release last, so the slot ends up.
    EXPECT_TRUE(keys_->GetIsUp(13));
}

TEST_F(EventCoreTest, ClearedSlotStaysUpUntilTheKeyIsPressedAgain)
{
    PushKeyDown(SDLK_RETURN);
    events_->Update();
    // The slot is cleared by hand while the key is still down, and the next Update, with no new
    // events, must not set it again.
    keys_->SetKeyState(SDLK_RETURN, false);
    events_->Update();
    EXPECT_FALSE(keys_->GetIsDown(SDLK_RETURN));

    // Only a new release and press put the key down again.
    PushKeyUp(SDLK_RETURN);
    PushKeyDown(SDLK_RETURN);
    events_->Update();
    EXPECT_TRUE(keys_->GetIsDown(SDLK_RETURN));
}

TEST_F(EventCoreTest, KeySymbolBeyondTheTableIsIgnored)
{
    PushKeyDown(322);
    events_->Update();
    EXPECT_FALSE(keys_->GetIsDown(322));
    EXPECT_TRUE(keys_->GetIsUp(322));
    EXPECT_TRUE(keys_->GetIsUp(321));
    EXPECT_FALSE(events_->GetIsExitKeyPressed());
}

TEST_F(EventCoreTest, WaitEndsAtAKeyPressAndDrainsTheQueueLeavingTheTableAlone)
{
    // Set directly rather than by an event, so the queued release of Up shows whether the wait
    // wrote to the table.
    keys_->SetKeyState(SDLK_UP, true);  // held as the wait begins
    PushMouseMotion(5, 5);
    PushMouseButtonUp(SDL_BUTTON_LEFT, 5, 5);
    PushKeyUp(SDLK_UP);
    PushKeyDown(SDLK_a);
    PushKeyDown(SDLK_ESCAPE);
    PushQuit();

    // The press of a ends the wait. The Escape press and the quit queued behind it are dropped
    // with the rest of the queue, and none of them reaches the table or the exit flag.
    WaitUntil("the key press queued behind motion and releases");

    EXPECT_EQ(0, Queued());
    EXPECT_TRUE(keys_->GetIsDown(SDLK_UP));
    EXPECT_TRUE(keys_->GetIsUp(SDLK_a));
    EXPECT_TRUE(keys_->GetIsUp(SDLK_ESCAPE));
    EXPECT_FALSE(events_->GetIsExitKeyPressed());
}

TEST_F(EventCoreTest, WaitEndsAtAMouseButtonPress)
{
    PushMouseButtonDown(SDL_BUTTON_RIGHT, 5, 5);
    WaitUntil("a mouse-button press");
    EXPECT_EQ(0, Queued());
}

// Set just before the timer's key press reaches the queue.
std::atomic<bool> pressSent(false);

// Runs on SDL's timer thread, hence the atomic flag; returning 0 ends the timer after this one
// call.
Uint32 SendPress(Uint32, void*)
{
    pressSent = true;
    PushKeyDown(SDLK_SPACE);
    return 0;
}

TEST_F(EventCoreTest, WaitGoesOnThroughMotionReleasesAndQuit)
{
    pressSent = false;
    PushMouseMotion(5, 5);
    PushMouseButtonUp(SDL_BUTTON_LEFT, 5, 5);
    PushKeyUp(SDLK_UP);
    PushQuit();
    SDL_TimerID timer = SDL_AddTimer(100, &SendPress, nullptr);
    ASSERT_NE(nullptr, timer);

    // The queued motion, releases and quit are all passed over, so the wait can only end at this
    // press about 100 ms later.
    WaitUntil("the timer's key press after motion, releases and a quit");

    // Shows that the wait ended at the timer's press and not at an event queued before it.
    EXPECT_TRUE(pressSent);
    EXPECT_FALSE(events_->GetIsExitKeyPressed());
}

}  // namespace
