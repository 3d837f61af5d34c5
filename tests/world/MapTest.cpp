/*
 * Tests how the map singleton sets up a level, scrolls it around a hero each frame, decides when
 * the level ends, and tears it down, all through the LevelTest fixture. MapTest builds every level
 * at 10x8 cells of 32 px with the hero as the player. It moves the hero only through its movement
 * flags inside Walk, so each ScrollStep shows how the map shifts the level, its bullets and stray
 * creatures. Removal and teardown are checked through LogicCore's registries and captured standard
 * output. The teardown tests contrast ClearObjectLists, which only forgets the lists, with
 * ClearMap, which unregisters clones and marks sprites for freeing.
 */
#include "tests/world/LevelTest.h"

#include "engine/Sprite.h"
#include "world/Animation.h"
#include "world/Bullet.h"
#include "world/Creature.h"
#include "world/LogicCore.h"
#include "world/Map.h"
#include "world/Placeable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using vostrel::CaptureStdout;

namespace {

// Looks up by pointer equality only, so a clone and its prototype count as different objects.
template <typename T>
bool Registered(T* object, std::vector<T*> const& list)
{
    return std::find(list.begin(), list.end(), object) != list.end();
}

// Whether LogicCore still tracks this creature; teardown tests use it to tell forgetting an object
// (still registered) from removing it.
bool Registered(Creature* creature)
{
    return Registered(creature, LogicCore::GetInstance()->GetCreatures());
}

bool Registered(Placeable* placeable)
{
    return Registered(placeable, LogicCore::GetInstance()->GetPlaceables());
}

// Counts non-overlapping occurrences: each search resumes after the whole match, so "aa" is found
// once in "aaa".
size_t Count(std::string const& text, std::string const& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

} // namespace

// A 10x8 level (320x256 pixels) around a hero that the test steers by its flags.
class MapTest : public LevelTest {
protected:
    // Prototypes are parked at (-100,-100) and (10,10); the scrolling test checks that these
    // coordinates stay put, showing prototypes never scroll with the level.
    void SetUp() override
    {
        LevelTest::SetUp();
        hero_ = MakeCreature(0.0f, 0.0f);
        hero_->SetVelocity(100.0f);
        creaturePrototype_ = MakeCreature(-100.0f, -100.0f);
        treePrototype_ = MakePlaceable(10.0f, 10.0f, false);
        cavePrototype_ = MakePlaceable(10.0f, 10.0f, true);
        map_ = Map::GetInstance();
    }

    // Zero counts append no records. The cave is always the end object, so ScrollStep has a
    // waypoint to check. The start and end points are set before Generate because generation reads
    // them.
    void MakeLevel(int startX, int startY, int endX, int endY, int creatures = 0, int trees = 0)
    {
        InitLevel(10, 8, hero_);
        map_->SetStartPoint(startX, startY);
        map_->SetEndPoint(endX, endY);
        map_->AppendCreature(creaturePrototype_, creatures);
        map_->AppendPlaceable(treePrototype_, trees);
        map_->SetEndPlaceable(cavePrototype_);
        Generate();
    }

    // One frame in which the hero tries a 10 px step along its heading.
    std::string Walk(bool forward)
    {
        Step(100);
        hero_->SetIsMovingForward(forward);
        hero_->SetIsMovingBackward(!forward);
        std::string out = ScrollStep();
        // Flags are cleared afterwards so later bare ScrollStep calls move nothing on the hero's
        // behalf; only border pushes and end checks act then.
        hero_->SetIsMovingForward(false);
        hero_->SetIsMovingBackward(false);
        return out;
    }

