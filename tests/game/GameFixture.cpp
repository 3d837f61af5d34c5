/*
 * Runs the game's real start-up once per process, recording its log, frames, ticks, fonts and
 * pauses, and gives tests helpers over it. The helpers reach the LogicCore and GraphicCore
 * singletons to find level clones, shoot the hero, clear bullets and inspect sprites and textures.
 * The game's blocking stretches run under a named watchdog. GameTest loads the game before its
 * tests and, in SetUp, puts shared state back to a known start, so that scenarios can run in any
 * order.
 */
#include "tests/game/GameFixture.h"

#include "engine/EventCore.h"
#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "game/LevelChange.h"
#include "game/Loading.h"
#include "game/MenuChoices.h"
#include "game/MenuPass.h"
#include "game/NewGame.h"
#include "game/PlayPass.h"
#include "game/Prototypes.h"
#include "game/ScreenLayers.h"
#include "game/Screens.h"
#include "game/StartUp.h"
#include "tests/support/SeedRandom.h"
#include "world/Bullet.h"
#include "world/Creature.h"
#include "world/LogicCore.h"
#include "world/Placeable.h"
#include "world/Player.h"

#include <SDL/SDL.h>
#include <SDL/SDL_opengl.h>

#include <sys/stat.h>

#include <cstdint>

namespace {

// The hero and the four creature prototypes, the nine scenery prototypes.
const size_t CREATURE_PROTOTYPES = 5;
// The registries list prototypes first and clones after them; the clone helpers slice at these
// counts.
const size_t PLACEABLE_PROTOTYPES = 9;
// Mesa hands out small texture names and reuses freed ones.
const GLuint HIGHEST_TEXTURE_NAME = 1 << 16;
// Steps beyond one a bullet, for shots fired while the bullets are cleared.
const size_t SPARE_STEPS = 100;

// The one game every test in the process shares, value-initialised until StartUp fills it.
MainState game{};
LoadingRecord loading;

void LoadOnce()
{
    static bool loaded = false;
    if (loaded) {
        return;
    }
    // Set before loading, so a failure part way through is not retried by later callers.
    loaded = true;
    loading.log = vostrel::CaptureStdout([] {
        StartUp(game, "Vostrel", "Hollum");
        ShowLoadingFrame(game);
        loading.loadingFrame = vostrel::GrabWindow();
        // These ticks bracket BuildPrototypes alone.
        loading.ticksBeforePrototypes = SDL_GetTicks();
        BuildPrototypes(game);
        loading.ticksAfterPrototypes = SDL_GetTicks();
        BuildScreens(game);
        // Pressed while loading: it waits in the queue and ends the wait at once.
        vostrel::PushKeyDown(SDLK_SPACE);
        {
            vostrel::Watchdog watchdog("the queued key to end the loading screen's wait");
            // Pauses are really taken here, and each one's screen is grabbed at its start.
            DelayWatch pauses(false, [](Uint32 milliseconds) {
                loading.pauses.push_back({milliseconds, vostrel::GrabWindow()});
            });
            WaitOnLoadingScreen(game);
        }
        // Grabbed after the watch's scope has closed, so sleeping is back to normal.
        loading.waitingFrame = vostrel::GrabWindow();
        PrepareMenu(game);
    });
    // A copy of the process-wide list; fonts opened later do not change it.
    loading.fonts = OpenedFonts();
}

// SDL timer callback. The key travels as a pointer-sized integer, and returning 0 cancels the
// timer after one call.
Uint32 PushQueuedKey(Uint32, void* sym)
{
    vostrel::PushKeyDown(static_cast<int>(reinterpret_cast<intptr_t>(sym)));
    return 0;  // once
}

void DestroyEvery(std::vector<Bullet*> const& bullets)
{
    for (Bullet* bullet : bullets) {
        if (bullet != nullptr) {
            bullet->Destroy();
        }
    }
}

} // namespace

MainState& LoadedGame()
{
    LoadOnce();
    return game;
}

LoadingRecord const& Loading()
{
    LoadOnce();
    return loading;
}

std::vector<Sprite*> LayerSprites(int layer)
{
    return GraphicCore::GetInstance()->GetLayer(layer);
}

std::vector<Sprite*> DrawnSprites(int layer)
{
    std::vector<Sprite*> drawn;
    for (Sprite* sprite : LayerSprites(layer)) {
        if (!sprite->GetFreeMe()) {
            drawn.push_back(sprite);
        }
    }
    return drawn;
}

int LiveTextureCount()
{
    int count = 0;
    // Starts at 1 because name 0 is never a texture.
    for (GLuint name = 1; name < HIGHEST_TEXTURE_NAME; ++name) {
        if (glIsTexture(name)) {
            ++count;
        }
    }
    return count;
}

int SecondHitPointValue(Creature* creature)
{
    return creature->GetMaxHP();
}

void PushKeyDownLater(int sym, Uint32 milliseconds)
{
    SDL_AddTimer(milliseconds, &PushQueuedKey, reinterpret_cast<void*>(static_cast<intptr_t>(sym)));
}

std::vector<Creature*> CreatureClones()
{
    std::vector<Creature*>& all = LogicCore::GetInstance()->GetCreatures();
    // Requires the registry to hold at least the prototypes.
    return std::vector<Creature*>(all.begin() + CREATURE_PROTOTYPES, all.end());
}

std::vector<Placeable*> PlaceableClones()
{
    std::vector<Placeable*>& all = LogicCore::GetInstance()->GetPlaceables();
    return std::vector<Placeable*>(all.begin() + PLACEABLE_PROTOTYPES, all.end());
}

Placeable* WaypointClone()
{
    return LogicCore::GetInstance()->GetPlaceables().back();
}

