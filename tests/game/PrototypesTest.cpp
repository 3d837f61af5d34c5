#include "engine/GraphicCore.h"
#include "engine/SoundCore.h"
#include "engine/Sprite.h"
#include "engine/Sync.h"
#include "engine/Texture.h"
#include "game/Makers.h"
#include "game/ScreenLayers.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Channels.h"
#include "world/Animation.h"
#include "world/Bullet.h"
#include "world/Creature.h"
#include "world/LogicCore.h"
#include "world/Player.h"
#include "world/Weapon.h"

#include <SDL/SDL_opengl.h>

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
    std::vector<std::string> movingFrames;
    char const* standing;
    char const* bloodSplat;
    char const* damageSound;
    int damage;
    int bulletSpeed;
    int angleOffset;
    char const* shotSound;  // null: a silent weapon
};

void PrintTo(Kind const& kind, std::ostream* out)
{
    *out << kind.name;
}

const Kind KINDS[] = {
    {"hero", [](MainState& s) -> Creature* { return s.hero; }, 100.0f, 180, 10,
     {"pumko1.bmp", "pumko0.bmp", "pumko2.bmp", "pumko0.bmp"}, "pumko0.bmp", "white_bloodsplash.bmp", "uff.wav",
     5, 200, 0, "weapon_swing0.wav"},
    {"otus", [](MainState& s) { return s.otus; }, 50.0f, 200, 10,
     {"otus1.bmp", "otus2.bmp", "otus0.bmp", "otus3.bmp"}, "otus0.bmp", "red_bloodsplash.bmp", "groan.wav",
     1, 200, 0, nullptr},
    {"bat", [](MainState& s) { return s.bat; }, 120.0f, 180, 1,
     {"bat1.bmp", "bat2.bmp", "bat3.bmp"}, "bat0.bmp", "red_bloodsplash.bmp", "ih.wav",
     1, 200, 0, "wave.wav"},
    {"snowman", [](MainState& s) { return s.snowman; }, 50.0f, 190, 10,
     {"snowman0.bmp", "snowman1.bmp", "snowman0.bmp", "snowman2.bmp"}, "snowman0.bmp", "snow_blood.bmp",
     "groan.wav", 1, 160, 0, "weapon_swing0.wav"},
    {"ghost", [](MainState& s) { return s.ghost; }, 100.0f, 250, 16,
     {"ghost1.bmp", "ghost2.bmp", "ghost3.bmp"}, "ghost0.bmp", "ghostblood.bmp", "groan.wav",
     1, 160, 0, "wave.wav"},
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

// Whether a texture shows an image file, as the game loads it.
bool ShowsFile(GLuint name, std::string const& file)
{
    Texture* loaded = nullptr;
    vostrel::CaptureStdout([&] { loaded = LoadImage(file.c_str()); });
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
        for (Bullet* bullet : game_.logicCore->GetBullets()) {
            bullet->Destroy();
        }
        vostrel::CaptureStdout([this] {
            while (!game_.logicCore->GetBullets().empty()) {
                game_.logicCore->HandleObjects();
            }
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
    clone->GetWeapon()->Attack();
    ASSERT_EQ(before + 1, bullets.size());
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

INSTANTIATE_TEST_SUITE_P(Kinds, PrototypesTest, ::testing::ValuesIn(KINDS),
                         [](::testing::TestParamInfo<Kind> const& info) { return std::string(info.param.name); });

}  // namespace
