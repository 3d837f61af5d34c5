#include "engine/Sound.h"
#include "engine/SoundCore.h"
#include "tests/support/Tool.h"
#include "tests/support/Channels.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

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

// The music tests' track: short, so that a few of its lengths pass quickly.
const int TRACK_MILLISECONDS = 250;
// Its length in frames of the device, which mixes at 22050 Hz as the track was written.
const long TRACK_FRAMES = 22050L * TRACK_MILLISECONDS / 1000;

bool IsWritten(std::string const& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return !error && size > 0;
}

// Encodes a tone of TRACK_MILLISECONDS with oggenc into TempPath(name) and
// sets *path; a failure quotes oggenc, after retrying until its deadline.
::testing::AssertionResult MakeOgg(std::string const& name, std::string* path)
{
    *path = TempPath(name);
    const std::vector<std::string> command = {"oggenc", "-Q", "-o", *path,
                                              MakeWav(name + ".source.wav", TRACK_MILLISECONDS)};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (true) {
        // oggenc needs no display.
        ToolResult const result = RunTool(command, "");
        // It ends with 0 even when it could not open its output.
        if (result.exitCode == 0 && IsWritten(*path)) {
            return ::testing::AssertionSuccess();
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return ::testing::AssertionFailure()
                   << Describe(command, result) << (IsWritten(*path) ? "" : "; no track written");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

// Frames the mixer has produced, counted on its audio thread: how far a track
// has played, read without a clock. SDL's dummy driver mixes in real time, so
// the count grows as it would on a sound card.
std::atomic<long> mixedFrames{0};

void CountMixedFrames(void*, Uint8*, int bytes)
{
    mixedFrames += bytes / 4;  // 16-bit stereo
}

// Waits until the mixer has produced the given number of frames from now.
bool WaitForMixedFrames(long frames)
{
    const long target = mixedFrames + frames;
    return WaitFor([target] { return mixedFrames >= target; }, 10000);
}

// Every test starts with the device open, nothing playing and no sound registered.
class SoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { OpenedAudio(); }

    void SetUp() override
    {
        ASSERT_TRUE(PlayingChunks().empty());
        ASSERT_EQ(0, Mix_PlayingMusic());
    }

    void TearDown() override
    {
        SoundCore::GetInstance()->StopAllAudio();
        Mix_HaltMusic();
        Mix_SetPostMix(nullptr, nullptr);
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

// ".ogg" is looked for first, so a name that also holds ".wav" is music too.
// SDL_mixer picks a track's decoder by the last extension: a name ending in
// ".wav" must hold WAV samples.
TEST_F(SoundTest, OggNameLoadsAsMusicThatStopAllAudioLeavesPlaying)
{
    std::string track;
    std::string bothNames;
    ASSERT_TRUE(MakeOgg("theme.ogg", &track));
    ASSERT_TRUE(MakeOgg("theme.wav.ogg", &bothNames));
    Output log;
    Sound* effect = Load(MakeWav("shot.wav", 300), &log);
    for (std::string const& path : {track, bothNames, MakeWav("theme.ogg.wav", 300)}) {
        Sound* theme = Load(path, &log);
        EXPECT_EQ("Loaded sound file " + path + "\n", log.out);
        EXPECT_EQ("", log.err);

        ASSERT_EQ(0, effect->Play(-1, -1));
        EXPECT_EQ(0, theme->Play(-1, -1)) << path;
        EXPECT_EQ(1, Mix_PlayingMusic()) << path;
        EXPECT_EQ(1, Mix_Playing(-1)) << path << " plays on a channel";

        SoundCore::GetInstance()->StopAllAudio();
        EXPECT_EQ(0, Mix_Playing(-1)) << path;
        EXPECT_EQ(1, Mix_PlayingMusic()) << path << " was halted";
        Mix_HaltMusic();
    }
}

TEST_F(SoundTest, MusicAskedToLoopKeepsPlayingPastItsLength)
{
    std::string path;
    ASSERT_TRUE(MakeOgg("loop.ogg", &path));
    Output log;
    Sound* track = Load(path, &log);
    Mix_SetPostMix(CountMixedFrames, nullptr);

    // Played once, the track has ended by three of its lengths...
    ASSERT_EQ(0, track->Play(0, -1));
    ASSERT_TRUE(WaitForMixedFrames(3 * TRACK_FRAMES)) << "the mixer stands still";
    EXPECT_EQ(0, Mix_PlayingMusic()) << "a track played once is still playing";

    // ...but asked to loop, it still plays there.
    ASSERT_EQ(0, track->Play(-1, -1));
    ASSERT_TRUE(WaitForMixedFrames(3 * TRACK_FRAMES)) << "the mixer stands still";
    EXPECT_EQ(1, Mix_PlayingMusic()) << "a looped track stopped";
}

// Freeing the music the mixer plays halts it.
TEST_F(SoundTest, UnloadingFreesMusicThatIsPlaying)
{
    std::string path;
    ASSERT_TRUE(MakeOgg("finale.ogg", &path));
    Output log;
    Sound* track = Load(path, &log);
    ASSERT_EQ(0, track->Play(-1, -1));
    ASSERT_EQ(1, Mix_PlayingMusic());

    std::string unloaded = CaptureStdout([] { SoundCore::GetInstance()->UnloadAllSounds(); });
    EXPECT_EQ("Unloaded sound file!\n", unloaded);
    EXPECT_EQ(0, Mix_PlayingMusic()) << "the track was not freed";
}

TEST_F(SoundTest, SoundThatFailsToLoadSaysSoAndCannotPlay)
{
    struct Case {
        std::string path;
        std::string loadError;  // before SDL's error text, if any
        bool logsLoaded;
    };
    // Cut inside its headers, past the first page.
    std::string cut;
    ASSERT_TRUE(MakeOgg("cut.ogg", &cut));
    std::filesystem::resize_file(cut, 100);
    const Case cases[] = {
        {TempPath("absent.wav"), "Unable to load WAV file: ", true},
        {TempPath("missing.ogg"), "Unable to load Ogg file: ", true},
        {WriteFile("noise.ogg", "not an Ogg stream"), "Unable to load Ogg file: ", true},
        {cut, "Unable to load Ogg file: ", true},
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
