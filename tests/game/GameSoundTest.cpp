/*
 * Checks which sounds are playing after a new game and after each way out of play. Every test
 * begins a quiet game and takes a snapshot of the playing chunks. It then returns to the menu
 * before asserting, so that a failed assertion does not leave the next test outside the menu that
 * SetUp requires.
 */
#include "engine/EventCore.h"
#include "engine/Sound.h"
#include "engine/SoundCore.h"
#include "game/BackToMenu.h"
#include "game/Ending.h"
#include "game/GameOver.h"
#include "tests/game/DelayWatch.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Channels.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <vector>

namespace {

using vostrel::HoldsFile;
using vostrel::PlayingChunks;

const unsigned LEVEL_SEED = 7;

// The music from a new game, and how each way out of play treats it. The game's
// pauses are skipped, so that the sounds they would outlast are still playing.
class GameSoundTest : public GameTest {
protected:
    void BeginGame() { BeginQuietGame(LEVEL_SEED); }

    void BackToTheMenu()
    {
        vostrel::CaptureStdout([] { InTime(BackToMenu, "way back to the menu"); });
    }

    // A member, so pauses stay skipped from each test's set-up to its fixture's destruction.
    DelayWatch noPauses_{true};
};

TEST_F(GameSoundTest, ANewGameStartsTheMusic)
{
    ASSERT_TRUE(PlayingChunks().empty());
    BeginGame();
    std::vector<Mix_Chunk*> playing = PlayingChunks();
    BackToTheMenu();
    ASSERT_EQ(1u, playing.size());
    EXPECT_TRUE(HoldsFile(playing[0], "music.wav"));
}

// The music is long: a short clip stands in for it, to be heard past its end.
TEST_F(GameSoundTest, TheMusicLoopsUntilSoundIsStopped)
{
    Sound* music = game_.music;
    Sound* clip = nullptr;
    Sound* once = nullptr;
    vostrel::CaptureStdout([&] {
        std::string path = vostrel::MakeWav("short_music.wav", 100);
        clip = new Sound(path.c_str());
        once = new Sound(path.c_str());
    });
    Mix_Chunk* looped = vostrel::ChunkOf(clip);
    // The clip is swapped in only while the game begins, then the real music is put back for later
    // tests; the clip keeps looping.
    game_.music = clip;
    BeginGame();
    game_.music = music;
    // Mix_AllocateChannels(-1) returns the current count, so the last channel plays the one-shot
    // copy.
    int channel = Mix_AllocateChannels(-1) - 1;
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(0, once->Play(0, channel));
        // The one-shot copy is as long as the looped clip, so once it ends the looped clip has run
        // past its end.
        EXPECT_TRUE(vostrel::WaitFor([channel] { return Mix_Playing(channel) == 0; }, 10000));
        EXPECT_EQ(std::vector<Mix_Chunk*>{looped}, PlayingChunks()) << "the music stopped after pass " << pass;
    }
    BackToTheMenu();
    EXPECT_TRUE(PlayingChunks().empty()) << "back to the menu leaves sound playing";
}

TEST_F(GameSoundTest, GameOverStopsAllSoundThenPlaysItsOwn)
{
    BeginGame();
    ASSERT_EQ(1u, PlayingChunks().size());
    vostrel::CaptureStdout([] { InTime(GameOver, "game-over screen"); });
    std::vector<Mix_Chunk*> playing = PlayingChunks();
    BackToTheMenu();
    ASSERT_EQ(1u, playing.size());
    EXPECT_TRUE(HoldsFile(playing[0], "game_end.wav"));
    EXPECT_TRUE(PlayingChunks().empty());
}

TEST_F(GameSoundTest, TheEndingStopsAllSoundThenCheers)
{
    BeginGame();
    ASSERT_EQ(1u, PlayingChunks().size());
    // Queued before Ending, so its wait for a key ends at once.
    vostrel::PushKeyDown(SDLK_SPACE);
    {
        vostrel::Watchdog watchdog("the queued key to end the ending's wait");
        vostrel::CaptureStdout([this] { Ending(game_); });
    }
    std::vector<Mix_Chunk*> playing = PlayingChunks();
    BackToTheMenu();
    ASSERT_EQ(1u, playing.size());
    EXPECT_TRUE(HoldsFile(playing[0], "wippii.wav"));
}

TEST_F(GameSoundTest, BackToTheMenuStopsAllSound)
{
    BeginGame();
    ASSERT_EQ(1u, PlayingChunks().size());
    // The queued Escape ends the play loop; LeavePlayInTime then leads back to the menu.
    vostrel::PushKeyDown(SDLK_ESCAPE);
    vostrel::CaptureStdout([this] {
        PlayUntil("Escape");
        LeavePlayInTime();
    });
    EXPECT_TRUE(PlayingChunks().empty());
}

}  // namespace
