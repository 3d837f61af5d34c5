#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "game/Levels.h"
#include "game/Makers.h"
#include "game/ScreenLayers.h"
#include "tests/game/GameFixture.h"
#include "tests/support/SeedRandom.h"
#include "world/Animation.h"
#include "world/Creature.h"
#include "world/Map.h"
#include "world/Placeable.h"
#include "world/Player.h"
#include "world/math.h"

#include <SDL/SDL_opengl.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

const unsigned LEVEL_SEED = 11;

// A map's records as (prototype, count).
using CreatureRecords = std::vector<std::pair<Creature*, int>>;
using PlaceableRecords = std::vector<std::pair<Placeable*, int>>;

struct Record {
    Placeable* MainState::*placeable;
    int count;
};

struct Level {
    char const* name;
    void (*setUp)(MainState&);
    int sizeX;
    int sizeY;
    char const* terrain;
    Creature* MainState::*creature;
    int creatureCount;
    std::vector<Record> placeables;
    Placeable* MainState::*endPlaceable;  // null for the boss level
    Creature* MainState::*endCreature;    // null for the waypoint levels
    bool otusAI;                          // the AI flags each set-up leaves
    bool batAI;
    bool makesBackground;                 // loads the shared background when there is none
};

const Level LEVELS[] = {
    {"grassland", &SetUpGrassland, 40, 30, "grassland.bmp", &MainState::otus, 30,
     {{&MainState::footprints, 15}, {&MainState::tree1, 50}, {&MainState::bond, 20}, {&MainState::tree0, 170}},
     &MainState::cave0, nullptr, true, true, true},
    {"snowland", &SetUpSnowland, 20, 30, "snowground.bmp", &MainState::snowman, 20,
     {{&MainState::deadtree, 40}, {&MainState::tree0, 20}, {&MainState::footprints, 15}, {&MainState::icelake, 15}},
     &MainState::door, nullptr, false, true, false},
    {"deadland", &SetUpDeadland, 30, 20, "deathland.bmp", &MainState::ghost, 10,
     {{&MainState::sand, 15}, {&MainState::footprints, 10}, {&MainState::deadtree, 50}},
     nullptr, &MainState::bat, false, false, false},
};

// The OpenGL texture a sprite shows, read from a copy drawn in the middle of the screen.
GLint TextureDrawnBy(Sprite* sprite)
{
    Sprite* copy = new Sprite(*sprite);
    copy->SetPosition(320, 240);
    copy->SetVisibility(true);
    glBindTexture(GL_TEXTURE_2D, 0);
    copy->Draw();
    copy->SetFreeMe();
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return name;
}

void PrintTo(Level const& level, std::ostream* out)
{
    *out << level.name;
}

// Each set-up laid from the menu on the play layer, read, and torn down again;
// the AI flags it switches are put back.
class LevelsTest : public GameTest {
protected:
    std::string SetUp(Level const& level)
    {
        otusAI_ = game_.otus->GetIsAIEnabled();
        batAI_ = game_.bat->GetIsAIEnabled();
        game_.otus->SetIsAIEnabled(false);
        game_.bat->SetIsAIEnabled(false);
        vostrel::SeedRandom(LEVEL_SEED);
        return vostrel::CaptureStdout([this, &level] {
            game_.graphicCore->SetCurrentLayer(LAYER_GAME);
            level.setUp(game_);
        });
    }

    void TearDown() override
    {
        vostrel::CaptureStdout([this] {
            TearDownLevel(game_);
            game_.graphicCore->Update();
            game_.graphicCore->SetCurrentLayer(LAYER_MENU);
        });
        game_.otus->SetIsAIEnabled(otusAI_);
        game_.bat->SetIsAIEnabled(batAI_);
    }

    using GameTest::SetUp;

    bool otusAI_ = false;
    bool batAI_ = false;
};

class LevelSetUp : public LevelsTest, public ::testing::WithParamInterface<Level> {};