    Creature* hero_;
    Creature* creaturePrototype_;
    Placeable* treePrototype_;
    Placeable* cavePrototype_;
    Map* map_;
};

// Set-up

TEST_F(MapTest, InitPutsTheEndInTheMiddleAndTheStartOneCellBelow)
{
    // Each case gives the size, then the expected end cell (half the size, truncated) and the
    // start one row below it. The 1x1 level yields cells (0,0) and (0,1), both outside the 1-based
    // level.
    struct Case {
        int sizeX, sizeY, endX, endY, startX, startY;
    } cases[] = {{40, 30, 20, 15, 20, 16}, {20, 30, 10, 15, 10, 16}, {30, 20, 15, 10, 15, 11}, {1, 1, 0, 0, 0, 1}};
    for (Case const& c : cases) {
        // Setting the flag first shows that each Init clears it.
        map_->SetMapEnded(true);
        InitLevel(c.sizeX, c.sizeY, nullptr);
        EXPECT_EQ(c.endX, map_->GetEndX()) << c.sizeX << "x" << c.sizeY;
        EXPECT_EQ(c.endY, map_->GetEndY()) << c.sizeX << "x" << c.sizeY;
        EXPECT_EQ(c.startX, map_->GetStartX()) << c.sizeX << "x" << c.sizeY;
        EXPECT_EQ(c.startY, map_->GetStartY()) << c.sizeX << "x" << c.sizeY;
        EXPECT_EQ(c.sizeX * 32, map_->SizeXInPixels());
        EXPECT_EQ(c.sizeY * 32, map_->SizeYInPixels());
        EXPECT_FALSE(map_->GetMapEnded());
    }
}

TEST_F(MapTest, AppendAddsOneRecordPerCloneWantedInCallOrder)
{
    InitLevel(10, 8, hero_);
    Creature* other = MakeCreature(-100.0f, -100.0f);
    // A count of 3 yields three records, each still carrying count 3; the counts of 0 and -2 add
    // no record at all.
    map_->AppendPlaceable(treePrototype_, 3);
    map_->AppendPlaceable(cavePrototype_, 0);
    map_->AppendPlaceable(cavePrototype_, -2);
    map_->AppendCreature(creaturePrototype_, 2);
    map_->AppendCreature(other, 1);

    std::vector<PlaceableWithCount>& placeables = map_->GetPlaceablePrototypes();
    ASSERT_EQ(3u, placeables.size());
    for (PlaceableWithCount const& record : placeables) {
        EXPECT_EQ(treePrototype_, record.prototype);
        EXPECT_EQ(3, record.count);
    }
    std::vector<CreatureWithCount>& creatures = map_->GetCreaturePrototypes();
    ASSERT_EQ(3u, creatures.size());
    EXPECT_EQ(creaturePrototype_, creatures[0].prototype);
    EXPECT_EQ(creaturePrototype_, creatures[1].prototype);
    EXPECT_EQ(other, creatures[2].prototype);
    EXPECT_EQ(1, creatures[2].count);
}

TEST_F(MapTest, RemovalTakesOutTheFirstEntryOnlyAndSaysSoOnce)
{
    Creature* twice = MakeCreature(-100.0f, -100.0f);
    // The second creature is pushed twice, so two removals succeed; the third finds nothing and
    // prints nothing, as does removing a placeable that was never pushed.
    map_->PushCreatureToMap(hero_);
    map_->PushCreatureToMap(twice);
    map_->PushCreatureToMap(twice);

    EXPECT_EQ("Creature removed from map!\n", CaptureStdout([&] { map_->RemoveCreatureFromMap(twice); }));
    EXPECT_EQ(std::vector<Creature*>({hero_, twice}), map_->GetCreatures());
    EXPECT_EQ("Creature removed from map!\n", CaptureStdout([&] { map_->RemoveCreatureFromMap(twice); }));
    EXPECT_EQ("", CaptureStdout([&] { map_->RemoveCreatureFromMap(twice); }));
    EXPECT_EQ("", CaptureStdout([&] { map_->RemovePlaceableFromMap(treePrototype_); }));
    EXPECT_EQ(std::vector<Creature*>({hero_}), map_->GetCreatures());
}

TEST_F(MapTest, ClearObjectListsFreesNothing)
{
    // Three trees plus the cave make the 4 placeables; 10x8 cells give 80 tiles.
    MakeLevel(5, 4, 9, 7, 3, 3);
    std::vector<Creature*> creatures = map_->GetCreatures();
    std::vector<Placeable*> placeables = map_->GetPlaceables();
    std::vector<Sprite*> tiles = map_->GetSprites();
    ASSERT_EQ(3u, creatures.size());
    ASSERT_EQ(4u, placeables.size());
    ASSERT_EQ(80u, tiles.size());

    // Only the map's own lists are emptied: the objects stay registered with LogicCore and
    // undestroyed, and no sprite is marked for freeing.
    std::string out = CaptureStdout([&] { map_->ClearObjectLists(); });

    EXPECT_EQ("", out);
    EXPECT_TRUE(map_->GetCreatures().empty() && map_->GetPlaceables().empty() && map_->GetSprites().empty());
    EXPECT_TRUE(map_->GetCreaturePrototypes().empty() && map_->GetPlaceablePrototypes().empty());
    for (Creature* creature : creatures)
        EXPECT_TRUE(Registered(creature) && !creature->GetIsDestroyed());
    for (Placeable* placeable : placeables)
        EXPECT_TRUE(Registered(placeable) && !placeable->GetIsDestroyed() && !placeable->GetSprite()->GetFreeMe());
    for (Sprite* tile : tiles)
        EXPECT_FALSE(tile->GetFreeMe());
}

// Scrolling

TEST_F(MapTest, MovesTheLevelAndEveryBulletByMinusTheHerosStep)
{
    // Start cell (5,4) puts the hero at map position (144,112), that cell's centre: 5*32-16 and
    // 4*32-16.
    MakeLevel(5, 4, 9, 7, 3, 3);
    // The bullet is in none of the map's lists, yet it is expected to scroll too.
    Bullet* bullet = MakeBullet(100, 100, nullptr, 1);
    std::vector<Object*> moved(map_->GetCreatures().begin(), map_->GetCreatures().end());
    moved.insert(moved.end(), map_->GetPlaceables().begin(), map_->GetPlaceables().end());
    moved.push_back(bullet);
    std::vector<float> xs;
    for (Object* object : moved)
        xs.push_back(object->GetX());
    Sprite* tile = map_->GetSprites()[0];
    double tileX = tile->GetX();

    // Forward at heading 0 raises the map X by 10 to 154, and every object and tile moves by -10
    // on screen.
    Walk(true);

    for (size_t i = 0; i < moved.size(); ++i)
        EXPECT_FLOAT_EQ(xs[i] - 10.0f, moved[i]->GetX()) << "object " << i;
    for (Placeable* placeable : map_->GetPlaceables())
        EXPECT_DOUBLE_EQ(placeable->GetX(), placeable->GetSprite()->GetX()) << "a placeable's sprite goes with it";
    EXPECT_DOUBLE_EQ(tileX - 10.0, tile->GetX());
    EXPECT_FLOAT_EQ(154.0f, map_->GetPlayerMapX());
    EXPECT_FLOAT_EQ(320.0f, hero_->GetX()) << "the hero stays in the middle";
    EXPECT_FLOAT_EQ(-100.0f, creaturePrototype_->GetX()) << "prototypes are no part of the level";
    EXPECT_FLOAT_EQ(10.0f, treePrototype_->GetX());
}

TEST_F(MapTest, ScrollsOnlyWhileTheHeroCanMove)
{
    struct Case {
        bool forward;
        bool canMove;
        float scrollX;  // from 144 after a 10 px step at heading 0, if any
    } cases[] = {{true, true, 154.0f}, {false, true, 134.0f}, {true, false, 144.0f}, {false, false, 144.0f}};
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.forward ? "forward" : "backward") + (c.canMove ? "" : ", blocked"));
        MakeLevel(5, 4, 9, 7);
        Sprite* tile = map_->GetSprites()[0];
        double tileX = tile->GetX();
        hero_->SetCanMove(c.canMove);

        Walk(c.forward);

        EXPECT_NEAR(c.scrollX, map_->GetPlayerMapX(), 1e-3);
        // A tile moves by minus the change in scroll.
        EXPECT_NEAR(tileX - (c.scrollX - 144.0f), tile->GetX(), 1e-3);
        TearDownLevel();
    }
}

