#include "engine/EventCore.h"
#include "engine/GraphicCore.h"
#include "engine/Keyboard.h"
#include "engine/Sprite.h"
#include "game/Levels.h"
#include "game/Makers.h"
#include "game/ScreenLayers.h"
#include "tests/game/FlowTexts.h"
#include "tests/game/GameFixture.h"
#include "tests/game/ScreenChecks.h"
#include "tests/support/FakeClock.h"
#include "world/Animation.h"
#include "world/Creature.h"
#include "world/LogicCore.h"
#include "world/Map.h"
#include "world/Placeable.h"
#include "world/Player.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const Uint32 FRAME_MS = 16;
// The rest after a quick pass, and the ending's pauses before and with its picture.
const Uint32 PLAY_REST_MS = 5;
const Uint32 BEFORE_ENDING_PICTURE_MS = 2000;
const Uint32 ENDING_PICTURE_MS = 4000;
const Uint32 TITLE_CARD_MS = 3000;
// Game over's pauses before and with its texts.
const Uint32 BEFORE_GAME_OVER_TEXTS_MS = 1000;
const Uint32 GAME_OVER_TEXTS_MS = 3000;

int Count(std::string const& text, std::string const& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

class SequenceTest : public GameTest {
protected:
    // From the menu into the first frame of a new game, as the "Start" item does.
    std::string BeginGame()
    {
        return vostrel::CaptureStdout([this] {
            ChooseStart();
            NewGameInTime();
        });
    }
    // From the grassland straight to the level after it, as its waypoint does;
    // the title card must show through the level change's one pause.
    std::string SkipLevel(FlowScreen titleCard)
    {
        PutWaypointUnderHero();
        std::string log;
        std::vector<SeenPause> pauses = PausesSeen([this, &log] { log = Passes(1); });
        EXPECT_EQ(std::vector<Uint32>{TITLE_CARD_MS}, LengthsOf(pauses)) << "the level change's pauses";
        if (!pauses.empty()) {
            ExpectTitleCard(pauses.back().screen, titleCard);
        }
        return log;
    }
    // Passes of play at exact steps: what the creatures do must not hang on the load.
    std::string Passes(int count)
    {
        return vostrel::CaptureStdout([this, count] {
            vostrel::FakeClock clock;
            for (int i = 0; i < count; ++i) {
                clock.Advance(FRAME_MS);
                PlayPassInTime();
            }
        });
    }
    // The play loop, on a clock that stands still: its passes take a step of 0,
    // and each rests right after its frame.
    std::string PlayLoop(std::string const& end)
    {
        return vostrel::CaptureStdout([this, &end] {
            vostrel::FakeClock clock;
            game_.previousTicks = static_cast<int>(clock.Now());
            PlayUntil(end);
        });
    }
    // The play loop into the ending once the boss is dead, its pauses skipped
    // and seen; a key pressed during the picture's pause ends its wait.
    std::vector<SeenPause> PlayToTheEnding(std::string& log)
    {
        auto const pressDuringPicture = [](Uint32 milliseconds) {
            if (milliseconds == ENDING_PICTURE_MS) {
                vostrel::PushKeyDown(SDLK_SPACE);
            }
        };
        return PausesSeen([this, &log] { log = PlayLoop("the ending, once a key ends its wait"); },
                          pressDuringPicture);
    }
    // Escape during play, then whatever the play loop's end leads to.
    std::string EndGame()
    {
        vostrel::PushKeyDown(SDLK_ESCAPE);
        std::string play = PlayLoop("Escape");
        return play + vostrel::CaptureStdout([] { LeavePlayInTime(); });
    }
    // A motionless shot that hits the hero in the next world step.
    // Reaches the deadland the quick way: the level change from the snowland.
    void SkipToDeadland()
    {
        game_.levelIndex = 1;
        vostrel::CaptureStdout([] { LevelChangeInTime(); });
    }
    void TearDown() override { game_.keyboard->SetKeyState(SDLK_ESCAPE, false); }

    // Once a level is set up the hero's two sprites and then the hearts are drawn last.
    void ExpectHeroAndHeartsOnTop(int hearts)
    {
        std::vector<Sprite*> drawn = DrawnSprites(LAYER_GAME);
        ASSERT_GE(drawn.size(), static_cast<size_t>(hearts + 2));
        size_t first = drawn.size() - hearts;
        for (int i = 0; i < hearts; ++i) {
            EXPECT_EQ(608 - 32 * i, drawn[first + i]->GetX()) << "heart " << i;
            EXPECT_EQ(16, drawn[first + i]->GetY()) << "heart " << i;
        }
        Animation* animation = game_.hero->GetAnimation();
        EXPECT_EQ(animation->GetSprite(ANIMATION_MOVING), drawn[first - 2]);
        EXPECT_EQ(animation->GetSprite(ANIMATION_STANDING), drawn[first - 1]);
    }

    void ExpectTitleCard(vostrel::Image const& shot, FlowScreen titleCard)
    {
        ExpectTextsOf(shot, titleCard);
        EXPECT_GT(BlackShare(shot), 0.95) << "the title card is not alone on the screen";
    }
    // Game over, then back to the menu: through its first pause the last frame
    // drawn stays, through its second its texts show on their layer.
    std::string GameOverAfter(vostrel::Image const& lastFrame)
    {
        std::string log;
        std::vector<SeenPause> pauses =
            PausesSeen([&log] { log = vostrel::CaptureStdout([] { LeavePlayInTime(); }); });
        std::vector<Uint32> const expected = {BEFORE_GAME_OVER_TEXTS_MS, GAME_OVER_TEXTS_MS};
        EXPECT_EQ(expected, LengthsOf(pauses)) << "game over's pauses";
        if (pauses.size() == expected.size()) {
            EXPECT_EQ(0, DifferingPixels(lastFrame, pauses[0].screen))
                << "the game-over screen did not keep the last frame drawn through its first pause";
            vostrel::Image const& texts = pauses[1].screen;
            ExpectTextsOf(texts, FlowScreen::GAME_OVER);
            EXPECT_GT(BlackShare(texts), 0.8) << "the game-over texts are not on a screen of their own";
            SaveScreenshot("game-over", texts);
        }
        return log;
    }
};

} // namespace

