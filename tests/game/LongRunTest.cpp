#include "engine/EventCore.h"
#include "engine/Keyboard.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "game/MenuChoices.h"
#include "game/NewGame.h"
#include "game/PlayPass.h"
#include "game/ScreenLayers.h"
#include "tests/game/GameFixture.h"
#include "world/LogicCore.h"

#include <SDL/SDL.h>

#include <vector>

namespace {

const int GAMES = 7;  // three levels each: 21 levels
const int LEVELS_PER_GAME = 3;
// Bullets in flight and fresh blood splats come and go with the creatures' whims.
const int SPRITE_SLACK = 10;
const int FRAME_MS = 10;

struct Census {
    int textures;  // OpenGL textures alive
    int sprites;   // still to be drawn on the play layer, the background tiles left out
    int bullets;   // in flight: each may add a sprite
};

class LongRunTest : public GameTest {
protected:
    Census Take(int generations)
    {
        int tiles = TilesPerGeneration() * generations;
        int drawn = 0;
        for (Sprite* sprite : LayerSprites(LAYER_GAME)) {
            drawn += sprite->GetFreeMe() ? 0 : 1;
        }
        return {LiveTextureCount(), drawn - tiles, static_cast<int>(LogicCore::GetInstance()->GetBullets().size())};
    }

    // Every generation lays a new background over the old one and never frees it.
    int TilesPerGeneration()
    {
        Texture* background = game_.background;
        return (640 / background->GetW() + 1) * (480 / background->GetH() + 1);
    }

    // One game through its three levels, counted once each level has been drawn.
    std::vector<Census> PlayThrough(int& generations)
    {
        std::vector<Census> levels;
        vostrel::CaptureStdout([&] {
            Start(game_);  // the menu fades on the real clock
            // Exact steps: what a level leaves behind must not depend on the machine's load.
            vostrel::FakeClock clock;
            NewGame(game_);
            for (int level = 0; level < LEVELS_PER_GAME; ++level) {
                ++generations;
                clock.Advance(FRAME_MS);
                PlayPass(game_);
                levels.push_back(Take(generations));
                if (level + 1 < LEVELS_PER_GAME) {
                    PutWaypointUnderHero();
                    clock.Advance(FRAME_MS);
                    PlayPass(game_);
                }
            }
            vostrel::PushKeyDown(SDLK_ESCAPE);
            clock.Advance(FRAME_MS);
            RunPlayLoop(game_);
            LeavePlay(game_);
        });
        return levels;
    }
};

} // namespace

TEST_F(LongRunTest, TwentyLevelsLeaveNoTexturesOrSpritesBehind)
{
    int generations = 0;
    std::vector<std::vector<Census>> games;
    for (int g = 0; g < GAMES; ++g) {
        games.push_back(PlayThrough(generations));
        game_.keyboard->SetKeyState(SDLK_ESCAPE, false);
    }
    for (int g = 1; g < GAMES; ++g) {
        for (int level = 0; level < LEVELS_PER_GAME; ++level) {
            Census const& first = games[0][level];
            Census const& now = games[g][level];
            EXPECT_EQ(first.textures, now.textures) << "game " << g << ", level " << level;
            EXPECT_LE(now.sprites, first.sprites + SPRITE_SLACK + now.bullets) << "game " << g << ", level " << level;
        }
    }
    EXPECT_LE(LayerSprites(LAYER_TITLE).size(), 1u);
}
