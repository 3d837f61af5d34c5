#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "engine/Sync.h"
#include "game/ScreenLayers.h"
#include "tests/game/DelayWatch.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Pictures.h"
#include "world/Animation.h"
#include "world/Creature.h"
#include "world/Player.h"

#include <SDL/SDL_opengl.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// The cap that start-up puts on the frame step; the test lifts it for its long steps.
const int GAME_STEP_CAP_MS = 200;
// Long enough to run any animation past its last frame, so that it restarts from
// frame 0 exactly, whatever frame the game had left it at.
const Uint32 RESTART_STEP_MS = 3600 * 1000;
// Each sprite is read alone in the middle of a cleared screen.
const int READ_X = 320;
const int READ_Y = 240;
// The cleared screen: it shows through a keyed sprite's white, not through an unkeyed one's.
const vostrel::Rgb GROUND = {255, 0, 255};
// Scale 1, no turn: each texel lands on one pixel, exactly.
const int TOLERANCE = 8;
// Two frames of one sprite differ in more pixels than this share.
const double MISMATCH_SHARE = 0.01;

// When a sprite is read: as start-up built it, or as the hero rebuild made it
// after the level generation of a new game and of a level change.
enum class Moment { START_UP, NEW_GAME, LEVEL_CHANGE };

// A sprite of a creature's animation, the bat's wave or the cursor; a standing
// sprite has one frame, which it shows whatever its speed.
struct Animated {
    char const* name;
    Moment read;
    Sprite* (*reach)(MainState&);
    std::vector<std::string> frames;
    double framesPerSecond;
    bool keyed;
};

Sprite* Moving(Creature* creature)
{
    return creature->GetAnimation()->GetSprite(ANIMATION_MOVING);
}

Sprite* Standing(Creature* creature)
{
    return creature->GetAnimation()->GetSprite(ANIMATION_STANDING);
}

// The weapon keeps its muzzle sprite to itself: the layer holds the bat's after
// the otus's five sprites, the nine of the scenery and the bat's standing,
// moving and blood-splat sprites.
const size_t BAT_WAVE_ON_LAYER = 17;

const std::vector<std::string> PUMKO_STRIDE = {"pumko1.bmp", "pumko0.bmp", "pumko2.bmp", "pumko0.bmp"};

const Animated ANIMATED[] = {
    {"the otus's moving sprite", Moment::START_UP, [](MainState& s) { return Moving(s.otus); },
     {"otus1.bmp", "otus2.bmp", "otus0.bmp", "otus3.bmp"}, 3.0, true},
    {"the bat's moving sprite", Moment::START_UP, [](MainState& s) { return Moving(s.bat); },
     {"bat1.bmp", "bat2.bmp", "bat3.bmp"}, 3.0, true},
    {"the snowman's moving sprite", Moment::START_UP, [](MainState& s) { return Moving(s.snowman); },
     {"snowman0.bmp", "snowman1.bmp", "snowman0.bmp", "snowman2.bmp"}, 3.0, true},
    {"the ghost's moving sprite", Moment::START_UP, [](MainState& s) { return Moving(s.ghost); },
     {"ghost1.bmp", "ghost2.bmp", "ghost3.bmp"}, 3.0, true},
    {"the hero's stride from start-up", Moment::START_UP, [](MainState& s) { return Moving(s.hero); },
     PUMKO_STRIDE, 4.0, true},
    {"the bat's wave", Moment::START_UP, [](MainState&) { return LayerSprites(LAYER_GAME).at(BAT_WAVE_ON_LAYER); },
     {"wave0.bmp", "wave1.bmp", "wave2.bmp"}, 3.0, false},
    {"the cursor", Moment::START_UP, [](MainState& s) { return s.cursor; }, {"testo.bmp", "testo2.bmp"}, 3.0,
     true},
    {"the hero's stride rebuilt for the grassland", Moment::NEW_GAME, [](MainState& s) { return Moving(s.hero); },
     PUMKO_STRIDE, 4.0, true},
    {"the hero's stride rebuilt for the snowland", Moment::LEVEL_CHANGE,
     [](MainState& s) { return Moving(s.hero); }, PUMKO_STRIDE, 4.0, true},
    {"the otus's standing sprite", Moment::START_UP, [](MainState& s) { return Standing(s.otus); },
     {"otus0.bmp"}, 3.0, true},
    {"the bat's standing sprite", Moment::START_UP, [](MainState& s) { return Standing(s.bat); },
     {"bat0.bmp"}, 3.0, true},
    {"the snowman's standing sprite", Moment::START_UP, [](MainState& s) { return Standing(s.snowman); },
     {"snowman0.bmp"}, 3.0, true},
    {"the ghost's standing sprite", Moment::START_UP, [](MainState& s) { return Standing(s.ghost); },
     {"ghost0.bmp"}, 3.0, true},
    {"the hero's standing sprite from start-up", Moment::START_UP, [](MainState& s) { return Standing(s.hero); },
     {"pumko0.bmp"}, 3.0, true},
    {"the hero's standing sprite rebuilt for the grassland", Moment::NEW_GAME,
     [](MainState& s) { return Standing(s.hero); }, {"pumko0.bmp"}, 3.0, true},
    {"the hero's standing sprite rebuilt for the snowland", Moment::LEVEL_CHANGE,
     [](MainState& s) { return Standing(s.hero); }, {"pumko0.bmp"}, 3.0, true},
};