TEST_F(SequenceTest, EscapeInThePassThatChoosesStartPlaysNoFrameAndReturnsToTheMenu)
{
    game_.cursor->SetPosition(-999.0, -999.0);
    vostrel::PushKeyDown(SDLK_RETURN);
    vostrel::PushKeyDown(SDLK_ESCAPE);
    std::string log = MenuPassLogged("the game chosen with Escape queued to return to the menu");

    EXPECT_EQ(1, Count(log, "Go!\n"));
    EXPECT_EQ(0, Count(log, "Omgh"));
    EXPECT_EQ(-999.0, game_.cursor->GetX()) << "a frame of play ran";
    EXPECT_EQ(LAYER_MENU, game_.graphicCore->GetCurrentLayer());
    EXPECT_FALSE(game_.eventCore->GetIsExitKeyPressed());
    EXPECT_EQ(ITEM_START, game_.selectedItem);
    EXPECT_EQ(0, game_.levelIndex);
    EXPECT_TRUE(CreatureClones().empty());
    EXPECT_TRUE(PlaceableClones().empty());
    EXPECT_FALSE(game_.otus->GetIsAIEnabled());
    EXPECT_FALSE(game_.bat->GetIsAIEnabled());
}

TEST_F(SequenceTest, ANewGameRestoresTheHeroAndTheBossAndLaysOutTheGrassland)
{
    game_.hero->SetHP(-3);
    game_.hero->SetIsDead(true);
    game_.bat->SetIsDead(true);
    game_.batStanding->SetAlphaLevel(0.0f);
    game_.batMoving->SetFadeAway();
    std::string log = BeginGame();

    EXPECT_EQ(1, Count(log, "Go!\n"));
    EXPECT_EQ(0, game_.levelIndex);
    EXPECT_EQ(10, game_.hero->GetHP());
    EXPECT_FALSE(game_.hero->GetIsDead());
    EXPECT_EQ(50, game_.bat->GetHP());
    EXPECT_FALSE(game_.bat->GetIsDead());
    EXPECT_EQ(1.0f, game_.batStanding->GetAlphaLevel());
    EXPECT_EQ(11, game_.snowman->GetHP());
    EXPECT_EQ(16, game_.ghost->GetHP());
    EXPECT_TRUE(game_.otus->GetIsAIEnabled());
    EXPECT_TRUE(game_.bat->GetIsAIEnabled());

    EXPECT_EQ(40, game_.map->GetSizeX());
    EXPECT_EQ(30, game_.map->GetSizeY());
    EXPECT_EQ(30u, CreatureClones().size());
    EXPECT_EQ(15u + 50u + 20u + 170u + 1u, PlaceableClones().size());
    Placeable* waypoint = WaypointClone();
    EXPECT_EQ(0.0f, waypoint->GetAngle());
    EXPECT_EQ(game_.cave0->GetWidth(), waypoint->GetWidth());
    EXPECT_EQ(320.0f, game_.hero->GetX());
    EXPECT_EQ(240.0f, game_.hero->GetY());
    ExpectHeroAndHeartsOnTop(10);

    Passes(20);
    SaveScreenshot("grassland");
    std::string end = EndGame();
    EXPECT_EQ(0, Count(end, "Omgh"));
    EXPECT_TRUE(CreatureClones().empty());
}

