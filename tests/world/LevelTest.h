#ifndef TESTS_WORLD_LEVELTEST_H
#define TESTS_WORLD_LEVELTEST_H

#include "tests/world/WorldTest.h"

#include <string>

class Bullet;
class Creature;
class Object;
class Placeable;

// Fixture for the world step and the level: a WorldTest whose level is torn
// down and forgotten after each test, with 32x32 objects made from solid textures.
class LevelTest : public vostrel::WorldTest {
protected:
    void TearDown() override;

    // A 32x32 BMP file of one colour, for the level's terrain.
    static std::string ImageFile(vostrel::Rgb colour);

    // A red 32x32 creature with a standing and a moving sprite, AI off, standing still.
    Creature* MakeCreature(float x, float y, int hp = 10);
    // A 32x32 scenery piece with its sprite: green for ground, blue for solid.
    Placeable* MakePlaceable(float x, float y, bool ground);
    // An invisible 1x1 bullet at heading 0 that does not move by itself.
    Bullet* MakeBullet(int x, int y, Object* owner, int damage);

    // LogicCore::Update() with its standard output.
    std::string WorldStep();
    // Map::Update() with its standard output.
    std::string ScrollStep();
    // Map::Init() with a terrain of the given colour.
    void InitLevel(int sizeX, int sizeY, Creature* player, vostrel::Rgb terrain = vostrel::GREEN);
    // Map::GenerateMap() with its standard output.
    std::string Generate();
    // The game's teardown: ClearMap(), one world step, ClearObjectLists().
    std::string TearDownLevel();
};

#endif // TESTS_WORLD_LEVELTEST_H
