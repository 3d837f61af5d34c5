#include "tests/world/LevelTest.h"

#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "tests/support/SeedRandom.h"
#include "world/Animation.h"
#include "world/Creature.h"
#include "world/LogicCore.h"
#include "world/Map.h"
#include "world/Placeable.h"
#include "world/Player.h"
#include "world/Weapon.h"
#include "world/math.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Whether the cells outside blocked connect start and end through their sides.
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

// The fewest cells that a path connected through their sides and holding every
// one of these cells can have.
size_t FewestPathCells(std::vector<Cell> const& cells)
{
    int longest = 0;
    for (Cell a : cells) {
        for (Cell b : cells)
            longest = std::max(longest, std::abs(a.first - b.first) + std::abs(a.second - b.second));
    }
    return static_cast<size_t>(longest + 1);
}

// A clone as a generation places it: its cell and its angle.
struct Placement {
    Cell cell;
    int angle;
};

// One generation's draws replayed, for a level of one or two rows whose start and
// end lie on row 1.
struct RowLevelReplay {
    int waypoints;                     // drawn between the start and the end
    std::vector<Placement> placements; // placeables first, then creatures
    std::vector<int> failedTries;      // before each placement
};

// The draws in the order they come: the waypoint count from 1..waypointSpan,
// each waypoint's x and then y, then for each record its tries, x before y, a
// success followed by the clone's angle. A waypoint's y never reaches the last
// row, so in a level of two rows at most every waypoint lies on row 1, and the
// free path is the stretch of row 1 that the start, the waypoints and the end
// span. Each record is retried until it lands (the test keeps clear of giving up).
RowLevelReplay ReplayRowLevel(int sizeX, int sizeY, int startX, int endX, int waypointSpan, int placeables,
                              int creatures)
{
    RowLevelReplay replay;
    replay.waypoints = Random(1, waypointSpan) / 2;
    int left = std::min(startX, endX);
    int right = std::max(startX, endX);
    for (int i = 0; i < replay.waypoints; ++i) {
        int x = Random(0, sizeX - 1) + 1;
        Random(0, sizeY - 1);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    std::set<Cell> taken;
    for (int x = left; x <= right; ++x)
        taken.insert(Cell(x, 1));
    auto place = [&](int angleBase) {
        for (int failed = 0; failed < 1000; ++failed) {
            int x = Random(1, sizeX);
            Cell cell(x, Random(1, sizeY));
            if (taken.insert(cell).second) {
                replay.placements.push_back(Placement{cell, Random(angleBase, 359)});
                replay.failedTries.push_back(failed);
                return;
            }
        }
        ADD_FAILURE() << "no free cell found";
    };
    for (int i = 0; i < placeables; ++i)
        place(1);
    for (int i = 0; i < creatures; ++i)
        place(0);
    return replay;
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

    // The cells that the free path must pass, in order: the start, the waypoints
    // that a generation from this seed draws (its first draws after the start and
    // the end: their count, then each one's x and y, 0-based) and the end.
    std::vector<Cell> PathStops(unsigned seed)
    {
        vostrel::SeedRandom(seed);
        DrawStartAndEnd();
        int sizeX = map_->GetSizeX();
        int sizeY = map_->GetSizeY();
        int n = static_cast<int>(std::sqrt(std::sqrt(static_cast<double>(sizeX * sizeY))));
        int k = Random(1, n) / 2 + 2;
        std::vector<Cell> stops{Cell(map_->GetStartX(), map_->GetStartY())};
        for (int i = 1; i <= k - 2; ++i) {
            int x = Random(0, sizeX - 1) + 1;
            stops.push_back(Cell(x, Random(0, sizeY - 1) + 1));
        }
        stops.push_back(Cell(map_->GetEndX(), map_->GetEndY()));
        return stops;
    }

    std::string GenerateFromSeed(unsigned seed)
    {
        vostrel::SeedRandom(seed);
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

    // Every clone on a cell of its own inside the level, none on the start, the
    // end or a waypoint, and some path free of clones from the start through the
    // waypoints to the end.
    void ExpectSoundLevel(unsigned seed, std::string const& log)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::vector<Cell> stops = PathStops(seed);
        std::set<Cell> taken;
        auto place = [&](Object* clone) {
            Cell cell = CellOf(clone);
            EXPECT_TRUE(cell.first >= 1 && cell.first <= map_->GetSizeX()) << cell.first;
            EXPECT_TRUE(cell.second >= 1 && cell.second <= map_->GetSizeY()) << cell.second;
            EXPECT_EQ(stops.end(), std::find(stops.begin(), stops.end(), cell))
                << "on a stop of the path at " << cell.first << "," << cell.second;
            EXPECT_TRUE(taken.insert(cell).second) << "two clones at " << cell.first << "," << cell.second;
        };
        for (Creature* creature : map_->GetCreatures()) {
            place(creature);
            EXPECT_TRUE(creature->GetAngle() >= 0.0f && creature->GetAngle() <= 358.0f);
        }
        size_t placeables = 0;
        for (Placeable* placeable : map_->GetPlaceables()) {
            if (placeable == map_->GetEndPlaceable())
                continue;
            place(placeable);
            EXPECT_TRUE(placeable->GetAngle() >= 1.0f && placeable->GetAngle() <= 359.0f);
            ++placeables;
        }
        EXPECT_EQ(stops.back(), CellOf(map_->GetEndPlaceable()));
        for (size_t i = 0; i + 1 < stops.size(); ++i)
            EXPECT_TRUE(Connected(stops[i], stops[i + 1], taken, map_->GetSizeX(), map_->GetSizeY()))
                << "no free way from stop " << i << " to the next";
        EXPECT_EQ(std::string(placeables, '.'), Between(log, "Creating placeables..", "OK!\n"));
        EXPECT_EQ(std::string(map_->GetCreatures().size(), '.'), Between(log, "Creating creatures..", "OK!\n"));
        size_t records = map_->GetCreaturePrototypes().size() + map_->GetPlaceablePrototypes().size();
        EXPECT_EQ(std::to_string(placeables + map_->GetCreatures().size()) + " of " + std::to_string(records),
                  Between(log, "Created ", "\n"));
    }

    // The clones laid, as the replay lists them: placeables but the end object, then creatures.
    std::vector<Placement> Laid()
    {
        std::vector<Placement> laid;
        for (Placeable* placeable : map_->GetPlaceables()) {
            if (placeable != map_->GetEndPlaceable())
                laid.push_back(Placement{CellOf(placeable), static_cast<int>(placeable->GetAngle())});
        }
        for (Creature* creature : map_->GetCreatures())
            laid.push_back(Placement{CellOf(creature), static_cast<int>(creature->GetAngle())});
        return laid;
    }

    void ExpectLaid(std::vector<Placement> const& expected)
    {
        std::vector<Placement> laid = Laid();
        ASSERT_EQ(expected.size(), laid.size());
        for (size_t i = 0; i < laid.size(); ++i) {
            EXPECT_EQ(expected[i].cell, laid[i].cell) << "clone " << i;
            EXPECT_EQ(expected[i].angle, laid[i].angle) << "clone " << i;
        }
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
        size_t clones = map_->GetCreatures().size() + map_->GetPlaceables().size() - 1;
        EXPECT_LE(clones, 30 - FewestPathCells(PathStops(seed)));
        TearDownLevel();
    }
}

// 32 cells: the waypoint count is drawn from 1..2 (the fourth root, truncated).
// Any change in the order of the draws moves clones or turns them.
TEST_F(GenerationTest, ASeedLaysTheLevelThatItsDrawsInTheirOrderGive)
{
    int withWaypoint = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PrepareLevel(16, 2, 4, 5, 2);
        map_->SetStartPoint(8, 1);
        map_->SetEndPoint(9, 1);
        vostrel::SeedRandom(seed);
        std::string log = Generate();
        vostrel::SeedRandom(seed);
        RowLevelReplay replay = ReplayRowLevel(16, 2, 8, 9, 2, 7, 4);

        EXPECT_NE(std::string::npos, log.find("Created 11 of 11\n"));
        ExpectLaid(replay.placements);
        ASSERT_EQ(8u, map_->GetPlaceables().size());
        for (size_t i = 0; i < 7; ++i)
            EXPECT_EQ(i >= 5, map_->GetPlaceables()[i]->GetIsGround()) << "records in order: trees, then grass";
        withWaypoint += replay.waypoints;
        TearDownLevel();
    }
    EXPECT_GT(withWaypoint, 0) << "no seed drew a waypoint";
}