TEST_F(SequenceTest, PlaysTheThreeLevelsInTurnBehindTheirTitleCards)
{
    BeginGame();
    Passes(1);
    std::string change = SkipLevel(FlowScreen::SNOWLAND_TITLE);
    EXPECT_EQ(1, Count(change, "Map waypoint reached!\n"));
    EXPECT_EQ(1, Count(change, "Level :1!\n"));
    SaveScreenshot("title-card");

    EXPECT_EQ(1, game_.levelIndex);
    EXPECT_EQ(20, game_.map->GetSizeX());
    EXPECT_EQ(30, game_.map->GetSizeY());
    std::vector<Creature*> snowmen = CreatureClones();
    EXPECT_EQ(20u, snowmen.size());
    for (Creature* snowman : snowmen) {
        EXPECT_EQ(11, snowman->GetHP());
    }
    EXPECT_EQ(40u + 20u + 15u + 15u + 1u, PlaceableClones().size());
    EXPECT_EQ(game_.door->GetWidth(), WaypointClone()->GetWidth());
    EXPECT_EQ(0.0f, WaypointClone()->GetAngle());
    EXPECT_FALSE(game_.hero->GetIsMovingForward());
    ExpectHeroAndHeartsOnTop(game_.hero->GetHP());
    Passes(20);
    SaveScreenshot("snowland");

    change = SkipLevel(FlowScreen::DEADLAND_TITLE);
    EXPECT_EQ(1, Count(change, "Level :2!\n"));
    EXPECT_EQ(2, game_.levelIndex);
    EXPECT_EQ(30, game_.map->GetSizeX());
    EXPECT_EQ(20, game_.map->GetSizeY());
    EXPECT_EQ(50, BossClone()->GetHP());
    std::vector<Creature*> clones = CreatureClones();
    EXPECT_EQ(11u, clones.size());
    for (size_t i = 1; i < clones.size(); ++i) {
        EXPECT_EQ(16, clones[i]->GetHP()) << "ghost " << i;
    }
    EXPECT_EQ(15u + 10u + 50u, PlaceableClones().size());
    Passes(20);
    SaveScreenshot("deadland");

    EndGame();
    EXPECT_EQ(0, game_.levelIndex);
    EXPECT_TRUE(CreatureClones().empty());
}

// No creature may shoot meanwhile: a hit would take the one hit point it carries.
TEST_F(SequenceTest, TheHeroKeepsItsHitPointsFromLevelToLevel)
{
    BeginGame();
    QuietTheLevel();
    game_.hero->SetHP(4);
    vostrel::CaptureStdout([] { LevelChangeInTime(); });
    EXPECT_EQ(4, game_.hero->GetHP());
    ExpectHeroAndHeartsOnTop(4);

    // A row that shows one heart already comes back on top of the new level too.
    QuietTheLevel();
    game_.hero->SetHP(1);
    Passes(1);
    vostrel::CaptureStdout([] { LevelChangeInTime(); });
    EXPECT_EQ(1, game_.hero->GetHP());
    ExpectHeroAndHeartsOnTop(1);
    EndGame();
}