TEST_F(MapTest, PushesTheHeroBackAPixelAFrameFromEachBorder)
{
    struct Case {
        char const* border;
        int startX, startY;
        float heading;
        bool forward;
        float bound;   // the scroll position there: 16 or the size in pixels less 16
        float inward;  // +1 or -1 along the axis
        bool vertical;
    } cases[] = {{"left", 1, 4, 0.0f, false, 16.0f, 1.0f, false},
                 {"right", 10, 4, 0.0f, true, 304.0f, -1.0f, false},
                 {"top", 5, 1, 90.0f, true, 16.0f, 1.0f, true},
                 {"bottom", 5, 8, 90.0f, false, 240.0f, -1.0f, true}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.border);
        MakeLevel(c.startX, c.startY, 5, 4);
        hero_->SetAngle(c.heading);
        Sprite* tile = map_->GetSprites()[0];
        Bullet* bullet = MakeBullet(100, 100, nullptr, 1);
        auto scroll = [&] { return c.vertical ? map_->GetPlayerMapY() : map_->GetPlayerMapX(); };
        auto tilePosition = [&] { return c.vertical ? tile->GetY() : tile->GetX(); };
        auto bulletPosition = [&] { return c.vertical ? bullet->GetY() : bullet->GetX(); };
        float bound = c.bound;
        double tileAtBound = tilePosition();
        float bulletAtBound = bulletPosition();
        EXPECT_EQ(bound, scroll()) << "generation's own update pushes nothing on the bound";

        ScrollStep();
        EXPECT_EQ(bound, scroll()) << "exactly on the bound: no push";
        EXPECT_EQ(tileAtBound, tilePosition());

        // The step takes the scroll 10 px past the bound (left: 16 to 6). Each later frame pushes
        // it back 1 px while tiles and bullets move 1 px the other way, so after ten frames all
        // are back where they stood at the bound.
        Walk(c.forward);
        EXPECT_NEAR(bound - 10.0f * c.inward, scroll(), 1e-3);
        for (int frame = 1; frame <= 10; ++frame) {
            ScrollStep();
            EXPECT_NEAR(bound - (10.0f - frame) * c.inward, scroll(), 1e-3) << "frame " << frame;
            EXPECT_NEAR(tileAtBound + (10.0 - frame) * c.inward, tilePosition(), 1e-3) << "frame " << frame;
            EXPECT_NEAR(bulletAtBound + (10.0f - frame) * c.inward, bulletPosition(), 1e-3) << "frame " << frame;
        }
        // An eleventh frame on the bound pushes no further.
        ScrollStep();
        EXPECT_NEAR(bound, scroll(), 1e-3) << "back on the bound";
        TearDownLevel();
    }
}

