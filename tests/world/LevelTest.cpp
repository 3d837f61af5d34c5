/*
 * Implements the LevelTest fixture. It builds creatures, scenery and bullets from solid 32x32
 * textures, and it wraps LogicCore and Map calls in CaptureStdout so their printing comes back as
 * a string or is swallowed. InitLevel writes a terrain bitmap before Map::Init reads it. TearDown
 * clears the Map singleton's level, player and background before WorldTest's own teardown.
 */
#include "tests/world/LevelTest.h"

#include "engine/Sprite.h"
#include "world/Animation.h"
#include "world/Bullet.h"
#include "world/Creature.h"
#include "world/LogicCore.h"
#include "world/Map.h"
#include "world/Placeable.h"

using vostrel::CaptureStdout;
using vostrel::MakeSprite;
using vostrel::Rgb;
using vostrel::SolidTexture;

// The level goes first, so that the registry's clean-up leaves it nothing to name.
void LevelTest::TearDown()
{
    // Map is a singleton, so the level, player and background would otherwise leak into the next
    // test.
    CaptureStdout([] {
        Map* map = Map::GetInstance();
        map->ClearMap();
        map->SetPlayer(nullptr);
        map->SetBackground(nullptr);
    });
    WorldTest::TearDown();
}

std::string LevelTest::ImageFile(Rgb colour)
{
    // The colour goes into the file name, so each terrain colour gets its own bitmap.
    std::string name = "terrain-" + std::to_string(colour.r) + "-" + std::to_string(colour.g) + "-" +
                       std::to_string(colour.b) + ".bmp";
    return vostrel::MakeBmp(name, 32, 32, colour);
}

Creature* LevelTest::MakeCreature(float x, float y, int hp)
{
    Creature* creature = new Creature(0, 0, 0, 0.0, hp, hp, 0, false);
    // One texture serves both the standing and the moving sprite.
    Texture* texture = SolidTexture(32, 32, vostrel::RED);
    creature->SetAnimation(new Animation(MakeSprite(texture), MakeSprite(texture), nullptr, nullptr));
    creature->SetPosition(x, y);
    return creature;
}

Placeable* LevelTest::MakePlaceable(float x, float y, bool ground)
{
    Placeable* placeable = new Placeable(0.0f, 0.0f, 0.0f);
    placeable->SetSprite(MakeSprite(SolidTexture(32, 32, ground ? vostrel::GREEN : vostrel::BLUE)));
    placeable->SetIsGround(ground);
    placeable->SetPosition(x, y);
    return placeable;
}

Bullet* LevelTest::MakeBullet(int x, int y, Object* owner, int damage)
{
    // Any owner, including nullptr, is passed straight through to the Bullet.
    return new Bullet(x, y, 0, 0.0, nullptr, damage, 10000, owner, false, nullptr);
}

std::string LevelTest::WorldStep()
{
    return CaptureStdout([] { LogicCore::GetInstance()->Update(); });
}

std::string LevelTest::ScrollStep()
{
    return CaptureStdout([] { Map::GetInstance()->Update(); });
}

void LevelTest::InitLevel(int sizeX, int sizeY, Creature* player, Rgb terrain)
{
    // file lives outside the lambda, so the c_str() pointer stays valid during Map::Init.
    std::string file = ImageFile(terrain);
    CaptureStdout([&] { Map::GetInstance()->Init(sizeX, sizeY, file.c_str(), player); });
}

std::string LevelTest::Generate()
{
    return CaptureStdout([] { Map::GetInstance()->GenerateMap(); });
}

std::string LevelTest::TearDownLevel()
{
    // The world step sits between the two Map calls, so LogicCore runs once after ClearMap and
    // before ClearObjectLists.
    return CaptureStdout([] {
        Map::GetInstance()->ClearMap();
        LogicCore::GetInstance()->Update();
        Map::GetInstance()->ClearObjectLists();
    });
}
