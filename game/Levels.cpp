#include "game/Levels.h"

#include "game/MainState.h"
#include "game/Makers.h"
#include "world/Creature.h"
#include "world/LogicCore.h"
#include "world/Map.h"
#include "world/Player.h"
#include "world/math.h"

namespace {

// Start and end cells may coincide; each lies within the level.
void DrawStartAndEndCells(Map* map)
{
    int startY = Random(1, map->GetSizeY());
    int startX = Random(1, map->GetSizeX());
    map->SetStartPoint(startX, startY);
    int endY = Random(1, map->GetSizeY());
    int endX = Random(1, map->GetSizeX());
    map->SetEndPoint(endX, endY);
}

} // namespace

void SetUpGrassland(MainState& state)
{
    Map* map = state.map;
    map->Init(40, 30, "grassland.bmp", nullptr);
    state.otus->SetIsAIEnabled(true);
    // One background serves every game: the last level's tiles draw it until the next level lays its own.
    if (state.background == nullptr) {
        state.background = LoadImage("map_background.bmp");
    }
    map->SetBackground(state.background);
    map->AppendCreature(state.otus, 30);
    map->AppendPlaceable(state.footprints, 15);
    map->AppendPlaceable(state.tree1, 50);
    map->AppendPlaceable(state.bond, 20);
    map->AppendPlaceable(state.tree0, 170);
    map->SetEndPlaceable(state.cave0);
    DrawStartAndEndCells(map);
    map->SetPlayer(state.hero);
    state.bat->SetIsAIEnabled(true);
    map->GenerateMap();
}

void SetUpSnowland(MainState& state)
{
    Map* map = state.map;
    map->Init(20, 30, "snowground.bmp", nullptr);
    map->AppendCreature(state.snowman, 20);
    map->AppendPlaceable(state.deadtree, 40);
    map->AppendPlaceable(state.tree0, 20);
    map->AppendPlaceable(state.footprints, 15);
    map->AppendPlaceable(state.icelake, 15);
    DrawStartAndEndCells(map);
    map->SetPlayer(state.hero);
    state.bat->SetIsAIEnabled(true);
    map->SetEndPlaceable(state.door);
    map->GenerateMap();
}

void SetUpDeadland(MainState& state)
{
    Map* map = state.map;
    map->Init(30, 20, "deathland.bmp", nullptr);
    map->AppendCreature(state.ghost, 10);
    map->AppendPlaceable(state.sand, 15);
    map->AppendPlaceable(state.footprints, 10);
    map->AppendPlaceable(state.deadtree, 50);
    map->SetEndCreature(state.bat);
    DrawStartAndEndCells(map);
    map->SetPlayer(state.hero);
    map->GenerateMap();
}

void TearDownLevel(MainState& state)
{
    state.map->ClearMap();
    // Runs once more without the level: the bullets in flight move on, one spent one leaves.
    state.logicCore->Update();
    state.map->ClearObjectLists();
}
