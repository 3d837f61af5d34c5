#include "engine/Sound.h"
#include "engine/SoundCore.h"
#include "tests/support/Channels.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace vostrel;

namespace {

// The process opens the device once; whichever test comes first does it, and
// what that first open logged is kept for the test that checks it.
std::string const& OpenedAudio()
{
    static std::string const log = CaptureStdout([] { OpenAudio(); });
    return log;
}

TEST(SoundCoreTest, OpensTheAudioDeviceAsTheGameAsks)
{
    EXPECT_EQ("SoundCore created.\nInitializing SoundCore..OK!\n", OpenedAudio());
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_EQ(1, Mix_QuerySpec(&frequency, &format, &channels));
    EXPECT_EQ(22050, frequency);
    EXPECT_EQ(AUDIO_S16LSB, format);
    EXPECT_EQ(2, channels);
}

void InitWithDriver(char const* driver)
{
    setenv("SDL_AUDIODRIVER", driver, 1);
    SoundCore::GetInstance()->Init(22050, AUDIO_S16LSB, 2, 4096);
}

TEST(SoundCoreTest, ExitsWhenTheDeviceCannotBeOpened)
{
    EXPECT_EXIT(InitWithDriver("nosuchdriver"), ::testing::ExitedWithCode(1),
                "^Unable to initialize audio: [^\n]+\n$");
}

// Every test starts with the device open, nothing playing and no sound registered.
class SoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { OpenedAudio(); }

    void SetUp() override { ASSERT_TRUE(PlayingChunks().empty()); }

    void TearDown() override
    {
        SoundCore::GetInstance()->StopAllAudio();
        Mix_HaltMusic();
        Mix_AllocateChannels(MIX_CHANNELS);
        CaptureStdout([] { SoundCore::GetInstance()->UnloadAllSounds(); });
    }

    // A new Sound and what it logged.
    static Sound* Load(std::string const& path, Output* log)
    {
        Sound* sound = nullptr;
        *log = Capture([&] { sound = new Sound(path.c_str()); });
        return sound;
    }
};

TEST_F(SoundTest, WavLoadsAsAnEffectThatStopAllAudioHalts)
{
    const std::string path = MakeWav("music.wav", 300);
    Output log;
    Sound* music = Load(path, &log);
    EXPECT_EQ("Loaded sound file " + path + "\n", log.out);
    EXPECT_EQ("", log.err);

    EXPECT_EQ(0, music->Play(-1, -1));
    EXPECT_EQ(1, Mix_Playing(-1));
    EXPECT_EQ(0, Mix_PlayingMusic());
    EXPECT_EQ(0, music->Play(0, -1));
    EXPECT_EQ(2, Mix_Playing(-1));

    SoundCore::GetInstance()->StopAllAudio();
    EXPECT_EQ(0, Mix_Playing(-1));
}

TEST_F(SoundTest, NameHoldingOggLoadsAsMusicThatStopAllAudioLeavesPlaying)
{
    const std::string path = MakeWav("theme.ogg.wav", 300);
    Output log;
    Sound* theme = Load(path, &log);
    EXPECT_EQ("Loaded sound file " + path + "\n", log.out);
    EXPECT_EQ("", log.err);

    EXPECT_EQ(0, theme->Play(-1, -1));
    EXPECT_EQ(1, Mix_PlayingMusic());
    EXPECT_EQ(0, Mix_Playing(-1));

    SoundCore::GetInstance()->StopAllAudio();
    EXPECT_EQ(1, Mix_PlayingMusic());
}

TEST_F(SoundTest, SoundThatFailsToLoadSaysSoAndCannotPlay)
{
    struct Case {
        std::string path;
        std::string loadError;  // before SDL's error text, if any
        bool logsLoaded;
    };
    const Case cases[] = {
        {TempPath("absent.wav"), "Unable to load WAV file: ", true},
        {TempPath("missing.ogg"), "Unable to load Ogg file: ", true},
        {MakeWav("LOUD.WAV", 50), "Unable to load sound file: Unknown format!\n", false},
        {MakeWav("tone.Ogg", 50), "Unable to load sound file: Unknown format!\n", false},
    };
    for (Case const& c : cases) {
        Output log;
        Sound* sound = Load(c.path, &log);
        const std::string expectedErr = c.logsLoaded ? c.loadError + SDL_GetError() + "\n" : c.loadError;
        EXPECT_EQ(expectedErr, log.err) << c.path;
        EXPECT_EQ(c.logsLoaded ? "Loaded sound file " + c.path + "\n" : "", log.out) << c.path;

        int played = 0;
        std::string playErr = CaptureStderr([&] { played = sound->Play(0, -1); });
        EXPECT_EQ(-1, played) << c.path;
        EXPECT_EQ(std::string("Unable to play sound file: ") + SDL_GetError() + "\n", playErr) << c.path;
    }
}

TEST_F(SoundTest, EffectThatFindsNoFreeChannelFailsToPlay)
{
    Output log;
    Sound* shot = Load(MakeWav("shot.wav", 300), &log);
    Mix_AllocateChannels(1);
    ASSERT_EQ(0, shot->Play(-1, -1));
    int played = 0;
    std::string err = CaptureStderr([&] { played = shot->Play(0, -1); });
    Mix_AllocateChannels(MIX_CHANNELS);
    EXPECT_EQ(-1, played);
    EXPECT_EQ(0u, err.find("Unable to play WAV file: "));
}

TEST_F(SoundTest, TwoSoundsOfOneFileEachLoadAChunkOfTheirOwnAndFreeItOnce)
{
    const std::string path = MakeWav("groan.wav", 300);
    Output firstLog;
    Output secondLog;
    Sound* first = Load(path, &firstLog);
    Sound* second = Load(path, &secondLog);
    EXPECT_EQ("Loaded sound file " + path + "\n", firstLog.out);
    EXPECT_EQ(firstLog.out, secondLog.out);

    ASSERT_EQ(0, first->Play(-1, 0));
    ASSERT_EQ(0, second->Play(-1, 1));
    Mix_Chunk* firstChunk = Mix_GetChunk(0);
    Mix_Chunk* secondChunk = Mix_GetChunk(1);
    ASSERT_NE(nullptr, firstChunk);
    ASSERT_NE(nullptr, secondChunk);
    EXPECT_NE(firstChunk, secondChunk) << "the two sounds share one chunk";
    EXPECT_TRUE(HoldsFile(firstChunk, path));
    EXPECT_TRUE(HoldsFile(secondChunk, path));

    // Freeing a chunk halts the channels that play it: each sound frees its own, once.
    std::string unloaded = CaptureStdout([] { SoundCore::GetInstance()->UnloadAllSounds(); });
    EXPECT_EQ("Unloaded sound file!\nUnloaded sound file!\n", unloaded);
    EXPECT_EQ(0, Mix_Playing(0));
    EXPECT_EQ(0, Mix_Playing(1));
}

// The game's music is a WAV effect played with loops -1 from every new game.
TEST_F(SoundTest, AnEffectAskedToLoopKeepsPlayingPastItsLength)
{
    const std::string path = MakeWav("loop.wav", 100);
    Output log;
    Sound* looped = Load(path, &log);
    Sound* once = Load(path, &log);
    ASSERT_EQ(0, looped->Play(-1, 0));
    // The same clip played once, twice over, measures the length without a clock.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(0, once->Play(0, 1));
        ASSERT_TRUE(WaitFor([] { return Mix_Playing(1) == 0; }, 10000)) << "a clip played once never ended";
        EXPECT_EQ(1, Mix_Playing(0)) << "the looped clip stopped after pass " << pass;
    }
}

}  // namespace
