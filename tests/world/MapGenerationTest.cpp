#include "tests/world/LevelTest.h"

#include "engine/Sprite.h"
#include "world/Animation.h"
#include "world/Creature.h"
#include "world/LogicCore.h"
#include "world/Map.h"
#include "world/Placeable.h"
#include "world/Player.h"
#include "world/Weapon.h"
#include "world/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

using vostrel::Capture;
using vostrel::MakeSprite;

namespace {

typedef std::pair<int, int> Cell;  // 1-based, as the level counts them

int Toward(int from, int to)
{
    return from < to ? from + 1 : from > to ? from - 1 : from;
}

// Whether the cells that hold no solid object connect start and end through their sides.
bool Connected(Cell start, Cell end, std::set<Cell> const& blocked, int sizeX, int sizeY)
{
    std::set<Cell> seen{start};
    std::deque<Cell> open{start};
    while (!open.empty()) {
        Cell cell = open.front();
        open.pop_front();
        if (cell == end)
            return true;
        for (Cell next : {Cell(cell.first + 1, cell.second), Cell(cell.first - 1, cell.second),
                          Cell(cell.first, cell.second + 1), Cell(cell.first, cell.second - 1)}) {
            bool inside = next.first >= 1 && next.first <= sizeX && next.second >= 1 && next.second <= sizeY;
            if (inside && !blocked.count(next) && seen.insert(next).second)
                open.push_back(next);
        }
    }
    return false;
}

std::string Between(std::string const& text, std::string const& from, std::string const& to)
{
    size_t begin = text.find(from);
    if (begin == std::string::npos)
        return "";
    begin += from.size();
    return text.substr(begin, text.find(to, begin) - begin);
}

} // namespace