// Half the width counts across and half the height up and down: a 16x48
// creature is pushed where a 48x16 one would not be, and the other way round.
TEST_F(MapTest, PushesCreaturesBeyondTheLevelsEdgeBackAPixelAFrame)
{
    MakeLevel(5, 4, 9, 7);  // the hero's map position is (144, 112)
    struct Case {
        float mapX, mapY, width, height, dx, dy;
    } cases[] = {{305, 100, 32, 32, -1, 0}, {304, 100, 32, 32, 0, 0}, {15, 100, 32, 32, 1, 0},
                 {16, 100, 32, 32, 0, 0},   {100, 241, 32, 32, 0, -1}, {100, 240, 32, 32, 0, 0},
                 {100, 15, 32, 32, 0, 1},   {100, 16, 32, 32, 0, 0},   {312, 100, 16, 48, 0, 0},
                 {8, 100, 16, 48, 0, 0},    {100, 233, 16, 48, 0, -1}, {100, 23, 16, 48, 0, 1}};
    std::vector<Creature*> strays;
    for (Case const& c : cases) {
        // Screen position is 320 + mapX - 144 across and 240 + mapY - 112 down, so mapX and mapY
        // are positions in the level.
        strays.push_back(MakeCreature(320.0f + c.mapX - 144.0f, 240.0f + c.mapY - 112.0f));
        strays.back()->SetWidth(c.width);
        strays.back()->SetHeight(c.height);
        map_->PushCreatureToMap(strays.back());
    }

    // One frame pushes each stray at most 1 px on each axis.
    ScrollStep();

    for (size_t i = 0; i < strays.size(); ++i) {
        EXPECT_FLOAT_EQ(320.0f + cases[i].mapX - 144.0f + cases[i].dx, strays[i]->GetX()) << "case " << i;
        EXPECT_FLOAT_EQ(240.0f + cases[i].mapY - 112.0f + cases[i].dy, strays[i]->GetY()) << "case " << i;
    }
}

