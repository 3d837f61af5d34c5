#include "engine/EventCore.h"
#include "engine/GraphicCore.h"
#include "engine/Keyboard.h"
#include "engine/SoundCore.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "game/ScreenLayers.h"
#include "tests/game/GameFixture.h"
#include "world/Creature.h"
#include "world/LogicCore.h"
#include "world/Map.h"
#include "world/Placeable.h"
#include "world/Player.h"

#include <SDL/SDL.h>

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizer's own allocator serves malloc; g++ ships no header for this one.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

const int GAMES = 30;
const Uint32 FRAME_MS = 10;
const int FRAMES_PER_GAME = 240;
const int HERO_HP = 10;
const int HURT_HP = 5;
const int TURN_PERIOD = 90;
const int TURN_FRAMES = 25;
const int DEADLAND = 2;
// Blood splats and muzzle flashes come and go with the creatures' whims.
const int SPRITE_SLACK = 10;
// The hero fires every 0.3 s and the enemies every second; no shot lives a second.
const size_t MAX_BULLETS = 64;
// What the allocator may keep in its pools and Mesa in its caches; under load the
// sanitized build was seen about 1 MB apart between two rounds. A level left
// behind whole would cost more each round, and the sprite counts catch it first.
const long HEAP_SLACK = 2 << 20;

enum Outcome {
    ESCAPE,             // Escape in the grassland
    WAYPOINT_ESCAPE,    // a waypoint, then Escape
    DEATH,              // the hero's hit points set to 0: game over
    ENDING,             // both waypoints, then the boss's hit points set to 0
};

// Played in rounds: the endings and game overs pause for seconds of real time, so
// most games end by Escape. The first round warms up; the heap is compared after the others.
const int PLAN_LENGTH = 10;
const Outcome PLAN[PLAN_LENGTH] = {ESCAPE, ESCAPE, WAYPOINT_ESCAPE, ESCAPE, DEATH,
                                   ESCAPE, ESCAPE, ENDING, ESCAPE, ESCAPE};

long LiveHeapBytes()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
#endif
}

// Mesa's scene buffers come and go by a megabyte from one sample to the next: the
// median of a round's samples is what stays.
long MedianOfRound(std::vector<long> const& samples, int round)
{
    std::vector<long> rounds(samples.begin() + round * PLAN_LENGTH, samples.begin() + (round + 1) * PLAN_LENGTH);
    std::nth_element(rounds.begin(), rounds.begin() + PLAN_LENGTH / 2, rounds.end());
    return rounds[PLAN_LENGTH / 2];
}

bool IsBackgroundTile(Sprite* sprite, Texture* background)
{
    return sprite->GetWidth() == background->GetW() && sprite->GetHeight() == background->GetH();
}