// Two free cells of four: the first record lands after f1 failed tries and the
// second after f2, each at most the 4 cells, together more; the third finds no
// cell and gives up after 5 failed tries counted from the second's success.
TEST_F(GenerationTest, CountsFailedDrawsFromTheLastSuccess)
{
    unsigned seed = vostrel::SeedWhere([] {
        std::vector<int> failed = ReplayRowLevel(4, 1, 1, 2, 1, 2, 0).failedTries;
        return failed[0] <= 4 && failed[1] <= 4 && failed[0] + failed[1] >= 5;
    });
    ASSERT_NE(0u, seed);
    InitLevel(4, 1, hero_);
    map_->SetStartPoint(1, 1);
    map_->SetEndPoint(2, 1);
    map_->AppendPlaceable(treePrototype_, 3);
    vostrel::SeedRandom(seed);
    std::string log = Generate();
    int next = Random(0, 1 << 30);

    vostrel::SeedRandom(seed);
    RowLevelReplay replay = ReplayRowLevel(4, 1, 1, 2, 1, 2, 0);
    for (int draw = 0; draw < 5 * 2; ++draw)
        Random(0, 4);
    EXPECT_EQ(Random(0, 1 << 30), next) << "the third record's five failed tries, and no more";
    EXPECT_NE(std::string::npos, log.find("Created 2 of 3\n"));
    ExpectLaid(replay.placements);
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
    vostrel::SeedRandom(5);
    std::string log = Generate();
    int next = Random(0, 1 << 30);

    vostrel::SeedRandom(5);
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

// Tiles are listed column by column: the tile of 0-based cell (x, y) is entry x * 30 + y.
TEST_F(GenerationTest, ShiftsTheLevelSoThatTheHeroStandsInTheMiddle)
{
    InitLevel(40, 30, hero_);  // starts at (20, 16)
    Generate();
    EXPECT_FLOAT_EQ(320.0f, hero_->GetX());
    EXPECT_FLOAT_EQ(240.0f, hero_->GetY());
    EXPECT_FLOAT_EQ(624.0f, map_->GetPlayerMapX());
    EXPECT_FLOAT_EQ(496.0f, map_->GetPlayerMapY());
    std::vector<Sprite*> const& tiles = map_->GetSprites();
    ASSERT_EQ(1200u, tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
        int x = static_cast<int>(i) / 30;
        int y = static_cast<int>(i) % 30;
        ASSERT_DOUBLE_EQ(-288.0 + 32 * x, tiles[i]->GetX()) << "entry " << i;
        ASSERT_DOUBLE_EQ(-240.0 + 32 * y, tiles[i]->GetY()) << "entry " << i;
    }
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

// A 256x256 tile does not divide the 640x480 screen: two columns and one row
// leave its right and bottom uncovered, the spare column and row cover them.
TEST_F(GenerationTest, LaysTheBackgroundOverTheWholeScreenBeneathTheLevel)
{
    map_->SetBackground(vostrel::SolidTexture(256, 256, vostrel::BLUE));
    InitLevel(2, 2, hero_);
    Generate();
    vostrel::Image frame(0, 0);
    vostrel::CaptureStdout([&] { frame = vostrel::DrawFrame(); });
    EXPECT_EQ(vostrel::BLUE, frame.Pixel(100, 100));
    EXPECT_EQ(vostrel::BLUE, frame.Pixel(600, 100)) << "the spare column";
    EXPECT_EQ(vostrel::BLUE, frame.Pixel(100, 400)) << "the spare row";
    EXPECT_EQ(vostrel::BLUE, frame.Pixel(639, 479)) << "both";
    EXPECT_EQ(vostrel::GREEN, frame.Pixel(340, 220)) << "the terrain lies above it";
}

// The sprites that one generation makes before its first terrain tile, and that
// are not marked for freeing, are its background: 21 columns of 16 tiles of 32x32,
// the last column and row just beyond the screen's right and bottom edges.
TEST_F(GenerationTest, LaysOneColumnAndOneRowOfBackgroundTilesToSpare)
{
    map_->SetBackground(vostrel::SolidTexture(32, 32, vostrel::BLUE));
    InitLevel(2, 2, hero_);
    std::vector<Sprite*> const& layer = GraphicCore::GetInstance()->GetLayer(vostrel::DRAW_LAYER);
    size_t before = layer.size();
    Generate();
    auto terrain = std::find(layer.begin(), layer.end(), map_->GetSprites().front());
    ASSERT_NE(layer.end(), terrain);

    typedef std::pair<int, int> Point;  // screen pixels
    std::multiset<Point> laid;
    for (auto sprite = layer.begin() + static_cast<long>(before); sprite != terrain; ++sprite) {
        if (!(*sprite)->GetFreeMe())
            laid.insert(Point(static_cast<int>((*sprite)->GetX()), static_cast<int>((*sprite)->GetY())));
    }
    std::multiset<Point> expected;
    for (int column = 0; column < 21; ++column) {
        for (int row = 0; row < 16; ++row)
            expected.insert(Point(16 + 32 * column, 16 + 32 * row));
    }
    EXPECT_EQ(expected, laid);
}

// The prototypes stand unturned; each clone is turned to its angle, sprite and all.
TEST_F(GenerationTest, TurnsEverySceneryCloneTogetherWithItsSprite)
{
    PrepareLevel(12, 9, 0, 10, 5);
    GenerateFromSeed(3);
    ASSERT_GT(map_->GetPlaceables().size(), 10u);
    for (Placeable* placeable : map_->GetPlaceables()) {
        Sprite* sprite = placeable->GetSprite();
        EXPECT_FLOAT_EQ(placeable->GetAngle(), sprite->GetAngle());
        EXPECT_DOUBLE_EQ(placeable->GetX(), sprite->GetX());
        EXPECT_DOUBLE_EQ(placeable->GetY(), sprite->GetY());
    }
}

// The end cell (6, 3) has its centre at (176, 80) in the level and the start
// cell (1, 1) at (16, 16): on the screen, 160 px right of the hero and 64 below.
TEST_F(GenerationTest, PutsTheEndObjectOnTheEndCellWithItsPrototypesHeading)
{
    Creature* bossPrototype = MakeCreature(-100.0f, -100.0f);
    bossPrototype->SetAngle(77.0f);
    cavePrototype_->SetPosition(10.0f, 10.0f, 33.0f);
    for (bool boss : {true, false}) {
        SCOPED_TRACE(boss ? "boss" : "waypoint");
        InitLevel(10, 8, hero_);
        map_->SetStartPoint(1, 1);
        map_->SetEndPoint(6, 3);
        if (boss)
            map_->SetEndCreature(bossPrototype);
        else
            map_->SetEndPlaceable(cavePrototype_);
        Generate();
        Object* end = boss ? static_cast<Object*>(map_->GetEndCreature()) : map_->GetEndPlaceable();
        ASSERT_NE(nullptr, end);
        EXPECT_FLOAT_EQ(480.0f, end->GetX());
        EXPECT_FLOAT_EQ(304.0f, end->GetY());
        EXPECT_FLOAT_EQ(boss ? 77.0f : 33.0f, end->GetAngle());
        TearDownLevel();
    }
}

TEST_F(GenerationTest, ClearsTheEndedFlagBeforeItLaysTheLevel)
{
    InitLevel(10, 8, hero_);
    map_->SetStartPoint(2, 2);
    map_->SetEndPoint(9, 7);
    map_->SetEndPlaceable(cavePrototype_);
    map_->SetMapEnded(true);

    Generate();

    EXPECT_FALSE(map_->GetMapEnded());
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

// Levels with no hero and no clones: emptying the layer frees only sprites that
// the level laid, so the map is the only one left naming any of them.
class EmptiedLayerTest : public LevelTest {
protected:
    void LayLevel()
    {
        InitLevel(2, 2, nullptr);
        Generate();
    }

    // The tiles of the given background on the level's layer that are still drawn.
    // No other sprite here is as large.
    static std::vector<Sprite*> DrawnTilesOf(Texture* background)
    {
        std::vector<Sprite*> tiles;
        for (Sprite* sprite : GraphicCore::GetInstance()->GetLayer(vostrel::DRAW_LAYER)) {
            bool sized = sprite->GetWidth() == background->GetW() && sprite->GetHeight() == background->GetH();
            if (sized && !sprite->GetFreeMe())
                tiles.push_back(sprite);
        }
        return tiles;
    }

    static size_t TilesPerSet(Texture* background)
    {
        return static_cast<size_t>((640 / background->GetW() + 1) * (480 / background->GetH() + 1));
    }
};

struct Emptying {
    char const* name;
    void (*empty)();
};

const Emptying EMPTYINGS[] = {
    {"the level's layer emptied", [] { GraphicCore::GetInstance()->RemoveAllSpritesFromLayer(vostrel::DRAW_LAYER); }},
    {"every layer emptied", [] { GraphicCore::GetInstance()->RemoveAllSprites(); }},
};

// The set laid before the emptying is gone with it and must not be marked: the
// sanitized build reports any touch. The sets laid after it go on as ever, each
// marked when the next is laid.
TEST_F(EmptiedLayerTest, LaysTheNextBackgroundOnAnEmptiedLayerAndMarksItLater)
{
    Texture* first = vostrel::SolidTexture(256, 256, vostrel::BLUE);
    Texture* other = vostrel::SolidTexture(128, 128, vostrel::RED);
    Map* map = Map::GetInstance();
    for (Emptying const& emptying : EMPTYINGS) {
        for (Texture* next : {first, other}) {
            SCOPED_TRACE(std::string(emptying.name) + (next == first ? ", the same background" : ", another"));
            map->SetBackground(first);
            LayLevel();
            TearDownLevel();
            emptying.empty();
            map->SetBackground(next);
            LayLevel();
            std::vector<Sprite*> laid = DrawnTilesOf(next);
            EXPECT_EQ(TilesPerSet(next), laid.size());

            TearDownLevel();
            LayLevel();
            long marked = std::count_if(laid.begin(), laid.end(), [](Sprite* tile) { return tile->GetFreeMe(); });
            EXPECT_EQ(static_cast<long>(laid.size()), marked) << "the set laid after the emptying piles up";
            EXPECT_EQ(TilesPerSet(next), DrawnTilesOf(next).size());
            TearDownLevel();
        }
    }
}
