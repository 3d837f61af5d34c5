#include "engine/GraphicCore.h"
#include "engine/SoundCore.h"
#include "engine/Sprite.h"
#include "engine/Sync.h"
#include "engine/Texture.h"
#include "game/ScreenLayers.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Channels.h"
#include "tests/support/Pictures.h"
#include "world/Animation.h"
#include "world/Bullet.h"
#include "world/Creature.h"
#include "world/LogicCore.h"
#include "world/Placeable.h"
#include "world/Player.h"
#include "world/Weapon.h"

#include <SDL/SDL_opengl.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Every value the prototypes are built with, one row a kind.
struct Kind {
    char const* name;
    Creature* (*get)(MainState&);
    float velocity;
    int turningSpeed;
    int hp;
    bool huntsHero;  // its enemy is the hero
    std::vector<std::string> movingFrames;
    int sharedFrame;  // the moving frame over the standing sprite's own texture; -1: none
    char const* standing;
    char const* bloodSplat;
    char const* damageSound;
    int damage;
    int range;
    double fireInterval;
    int bulletSpeed;
    int angleOffset;
    char const* shotSound;  // null: a silent weapon
    char const* bullet;     // null: bullets without a sprite
};

void PrintTo(Kind const& kind, std::ostream* out)
{
    *out << kind.name;
}

const Kind KINDS[] = {
    {"hero", [](MainState& s) -> Creature* { return s.hero; }, 100.0f, 180, 10, false,
     {"pumko1.bmp", "pumko0.bmp", "pumko2.bmp", "pumko0.bmp"}, -1, "pumko0.bmp", "white_bloodsplash.bmp", "uff.wav",
     5, 100, 0.3, 200, 0, "weapon_swing0.wav", "bullet0.bmp"},
    {"otus", [](MainState& s) { return s.otus; }, 50.0f, 200, 10, true,
     {"otus1.bmp", "otus2.bmp", "otus0.bmp", "otus3.bmp"}, 2, "otus0.bmp", "red_bloodsplash.bmp", "groan.wav",
     1, 50, 1.0, 200, 0, nullptr, "fireball.bmp"},
    {"bat", [](MainState& s) { return s.bat; }, 120.0f, 180, 1, true,
     {"bat1.bmp", "bat2.bmp", "bat3.bmp"}, -1, "bat0.bmp", "red_bloodsplash.bmp", "ih.wav",
     1, 32, 2.0, 200, 0, "wave.wav", nullptr},
    {"snowman", [](MainState& s) { return s.snowman; }, 50.0f, 190, 10, true,
     {"snowman0.bmp", "snowman1.bmp", "snowman0.bmp", "snowman2.bmp"}, -1, "snowman0.bmp", "snow_blood.bmp",
     "groan.wav", 1, 50, 1.0, 160, 0, "weapon_swing0.wav", "coalball.bmp"},
    {"ghost", [](MainState& s) { return s.ghost; }, 100.0f, 250, 16, true,
     {"ghost1.bmp", "ghost2.bmp", "ghost3.bmp"}, -1, "ghost0.bmp", "ghostblood.bmp", "groan.wav",
     1, 30, 1.0, 160, 0, "wave.wav", "ghostbeam.bmp"},
};