class GenerationTest : public LevelTest {
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        map_ = Map::GetInstance();
        hero_ = MakeCreature(0.0f, 0.0f);
        creaturePrototype_ = MakeCreature(-100.0f, -100.0f);
        treePrototype_ = MakePlaceable(10.0f, 10.0f, false);
        grassPrototype_ = MakePlaceable(10.0f, 10.0f, true);
        cavePrototype_ = MakePlaceable(10.0f, 10.0f, true);
    }

    // The start cell, then the end cell, each drawn y first, as the game draws them.
    void DrawStartAndEnd()
    {
        int y = Random(1, map_->GetSizeY());
        map_->SetStartPoint(Random(1, map_->GetSizeX()), y);
        y = Random(1, map_->GetSizeY());
        map_->SetEndPoint(Random(1, map_->GetSizeX()), y);
    }

    // The cells of the free path that a generation from this seed keeps:
    // the waypoints are the first draws after the start and the end.
    std::set<Cell> PathCells(unsigned seed)
    {
        std::srand(seed);
        DrawStartAndEnd();
        int sizeX = map_->GetSizeX();
        int sizeY = map_->GetSizeY();
        int n = static_cast<int>(std::sqrt(std::sqrt(static_cast<double>(sizeX * sizeY))));
        int k = Random(1, n) / 2 + 2;
        std::vector<Cell> waypoints{Cell(map_->GetStartX(), map_->GetStartY())};
        for (int i = 1; i <= k - 2; ++i) {
            int x = Random(0, sizeX - 1) + 1;
            waypoints.push_back(Cell(x, Random(0, sizeY - 1) + 1));
        }
        waypoints.push_back(Cell(map_->GetEndX(), map_->GetEndY()));
        std::set<Cell> path(waypoints.begin(), waypoints.end());
        for (size_t i = 0; i + 1 < waypoints.size(); ++i) {
            for (Cell cell = waypoints[i]; cell != waypoints[i + 1]; path.insert(cell)) {
                cell.first = Toward(cell.first, waypoints[i + 1].first);
                path.insert(cell);
                cell.second = Toward(cell.second, waypoints[i + 1].second);
            }
        }
        return path;
    }

    std::string GenerateFromSeed(unsigned seed)
    {
        std::srand(seed);
        DrawStartAndEnd();
        return Generate();
    }

    // Where an object stands in the level, from its offset to the hero.
    Cell CellOf(Object* object)
    {
        float mapX = map_->GetPlayerMapX() + (object->GetX() - hero_->GetX());
        float mapY = map_->GetPlayerMapY() + (object->GetY() - hero_->GetY());
        return Cell(static_cast<int>(std::lround((mapX + 16.0f) / 32.0f)),
                    static_cast<int>(std::lround((mapY + 16.0f) / 32.0f)));
    }

    // Every clone on a free cell of its own, off the path, and the path clear.
    void ExpectSoundLevel(unsigned seed, std::string const& log)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::set<Cell> path = PathCells(seed);
        Cell start(map_->GetStartX(), map_->GetStartY());
        Cell end(map_->GetEndX(), map_->GetEndY());
        std::set<Cell> taken;
        std::set<Cell> blocked;
        auto place = [&](Object* clone, bool solid) {
            Cell cell = CellOf(clone);
            EXPECT_TRUE(cell.first >= 1 && cell.first <= map_->GetSizeX()) << cell.first;
            EXPECT_TRUE(cell.second >= 1 && cell.second <= map_->GetSizeY()) << cell.second;
            EXPECT_FALSE(path.count(cell)) << "on the path at " << cell.first << "," << cell.second;
            EXPECT_TRUE(taken.insert(cell).second) << "two clones at " << cell.first << "," << cell.second;
            if (solid)
                blocked.insert(cell);
        };
        for (Creature* creature : map_->GetCreatures()) {
            place(creature, true);
            EXPECT_TRUE(creature->GetAngle() >= 0.0f && creature->GetAngle() <= 358.0f);
        }
        size_t placeables = 0;
        for (Placeable* placeable : map_->GetPlaceables()) {
            if (placeable == map_->GetEndPlaceable())
                continue;
            place(placeable, !placeable->GetIsGround());
            EXPECT_TRUE(placeable->GetAngle() >= 1.0f && placeable->GetAngle() <= 359.0f);
            ++placeables;
        }
        EXPECT_TRUE(path.count(start) && path.count(end));
        EXPECT_EQ(end, CellOf(map_->GetEndPlaceable()));
        EXPECT_TRUE(Connected(start, end, blocked, map_->GetSizeX(), map_->GetSizeY()));
        EXPECT_EQ(std::string(placeables, '.'), Between(log, "Creating placeables..", "OK!\n"));
        EXPECT_EQ(std::string(map_->GetCreatures().size(), '.'), Between(log, "Creating creatures..", "OK!\n"));
        size_t records = map_->GetCreaturePrototypes().size() + map_->GetPlaceablePrototypes().size();
        EXPECT_EQ(std::to_string(placeables + map_->GetCreatures().size()) + " of " + std::to_string(records),
                  Between(log, "Created ", "\n"));
    }

    void PrepareLevel(int sizeX, int sizeY, int creatures, int trees, int grass)
    {
        InitLevel(sizeX, sizeY, hero_);
        map_->AppendCreature(creaturePrototype_, creatures);
        map_->AppendPlaceable(treePrototype_, trees);
        map_->AppendPlaceable(grassPrototype_, grass);
        map_->SetEndPlaceable(cavePrototype_);
    }

    Map* map_;
    Creature* hero_;
    Creature* creaturePrototype_;
    Placeable* treePrototype_;
    Placeable* grassPrototype_;
    Placeable* cavePrototype_;
};

TEST_F(GenerationTest, KeepsAFreePathAndPutsEveryCloneOnAFreeCellOfItsOwn)
{
    for (unsigned seed = 1; seed <= 60; ++seed) {
        PrepareLevel(12, 9, 12, 30, 10);
        std::string log = GenerateFromSeed(seed);
        ExpectSoundLevel(seed, log);
        TearDownLevel();
    }
}

TEST_F(GenerationTest, ReportsTheShortfallWhenRecordsOutnumberTheCells)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        PrepareLevel(6, 5, 10, 30, 0);
        std::string log = GenerateFromSeed(seed);
        ExpectSoundLevel(seed, log);
        EXPECT_LE(map_->GetCreatures().size() + map_->GetPlaceables().size() - 1, 30 - PathCells(seed).size());
        TearDownLevel();
    }
}