TEST_F(MapTest, ABulletsRangeCountsFromAFiringPointThatDoesNotScroll)
{
    MakeLevel(5, 4, 9, 7);
    Bullet* bullet = new Bullet(100, 300, 0, 0.0, nullptr, 1, 30, nullptr, false, nullptr);

    // Each backward Walk scrolls the level 10 px and carries the bullet with it: 100 to 120 after
    // two steps.
    Walk(false);
    Walk(false);
    bullet->Update();
    EXPECT_FLOAT_EQ(120.0f, bullet->GetX());
    EXPECT_FALSE(bullet->GetIsDestroyed()) << "20 px from its firing point";

    // The third step brings the scroll's carry to 30 px.
    Walk(false);
    bullet->Update();
    EXPECT_TRUE(bullet->GetIsDestroyed()) << "carried 30 px by the scroll alone";
}

TEST_F(MapTest, SaysTheWaypointIsReachedOnEveryCall)
{
    // With start and end on the same cell, generation already ends the level; every later call
    // prints the message again, not just the first.
    MakeLevel(3, 3, 3, 3);
    EXPECT_TRUE(map_->GetMapEnded());
    EXPECT_EQ("Map waypoint reached!\n", ScrollStep());
    EXPECT_EQ("Map waypoint reached!\n", ScrollStep());
}

// A 33x33 hero against a 32x32 waypoint has radii 14 and 14 at margin 4 (15 and
// 14 at margin 3, 14 and 13 at margin 5): reached with centres 28 px apart.
TEST_F(MapTest, ReachesTheWaypointWithinItsFourPixelMargin)
{
    struct Case {
        float dx, dy;
        bool reached;
    } cases[] = {{28, 0, true}, {29, 0, false}, {0, -28, true}, {0, 29, false}, {-19, 20, true}, {20, -20, false}};
    // Cases: (-19,20) is sqrt(761), about 27.6 px apart, and is reached; (20,-20) is sqrt(800),
    // about 28.3 px, and is not. So the distance between centres is what is compared with 28.
    MakeLevel(5, 4, 9, 7);
    hero_->SetWidth(33.0f);
    hero_->SetHeight(33.0f);
    Placeable* cave = map_->GetEndPlaceable();
    for (Case const& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        // The ended flag stays set once reached, so each case clears it first.
        map_->SetMapEnded(false);
        cave->SetPosition(hero_->GetX() + c.dx, hero_->GetY() + c.dy);

        std::string out = ScrollStep();

        EXPECT_EQ(c.reached, map_->GetMapEnded());
        EXPECT_EQ(c.reached ? "Map waypoint reached!\n" : "", out);
    }
}

// The checks come before the scroll: a step that brings the waypoint within
// reach ends the level at the next call.
TEST_F(MapTest, ChecksForTheEndBeforeItScrolls)
{
    MakeLevel(5, 4, 9, 7);
    hero_->SetWidth(33.0f);
    hero_->SetHeight(33.0f);
    // 29 px ahead is one past reach. The forward step brings the cave 10 px nearer, but the check
    // already ran before the move.
    map_->GetEndPlaceable()->SetPosition(hero_->GetX() + 29.0f, hero_->GetY());

    EXPECT_EQ("", Walk(true));
    EXPECT_FALSE(map_->GetMapEnded());
    EXPECT_EQ("Map waypoint reached!\n", ScrollStep());
}

