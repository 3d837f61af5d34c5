#ifndef TESTS_SUPPORT_WINDOWTEST_H
#define TESTS_SUPPORT_WINDOWTEST_H

#include <gtest/gtest.h>

namespace vostrel {

// Opens the real 640x480 window with six layers, once per process
// (GraphicCore::Init("Vostrel test", 640, 480, 24, 6)); later calls do nothing.
// Needs an X display: run the tests under scripts/with-xvfb.sh.
void OpenWindow();

// Opens the audio device as the game does (22050 Hz, AUDIO_S16LSB, stereo,
// 4096), once per process. CTest runs every test with SDL_AUDIODRIVER=dummy.
void OpenAudio();

// Deletes every sprite of every layer and makes layer 0 current again.
// Its "Screen layer set to 0!" line is swallowed.
void ResetLayers();

// Fixture for tests that draw: the window is opened before the first test
// of the suite and every test starts with empty layers, layer 0 current.
class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
};

}  // namespace vostrel

#endif // TESTS_SUPPORT_WINDOWTEST_H