Creature* BossClone()
{
    return LogicCore::GetInstance()->GetCreatures()[CREATURE_PROTOTYPES];
}

void PutWaypointUnderHero()
{
    Player* hero = LoadedGame().hero;
    WaypointClone()->SetPosition(hero->GetX(), hero->GetY());
}

void ShootHero(int damage)
{
    Player* hero = LoadedGame().hero;
    Creature* shooter = LoadedGame().otus;
    // A shot leaves from its owner's edge, half its height ahead of the firing point.
    int x = static_cast<int>(hero->GetX() - shooter->GetHeight() / 2);
    new Bullet(x, static_cast<int>(hero->GetY()), 0, 0.0, nullptr, damage, 100, shooter, false, nullptr);
}

void ClearBullets(std::function<void()> const& step)
{
    std::vector<Bullet*>& bullets = LogicCore::GetInstance()->GetBullets();
    size_t const limit = bullets.size() + SPARE_STEPS;
    size_t steps = 0;
    vostrel::CaptureStdout([&] {
        // Destroys every bullet on each round, so that shots fired during a step are caught on the
        // next round.
        for (; !bullets.empty() && steps < limit; ++steps) {
            DestroyEvery(bullets);
            step();
        }
    });
    // FAIL only returns from this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE, as
    // SetUp does.
    if (!bullets.empty()) {
        FAIL() << "clearing the bullets in flight: " << bullets.size() << " still registered after " << steps
               << " steps, each of which should have deleted one destroyed bullet";
    }
}

void ClearBulletsInFlight()
{
    ClearBullets([] { LogicCore::GetInstance()->Update(); });
}

void QuietTheLevel()
{
    for (Creature* creature : CreatureClones()) {
        creature->SetIsAIEnabled(false);
    }
    ClearBulletsInFlight();
}

void ChooseStart()
{
    vostrel::Watchdog watchdog("the menu's fade-out before a game");
    Start(LoadedGame());
}

void BeginQuietGame(unsigned seed)
{
    // Seeded before Start and the new game, so the same seed lays the same level.
    vostrel::SeedRandom(seed);
    vostrel::CaptureStdout([] {
        ChooseStart();
        NewGameInTime();
    });
    // Outside the capture because ClearBulletsInFlight captures its own output.
    QuietTheLevel();
}

void PlayUntil(std::string const& end)
{
    vostrel::Watchdog watchdog("the play loop to end at " + end);
    RunPlayLoop(LoadedGame());
}

void InTime(void (*stretch)(MainState&), std::string const& name)
{
    MainState& game = LoadedGame();
    // The level index and layer are read before the stretch runs, so the message shows where it
    // began.
    vostrel::Watchdog watchdog("the game's " + name + ", begun at level index " + std::to_string(game.levelIndex) +
                               " on screen layer " + std::to_string(game.graphicCore->GetCurrentLayer()) +
                               ", to return: did it open a screen that waits for a key?");
    stretch(game);
}

void NewGameInTime()
{
    InTime(NewGame, "new game");
}

void PlayPassInTime()
{
    InTime(PlayPass, "pass of play");
}

void LevelChangeInTime()
{
    InTime(LevelChange, "level change");
}

void LeavePlayInTime()
{
    InTime(LeavePlay, "way out of play");
}

void MenuPassInTime()
{
    InTime(MenuPass, "menu pass");
}

std::vector<SeenPause> PausesSeen(std::function<void()> const& stretch, DelayWatch::Pause const& during)
{
    std::vector<SeenPause> seen;
    // Skips every pause so the stretch runs without sleeping. Each pause grabs the screen first,
    // then calls during.
    DelayWatch pauses(true, [&seen, &during](Uint32 milliseconds) {
        seen.push_back({milliseconds, vostrel::GrabWindow()});
        if (during) {
            during(milliseconds);
        }
    });
    stretch();
    return seen;
}

std::vector<Uint32> LengthsOf(std::vector<SeenPause> const& pauses)
{
    std::vector<Uint32> lengths;
    for (SeenPause const& pause : pauses) {
        lengths.push_back(pause.milliseconds);
    }
    return lengths;
}

vostrel::Image SaveScreenshot(std::string const& name)
{
    vostrel::Image shot = vostrel::GrabWindow();
    SaveScreenshot(name, shot);
    return shot;
}

void SaveScreenshot(std::string const& name, vostrel::Image const& shot)
{
    std::string folder = std::string(VOSTREL_BUILD_DIR) + "/screenshots";
    // A failing mkdir, for instance because the folder exists, is ignored; SaveBmp then writes
    // into it.
    mkdir(folder.c_str(), 0755);
    shot.SaveBmp(folder + "/" + name + ".bmp");
}

void GameTest::SetUpTestSuite()
{
    // Runs the start-up before the suite's first test, so it is not inside that test's body.
    LoadOnce();
}

void GameTest::SetUp()
{
    // A fatal failure inside ClearBullets only returns from it, so it is checked here to stop
    // SetUp.
    ASSERT_NO_FATAL_FAILURE(ClearBulletsInFlight());
    vostrel::SeedRandom(SEED);
    // Drops keys left queued by an earlier test, so they cannot drive this one.
    vostrel::DrainEvents();
    ASSERT_FALSE(game_.eventCore->GetIsExitKeyPressed());
    // Every test must leave the game on the menu layer for the next one.
    ASSERT_EQ(LAYER_MENU, game_.graphicCore->GetCurrentLayer());
}

std::string GameTest::MenuPassLogged(std::string const& awaited)
{
    vostrel::Watchdog watchdog(awaited);
    // The pass's captured standard output is what this returns.
    return vostrel::CaptureStdout([this] { MenuPass(game_); });
}