TEST_F(MapTest, SaysTheBossIsSlainOnEveryCall)
{
    Creature* bossPrototype = MakeCreature(-100.0f, -100.0f, 50);
    InitLevel(10, 8, hero_);
    map_->SetStartPoint(1, 1);
    map_->SetEndPoint(6, 6);
    map_->SetEndPlaceable(cavePrototype_);
    // With an end creature set, generation lays a clone of it rather than the prototype, and lays
    // no cave.
    map_->SetEndCreature(bossPrototype);
    Generate();
    Creature* boss = map_->GetEndCreature();
    ASSERT_NE(bossPrototype, boss);
    EXPECT_EQ(std::vector<Creature*>({boss}), map_->GetCreatures());
    EXPECT_TRUE(map_->GetPlaceables().empty()) << "the boss wins over the waypoint";
    EXPECT_EQ("", ScrollStep());

    // HP of 0 alone ends the level; the boss need not be destroyed.
    boss->SetHP(0);
    EXPECT_EQ("Map boss slayed!\n", ScrollStep());
    EXPECT_EQ("Map boss slayed!\n", ScrollStep());
    EXPECT_TRUE(map_->GetMapEnded());
}

TEST_F(MapTest, ForgetsTheBossOnceItIsDeleted)
{
    InitLevel(10, 8, hero_);
    map_->SetStartPoint(1, 1);
    map_->SetEndPoint(6, 6);
    map_->SetEndCreature(MakeCreature(-100.0f, -100.0f, 50));
    Generate();
    map_->GetEndCreature()->SetHP(0);
    map_->GetEndCreature()->SetIsDestroyed(true);

    // LogicCore's HandleObjects removes destroyed objects, and that removal also clears the map's
    // end creature, so ScrollStep has no boss left to report.
    std::string out = CaptureStdout([] { LogicCore::GetInstance()->HandleObjects(); });

    EXPECT_NE(std::string::npos, out.find("Creature removed from map!\n"));
    EXPECT_EQ(nullptr, map_->GetEndCreature());
    EXPECT_EQ("", ScrollStep());
}

TEST_F(MapTest, ForgetsTheWaypointOnceItIsDeleted)
{
    MakeLevel(3, 3, 3, 3);
    map_->GetEndPlaceable()->SetIsDestroyed(true);

    std::string out = CaptureStdout([] { LogicCore::GetInstance()->HandleObjects(); });

    EXPECT_NE(std::string::npos, out.find("Placeable removed from map!\n"));
    EXPECT_EQ(nullptr, map_->GetEndPlaceable());
    EXPECT_EQ("", ScrollStep());
}

TEST_F(MapTest, DoesNothingWithoutAHero)
{
    // Start on the end cell: the backward Walk ends the level and takes the scroll 10 px below the
    // left bound of 16.
    MakeLevel(1, 1, 1, 1);
    EXPECT_EQ("Map waypoint reached!\n", Walk(false));
    float scrollX = map_->GetPlayerMapX();
    ASSERT_LT(scrollX, 16.0f) << "10 px back from the left border: a push is due";
    Sprite* tile = map_->GetSprites()[0];
    double tileX = tile->GetX();
    // Without a player, ScrollStep skips both the end checks and the border push.
    map_->SetPlayer(nullptr);

    EXPECT_EQ("", ScrollStep()) << "no end checks";
    EXPECT_DOUBLE_EQ(tileX, tile->GetX()) << "no push";
    EXPECT_FLOAT_EQ(scrollX, map_->GetPlayerMapX());
}

// Teardown

