#ifndef TESTS_GAME_GAMEFIXTURE_H
#define TESTS_GAME_GAMEFIXTURE_H

#include "game/MainState.h"
#include "tests/game/DelayWatch.h"
#include "tests/game/FontWatch.h"
#include "tests/support/TestSupport.h"

#include <SDL/SDL.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class Creature;
class Placeable;
class Sprite;

// A pause the game asked of SDL, and the screen at its start: what the player
// sees through it.
struct SeenPause {
    Uint32 milliseconds;
    vostrel::Image screen;
};

// What the one start-up of the test process showed.
struct LoadingRecord {
    std::string log;                   // standard output from the banner to the menu's values
    Uint32 ticksBeforePrototypes;      // SDL's tick count around the prototypes' stretch
    Uint32 ticksAfterPrototypes;
    vostrel::Image loadingFrame{0, 0};   // the screen while the rest loads
    vostrel::Image waitingFrame{0, 0};   // the screen through the wait for a key
    std::vector<OpenedFont> fonts;     // opened from the banner to the menu's values
    std::vector<SeenPause> pauses;     // asked for from the banner to the menu's values
};

// The real start-up and loading, run once per process with the loading screen's
// wait ended by a queued key, as a player's first key press would; the menu follows.
MainState& LoadedGame();
LoadingRecord const& Loading();

// A layer's sprites in drawing order, marked ones included.
std::vector<Sprite*> LayerSprites(int layer);
// The same less the sprites marked for freeing, which only wait for the layer's next frame pass.
std::vector<Sprite*> DrawnSprites(int layer);
// OpenGL textures alive now.
int LiveTextureCount();
// The value Creature keeps beside its hit points and nothing reads.
int SecondHitPointValue(Creature* creature);

// A key-down put on SDL's queue from SDL's timer thread after a while: for the
// waits, whose caller drains the queue just before it blocks.
void PushKeyDownLater(int sym, Uint32 milliseconds);

// The current level's objects, as the registry lists them after its generation.
std::vector<Creature*> CreatureClones();      // every creature made after the prototypes
std::vector<Placeable*> PlaceableClones();    // every placeable made after the prototypes
Placeable* WaypointClone();                    // made last by the generation
Creature* BossClone();                         // made first by the deadland's generation
// Puts the waypoint clone under the hero: the next pass ends the level.
void PutWaypointUnderHero();
// A motionless shot that hits the hero in the next world step, taking `damage` hit points.
void ShootHero(int damage);
// Destroys every bullet in flight, and any fired meanwhile, and takes steps,
// each of which must delete one, until none is left; fails after a step a
// bullet and a few spare, naming how many were left.
void ClearBullets(std::function<void()> const& step);
// Bullets outlive their level and game: this deletes every one in flight,
// through the world steps that delete them one at a time.
void ClearBulletsInFlight();
// Switches off every clone's AI and clears the bullets in flight: nothing in the
// level moves or fires, and no world step is spent deleting a bullet.
void QuietTheLevel();
// The menu's "Start" without its pass: the fade-out, which must end in time,
// the restore and LAYER_GAME made current.
void ChooseStart();
// Leaves the menu by Start and begins a new game on a quiet level laid from seed.
void BeginQuietGame(unsigned seed);
// The play loop, which must end in time at what `end` names ("Escape").
void PlayUntil(std::string const& end);

// One of the game's stretches run on the loaded game, which must return in time:
// a fault that opens a screen waiting for a key where none was expected ends the
// test, naming the stretch, instead of stalling it.
void InTime(void (*stretch)(MainState&), std::string const& name);
void NewGameInTime();
// One pass of play; it may change the level or end the game.
void PlayPassInTime();
void LevelChangeInTime();
// The game-over screen when the hero is dead, then back to the menu.
void LeavePlayInTime();
void MenuPassInTime();

// Runs a stretch of the game with its pauses skipped and the screen grabbed at
// the start of each; `during` then runs too, as input made through the pause.
std::vector<SeenPause> PausesSeen(std::function<void()> const& stretch,
                                  DelayWatch::Pause const& during = nullptr);
std::vector<Uint32> LengthsOf(std::vector<SeenPause> const& pauses);

// Saves the window as VOSTREL_BUILD_DIR/screenshots/<name>.bmp and returns the picture.
vostrel::Image SaveScreenshot(std::string const& name);
// The same for a screen grabbed before.
void SaveScreenshot(std::string const& name, vostrel::Image const& shot);

// Scenarios on the loaded game: each starts in the menu with the exit flag clear,
// SDL's queue empty, no bullet in flight and the random generator at a known seed,
// so that every level it lays is the same from run to run and in any order.
class GameTest : public ::testing::Test {
protected:
    static const unsigned SEED = 20240;

    static void SetUpTestSuite();
    void SetUp() override;

    // One menu pass with its standard output; it must return in time, after
    // what `awaited` names when the pass chooses an item.
    std::string MenuPassLogged(std::string const& awaited = "a menu pass to return");

    MainState& game_ = LoadedGame();
};

#endif // TESTS_GAME_GAMEFIXTURE_H