// One draw for the waypoint count, then for each phase three failed draws of
// two coordinates in a level of two cells, both on the path.
TEST_F(GenerationTest, GivesUpAPhaseAfterOneFailedDrawMoreThanTheLevelHasCells)
{
    InitLevel(2, 1, hero_);
    map_->SetStartPoint(1, 1);
    map_->SetEndPoint(2, 1);
    map_->AppendPlaceable(treePrototype_, 1);
    map_->AppendCreature(creaturePrototype_, 1);
    std::srand(5);
    std::string log = Generate();
    int next = Random(0, 1 << 30);

    std::srand(5);
    for (int draw = 0; draw < 1 + 3 * 2 + 3 * 2; ++draw)
        Random(0, 2);
    EXPECT_EQ(Random(0, 1 << 30), next);
    EXPECT_NE(std::string::npos, log.find("Created 0 of 2\n"));
}

TEST_F(GenerationTest, WritesItsLogInOrder)
{
    InitLevel(3, 1, hero_);
    map_->SetStartPoint(1, 1);
    map_->SetEndPoint(3, 1);
    map_->AppendPlaceable(treePrototype_, 1);
    map_->AppendCreature(creaturePrototype_, 1);
    map_->SetEndPlaceable(cavePrototype_);

    EXPECT_EQ("Map generator begin...\n"
              "Map size [3,1]\n"
              "Generating terraint..\n"
              "Terrain done.\n"
              "Creating objects:\n"
              "Creating placeables..OK!\n"
              "Creating creatures..OK!\n"
              "Created 0 of 2\n"
              "Done.\n"
              "Map finished.\n"
              "Repositioning object locations....Ok\n",
              Generate());
}

TEST_F(GenerationTest, ALevelWithoutRecordsReportsNoneOfNone)
{
    InitLevel(5, 5, hero_);
    std::string log = Generate();
    EXPECT_NE(std::string::npos, log.find("Creating placeables..OK!\nCreating creatures..OK!\nCreated 0 of 0\n"));
    EXPECT_TRUE(map_->GetCreatures().empty() && map_->GetPlaceables().empty());
    EXPECT_EQ(25u, map_->GetSprites().size());
}

TEST_F(GenerationTest, ShiftsTheLevelSoThatTheHeroStandsInTheMiddle)
{
    InitLevel(40, 30, hero_);  // starts at (20, 16)
    Generate();
    Sprite* firstTile = map_->GetSprites()[0];
    EXPECT_DOUBLE_EQ(-288.0, firstTile->GetX());
    EXPECT_DOUBLE_EQ(-240.0, firstTile->GetY());
    EXPECT_FLOAT_EQ(320.0f, hero_->GetX());
    EXPECT_FLOAT_EQ(240.0f, hero_->GetY());
    EXPECT_FLOAT_EQ(624.0f, map_->GetPlayerMapX());
    EXPECT_FLOAT_EQ(496.0f, map_->GetPlayerMapY());
    Sprite* lastTile = map_->GetSprites().back();
    EXPECT_DOUBLE_EQ(-288.0 + 39 * 32, lastTile->GetX());
    EXPECT_DOUBLE_EQ(-240.0 + 29 * 32, lastTile->GetY());
}

TEST_F(GenerationTest, LeavesEverythingInMapPixelsWithoutAHero)
{
    InitLevel(6, 6, nullptr);
    map_->SetEndPoint(2, 3);
    map_->SetEndPlaceable(cavePrototype_);
    std::string log = Generate();
    EXPECT_EQ(std::string::npos, log.find("Repositioning"));
    EXPECT_FLOAT_EQ(48.0f, map_->GetEndPlaceable()->GetX());
    EXPECT_FLOAT_EQ(80.0f, map_->GetEndPlaceable()->GetY());
    EXPECT_DOUBLE_EQ(16.0, map_->GetSprites()[0]->GetX());
}

TEST_F(GenerationTest, AStartOnTheWaypointEndsTheLevelAtOnce)
{
    InitLevel(8, 8, hero_);
    map_->SetStartPoint(4, 4);
    map_->SetEndPoint(4, 4);
    map_->SetEndPlaceable(cavePrototype_);

    std::string log = Generate();

    ASSERT_GE(log.size(), 22u);
    EXPECT_EQ("Map waypoint reached!\n", log.substr(log.size() - 22));
    EXPECT_TRUE(map_->GetMapEnded());
}

