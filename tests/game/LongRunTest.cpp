#include "engine/EventCore.h"
#include "engine/Keyboard.h"
#include "engine/Sprite.h"
#include "engine/Sync.h"
#include "engine/Texture.h"
#include "game/ScreenLayers.h"
#include "tests/game/GameFixture.h"
#include "world/LogicCore.h"
#include "world/Map.h"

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
    int tiles;     // background tiles on the play layer, marked ones included
    int sprites;   // still to be drawn on the play layer, the background tiles left out
    int bullets;   // in flight: each may add a sprite
};

class LongRunTest : public GameTest {
protected:
    Census Take()
    {
        Census census = {LiveTextureCount(), 0, 0, static_cast<int>(LogicCore::GetInstance()->GetBullets().size())};
        for (Sprite* sprite : LayerSprites(LAYER_GAME)) {
            if (IsBackgroundTile(sprite)) {
                ++census.tiles;
            } else if (!sprite->GetFreeMe()) {
                ++census.sprites;
            }
        }
        return census;
    }

    // Nothing else on the play layer is as large as a background tile.
    bool IsBackgroundTile(Sprite* sprite)
    {
        return sprite->GetWidth() == game_.background->GetW() && sprite->GetHeight() == game_.background->GetH();
    }

    // The tiles one generation lays over the screen.
    int TilesPerSet()
    {
        Texture* background = game_.background;
        return (640 / background->GetW() + 1) * (480 / background->GetH() + 1);
    }

    std::vector<Sprite*> DrawnBackgroundTiles()
    {
        std::vector<Sprite*> tiles;
        for (Sprite* sprite : LayerSprites(LAYER_GAME)) {
            if (IsBackgroundTile(sprite) && !sprite->GetFreeMe()) {
                tiles.push_back(sprite);
            }
        }
        return tiles;
    }

    // One game through its three levels, counted once each level has been drawn.
    std::vector<Census> PlayThrough()
    {
        std::vector<Census> levels;
        vostrel::CaptureStdout([&] {
            ChooseStart();  // the menu fades on the real clock
            // Exact steps: what a level leaves behind must not depend on the machine's load.
            vostrel::FakeClock clock;
            NewGameInTime();
            for (int level = 0; level < LEVELS_PER_GAME; ++level) {
                clock.Advance(FRAME_MS);
                PlayPassInTime();
                levels.push_back(Take());
                if (level + 1 < LEVELS_PER_GAME) {
                    PutWaypointUnderHero();
                    clock.Advance(FRAME_MS);
                    PlayPassInTime();
                }
            }
            vostrel::PushKeyDown(SDLK_ESCAPE);
            clock.Advance(FRAME_MS);
            PlayUntil("Escape");
            LeavePlayInTime();
        });
        return levels;
    }
};

} // namespace

TEST_F(LongRunTest, TwentyLevelsLeaveNoTexturesOrSpritesBehind)
{
    std::vector<std::vector<Census>> games;
    for (int g = 0; g < GAMES; ++g) {
        games.push_back(PlayThrough());
        game_.keyboard->SetKeyState(SDLK_ESCAPE, false);
    }
    for (int g = 0; g < GAMES; ++g) {
        for (int level = 0; level < LEVELS_PER_GAME; ++level) {
            Census const& first = games[0][level];
            Census const& now = games[g][level];
            EXPECT_EQ(TilesPerSet(), now.tiles) << "game " << g << ", level " << level;
            EXPECT_EQ(first.textures, now.textures) << "game " << g << ", level " << level;
            EXPECT_LE(now.sprites, first.sprites + SPRITE_SLACK + now.bullets) << "game " << g << ", level " << level;
        }
    }
    EXPECT_LE(LayerSprites(LAYER_TITLE).size(), 1u);
}

// The sets laid before a level lay beneath its own, as they were left before
// they were freed: they change no pixel of its frames. The terrain is hidden
// in every frame, so that the background shows all over the screen.
TEST_F(LongRunTest, BackgroundsLaidBeforeALevelChangeNoPixelOfIt)
{
    const int EARLIER_SETS = 3;
    vostrel::Image withEarlier(0, 0);
    vostrel::Image withoutEarlier(0, 0);
    vostrel::Image withoutAny(0, 0);
    int level = 0;
    size_t tilesDrawn = 0;
    // The game's log is swallowed, and a failure's message with it: the checks come after.
    vostrel::CaptureStdout([&] {
        ChooseStart();
        vostrel::FakeClock clock;
        NewGameInTime();
        std::vector<Sprite*> earlier;
        for (int set = 0; set < EARLIER_SETS; ++set) {
            for (Sprite* tile : DrawnBackgroundTiles()) {
                earlier.push_back(new Sprite(*tile));
            }
        }
        // The snowland is laid above those copies.
        PutWaypointUnderHero();
        clock.Advance(FRAME_MS);
        PlayPassInTime();
        level = game_.levelIndex;

        game_.sync->Update();  // a step of 0: nothing moves, animates or fades between the frames
        for (Sprite* terrain : game_.map->GetSprites()) {
            terrain->SetVisibility(false);
        }
        withEarlier = vostrel::DrawFrame();
        for (Sprite* copy : earlier) {
            copy->SetFreeMe();
        }
        withoutEarlier = vostrel::DrawFrame();
        std::vector<Sprite*> tiles = DrawnBackgroundTiles();
        tilesDrawn = tiles.size();
        for (Sprite* tile : tiles) {
            tile->SetVisibility(false);
        }
        withoutAny = vostrel::DrawFrame();
        for (Sprite* tile : tiles) {
            tile->SetVisibility(true);
        }

        vostrel::PushKeyDown(SDLK_ESCAPE);
        clock.Advance(FRAME_MS);
        PlayUntil("Escape");
        LeavePlayInTime();
    });
    game_.keyboard->SetKeyState(SDLK_ESCAPE, false);
    ASSERT_EQ(1, level) << "the snowland was not laid";
    ASSERT_EQ(static_cast<size_t>(TilesPerSet()), tilesDrawn);

    int changed = 0;
    int background = 0;
    for (int y = 0; y < withEarlier.Height(); ++y) {
        for (int x = 0; x < withEarlier.Width(); ++x) {
            changed += withEarlier.Pixel(x, y) != withoutEarlier.Pixel(x, y) ? 1 : 0;
            background += withoutEarlier.Pixel(x, y) != withoutAny.Pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(0, changed) << "pixels the earlier backgrounds changed";
    EXPECT_GT(background, 640 * 480 / 2) << "the background is seen on most of the screen";
}