TEST_F(SequenceTest, AHeroDyingAsItReachesTheWaypointPlaysOnePassOfTheNextLevelThenGameOver)
{
    BeginGame();
    QuietTheLevel();
    PutWaypointUnderHero();
    ShootHero(game_.hero->GetHP());
    std::string play = Passes(1);
    ASSERT_EQ(1, game_.levelIndex);
    EXPECT_FALSE(game_.eventCore->GetIsExitKeyPressed()) << "the pass that killed the hero set the flag";
    // The next level's start and waypoint are drawn at random and may meet:
    // its waypoint is moved away so that the pass after this one holds for any level.
    WaypointClone()->SetPosition(-10000.0f, -10000.0f);
    play += PlayLoop("the hero's death");

    EXPECT_LE(game_.hero->GetHP(), 0);
    size_t change = play.find("Level :1!\n");
    ASSERT_NE(std::string::npos, change);
    EXPECT_EQ(1, Count(play, "Level :")) << "one level change";
    EXPECT_EQ(1, Count(play, "Map waypoint reached!\n"));
    EXPECT_EQ(1, Count(play.substr(change), "P:")) << "one world step after the level change";
    EXPECT_EQ(1, game_.levelIndex);
    EXPECT_TRUE(game_.eventCore->GetIsExitKeyPressed());
    // Terrain tiles may stand where hearts do: only what comes after the hero counts.
    std::vector<Sprite*> drawn = DrawnSprites(LAYER_GAME);
    auto hero = std::find(drawn.begin(), drawn.end(), game_.hero->GetAnimation()->GetSprite(ANIMATION_STANDING));
    ASSERT_NE(drawn.end(), hero);
    for (auto above = hero + 1; above != drawn.end(); ++above) {
        EXPECT_FALSE((*above)->GetX() == 608 && (*above)->GetY() == 16) << "a heart is left";
    }

    int textures = LiveTextureCount();
    std::string end = GameOverAfter(vostrel::GrabWindow());
    EXPECT_EQ(textures, LiveTextureCount()) << "the game-over texts' textures outlived them";
    EXPECT_EQ(1, Count(end, "Omgh... ur dead!\n"));
    EXPECT_EQ(LAYER_MENU, game_.graphicCore->GetCurrentLayer());
    EXPECT_FALSE(game_.eventCore->GetIsExitKeyPressed());
}

TEST_F(SequenceTest, TheBosssDeathKeepsTheLastFrameThenShowsTheEndingAndThenTheMenuWhileTheHeroLives)
{
    BeginGame();
    SkipToDeadland();
    BossClone()->SetHP(0);
    std::string play;
    std::vector<SeenPause> pauses = PlayToTheEnding(play);
    SaveScreenshot("ending");
    std::string end = vostrel::CaptureStdout([] { LeavePlayInTime(); });

    EXPECT_EQ(1, Count(play, "Map boss slayed!\n"));
    EXPECT_EQ(1, Count(play, "Evil bat defeated!\n"));
    EXPECT_EQ(0, Count(end, "Omgh"));
    EXPECT_EQ(LAYER_MENU, game_.graphicCore->GetCurrentLayer());
    EXPECT_EQ(0, game_.levelIndex);
    EXPECT_FALSE(game_.eventCore->GetIsExitKeyPressed());

    std::vector<Uint32> const lengths = {PLAY_REST_MS, BEFORE_ENDING_PICTURE_MS, ENDING_PICTURE_MS};
    ASSERT_EQ(lengths, LengthsOf(pauses)) << "the last pass's rest, then the ending's pauses";
    vostrel::Image const& lastPlay = pauses[0].screen;
    EXPECT_LT(PictureShare(lastPlay, "theend.bmp"), 0.5) << "the ending picture came before the last frame of play";
    EXPECT_EQ(0, DifferingPixels(lastPlay, pauses[1].screen))
        << "the last frame of play did not stay on the screen before the ending picture";
    EXPECT_GT(PictureShare(pauses[2].screen, "theend.bmp"), 0.95)
        << "the ending picture is not on the screen through its pause";
}

TEST_F(SequenceTest, TheBossDyingWithTheHeroShowsTheEndingAndThenGameOver)
{
    BeginGame();
    SkipToDeadland();
    BossClone()->SetHP(0);
    game_.hero->SetHP(0);
    std::string log;
    std::vector<SeenPause> ending = PlayToTheEnding(log);
    ASSERT_FALSE(ending.empty());
    EXPECT_EQ(ENDING_PICTURE_MS, ending.back().milliseconds) << "the ending's last pause";
    EXPECT_GT(PictureShare(ending.back().screen, "theend.bmp"), 0.95) << "no ending picture through its pause";
    log += GameOverAfter(ending.back().screen);

    size_t endingLine = log.find("Evil bat defeated!\n");
    size_t gameOver = log.find("Omgh... ur dead!\n");
    ASSERT_NE(std::string::npos, endingLine);
    ASSERT_NE(std::string::npos, gameOver);
    EXPECT_LT(endingLine, gameOver);
    EXPECT_EQ(1, Count(log, "Evil bat defeated!\n"));
    EXPECT_EQ(1, Count(log, "Omgh... ur dead!\n"));
    EXPECT_EQ(1, Count(log, "Map boss slayed!\n")) << "one pass only";
    EXPECT_EQ(LAYER_MENU, game_.graphicCore->GetCurrentLayer());
}