// The back buffer as the last draw left it, before any swap.
vostrel::Image ReadBack()
{
    const int width = GraphicCore::GetInstance()->GetScreenX();
    const int height = GraphicCore::GetInstance()->GetScreenY();
    std::vector<unsigned char> bytes(static_cast<size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bytes.data());
    vostrel::Image screen(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char const* p = &bytes[(static_cast<size_t>(height - 1 - y) * width + x) * 3];
            screen.SetPixel(x, y, {p[0], p[1], p[2]});
        }
    }
    return screen;
}

vostrel::Image Picture(std::string const& file)
{
    vostrel::Image picture = vostrel::LoadBmp(std::string(VOSTREL_DATA_DIR) + "/" + file);
    EXPECT_GT(picture.Width(), 0) << file << " could not be read";
    return picture;
}

bool Near(vostrel::Rgb a, vostrel::Rgb b)
{
    return std::abs(a.r - b.r) <= TOLERANCE && std::abs(a.g - b.g) <= TOLERANCE && std::abs(a.b - b.b) <= TOLERANCE;
}

// Whether the screen shows the picture drawn at the reading place: in the
// top-left of its padded quad, its white keyed out to the ground or drawn black.
bool Shows(vostrel::Image const& screen, vostrel::Image const& picture, bool keyed)
{
    const int left = READ_X - vostrel::PaddedSide(picture.Width()) / 2;
    const int top = READ_Y - vostrel::PaddedSide(picture.Height()) / 2;
    int mismatches = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            vostrel::Rgb wanted = picture.Pixel(x, y);
            if (wanted == vostrel::WHITE) {
                wanted = keyed ? GROUND : vostrel::BLACK;
            }
            mismatches += Near(screen.Pixel(left + x, top + y), wanted) ? 0 : 1;
        }
    }
    return mismatches <= MISMATCH_SHARE * picture.Width() * picture.Height();
}

// Reads each sprite of the table through Sync's clock, on the loaded game,
// which it then takes back to the menu.
class AnimationSpeedsTest : public GameTest {
protected:
    void TearDown() override
    {
        Sync::GetInstance()->SetMaxSyncTime(GAME_STEP_CAP_MS);
        glClearColor(0, 0, 0, 0);
        if (game_.graphicCore->GetCurrentLayer() == LAYER_GAME) {
            DelayWatch skip(true);
            vostrel::CaptureStdout([] { LeavePlayInTime(); });
        }
    }

