// Times LogicCore::Update() plus Map::Update() per frame on the first level,
// set up as the game sets it up, with the hero walking, turning and shooting.

#include "engine/GraphicCore.h"
#include "engine/Keyboard.h"
#include "engine/Sprite.h"
#include "engine/Sync.h"
#include "engine/Texture.h"
#include "world/Animation.h"
#include "world/Bullet.h"
#include "world/Creature.h"
#include "world/LogicCore.h"
#include "world/Map.h"
#include "world/Placeable.h"
#include "world/Player.h"
#include "world/Weapon.h"
#include "world/math.h"

#include <SDL/SDL.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iostream>

namespace {

// Frames played before the timed run; TimeFrames zeroes its outputs on each call, so nothing from
// the warm-up reaches the printed figures.
const int WARM_UP_FRAMES = 100;
const int DEFAULT_FRAMES = 3000;
// Each frame moves the simulated clock on by this much, so the game always sees a steady 16 ms
// step, whatever the real time spent.
const Uint32 FRAME_MILLISECONDS = 16;

// The only clock the game reads once main hands SimulatedTicks to Sync::SetTickSource; TimeFrames
// is the only code that moves it forward.
Uint32 simulatedTicks = 0;

Uint32 SimulatedTicks()
{
    return simulatedTicks;
}

// The first file makes the sprite and each later one is appended as a further frame. An empty list
// returns null.
Sprite* NewSprite(std::initializer_list<char const*> frames)
{
    Sprite* sprite = nullptr;
    for (char const* file : frames) {
        Texture* texture = new Texture(file, 255, 255, 255);  // kept for the whole run
        if (sprite == nullptr)
            sprite = new Sprite(texture, -1.0, 3.0, true, false, 1.0f);
        else
            sprite->Append(texture);
    }
    return sprite;
}

// Differs from NewSprite only in turning the colour key on for every frame.
Sprite* NewCreatureSprite(std::initializer_list<char const*> frames)
{
    Sprite* sprite = NewSprite(frames);
    sprite->SetUseColorKey(true);
    return sprite;
}

Weapon* NewWeapon(int damage, int range, double interval, int speed, Sprite* muzzle, Sprite* bullet)
{
    // Either sprite may be null: the bat kind has no bullet sprite and the snowman kind has no
    // muzzle sprite.
    Weapon* weapon = new Weapon(damage, range, interval, speed, 0);
    weapon->SetWeaponSprite(muzzle);
    weapon->SetBulletSprite(bullet);
    return weapon;
}

// Puts the sprite at a fixed point far outside the 640 by 480 window.
Sprite* FarAway(Sprite* sprite)
{
    sprite->SetPosition(-123123.0, -1321312.0, 0.0f);
    return sprite;
}

// An aggressive enemy kind, parked where its own update does nothing.
Creature* NewEnemy(int x, int y, double velocity, int hp, int turningSpeed, Player* hero,
                   std::initializer_list<char const*> standing, std::initializer_list<char const*> moving,
                   char const* blood, Weapon* weapon)
{
    // The heading is drawn from Random(0, 359), and both current and maximum HP are set to hp.
    Creature* creature = new Creature(x, y, Random(0, 359), velocity, hp, hp, 0, true);
    creature->SetAnimation(new Animation(NewCreatureSprite(standing), NewCreatureSprite(moving), nullptr, nullptr));
    creature->SetIsAggressive(true);
    creature->SetTurningSpeed(turningSpeed);
    creature->SetEnemy(hero);
    creature->SetBloodSprite(NewSprite({blood}));
    creature->SetWeapon(weapon);
    return creature;
}

Placeable* NewScenery(char const* file, bool ground, bool randomAngle)
{
    // Every scenery kind stands at (10, 10). Its angle comes from Random(1, 359) when randomAngle
    // is set, and is 0 otherwise.
    Placeable* placeable = new Placeable(10.0f, 10.0f, randomAngle ? Random(1, 359) : 0.0f);
    placeable->SetSprite(NewSprite({file}));
    placeable->SetIsGround(ground);
    return placeable;
}

// The hero's sprites come after the level's tiles, with a new heading.
void RebuildHero(Player* hero)
{
    // Called twice: once while the prototypes are built and again after the map is generated. Each
    // call makes a fresh Animation from new sprites.
    hero->SetVelocity(100.0f);
    hero->SetAngle(Random(1, 359));
    hero->SetAnimation(new Animation(NewCreatureSprite({"pumko0.bmp"}),
                                     NewCreatureSprite({"pumko1.bmp", "pumko0.bmp", "pumko2.bmp", "pumko0.bmp"}),
                                     nullptr, nullptr));
}

// Holds only the kinds SetUpGrassland uses. The sand, ice lake, dead tree, door, bat, snowman and
// ghost kinds are built but not kept.
struct Prototypes {
    Player* hero;
    Creature* otus;
    Placeable* tree0;
    Placeable* tree1;
    Placeable* footprints;
    Placeable* bond;
    Placeable* cave0;
};

// The game's prototypes, in the game's order, without their sounds.
Prototypes BuildPrototypes()
{
    // The fields start uninitialised; every one is assigned below before p is returned.
    Prototypes p;
    p.hero = new Player();
    p.otus = NewEnemy(-100, -100, 50.0, 10, 200, p.hero, {"otus0.bmp"},
                      {"otus1.bmp", "otus2.bmp", "otus0.bmp", "otus3.bmp"}, "red_bloodsplash.bmp",
                      NewWeapon(1, 50, 1.0, 200, FarAway(NewSprite({"flame_breath.bmp"})), NewSprite({"fireball.bmp"})));
    p.tree0 = NewScenery("tree0.bmp", false, true);
    p.tree1 = NewScenery("tree1.bmp", false, true);
    NewScenery("sand.bmp", true, true);
    p.footprints = NewScenery("footprints.bmp", true, true);
    p.bond = NewScenery("bond.bmp", true, true);
    NewScenery("icelake.bmp", true, true);
    NewScenery("deadtree.bmp", false, true);
    NewScenery("door.bmp", true, false);
    p.cave0 = NewScenery("cave0.bmp", true, false);
    // Unlike the other enemy kinds, the bat gets its own far-off spot and then a fixed heading of
    // 0, which replaces the random one.
    Creature* bat = NewEnemy(-124142, -124141, 120.0, 50, 180, p.hero, {"bat0.bmp"},
                             {"bat1.bmp", "bat2.bmp", "bat3.bmp"}, "red_bloodsplash.bmp",
                             NewWeapon(1, 32, 2.0, 200, FarAway(NewSprite({"wave0.bmp", "wave1.bmp", "wave2.bmp"})),
                                       nullptr));
    bat->SetAngle(0.0f);
    NewEnemy(-100, -100, 50.0, 11, 190, p.hero, {"snowman0.bmp"},
             {"snowman0.bmp", "snowman1.bmp", "snowman0.bmp", "snowman2.bmp"}, "snow_blood.bmp",
             NewWeapon(1, 50, 1.0, 160, nullptr, NewSprite({"coalball.bmp"})));
    NewEnemy(-100, -100, 100.0, 16, 250, p.hero, {"ghost0.bmp"}, {"ghost1.bmp", "ghost2.bmp", "ghost3.bmp"},
             "ghostblood.bmp", NewWeapon(1, 30, 1.0, 160, NewSprite({"ghostbeam.bmp"}), NewSprite({"ghostbeam.bmp"})));
    RebuildHero(p.hero);
    p.hero->SetIsAIEnabled(false);
    p.hero->SetHP(1000000);  // the otus clones may bite as long as they like
    p.hero->SetBloodSprite(NewSprite({"white_bloodsplash.bmp"}));
    p.hero->SetWeapon(NewWeapon(5, 100, 0.3, 200, NewSprite({"guneffect0.bmp"}), NewSprite({"bullet0.bmp"})));
    return p;
}

// The grassland set-up, as a new game makes it.
void SetUpGrassland(Prototypes const& p)
{
    Map* map = Map::GetInstance();
    // A 40 by 30 map.
    map->Init(40, 30, "grassland.bmp", nullptr);
    map->SetBackground(new Texture("map_background.bmp", 255, 255, 255));
    map->AppendCreature(p.otus, 30);
    map->AppendPlaceable(p.footprints, 15);
    map->AppendPlaceable(p.tree1, 50);
    map->AppendPlaceable(p.bond, 20);
    map->AppendPlaceable(p.tree0, 170);
    map->SetEndPlaceable(p.cave0);
    // y is drawn in its own statement because C++ leaves the order in which function arguments are
    // evaluated unspecified. Written inline, the two Random draws could swap and change the start
    // and end points.
    int y = Random(1, map->GetSizeY());
    map->SetStartPoint(Random(1, map->GetSizeX()), y);
    y = Random(1, map->GetSizeY());
    map->SetEndPoint(Random(1, map->GetSizeX()), y);
    // The hero is handed to the map before GenerateMap runs.
    map->SetPlayer(p.hero);
    map->GenerateMap();
}

// Walks all the time, shoots all the time and turns now and then, so that
// the hero keeps finding free ground.
void HoldKeys(int frame)
{
    Keyboard* keys = Keyboard::GetInstance();
    keys->SetKeyState(SDLK_UP, true);
    keys->SetKeyState(SDLK_LCTRL, true);
    // Left is held for 25 frames out of every 90. For example, frames 0 to 24 turn, frames 25 to
    // 89 go straight, and frame 90 starts turning again.
    keys->SetKeyState(SDLK_LEFT, frame % 90 < 25);
}

// The pair tests the movement pass and the bullet pass make in this frame.
long CircleTests()
{
    // Counts from the state the passes start from, since TimeFrames calls it before the update.
    LogicCore* logic = LogicCore::GetInstance();
    long living = 0;
    for (Creature* creature : logic->GetCreatures())
        living += !creature->GetIsDead();
    long solid = 0;
    for (Placeable* placeable : logic->GetPlaceables())
        solid += !placeable->GetIsGround();
    // Every creature, dead or alive, is paired with each living creature and each solid placeable,
    // less one self-pair per living creature. Each live bullet then adds one test per living
    // creature and solid placeable. For example, 3 creatures all living, 2 solid placeables and 1
    // bullet give 3 × 5 − 3 + 5 = 17.
    long tests = static_cast<long>(logic->GetCreatures().size()) * (living + solid) - living;
    for (Bullet* bullet : logic->GetBullets()) {
        if (!bullet->GetIsDestroyed())
            tests += living + solid;
    }
    return tests;
}

// Sums the distance the level scrolled, so that the figure is known to come from a walk.
double TimeFrames(int frames, long& circleTests, double& walked)
{
    // Only the two Update calls are timed. Clock, keys, pair counting and distance are measured
    // outside the timed span, and the call returns microseconds per frame.
    std::chrono::steady_clock::duration spent{};
    circleTests = 0;
    walked = 0.0;
    Map* map = Map::GetInstance();
    for (int frame = 0; frame < frames; ++frame) {
        float x = map->GetPlayerMapX();
        float y = map->GetPlayerMapY();
        // The clock moves on before Sync::Update, so that this frame's step sees 16 ms pass.
        simulatedTicks += FRAME_MILLISECONDS;
        Sync::GetInstance()->Update();
        HoldKeys(frame);
        circleTests += CircleTests();
        auto start = std::chrono::steady_clock::now();
        LogicCore::GetInstance()->Update();
        Map::GetInstance()->Update();
        spent += std::chrono::steady_clock::now() - start;
        // The straight-line distance the hero's map position moved in this frame: a move of 3 by 4
        // adds 5.
        walked += std::hypot(map->GetPlayerMapX() - x, map->GetPlayerMapY() - y);
    }
    // frames is never zero here, because main rejects counts that are not positive.
    return std::chrono::duration<double, std::micro>(spent).count() / frames;
}

} // namespace