int Count(std::string const& text, std::string const& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

std::set<Sprite*> MarkedOnPlayLayer()
{
    std::set<Sprite*> marked;
    for (Sprite* sprite : LayerSprites(LAYER_GAME)) {
        if (sprite->GetFreeMe()) {
            marked.insert(sprite);
        }
    }
    return marked;
}

// No sprite is made between the frame pass that deletes the marked ones and this
// check, so a freed address cannot have come back as a new sprite.
void ExpectGone(std::set<Sprite*> const& marked, std::string const& when)
{
    int left = 0;
    for (Sprite* sprite : LayerSprites(LAYER_GAME)) {
        left += marked.count(sprite) ? 1 : 0;
    }
    EXPECT_EQ(0, left) << "marked sprites survived the pass " << when;
}

class SoakTest : public GameTest {
protected:
    // From the menu's Start to the menu again, ending as planned.
    // The game's log is shown only when a check failed in it, whose message it holds.
    void PlayOneGame(Outcome outcome)
    {
        bool failedBefore = HasFailure();
        std::string log = vostrel::CaptureStdout([&] {
            ChooseStart();  // the menu fades on the real clock
            vostrel::FakeClock clock;
            clock_ = &clock;
            std::set<Sprite*> marked = MarkedOnPlayLayer();
            NewGameInTime();
            ExpectGone(marked, "of a new game");
            ++generations_;
            PressKey(SDLK_UP);
            PressKey(SDLK_LCTRL);
            Finish(outcome);
            vostrel::DrainEvents();
            clock_ = nullptr;
            LeavePlayInTime();
        });
        if (HasFailure() && !failedBefore) {
            std::cout << log;
        }
        ReleaseKeys();
    }

    void Finish(Outcome outcome)
    {
        switch (outcome) {
        case ESCAPE:
            Walk(FRAMES_PER_GAME);
            EndByEscape();
            break;
        case WAYPOINT_ESCAPE:
            // Unless the hero found both by itself: the deadland ends with the boss.
            Walk(FRAMES_PER_GAME / 2);
            if (game_.levelIndex < DEADLAND) {
                TakeWaypoint();
            }
            Walk(FRAMES_PER_GAME / 2);
            EndByEscape();
            break;
        case DEATH:
            Walk(FRAMES_PER_GAME);
            game_.hero->SetHP(0);
            PlayUntil("the hero's death");
            break;
        case ENDING:
            // The hero may find a waypoint by itself.
            while (game_.levelIndex < DEADLAND) {
                Walk(FRAMES_PER_GAME / 3);
                if (game_.levelIndex < DEADLAND) {
                    TakeWaypoint();
                }
            }
            Walk(FRAMES_PER_GAME / 3);
            ASSERT_EQ(DEADLAND, game_.levelIndex);
            BossClone()->SetHP(0);
            PushKeyDownLater(SDLK_SPACE, 500);  // during the ending's pauses
            PlayUntil("the ending, once a key ends its wait");
            break;
        }
    }

    // Frames of exact steps with the hero walking, shooting and turning now and
    // then, kept alive; it stops shooting by the boss, whose death would wait for a key.
    void Walk(int frames)
    {
        for (int i = 0; i < frames && !game_.eventCore->GetIsExitKeyPressed(); ++i, ++frame_) {
            if (frame_ % TURN_PERIOD == 0) {
                PressKey(SDLK_LEFT);
            } else if (frame_ % TURN_PERIOD == TURN_FRAMES) {
                vostrel::PushKeyUp(SDLK_LEFT);
            }
            if (game_.levelIndex == DEADLAND && held_.erase(SDLK_LCTRL) > 0) {
                vostrel::PushKeyUp(SDLK_LCTRL);
            }
            if (game_.hero->GetHP() < HURT_HP) {
                game_.hero->SetHP(HERO_HP);
            }
            Pass();
        }
    }

    // One pass; one that changes the level must leave nothing marked to the next.
    void Pass()
    {
        int level = game_.levelIndex;
        clock_->Advance(FRAME_MS);
        PlayPassInTime();
        // A level may end in its first pass too, when its waypoint lies by the start;
        // then the next level's sprites may take freed addresses, and the check waits.
        while (game_.levelIndex != level && game_.levelIndex != 0) {
            ++generations_;
            level = game_.levelIndex;
            std::set<Sprite*> marked = MarkedOnPlayLayer();
            clock_->Advance(FRAME_MS);
            PlayPassInTime();
            if (game_.levelIndex == level) {
                ExpectGone(marked, "after a level change");
            }
        }
    }

    void TakeWaypoint()
    {
        int level = game_.levelIndex;
        PutWaypointUnderHero();
        Pass();
        ASSERT_GT(game_.levelIndex, level);  // further when the next waypoint lay by the start
    }

    void EndByEscape()
    {
        vostrel::PushKeyDown(SDLK_ESCAPE);
        Pass();
        ASSERT_TRUE(game_.eventCore->GetIsExitKeyPressed());
    }

    void PressKey(int sym)
    {
        vostrel::PushKeyDown(sym);
        held_.insert(sym);
    }

    void ReleaseKeys()
    {
        held_.insert(SDLK_ESCAPE);
        held_.insert(SDLK_SPACE);
        for (int sym : held_) {
            game_.keyboard->SetKeyState(sym, false);
        }
        held_.clear();
    }

    // Back in the menu the registry holds the hero and the prototypes, and bullets
    // still in flight; the level keeps nothing.
    void ExpectLevelGone(int game)
    {
        LogicCore* logic = LogicCore::GetInstance();
        std::vector<Creature*> creatures = logic->GetCreatures();
        std::vector<Creature*> kept = {game_.hero, game_.otus, game_.bat, game_.snowman, game_.ghost};
        std::sort(creatures.begin(), creatures.end());
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, creatures) << "game " << game;
        std::vector<Placeable*> placeables = logic->GetPlaceables();
        std::vector<Placeable*> scenery = {game_.tree0, game_.tree1, game_.sand, game_.footprints, game_.bond,
                                           game_.icelake, game_.deadtree, game_.door, game_.cave0};
        std::sort(placeables.begin(), placeables.end());
        std::sort(scenery.begin(), scenery.end());
        EXPECT_EQ(scenery, placeables) << "game " << game;
        EXPECT_LE(logic->GetBullets().size(), MAX_BULLETS) << "game " << game;

        Map* map = game_.map;
        EXPECT_TRUE(map->GetCreatures().empty()) << "game " << game;
        EXPECT_TRUE(map->GetPlaceables().empty()) << "game " << game;
        EXPECT_TRUE(map->GetSprites().empty()) << "game " << game;
        EXPECT_TRUE(map->GetCreaturePrototypes().empty()) << "game " << game;
        EXPECT_TRUE(map->GetPlaceablePrototypes().empty()) << "game " << game;
        EXPECT_EQ(LAYER_MENU, game_.graphicCore->GetCurrentLayer()) << "game " << game;
    }

    struct Census {
        int textures;  // OpenGL textures alive
        int tiles;     // background tiles, marked ones included: the last generation's alone
        int others;    // the rest still to be drawn on the play layer
    };

    // The tiles one generation lays over the screen.
    int TilesPerSet()
    {
        Texture* background = game_.background;
        return (640 / background->GetW() + 1) * (480 / background->GetH() + 1);
    }

    Census Take()
    {
        Census census = {LiveTextureCount(), 0, 0};
        for (Sprite* sprite : LayerSprites(LAYER_GAME)) {
            if (IsBackgroundTile(sprite, game_.background)) {
                ++census.tiles;
            } else if (!sprite->GetFreeMe()) {
                ++census.others;
            }
        }
        return census;
    }

    vostrel::FakeClock* clock_ = nullptr;  // not owned: alive while a game plays
    std::set<int> held_;
    int frame_ = 0;
    int generations_ = 0;
};

} // namespace