// A texture's pixels as OpenGL holds them.
std::vector<unsigned char> Pixels(GLuint name)
{
    glBindTexture(GL_TEXTURE_2D, name);
    GLint w = 0;
    GLint h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Whether a texture shows an image file, loaded with white as its colour key,
// as every picture of the game is.
bool ShowsFile(GLuint name, std::string const& file)
{
    Texture* loaded = nullptr;
    vostrel::CaptureStdout([&] { loaded = new Texture(file.c_str(), 255, 255, 255); });
    bool same = loaded->GetTexture() != nullptr && Pixels(name) == Pixels(*loaded->GetTexture());
    delete loaded;
    return same;
}

// The texture drawn by one Draw() of a sprite: the last one bound.
GLuint DrawnTexture(Sprite* sprite)
{
    glBindTexture(GL_TEXTURE_2D, 0);
    sprite->Draw();
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return static_cast<GLuint>(name);
}

// Clones made on the title layer, which nothing else uses between level
// changes, and deleted again with every sprite and bullet they made.
class PrototypesTest : public GameTest, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        vostrel::CaptureStdout([this] { game_.graphicCore->SetCurrentLayer(LAYER_TITLE); });
    }

    void TearDown() override
    {
        game_.soundCore->StopAllAudio();
        // Deleting passes only, so that the clones neither move nor fire meanwhile.
        ClearBullets([this] { game_.logicCore->HandleObjects(); });
        vostrel::CaptureStdout([this] {
            for (Creature* clone : clones_) {
                clone->SetIsDestroyed(true);
            }
            game_.logicCore->HandleObjects();
            game_.graphicCore->Update();
            game_.graphicCore->SetCurrentLayer(LAYER_MENU);
        });
    }

    Creature* Clone(Creature* prototype)
    {
        Creature* clone = new Creature(*prototype);
        clones_.push_back(clone);
        clone->SetPosition(320, 240, 30);
        return clone;
    }

    // The frames a sprite shows in turn, each drawn one frame step after the last.
    std::vector<GLuint> Frames(Sprite* sprite, size_t count)
    {
        Sprite* copy = new Sprite(*sprite);
        copy->SetPosition(320, 240);
        copy->SetVisibility(true);
        copy->SetAnimationSpeed(5.0);
        vostrel::FakeClock clock;
        Sync::GetInstance()->Update();
        Sync::GetInstance()->Update();  // a step of 0: the first frame
        std::vector<GLuint> frames;
        for (size_t i = 0; i < count; ++i) {
            frames.push_back(DrawnTexture(copy));
            clock.Advance(200);
            Sync::GetInstance()->Update();
        }
        return frames;
    }

    std::vector<Creature*> clones_;
};

TEST_P(PrototypesTest, MovesTurnsAndLivesAsBuilt)
{
    Kind const& kind = GetParam();
    Creature* creature = kind.get(game_);
    EXPECT_EQ(kind.velocity, creature->GetVelocity());
    EXPECT_EQ(kind.turningSpeed, creature->GetTurningSpeed());
    // As built: no game has run in this executable to reset them.
    EXPECT_EQ(kind.hp, creature->GetHP());
}

TEST_P(PrototypesTest, ShowsItsFramesInTheirOrder)
{
    Kind const& kind = GetParam();
    Animation* animation = kind.get(game_)->GetAnimation();
    std::vector<GLuint> frames = Frames(animation->GetSprite(ANIMATION_MOVING), kind.movingFrames.size() + 1);
    for (size_t i = 0; i < kind.movingFrames.size(); ++i) {
        EXPECT_TRUE(ShowsFile(frames[i], kind.movingFrames[i])) << "moving frame " << i << " is not "
                                                                << kind.movingFrames[i];
    }
    EXPECT_EQ(frames[0], frames.back()) << "more frames than " << kind.movingFrames.size();
    std::vector<GLuint> standing = Frames(animation->GetSprite(ANIMATION_STANDING), 2);
    EXPECT_TRUE(ShowsFile(standing[0], kind.standing));
    EXPECT_EQ(standing[0], standing[1]) << "a standing sprite of several frames";
    // Each file is loaded on its own for each use, but for the one shared texture.
    for (size_t i = 0; i < kind.movingFrames.size(); ++i) {
        EXPECT_EQ(static_cast<int>(i) == kind.sharedFrame, frames[i] == standing[0])
            << "moving frame " << i << " and the standing sprite: shared texture object";
    }
}

TEST_P(PrototypesTest, AttacksItsEnemyWhenNear)
{
    Kind const& kind = GetParam();
    Creature* clone = Clone(kind.get(game_));
    Creature* hero = game_.hero;
    // Closer than its own size, facing 30 degrees: the hero lies at 180, to its left.
    clone->SetPosition(hero->GetX() + 20, hero->GetY(), 30);
    clone->DoAIUpdate();
    // Wandering never attacks, so only an enemy near it does.
    EXPECT_EQ(kind.huntsHero, clone->GetIsAttacking()) << "the hero as enemy";
    if (kind.huntsHero) {
        EXPECT_TRUE(clone->GetIsTurningLeft());
        EXPECT_FALSE(clone->GetIsTurningRight());
    }
}