    static void Reach(Moment moment)
    {
        if (moment == Moment::NEW_GAME) {
            BeginQuietGame(SEED);
        } else if (moment == Moment::LEVEL_CHANGE) {
            DelayWatch skip(true);
            vostrel::CaptureStdout([] { LevelChangeInTime(); });
            QuietTheLevel();
        }
    }

    // The frame shown after restarting the animation and then after each step
    // of one frame at the table's speed, as many steps as it has frames.
    std::vector<std::string> FramesShown(Animated const& animated)
    {
        Sprite* sprite = animated.reach(game_);
        const double x = sprite->GetX();
        const double y = sprite->GetY();
        const float angle = sprite->GetAngle();
        const bool visible = sprite->GetVisibility();
        sprite->SetPosition(READ_X, READ_Y, 0.0f);
        sprite->SetVisibility(true);

        std::map<std::string, vostrel::Image> pictures;
        for (std::string const& file : animated.frames) {
            pictures.emplace(file, Picture(file));
        }
        vostrel::FakeClock clock;
        Sync* sync = Sync::GetInstance();
        sync->SetMaxSyncTime(static_cast<int>(RESTART_STEP_MS));
        Step(clock, RESTART_STEP_MS);
        std::vector<std::string> shown = {Shown(sprite, pictures, animated.keyed)};
        EXPECT_FALSE(sprite->GetFreeMe()) << "an hour's step ended its life: it should live for ever";
        Step(clock, static_cast<Uint32>(std::ceil(1000.0 / animated.framesPerSecond)));
        for (size_t i = 0; i < animated.frames.size(); ++i) {
            shown.push_back(Shown(sprite, pictures, animated.keyed));
        }
        sync->SetMaxSyncTime(GAME_STEP_CAP_MS);
        Step(clock, 0);

        sprite->SetPosition(x, y, angle);
        sprite->SetVisibility(visible);
        return shown;
    }

    static void Step(vostrel::FakeClock& clock, Uint32 milliseconds)
    {
        Sync::GetInstance()->Update();
        clock.Advance(milliseconds);
        Sync::GetInstance()->Update();
    }

    // The sprite drawn alone, as a frame pass draws it, and the frame it shows.
    static std::string Shown(Sprite* sprite, std::map<std::string, vostrel::Image> const& pictures, bool keyed)
    {
        glClearColor(GROUND.r / 255.0f, GROUND.g / 255.0f, GROUND.b / 255.0f, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        // An unkeyed sprite sets no colour of its own and is drawn in the last one set.
        glColor4f(1, 1, 1, 1);
        sprite->Draw();
        vostrel::Image const screen = ReadBack();
        for (bool drawnKeyed : {keyed, !keyed}) {
            for (auto const& picture : pictures) {
                if (Shows(screen, picture.second, drawnKeyed)) {
                    return drawnKeyed == keyed ? picture.first : picture.first + (drawnKeyed ? " keyed" : " unkeyed");
                }
            }
        }
        return "none of its frames";
    }
};

// Each step of one frame at the right speed shows the next frame; at twice or
// half the speed it would skip one or show one twice. Keyed, the ground shows
// through a picture's white; unkeyed, the white is drawn black.
TEST_F(AnimationSpeedsTest, EachAnimationSpriteTheWaveAndTheCursorShowTheirFramesInTurnAtTheirSpeed)
{
    for (Moment moment : {Moment::START_UP, Moment::NEW_GAME, Moment::LEVEL_CHANGE}) {
        Reach(moment);
        for (Animated const& animated : ANIMATED) {
            if (animated.read != moment) {
                continue;
            }
            SCOPED_TRACE(animated.name);
            std::vector<std::string> expected = animated.frames;
            expected.push_back(animated.frames[0]);
            EXPECT_EQ(expected, FramesShown(animated))
                << "the frames shown after a restart and after each step of one frame at "
                << animated.framesPerSecond << " frames per second, " << (animated.keyed ? "keyed" : "unkeyed");
        }
    }
}

}  // namespace