int main(int argc, char** argv)
{
    // atoi yields 0 for text that is not a number, and the check below turns that into the usage
    // message.
    int frames = argc > 1 ? std::atoi(argv[1]) : DEFAULT_FRAMES;
    if (frames <= 0 || chdir(VOSTREL_DATA_DIR) != 0) {
        std::cerr << "usage: vostrel_bench [frames], with the game's assets in " << VOSTREL_DATA_DIR << "\n";
        return 2;
    }
    // The game's log goes nowhere; the figures go to the real standard output.
    std::fflush(stdout);
    // Keeps a second descriptor to the real output, so that dup2 can put it back on descriptor 1
    // once the run is over.
    int realStdout = dup(STDOUT_FILENO);
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        return 2;

    // Set before anything else touches Sync, so that every tick the game reads is simulated.
    Sync::SetTickSource(&SimulatedTicks);
    Sync::GetInstance()->SetMaxSyncTime(200);
    // A 640 by 480 window with 6 layers. Init does not use the 24.
    if (!GraphicCore::GetInstance()->Init("Vostrel bench", 640, 480, 24, 6))
        return 1;
    // Brings the LogicCore instance into being before any creature is constructed.
    LogicCore::GetInstance();
    // Layer 1 becomes the current layer, the one AddSprite fills and GraphicCore::Update draws.
    GraphicCore::GetInstance()->SetCurrentLayer(1);
    Prototypes prototypes = BuildPrototypes();
    SetUpGrassland(prototypes);
    RebuildHero(prototypes.hero);

    long circleTests = 0;
    double walked = 0.0;
    TimeFrames(WARM_UP_FRAMES, circleTests, walked);
    double microseconds = TimeFrames(frames, circleTests, walked);
    size_t creatures = LogicCore::GetInstance()->GetCreatures().size();
    size_t placeables = LogicCore::GetInstance()->GetPlaceables().size();

    // Pushes the game's buffered log into /dev/null before descriptor 1 is restored; without this,
    // the log would spill in among the figures.
    std::fflush(stdout);
    dup2(realStdout, STDOUT_FILENO);
    std::printf("frames: %d of %u ms; the hero walked %.0f px, %zu bullets in flight at the end\n", frames,
                FRAME_MILLISECONDS, walked, LogicCore::GetInstance()->GetBullets().size());
    std::printf("world step: %.0f us per frame (%zu creatures, %zu placeables, %ld circle tests)\n", microseconds,
                creatures, placeables, circleTests / frames);
    return 0;
}