TEST_P(PrototypesTest, BleedsItsSplatAndSoundsItsDamage)
{
    Kind const& kind = GetParam();
    Creature* clone = Clone(kind.get(game_));
    ASSERT_TRUE(vostrel::PlayingChunks().empty());
    clone->IsDamaged(1, 320, 240);
    std::vector<Mix_Chunk*> playing = vostrel::PlayingChunks();
    ASSERT_EQ(1u, playing.size());
    EXPECT_TRUE(vostrel::HoldsFile(playing[0], kind.damageSound)) << "not " << kind.damageSound;
    Sprite* splat = LayerSprites(LAYER_TITLE).back();
    EXPECT_TRUE(ShowsFile(DrawnTexture(splat), kind.bloodSplat)) << "not " << kind.bloodSplat;
}

TEST_P(PrototypesTest, FiresItsWeaponsBulletsWithItsSound)
{
    Kind const& kind = GetParam();
    Creature* clone = Clone(kind.get(game_));
    std::vector<Bullet*>& bullets = game_.logicCore->GetBullets();
    size_t before = bullets.size();
    size_t sprites = LayerSprites(LAYER_TITLE).size();
    clone->GetWeapon()->Attack();
    ASSERT_EQ(before + 1, bullets.size());
    // A bullet shows its own copy of the template, on the layer current when it is fired.
    std::vector<Sprite*> layer = LayerSprites(LAYER_TITLE);
    if (kind.bullet == nullptr) {
        EXPECT_EQ(sprites, layer.size()) << "a sprite for a bullet without a template";
    } else {
        ASSERT_EQ(sprites + 1, layer.size());
        EXPECT_TRUE(ShowsFile(DrawnTexture(layer.back()), kind.bullet)) << "not " << kind.bullet;
    }
    Bullet* bullet = bullets.back();
    EXPECT_EQ(kind.damage, bullet->GetDamage());
    EXPECT_EQ(clone, bullet->GetOwner());
    EXPECT_EQ(30.0f + kind.angleOffset, bullet->GetAngle());

    std::vector<Mix_Chunk*> playing = vostrel::PlayingChunks();
    if (kind.shotSound == nullptr) {
        EXPECT_TRUE(playing.empty()) << "a shot sound for a silent weapon";
    } else {
        ASSERT_EQ(1u, playing.size());
        EXPECT_TRUE(vostrel::HoldsFile(playing[0], kind.shotSound)) << "not " << kind.shotSound;
    }

    vostrel::FakeClock clock;
    Sync::GetInstance()->Update();
    clock.Advance(100);
    Sync::GetInstance()->Update();
    float x = bullet->GetX();
    bullet->MoveForward();
    float travelled = (bullet->GetX() - x) / 0.8660254f;  // cos 30
    EXPECT_NEAR(kind.bulletSpeed * 0.1f, travelled, 0.5f) << "bullet speed";
}

TEST_P(PrototypesTest, ItsBulletsLeaveAtTheirRange)
{
    Kind const& kind = GetParam();
    Creature* clone = Clone(kind.get(game_));
    // Heading 0 with no offset: a bullet's distance from the firing point is its x beyond 320.
    ASSERT_EQ(0, kind.angleOffset);
    clone->SetPosition(320, 240, 0);
    // No spawn offset, which for the bat would already reach past its range.
    clone->SetHeight(0);
    std::vector<Bullet*>& bullets = game_.logicCore->GetBullets();
    size_t before = bullets.size();
    clone->GetWeapon()->Attack();
    ASSERT_EQ(before + 1, bullets.size());
    Bullet* bullet = bullets.back();

    vostrel::FakeClock clock;
    Sync::GetInstance()->Update();
    clock.Advance(5);  // a step of at most a pixel, so no whole distance is skipped
    Sync::GetInstance()->Update();
    int flown = -1;
    int flownBefore = -1;  // the last distance at which it was still there
    vostrel::CaptureStdout([&] {
        for (int step = 0; step < 1000; ++step) {
            int distance = static_cast<int>(bullet->GetX()) - 320;
            bullet->Update();
            game_.logicCore->HandleObjects();
            if (std::find(bullets.begin(), bullets.end(), bullet) == bullets.end()) {
                flown = distance;
                return;
            }
            flownBefore = distance;
        }
    });
    EXPECT_EQ(kind.range, flown) << "the distance at which the bullet left the registry";
    EXPECT_EQ(kind.range - 1, flownBefore) << "the bullet was still there a pixel short of its range";
}