TEST_F(GenerationTest, ClampsCellsOutsideTheLevelWithAWarning)
{
    InitLevel(1, 1, hero_);  // end (0, 0), start (0, 1)
    vostrel::Output small = Capture([&] { map_->GenerateMap(); });
    EXPECT_NE(std::string::npos, small.err.find("Start cell [0,1]"));
    EXPECT_NE(std::string::npos, small.err.find("End cell [0,0]"));
    EXPECT_EQ(1, map_->GetStartX());
    EXPECT_EQ(1, map_->GetEndY());
    EXPECT_FLOAT_EQ(16.0f, map_->GetPlayerMapX());
    TearDownLevel();

    InitLevel(10, 8, hero_);
    map_->SetStartPoint(50, -3);
    vostrel::Output far = Capture([&] { map_->GenerateMap(); });
    EXPECT_NE(std::string::npos, far.err.find("Start cell [50,-3]"));
    EXPECT_EQ(std::string::npos, far.err.find("End cell"));
    EXPECT_EQ(10, map_->GetStartX());
    EXPECT_EQ(1, map_->GetStartY());
}

TEST_F(GenerationTest, LaysTheBackgroundOverTheWholeScreenBeneathTheLevel)
{
    map_->SetBackground(vostrel::SolidTexture(32, 32, vostrel::BLUE));
    InitLevel(2, 2, hero_);
    Generate();
    vostrel::Image frame(0, 0);
    vostrel::CaptureStdout([&] { frame = vostrel::DrawFrame(); });
    EXPECT_EQ(vostrel::BLUE, frame.Pixel(100, 400));
    EXPECT_EQ(vostrel::BLUE, frame.Pixel(639, 479));
    EXPECT_EQ(vostrel::GREEN, frame.Pixel(340, 220)) << "the terrain lies above it";
}

// The first level as the game builds it: the otus, footprints 15, tree1 50,
// bond 20, tree0 170 and the cave, with images of the test's own.
TEST_F(GenerationTest, PlacesEveryRecordOfTheFirstLevel)
{
    Texture* red = vostrel::SolidTexture(32, 32, vostrel::RED);
    Player* hero = new Player();
    hero->SetAnimation(new Animation(MakeSprite(red), MakeSprite(red), nullptr, nullptr));
    hero_ = hero;
    Creature* otus = new Creature(-100, -100, Random(0, 359), 50.0, 10, 10, 0, true);
    otus->SetAnimation(new Animation(MakeSprite(red), MakeSprite(red), nullptr, nullptr));
    otus->SetIsAggressive(true);
    otus->SetTurningSpeed(200);
    otus->SetEnemy(hero);
    otus->SetBloodSprite(MakeSprite(red));
    Weapon* flame = new Weapon(1, 50, 1.0, 200, 0);
    flame->SetWeaponSprite(MakeSprite(red));
    flame->SetBulletSprite(MakeSprite(red));
    otus->SetWeapon(flame);
    Placeable* footprints = MakePlaceable(10.0f, 10.0f, true);
    Placeable* tree1 = MakePlaceable(10.0f, 10.0f, false);
    Placeable* bond = MakePlaceable(10.0f, 10.0f, true);
    Placeable* tree0 = MakePlaceable(10.0f, 10.0f, false);

    for (unsigned seed = 1; seed <= 25; ++seed) {
        InitLevel(40, 30, nullptr);
        map_->AppendCreature(otus, 30);
        map_->AppendPlaceable(footprints, 15);
        map_->AppendPlaceable(tree1, 50);
        map_->AppendPlaceable(bond, 20);
        map_->AppendPlaceable(tree0, 170);
        map_->SetEndPlaceable(cavePrototype_);
        map_->SetPlayer(hero);
        std::string log = GenerateFromSeed(seed);
        EXPECT_NE(std::string::npos, log.find("Created 285 of 285\n")) << "seed " << seed;
        ExpectSoundLevel(seed, log);
        TearDownLevel();
    }
}