TEST_F(MapTest, ClearMapDeletesEveryCloneAndMarksTheLevelsSprites)
{
    // Five creatures, and four trees plus the cave, give five clones of each kind.
    MakeLevel(5, 4, 9, 7, 5, 4);
    std::vector<Creature*> creatures = map_->GetCreatures();
    std::vector<Placeable*> placeables = map_->GetPlaceables();
    ASSERT_EQ(5u, creatures.size());
    ASSERT_EQ(5u, placeables.size());
    // Tiles, each creature's standing sprite and each placeable's sprite are gathered so every one
    // can be checked for the freeing mark.
    std::vector<Sprite*> sprites = map_->GetSprites();
    for (Creature* creature : creatures)
        sprites.push_back(creature->GetAnimation()->GetSprite(ANIMATION_STANDING));
    for (Placeable* placeable : placeables)
        sprites.push_back(placeable->GetSprite());
    // Setting the flag shows that ClearMap leaves it as it was.
    map_->SetMapEnded(true);

    std::string out = CaptureStdout([&] { map_->ClearMap(); });

    EXPECT_EQ(5u, Count(out, "Creature removed from map!\n"));
    EXPECT_EQ(5u, Count(out, "Placeable removed from map!\n"));
    for (Creature* creature : creatures)
        EXPECT_FALSE(Registered(creature));
    for (Placeable* placeable : placeables)
        EXPECT_FALSE(Registered(placeable));
    for (Sprite* sprite : sprites)
        EXPECT_TRUE(sprite->GetFreeMe());
    EXPECT_TRUE(map_->GetCreatures().empty() && map_->GetPlaceables().empty() && map_->GetSprites().empty());
    EXPECT_TRUE(map_->GetCreaturePrototypes().empty() && map_->GetPlaceablePrototypes().empty());
    EXPECT_EQ(nullptr, map_->GetEndPlaceable());
    EXPECT_TRUE(map_->GetMapEnded()) << "until the next Init";

    // A second call finds no clones, so no removal lines appear.
    EXPECT_EQ("P:2 C:2\n", CaptureStdout([&] { map_->ClearMap(); })) << "an empty level says nothing of its own";
}

TEST_F(MapTest, TheHeroPrototypesAndBulletsInFlightSurviveTeardown)
{
    MakeLevel(5, 4, 9, 7, 5, 4);
    Bullet* bullet = MakeBullet(100, 100, hero_, 1);

    // Teardown removes clones only: the hero, the prototypes and the bullet in LogicCore's list
    // stay alive.
    TearDownLevel();

    for (Creature* creature : {hero_, creaturePrototype_})
        EXPECT_TRUE(Registered(creature) && !creature->GetIsDestroyed());
    for (Placeable* placeable : {treePrototype_, cavePrototype_})
        EXPECT_TRUE(Registered(placeable) && !placeable->GetSprite()->GetFreeMe());
    ASSERT_EQ(std::vector<Bullet*>({bullet}), LogicCore::GetInstance()->GetBullets());
    EXPECT_FALSE(bullet->GetIsDestroyed());

    // A fresh level scrolls the surviving bullet like one of its own.
    MakeLevel(5, 4, 9, 7);
    float x = bullet->GetX();
    Walk(true);
    EXPECT_FLOAT_EQ(x - 10.0f, bullet->GetX()) << "the next level carries it along";
}

TEST_F(MapTest, ReleasesTheReplacedTerrainOnceItsTilesAreMarked)
{
    MakeLevel(5, 4, 9, 7);
    // Teardown marks the old tiles for freeing, which is what lets the next Init release the old
    // terrain texture exactly once.
    TearDownLevel();

    std::string file = ImageFile(vostrel::RED);
    std::string out = CaptureStdout([&] { map_->Init(10, 8, file.c_str(), hero_); });
    EXPECT_EQ(1u, Count(out, "Destroing texture...\n")) << out;

    map_->SetStartPoint(5, 4);
    map_->SetEndPoint(9, 7);
    Generate();
    vostrel::Image frame(0, 0);
    CaptureStdout([&] { frame = vostrel::DrawFrame(); });
    // Only the new terrain's tiles cover this point, so red shows the replaced texture is gone
    // from the frame.
    EXPECT_EQ(vostrel::RED, frame.Pixel(200, 150));
}

TEST_F(MapTest, KeepsATerrainWhoseTilesWereNeverMarked)
{
    MakeLevel(5, 4, 9, 7);
    // ClearObjectLists leaves the tiles unmarked, so the following Init destroys no texture and
    // the old tiles keep drawing their green terrain.
    map_->ClearObjectLists();

    std::string file = ImageFile(vostrel::RED);
    std::string out = CaptureStdout([&] { map_->Init(10, 8, file.c_str(), hero_); });
    EXPECT_EQ(0u, Count(out, "Destroing texture...")) << out;

    vostrel::Image frame(0, 0);
    CaptureStdout([&] { frame = vostrel::DrawFrame(); });
    EXPECT_EQ(vostrel::GREEN, frame.Pixel(200, 150)) << "the old tiles still draw their terrain";
}