TEST_P(PrototypesTest, FiresOncePerInterval)
{
    Kind const& kind = GetParam();
    Creature* clone = Clone(kind.get(game_));
    std::vector<Bullet*>& bullets = game_.logicCore->GetBullets();
    vostrel::FakeClock clock;
    Sync::GetInstance()->Update();
    size_t before = bullets.size();
    clone->GetWeapon()->Attack();
    ASSERT_EQ(before + 1, bullets.size()) << "a new weapon's first attack fires at once";

    // Steps of 10 ms until the next shot: the interval, to a step.
    int steps = 0;
    while (bullets.size() == before + 1 && steps < 1000) {
        clock.Advance(10);
        Sync::GetInstance()->Update();
        clone->GetWeapon()->Attack();
        ++steps;
    }
    ASSERT_EQ(before + 2, bullets.size()) << "no second shot within 10 s";
    EXPECT_NEAR(kind.fireInterval, steps * 0.01, 0.011) << "seconds of attacking between two shots";
}

using SceneryPrototypesTest = GameTest;

// Each one shows its own picture and is sized like it.
TEST_F(SceneryPrototypesTest, ShowTheirOwnPictures)
{
    struct Scenery {
        Placeable* MainState::*slot;
        char const* file;
    } const sceneries[] = {
        {&MainState::tree0, "tree0.bmp"},       {&MainState::tree1, "tree1.bmp"},
        {&MainState::sand, "sand.bmp"},         {&MainState::footprints, "footprints.bmp"},
        {&MainState::bond, "bond.bmp"},         {&MainState::icelake, "icelake.bmp"},
        {&MainState::deadtree, "deadtree.bmp"}, {&MainState::door, "door.bmp"},
        {&MainState::cave0, "cave0.bmp"},
    };
    for (Scenery const& scenery : sceneries) {
        SCOPED_TRACE(scenery.file);
        Placeable* placeable = game_.*scenery.slot;
        vostrel::Image const picture = vostrel::LoadBmp(std::string(VOSTREL_DATA_DIR) + "/" + scenery.file);
        ASSERT_GT(picture.Width(), 0) << "the data folder's picture could not be read";
        EXPECT_TRUE(ShowsFile(DrawnTexture(placeable->GetSprite()), scenery.file));
        EXPECT_EQ(vostrel::PaddedSide(picture.Width()), placeable->GetWidth());
        EXPECT_EQ(vostrel::PaddedSide(picture.Height()), placeable->GetHeight());
    }
}

using SpritePrototypesTest = GameTest;

// Nothing has picked an animation slot yet, and no game has run in this executable.
TEST_F(SpritePrototypesTest, EverySpriteBuiltIsVisible)
{
    std::vector<Sprite*> layer = LayerSprites(LAYER_GAME);
    for (size_t i = 0; i < layer.size(); ++i) {
        EXPECT_TRUE(layer[i]->GetVisibility()) << "sprite " << i << " of the play layer";
    }
}

// Out of sight, so that the copies the clones take start out of sight too; the
// weapon places a copy when it fires.
TEST_F(SpritePrototypesTest, TheOtussFlameAndTheBatsWaveWaitFarOffUnturned)
{
    // Where the play layer holds them: each after its creature's two animation
    // sprites and blood-splat template, the bat's after the otus's five and the
    // nine of the scenery.
    struct Muzzle {
        char const* name;
        size_t onLayer;
        double x;
        double y;
    } const muzzles[] = {
        {"the otus's flame", 3, -123123.0, -1321312.0},
        {"the bat's wave", 17, -12313223.0, -12312132.0},
    };
    std::vector<Sprite*> layer = LayerSprites(LAYER_GAME);
    for (Muzzle const& muzzle : muzzles) {
        SCOPED_TRACE(muzzle.name);
        Sprite* sprite = layer.at(muzzle.onLayer);
        EXPECT_EQ(muzzle.x, sprite->GetX());
        EXPECT_EQ(muzzle.y, sprite->GetY());
        EXPECT_EQ(0.0f, sprite->GetAngle());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrototypesTest, ::testing::ValuesIn(KINDS),
                         [](::testing::TestParamInfo<Kind> const& info) { return std::string(info.param.name); });

}  // namespace