TEST_P(LevelSetUp, HandsTheMapItsSizeTerrainRecordsAndEndObject)
{
    Level const& level = GetParam();
    std::string log = SetUp(level);
    Map* map = game_.map;

    EXPECT_EQ(level.sizeX, map->GetSizeX());
    EXPECT_EQ(level.sizeY, map->GetSizeY());
    EXPECT_NE(std::string::npos, log.find(std::string("Loading file ") + level.terrain)) << log;

    // One record per clone to place, each holding the count it was appended with.
    CreatureRecords creatures;
    for (CreatureWithCount const& record : map->GetCreaturePrototypes()) {
        creatures.emplace_back(record.prototype, record.count);
    }
    std::pair<Creature*, int> creatureRecord(game_.*level.creature, level.creatureCount);
    EXPECT_EQ(CreatureRecords(level.creatureCount, creatureRecord), creatures);
    PlaceableRecords placeables;
    for (PlaceableWithCount const& record : map->GetPlaceablePrototypes()) {
        placeables.emplace_back(record.prototype, record.count);
    }
    PlaceableRecords expected;
    for (Record const& record : level.placeables) {
        expected.insert(expected.end(), record.count, std::make_pair(game_.*record.placeable, record.count));
    }
    EXPECT_EQ(expected, placeables);

    // The generation swaps the end object for its clone, which draws its prototype's texture.
    if (level.endPlaceable != nullptr) {
        ASSERT_NE(nullptr, map->GetEndPlaceable());
        EXPECT_EQ(nullptr, map->GetEndCreature());
        GLint prototype = TextureDrawnBy((game_.*level.endPlaceable)->GetSprite());
        EXPECT_NE(0, prototype);
        EXPECT_EQ(prototype, TextureDrawnBy(map->GetEndPlaceable()->GetSprite()));
    } else {
        ASSERT_NE(nullptr, map->GetEndCreature());
        EXPECT_EQ(nullptr, map->GetEndPlaceable());
        auto standing = [](Creature* c) { return c->GetAnimation()->GetSprite(ANIMATION_STANDING); };
        GLint prototype = TextureDrawnBy(standing(game_.*level.endCreature));
        EXPECT_NE(0, prototype);
        EXPECT_EQ(prototype, TextureDrawnBy(standing(map->GetEndCreature())));
    }
    EXPECT_EQ(level.otusAI, game_.otus->GetIsAIEnabled());
    EXPECT_EQ(level.batAI, game_.bat->GetIsAIEnabled());
}

// The start cell's y is drawn before its x, then the end cell's the same way.
TEST_P(LevelSetUp, DrawsTheStartCellThenTheEndCellEachYFirst)
{
    Level const& level = GetParam();
    SetUp(level);
    Map* map = game_.map;
    std::srand(LEVEL_SEED);
    int startY = Random(1, level.sizeY);
    int startX = Random(1, level.sizeX);
    int endY = Random(1, level.sizeY);
    int endX = Random(1, level.sizeX);
    EXPECT_EQ(std::make_pair(startX, startY), std::make_pair(map->GetStartX(), map->GetStartY()));
    EXPECT_EQ(std::make_pair(endX, endY), std::make_pair(map->GetEndX(), map->GetEndY()));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSetUp, ::testing::ValuesIn(LEVELS),
                         [](::testing::TestParamInfo<Level> const& info) { return std::string(info.param.name); });

// Each set-up met once with no shared background yet and once with one, whatever
// the earlier tests left: only the grassland's makes it, and none replaces it.
class LevelBackground : public LevelsTest, public ::testing::WithParamInterface<std::tuple<Level, bool>> {
protected:
    void TearDown() override
    {
        LevelsTest::TearDown();
        // With none before, what the set-up made stays, as after a first game.
        if (game_.background == shared_ || shared_ == nullptr) {
            return;
        }
        // The made one's tiles go at the next pass over the play layer, then the texture.
        vostrel::CaptureStdout([this] {
            game_.map->SetBackground(shared_);
            if (game_.background != nullptr) {
                game_.graphicCore->SetCurrentLayer(LAYER_GAME);
                game_.graphicCore->Update();
                game_.graphicCore->SetCurrentLayer(LAYER_MENU);
                delete game_.background;
            }
        });
        game_.background = shared_;
    }

    Texture* shared_ = game_.background;  // put back at tear-down
};

TEST_P(LevelBackground, IsMadeOnlyByTheGrasslandAndOnlyWhenThereIsNone)
{
    Level const& level = std::get<0>(GetParam());
    bool present = std::get<1>(GetParam());
    if (present && game_.background == nullptr) {
        vostrel::CaptureStdout([this] { game_.background = LoadImage("map_background.bmp"); });
    }
    Texture* before = present ? game_.background : nullptr;
    game_.background = before;

    std::string log = SetUp(level);

    bool made = !present && level.makesBackground;
    if (made) {
        EXPECT_NE(nullptr, game_.background);
    } else {
        EXPECT_EQ(before, game_.background) << "the levels share one background";
    }
    EXPECT_EQ(made, log.find("Loading file map_background.bmp") != std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelBackground, ::testing::Combine(::testing::ValuesIn(LEVELS), ::testing::Bool()),
                         [](::testing::TestParamInfo<std::tuple<Level, bool>> const& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_WithABackground" : "_WithNone");
                         });

}  // namespace
