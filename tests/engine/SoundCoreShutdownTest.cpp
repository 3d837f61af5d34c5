/*
 * Loads four sounds (two from written WAV files, one from a path never written, one named .mp3)
 * and loops one, then deletes the SoundCore singleton; its log must show one unload for each
 * sound, loaded or not.
 */
#include "engine/Sound.h"
#include "engine/SoundCore.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace vostrel;

namespace {

// Shutting the core down closes the device, so this executable holds only this test.
TEST(SoundCoreShutdownTest, FreesEverySoundThenClosesTheDevice)
{
    CaptureStdout([] {
        OpenAudio();
        new Sound(MakeWav("music.wav", 100).c_str());
        new Sound(TempPath("groan.wav").c_str());
        new Sound("noise.mp3");
        Sound* playing = new Sound(MakeWav("shot.wav", 100).c_str());
        playing->Play(-1, -1);
    });
    SoundCore* sounds = SoundCore::GetInstance();

    std::string log = CaptureStdout([sounds] { delete sounds; });

    EXPECT_EQ("Freeing SoundCore..\n"
              "Unloaded sound file!\nUnloaded sound file!\nUnloaded sound file!\nUnloaded sound file!\n"
              "Done.\n",
              log);
    // Mix_QuerySpec gives 0 when no device is open.
    EXPECT_EQ(0, Mix_QuerySpec(nullptr, nullptr, nullptr));
}

}  // namespace