TEST_F(SoakTest, ThirtyGamesLeaveNothingBehindButOneSetOfBackgroundTiles)
{
    std::vector<long> heap;
    Census first = {};
    for (int game = 0; game < GAMES; ++game) {
        PlayOneGame(PLAN[game % PLAN_LENGTH]);
        ExpectLevelGone(game);
        Census now = Take();
        if (game == 0) {
            first = now;
        }
        EXPECT_EQ(first.textures, now.textures) << "game " << game;
        EXPECT_EQ(TilesPerSet(), now.tiles) << "game " << game << ", after " << generations_ << " levels";
        int bullets = static_cast<int>(LogicCore::GetInstance()->GetBullets().size());
        EXPECT_LE(now.others, first.others + SPRITE_SLACK + bullets) << "game " << game;
        // What one game leaves behind shows at once: the games after it would only take time.
        ASSERT_FALSE(HasFailure()) << "stopped after game " << game;
        // Mesa keeps buffers sized by the last frames drawn: the menu's, as the game goes on.
        MenuPassLogged();
        heap.push_back(LiveHeapBytes());
    }
    long growth = MedianOfRound(heap, GAMES / PLAN_LENGTH - 1) - MedianOfRound(heap, GAMES / PLAN_LENGTH - 2);
    RecordProperty("heap_growth_in_the_last_round", std::to_string(growth));
    EXPECT_LE(growth, HEAP_SLACK) << "bytes over the last " << PLAN_LENGTH << " games";
}

// Every game over plays the one sound made at the first.
TEST_F(SoakTest, GameOversMakeTheirSoundOnce)
{
    const int GAME_OVERS = 3;
    bool madeBefore = game_.gameOverSound != nullptr;
    std::vector<int> sounds;
    std::string log;
    for (int over = 0; over < GAME_OVERS; ++over) {
        log += vostrel::CaptureStdout([&] {
            ChooseStart();
            vostrel::FakeClock clock;
            NewGameInTime();
            game_.hero->SetHP(0);
            clock.Advance(FRAME_MS);
            PlayUntil("the hero's death");
            LeavePlayInTime();
        });
        sounds.push_back(SoundCore::GetInstance()->GetSoundCount());
    }
    EXPECT_EQ(GAME_OVERS, Count(log, "Omgh... ur dead!\n"));
    EXPECT_EQ(madeBefore ? 0 : 1, Count(log, "Loaded sound file game_end.wav\n"));
    EXPECT_EQ(std::vector<int>(GAME_OVERS, sounds.front()), sounds) << "sounds held after each game over";
}
