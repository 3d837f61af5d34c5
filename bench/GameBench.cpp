// The first level as a new game builds it, on the real window, with the hero
// walking, turning and shooting: the world step and the frame pass per frame,
// the frame pass of a fresh level before and after ten levels played, and the
// cheapest drawing of the same quads.
//   scripts/with-xvfb.sh build/vostrel_bench [frames]

#include "bench/QuadBound.h"
#include "engine/GraphicCore.h"
#include "engine/Keyboard.h"
#include "engine/Sprite.h"
#include "engine/Sync.h"
#include "game/BackToMenu.h"
#include "game/Loading.h"
#include "game/MainState.h"
#include "game/NewGame.h"
#include "game/Prototypes.h"
#include "game/ScreenLayers.h"
#include "game/StartUp.h"
#include "world/Bullet.h"
#include "world/Creature.h"
#include "world/LogicCore.h"
#include "world/Map.h"
#include "world/Placeable.h"
#include "world/Player.h"
#include "world/math.h"

#include <SDL/SDL.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>

namespace {

using Clock = std::chrono::steady_clock;

const int WARM_UP_FRAMES = 100;
const int DEFAULT_FRAMES = 3000;
const int STILL_FRAMES = 300;     // frame passes timed over one scene
const int STILL_WARM_UP = 100;    // passes over it before the timing
const int LEVELS_PLAYED = 10;
const int FRAMES_PER_LEVEL = 100;
const Uint32 FRAME_MILLISECONDS = 16;
const int UNHURT_HP = 1000000;    // the otus clones may bite as long as they like
const unsigned LAYOUT_SEED = 1;   // the first and the eleventh level are laid alike

Uint32 simulatedTicks = 0;

Uint32 SimulatedTicks()
{
    return simulatedTicks;
}

double Milliseconds(Clock::duration spent)
{
    return std::chrono::duration<double, std::milli>(spent).count();
}

// Walks all the time, shoots all the time and turns now and then, so that
// the hero keeps finding free ground.
void HoldKeys(int frame)
{
    Keyboard* keys = Keyboard::GetInstance();
    keys->SetKeyState(SDLK_UP, true);
    keys->SetKeyState(SDLK_LCTRL, true);
    keys->SetKeyState(SDLK_LEFT, frame % 90 < 25);
}

// The pair tests the movement pass and the bullet pass make in this frame.
long CircleTests()
{
    LogicCore* logic = LogicCore::GetInstance();
    long living = 0;
    for (Creature* creature : logic->GetCreatures())
        living += !creature->GetIsDead();
    long solid = 0;
    for (Placeable* placeable : logic->GetPlaceables())
        solid += !placeable->GetIsGround();
    long tests = static_cast<long>(logic->GetCreatures().size()) * (living + solid) - living;
    for (Bullet* bullet : logic->GetBullets()) {
        if (!bullet->GetIsDestroyed())
            tests += living + solid;
    }
    return tests;
}

struct Walk {
    int frames = 0;
    double worldStep = 0.0;   // ms per frame
    double framePass = 0.0;   // ms per frame
    double walked = 0.0;      // px the level scrolled
    long circleTests = 0;     // per frame
};

// Frames of play as the play loop makes them, the world step and the frame pass timed apart.
Walk PlayFrames(MainState& state, int frames)
{
    Clock::duration world{};
    Clock::duration drawing{};
    Walk walk;
    walk.frames = frames;
    for (int frame = 0; frame < frames; ++frame) {
        float x = state.map->GetPlayerMapX();
        float y = state.map->GetPlayerMapY();
        simulatedTicks += FRAME_MILLISECONDS;
        state.sync->Update();
        HoldKeys(frame);
        walk.circleTests += CircleTests();
        Clock::time_point start = Clock::now();
        state.logicCore->Update();
        state.map->Update();
        Clock::time_point stepped = Clock::now();
        state.graphicCore->Update();
        drawing += Clock::now() - stepped;
        world += stepped - start;
        walk.walked += std::hypot(state.map->GetPlayerMapX() - x, state.map->GetPlayerMapY() - y);
    }
    walk.worldStep = Milliseconds(world) / frames;
    walk.framePass = Milliseconds(drawing) / frames;
    walk.circleTests /= frames;
    return walk;
}

// Passes over one scene: the world stands still, the sprites animate.
void RunStill(std::function<void()> const& pass, int passes)
{
    for (int i = 0; i < passes; ++i) {
        simulatedTicks += FRAME_MILLISECONDS;
        Sync::GetInstance()->Update();
        pass();
    }
}

// The mean of those passes, once the first ones have uploaded the textures they meet.
double TimeStill(std::function<void()> const& pass)
{
    RunStill(pass, STILL_WARM_UP);
    Clock::time_point start = Clock::now();
    RunStill(pass, STILL_FRAMES);
    return Milliseconds(Clock::now() - start) / STILL_FRAMES;
}

// Random seeds itself on its first call, so that call comes before the seed.
void SeedLayout()
{
    Random(0, 1);
    std::srand(LAYOUT_SEED);
}

void StartGame(MainState& state)
{
    state.graphicCore->SetCurrentLayer(LAYER_GAME);
    NewGame(state);
    state.hero->SetHP(UNHURT_HP);
}

// The game's start-up and loading, without the wait for a key.
void Load(MainState& state)
{
    StartUp(state, "Vostrel bench", "Hollum");
    ShowLoadingFrame(state);
    BuildPrototypes(state);
    PrepareMenu(state);
}

int VisibleSprites()
{
    int count = 0;
    for (Sprite* sprite : GraphicCore::GetInstance()->GetLayer(LAYER_GAME))
        count += !sprite->GetFreeMe();
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    int frames = argc > 1 ? std::atoi(argv[1]) : DEFAULT_FRAMES;
    if (frames <= 0 || chdir(VOSTREL_DATA_DIR) != 0) {
        std::cerr << "usage: vostrel_bench [frames], with the game's assets in " << VOSTREL_DATA_DIR << "\n";
        return 2;
    }
    // The game's log goes nowhere; the figures go to the real standard output.
    std::fflush(stdout);
    int realStdout = dup(STDOUT_FILENO);
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        return 2;

    Sync::SetTickSource(&SimulatedTicks);
    MainState state{};
    Load(state);
    SeedLayout();
    StartGame(state);
    // The fresh level, before the hero moves: the eleventh level is timed alike.
    int sprites = VisibleSprites();
    double firstLevel = TimeStill([&state] { state.graphicCore->Update(); });
    QuadBound bound;
    bound.Record();
    double boundMs = TimeStill([&bound] { bound.Draw(); });
    double emptyMs = TimeStill([&state] { state.graphicCore->ClearScreen(); });

    PlayFrames(state, WARM_UP_FRAMES);
    Walk walk = PlayFrames(state, frames);
    size_t creatures = state.logicCore->GetCreatures().size();
    size_t placeables = state.logicCore->GetPlaceables().size();
    size_t bullets = state.logicCore->GetBullets().size();

    for (int level = 1; level < LEVELS_PLAYED; ++level) {
        BackToMenu(state);
        StartGame(state);
        PlayFrames(state, FRAMES_PER_LEVEL);
    }
    BackToMenu(state);
    SeedLayout();
    StartGame(state);
    int laterSprites = VisibleSprites();
    size_t laterBullets = state.logicCore->GetBullets().size();
    double laterLevel = TimeStill([&state] { state.graphicCore->Update(); });
    QuadBound laterBound;
    laterBound.Record();
    double laterBoundMs = TimeStill([&laterBound] { laterBound.Draw(); });

    std::fflush(stdout);
    dup2(realStdout, STDOUT_FILENO);
    std::printf("frames: %d of %u ms; the hero walked %.0f px, %zu bullets in flight at the end\n", walk.frames,
                FRAME_MILLISECONDS, walk.walked, bullets);
    std::printf("frame pass while walking: %.2f ms; clear and swap alone: %.2f ms\n", walk.framePass, emptyMs);
    std::printf("level 1: %d sprites on the layer, %d quads drawn in %d batches\n", sprites, bound.QuadCount(),
                bound.BatchCount());
    std::printf("after %d levels: %d sprites on the layer, %d quads drawn in %d batches, %zu bullets in flight; "
                "bound %.2f ms\n",
                LEVELS_PLAYED, laterSprites, laterBound.QuadCount(), laterBound.BatchCount(), laterBullets,
                laterBoundMs);
    std::printf("frame pass: %.2f ms (level 1), %.2f ms (after %d levels); bound: %.2f ms; ratio: %.1f\n",
                firstLevel, laterLevel, LEVELS_PLAYED, boundMs, firstLevel / boundMs);
    std::printf("frame pass after %d levels over level 1: %.2f\n", LEVELS_PLAYED, laterLevel / firstLevel);
    std::printf("world step: %.0f us per frame (%zu creatures, %zu placeables, %ld circle tests)\n",
                walk.worldStep * 1000.0, creatures, placeables, walk.circleTests);
    return 0;
}
