/*
 * Drives Sprite through GraphicCore's layers in the window WindowTest provides, judging each
 * behaviour by pixels of drawn frames and by the sprite's getters. The frame step comes from Sync,
 * fed by a FakeClock through SetStep, so animation, fading and lifetime move by exact amounts: at
 * 125 ms and 4 fps a draw moves half a frame and takes 0.125 off a fading alpha and off the
 * lifetime. Sprites are made with new and left to the layers; a marked one is deleted at a later
 * pass, as the DeletionWatch tests check. Three 32-pixel textures are shared by the whole suite.
 */
#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "engine/Sync.h"
#include "engine/Texture.h"
#include "tests/engine/DeletionWatch.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace vostrel;

namespace {

class SpriteTest : public WindowTest {
protected:
    // The base suite's setup runs first; then the three 32 by 32 textures are loaded once and
    // shared by every test until TearDownTestSuite deletes them.
    static void SetUpTestSuite()
    {
        WindowTest::SetUpTestSuite();
        red_ = new Texture(MakeBmp("red.bmp", 32, 32, RED).c_str(), 255, 255, 255);
        green_ = new Texture(MakeBmp("green.bmp", 32, 32, GREEN).c_str(), 255, 255, 255);
        blue_ = new Texture(MakeBmp("blue.bmp", 32, 32, BLUE).c_str(), 255, 255, 255);
    }

    static void TearDownTestSuite()
    {
        delete red_;
        delete green_;
        delete blue_;
    }

    void SetUp() override
    {
        WindowTest::SetUp();
        Sync::GetInstance()->SetMaxSyncTime(1000);
    }

    // The frame step every sprite reads until the next call.
    void SetStep(Uint32 milliseconds)
    {
        // The first Update brings Sync up to the clock as it stands, so the second sees only the
        // advance: SetStep(125) gives a step of exactly 0.125 s.
        Sync::GetInstance()->Update();
        clock_.Advance(milliseconds);
        Sync::GetInstance()->Update();
    }

    // Defaults: a lifetime of -1, which LifetimeMarksTheSpriteWhenItRunsOut shows is never marked,
    // and 3 frames a second.
    static Sprite* Place(Texture* texture, double x, double y, double lifetime = -1, double speed = 3)
    {
        Sprite* sprite = new Sprite(texture, lifetime, speed, true, false, 1);
        sprite->SetPosition(x, y);
        return sprite;
    }

    static void SelectLayer(int layer)
    {
        // Its output on stdout is captured to keep the test log quiet.
        CaptureStdout([layer] { GraphicCore::GetInstance()->SetCurrentLayer(layer); });
    }

    FakeClock clock_;
    static Texture* red_;    // owned by the suite
    static Texture* green_;  // owned by the suite
    static Texture* blue_;   // owned by the suite
};

Texture* SpriteTest::red_ = nullptr;
Texture* SpriteTest::green_ = nullptr;
Texture* SpriteTest::blue_ = nullptr;

// Off-screen sprites are skipped whole; a spent lifetime shows which were processed.
// The test takes the sprite's own size, whatever its scale.
TEST_F(SpriteTest, CullsOnlySpritesAFullSizeBeyondTheWindow)
{
    struct Case {
        double x;
        double y;
        double scale;
        bool culled;
    };
    // The limits are 32 pixels, one unscaled side, past each edge: x from -32 to 672, y from -32
    // to 512; at scale 2 the sprite at 673 is still culled, and at 0.5 the one at 672 is still
    // drawn.
    const Case cases[] = {
        {672, 240, 1, false}, {673, 240, 1, true},  {-32, 240, 1, false},  {-33, 240, 1, true},
        {320, 512, 1, false}, {320, 513, 1, true},  {320, -32, 1, false},  {320, -33, 1, true},
        {673, 240, 2, true},  {320, -33, 2, true},  {672, 240, 0.5, false}, {320, -32, 0.5, false},
    };
    SetStep(100);
    for (Case const& c : cases) {
        ResetLayers();
        // A lifetime of 0.05 against a 100 ms step runs out at the first draw, so GetFreeMe is
        // true exactly for sprites Update processed; culled ones stay unmarked.
        Sprite* sprite = Place(red_, c.x, c.y, 0.05);
        sprite->SetScale(c.scale);
        GraphicCore::GetInstance()->Update();
        EXPECT_EQ(!c.culled, sprite->GetFreeMe()) << "at (" << c.x << ", " << c.y << "), scale " << c.scale;
    }
}

TEST_F(SpriteTest, CulledSpriteKeepsItsFrameAlphaAndLifetime)
{
    SetStep(125);
    Sprite* sprite = Place(red_, 700, 240, 0.2, 4);
    sprite->Append(green_);
    sprite->SetFadeAway();
    sprite->SetUseColorKey(true);
    // Two passes at x 700, past the limit of 672; had they counted, the 0.2 s lifetime would have
    // run out and the alpha reached 0.75.
    GraphicCore::GetInstance()->Update();
    GraphicCore::GetInstance()->Update();
    sprite->SetUseColorKey(false);
    sprite->SetPosition(100, 100);

    // Back in range: frame 0.5 (red), one step of fade and of lifetime.
    EXPECT_EQ(RED, DrawFrame().Pixel(100, 100));
    EXPECT_FLOAT_EQ(0.875f, sprite->GetAlphaLevel());
    EXPECT_FALSE(sprite->GetFreeMe());
}

// Maps the pixel at (100, 100) to the frame whose colour it is, red, green or blue as 0, 1 or 2,
// and anything else, such as the black of no drawing, to -1.
int FrameShown(Image const& frame)
{
    Rgb pixel = frame.Pixel(100, 100);
    if (pixel == RED) {
        return 0;
    }
    if (pixel == GREEN) {
        return 1;
    }
    return pixel == BLUE ? 2 : -1;
}

TEST_F(SpriteTest, CyclesItsFramesByTheStepDroppingTheOvershoot)
{
    struct Case {
        Uint32 stepMs;
        std::vector<int> shown;
    };
    // Each draw adds step times 4 fps to the frame and shows its whole part: 125 ms gives 0.5,
    // 1.0, 1.5, 2.0, 2.5, then 3.0 wraps to 0; 200 ms gives 0.8, 1.6, 2.4, then 3.2.
    const Case cases[] = {
        {125, {0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2, 0}},
        {200, {0, 1, 2, 0, 0, 1, 2, 0}},  // 3.2 restarts at 0.0, not 0.2
    };
    for (Case const& c : cases) {
        ResetLayers();
        Sprite* sprite = Place(red_, 100, 100, -1, 4);
        sprite->Append(green_);
        sprite->Append(blue_);
        SetStep(c.stepMs);
        std::vector<int> shown;
        for (size_t draw = 0; draw < c.shown.size(); ++draw) {
            shown.push_back(FrameShown(DrawFrame()));
        }
        EXPECT_EQ(c.shown, shown) << "step " << c.stepMs << " ms";
    }
}

TEST_F(SpriteTest, SpeedZeroShowsTheFirstFrameForEver)
{
    Sprite* sprite = Place(red_, 100, 100, -1, 0);
    sprite->Append(green_);
    SetStep(200);
    for (int draw = 0; draw < 5; ++draw) {
        EXPECT_EQ(0, FrameShown(DrawFrame()));
    }
}

// Made at 4 fps with two frames and drawn at steps of 0.125 s.
TEST_F(SpriteTest, SetAnimationSpeedStoresZeroOrMoreAndIgnoresANegativeSpeed)
{
    struct Case {
        double speed;
        std::vector<int> shown;
    };
    // With two frames a count of 2 wraps: -2 leaves 4 fps, so 0.5, 1.0, 1.5, 2.0 show 0, 1, 1, 0;
    // at 8 fps each draw adds a whole frame, alternating from 1.
    const Case cases[] = {
        {-2, {0, 1, 1, 0, 0, 1}},  // still 4 fps
        {0, {0, 0, 0, 0, 0, 0}},
        {8, {1, 0, 1, 0, 1, 0}},
    };
    SetStep(125);
    for (Case const& c : cases) {
        ResetLayers();
        Sprite* sprite = Place(red_, 100, 100, -1, 4);
        sprite->Append(green_);
        sprite->SetAnimationSpeed(c.speed);
        std::vector<int> shown;
        for (size_t draw = 0; draw < c.shown.size(); ++draw) {
            shown.push_back(FrameShown(DrawFrame()));
        }
        EXPECT_EQ(c.shown, shown) << "speed set to " << c.speed;
    }
}

TEST_F(SpriteTest, AppendIgnoresANullTexture)
{
    Sprite* sprite = Place(red_, 100, 100, -1, 4);
    // The null is refused with a message on stderr and no frame added: a 250 ms step at 4 fps adds
    // a whole frame per draw, so with one frame 1.0 wraps back to 0 each time.
    EXPECT_EQ("Invalid texture in Append to Sprite!\n", CaptureStderr([sprite] { sprite->Append(nullptr); }));
    SetStep(250);
    EXPECT_EQ(0, FrameShown(DrawFrame()));
    EXPECT_EQ(0, FrameShown(DrawFrame()));
}

TEST_F(SpriteTest, AlphaLevelIsClampedWhenSetButNotWhenMade)
{
    struct Case {
        float given;
        float stored;
    };
    Sprite* sprite = Place(red_, 100, 100);
    // SetAlphaLevel clamps into 0 to 1, while the constructor's last argument is stored as given,
    // 2.0 and -0.5 included.
    for (Case const& c : {Case{-0.5f, 0.0f}, Case{2.0f, 1.0f}, Case{0.25f, 0.25f}, Case{0.0f, 0.0f}}) {
        sprite->SetAlphaLevel(c.given);
        EXPECT_FLOAT_EQ(c.stored, sprite->GetAlphaLevel()) << "given " << c.given;
    }
    for (float alpha : {2.0f, -0.5f}) {
        EXPECT_FLOAT_EQ(alpha, (new Sprite(red_, -1, 3, true, true, alpha))->GetAlphaLevel()) << "made with " << alpha;
    }
}

TEST_F(SpriteTest, FadingGoesOnBelowZero)
{
    Sprite* sprite = Place(red_, 100, 100);
    sprite->SetAlphaLevel(0.1f);
    sprite->SetFadeAway();
    SetStep(125);
    GraphicCore::GetInstance()->Update();
    // 0.1 minus one 125 ms step; without SetDeleteAfterZeroAlpha a negative alpha neither stops
    // the fade nor marks the sprite.
    EXPECT_FLOAT_EQ(-0.025f, sprite->GetAlphaLevel());
    EXPECT_FALSE(sprite->GetFreeMe());
}

TEST_F(SpriteTest, FadeSwitchedOffLeavesTheAlphaWhereItIs)
{
    Sprite* sprite = Place(red_, 100, 100);
    sprite->SetFadeAway();
    SetStep(125);
    GraphicCore::GetInstance()->Update();
    sprite->SetFadeAwayOff();
    EXPECT_FLOAT_EQ(0.875f, sprite->GetAlphaLevel());
    GraphicCore::GetInstance()->Update();
    EXPECT_FLOAT_EQ(0.875f, sprite->GetAlphaLevel()) << "still fading";
}

TEST_F(SpriteTest, FadeWithDeleteAfterZeroAlphaIsDrawnThenMarkedThenDeleted)
{
    Sprite* sprite = Place(red_, 100, 100);
    DeletionWatch watch(sprite);
    sprite->SetAlphaLevel(0.25f);
    sprite->SetFadeAway();
    sprite->SetDeleteAfterZeroAlpha();
    SetStep(125);

    // The zero check reads the alpha before the pass fades it: the second pass starts at 0.125 and
    // ends at 0, so only the third starts at 0 and marks, fading to -0.125 on its way; the fourth
    // deletes.
    GraphicCore::GetInstance()->Update();
    EXPECT_FLOAT_EQ(0.125f, sprite->GetAlphaLevel());
    GraphicCore::GetInstance()->Update();  // reaches 0, still drawn
    EXPECT_FLOAT_EQ(0.0f, sprite->GetAlphaLevel());
    EXPECT_FALSE(sprite->GetFreeMe());
    GraphicCore::GetInstance()->Update();  // marked, drawn (and faded) once more
    EXPECT_TRUE(sprite->GetFreeMe());
    EXPECT_FLOAT_EQ(-0.125f, sprite->GetAlphaLevel());
    EXPECT_FALSE(watch.Deleted());
    GraphicCore::GetInstance()->Update();
    EXPECT_TRUE(watch.Deleted());
}

TEST_F(SpriteTest, LifetimeMarksTheSpriteWhenItRunsOut)
{
    struct Case {
        double lifetime;
        Uint32 stepMs;
        int markedAtDraw;  // 0: never within the draws made
    };
    // Each draw takes the step off the lifetime and marks the sprite at or below zero, -1
    // excepted: 0.3 at 125 ms goes 0.175, 0.05, -0.075, marked at draw 3; 0.25 reaches exactly 0
    // at draw 2; -0.5 and -2.0 mark at once.
    const Case cases[] = {
        {-1.0, 200, 0}, {0.0, 0, 1}, {-0.5, 0, 1}, {-2.0, 100, 1}, {0.3, 125, 3}, {0.25, 125, 2},
    };
    for (Case const& c : cases) {
        ResetLayers();
        SetStep(c.stepMs);
        Sprite* sprite = Place(red_, 100, 100, c.lifetime);
        int markedAt = 0;
        for (int draw = 1; draw <= 5 && markedAt == 0; ++draw) {
            sprite->Draw();
            markedAt = sprite->GetFreeMe() ? draw : 0;
        }
        EXPECT_EQ(c.markedAtDraw, markedAt) << "lifetime " << c.lifetime << ", step " << c.stepMs;
    }
}

TEST_F(SpriteTest, MarkedByItsLifetimeItIsDrawnOnceAndDeletedAtTheNextPass)
{
    Sprite* sprite = Place(red_, 100, 100, 0.1);
    DeletionWatch watch(sprite);
    SetStep(200);
    // The 0.1 s lifetime runs out during this draw, which still shows red; the next pass deletes
    // the sprite before drawing, leaving black.
    EXPECT_EQ(RED, DrawFrame().Pixel(100, 100));
    EXPECT_TRUE(sprite->GetFreeMe());
    EXPECT_FALSE(watch.Deleted());
    EXPECT_EQ(BLACK, DrawFrame().Pixel(100, 100));
    EXPECT_TRUE(watch.Deleted());
}

TEST_F(SpriteTest, HiddenSpriteAnimatesButDoesNotFade)
{
    Sprite* sprite = Place(red_, 100, 100, -1, 4);
    sprite->Append(green_);
    sprite->Append(blue_);
    sprite->SetFadeAway();
    sprite->SetVisibility(false);
    SetStep(125);

    // Hidden draws still move the frame, to 0.5 then 1.0, but leave the alpha at 1.0.
    EXPECT_EQ(BLACK, DrawFrame().Pixel(100, 100));
    EXPECT_EQ(BLACK, DrawFrame().Pixel(100, 100));
    EXPECT_FLOAT_EQ(1.0f, sprite->GetAlphaLevel());

    sprite->SetVisibility(true);
    EXPECT_EQ(1, FrameShown(DrawFrame()));  // frame 1.5
    EXPECT_FLOAT_EQ(0.875f, sprite->GetAlphaLevel());
}

// Frames red and not loaded, at 4 fps and steps of 0.125 s: the second frame
// draws nothing and does not fade, and the animation goes on past it.
TEST_F(SpriteTest, FrameNotLoadedDrawsNothingAndDoesNotFade)
{
    std::unique_ptr<Texture> missing;
    CaptureStdout([&missing] { missing = std::make_unique<Texture>(TempPath("missing.bmp").c_str(), 255, 255, 255); });
    Sprite* sprite = Place(red_, 100, 100, -1, 4);
    sprite->Append(missing.get());
    sprite->SetFadeAway();
    SetStep(125);
    // Frames go 0.5, 1.0, 1.5, 2.0: the two on the unloaded frame draw black, warn on stderr and
    // skip the fade; 2.0 wraps back to red and fades a second time, to 0.75.
    const std::vector<Rgb> pixels = {RED, BLACK, BLACK, RED};
    const std::vector<float> alphas = {0.875f, 0.875f, 0.875f, 0.75f};
    for (size_t draw = 0; draw < pixels.size(); ++draw) {
        Image frame(0, 0);
        Output drawn = Capture([&frame] { frame = DrawFrame(); });
        bool const loaded = pixels[draw] == RED;
        EXPECT_EQ(pixels[draw], frame.Pixel(100, 100)) << "draw " << draw + 1;
        EXPECT_FLOAT_EQ(alphas[draw], sprite->GetAlphaLevel()) << "draw " << draw + 1;
        EXPECT_EQ(loaded ? "" : "Texture not loaded... might be a problem...\n", drawn.err) << "draw " << draw + 1;
    }
    // The sprite leaves the layers while missing, the texture it holds, still exists; missing is
    // destroyed only when the test returns.
    ResetLayers();
}

// Half a side is taken in whole pixels before the scale: a side of one pixel gives none.
TEST_F(SpriteTest, ASideOfOnePixelGivesAQuadOfNoAreaAtAnyScale)
{
    for (bool tall : {true, false}) {
        // Half of 1 in whole pixels is 0, and 0 times 8 is still 0, so the quad has no width or no
        // height.
        Texture texture(MakeBmp("thin.bmp", tall ? 1 : 16, tall ? 16 : 1, RED).c_str(), 255, 255, 255);
        ResetLayers();
        Place(&texture, 100, 100)->SetScale(8);
        Image frame = DrawFrame();
        EXPECT_EQ(0, CountPixels(frame, {0, 0, 200, 200}, [](Rgb pixel) { return pixel != BLACK; }))
            << (tall ? "1x16" : "16x1") << " at scale 8";
        ResetLayers();
    }
}

TEST_F(SpriteTest, HiddenSpriteIsMarkedAtZeroAlpha)
{
    Sprite* sprite = Place(red_, 100, 100);
    sprite->SetAlphaLevel(0);
    sprite->SetDeleteAfterZeroAlpha();
    sprite->SetVisibility(false);
    // The zero-alpha mark is checked for a hidden sprite too, though its fade is not applied.
    GraphicCore::GetInstance()->Update();
    EXPECT_TRUE(sprite->GetFreeMe());
}

TEST_F(SpriteTest, CopyJoinsTheCurrentLayerWithEveryFieldButTheMark)
{
    SelectLayer(1);
    Sprite* original = Place(red_, 100, 100, -1, 4);
    original->Append(green_);
    original->SetScale(2);
    original->SetAlphaLevel(0.5f);
    original->SetFadeAway();
    original->SetFreeMe();
    SelectLayer(3);
    // Made after SelectLayer(3), the copy lands on layer 3 while its template stays on 1, and
    // starts unmarked though the template was marked.
    Sprite* copy = new Sprite(*original);
    EXPECT_FALSE(copy->GetFreeMe());
    SetStep(125);

    Image first = DrawFrame();
    EXPECT_EQ(RED, first.Pixel(100, 100));
    // Scale 2 makes the 32-pixel side 64 around 100, from 68 to 132, so (70, 70) is inside; at
    // scale 1 the sprite would start at 84.
    EXPECT_EQ(RED, first.Pixel(70, 70)) << "drawn at its template's scale";
    EXPECT_FLOAT_EQ(0.375f, copy->GetAlphaLevel()) << "fading as its template";
    EXPECT_EQ(GREEN, DrawFrame().Pixel(100, 100)) << "with its template's frames";

    SelectLayer(1);
    EXPECT_EQ(BLACK, DrawFrame().Pixel(100, 100)) << "the template is marked";
}

bool Near(Rgb a, Rgb b)
{
    // Three levels either way absorb the rounding of blended colours.
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

// What a colour-keyed sprite of the given colour and alpha leaves over another colour.
Rgb Blend(Rgb over, float alpha, Rgb under)
{
    // Each channel is top times alpha plus bottom times one minus alpha, rounded half up: cyan
    // tinted to (0, 0, 204) at 0.625 over green gives (0, 96, 128).
    auto mix = [alpha](int top, int bottom) { return static_cast<int>(top * alpha + bottom * (1 - alpha) + 0.5f); };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b)};
}

// Bullets, splats and muzzle flashes are copies: every field but the mark
// must come across, the frame reached and the lifetime left included.
TEST_F(SpriteTest, CopyTakesEveryFieldOfItsTemplate)
{
    const Rgb yellow = {255, 255, 0};
    const Rgb cyan = {0, 255, 255};
    const Rgb magenta = {255, 0, 255};
    // 20x20 images: each texture's right and bottom margin is transparent.
    Texture first(MakeBmp("yellow20.bmp", 20, 20, yellow).c_str(), 255, 255, 255);
    Texture second(MakeBmp("cyan20.bmp", 20, 20, cyan).c_str(), 255, 255, 255);
    Texture third(MakeBmp("magenta20.bmp", 20, 20, magenta).c_str(), 255, 255, 255);

    SelectLayer(1);
    Sprite* original = new Sprite(&first, 0.5, 3, true, false, 1);
    original->Append(&second);
    original->Append(&third);
    original->SetPosition(200, 150, 180);
    original->SetScale(1.5);
    original->SetRGBValues(0.6f, 0, 0.8f);
    original->SetAlphaLevel(0.75f);
    original->SetUseColorKey(true);
    original->SetFadeAway();
    original->SetDeleteAfterZeroAlpha();
    original->SetAnimationSpeed(4);
    original->SetVisibility(false);
    SetStep(125);
    original->Draw();  // hidden: reaches frame 0.5 and 0.375 s of life left, does not fade
    original->SetFreeMe();

    SelectLayer(3);
    // The ground the copy is blended over; keyed too, so that it is drawn untinted.
    Sprite* ground = Place(green_, 200, 150);
    ground->SetScale(2);
    ground->SetUseColorKey(true);
    Sprite* copy = new Sprite(*original);
    EXPECT_DOUBLE_EQ(200, copy->GetX());
    EXPECT_DOUBLE_EQ(150, copy->GetY());
    EXPECT_FLOAT_EQ(180, copy->GetAngle());
    EXPECT_DOUBLE_EQ(1.5, copy->GetScale());
    EXPECT_FALSE(copy->GetVisibility());
    EXPECT_FLOAT_EQ(0.75f, copy->GetAlphaLevel());
    // 32 for 20-pixel images: the size reported includes the transparent margin.
    EXPECT_EQ(32, copy->GetWidth());
    EXPECT_EQ(32, copy->GetHeight());
    EXPECT_FALSE(copy->GetFreeMe());
    // Hidden too, and at alpha 0 it marks itself at its first draw.
    Sprite* emptied = new Sprite(*original);
    emptied->SetAlphaLevel(0);
    copy->SetVisibility(true);
    // Opaque sprites draw with the last colour set, so an untinted keyed sprite
    // goes last in each frame: the tint must not reach the next test.
    Place(red_, 500, 400)->SetUseColorKey(true);

    // Turned by 180 and scaled by 1.5, the image covers (194, 144) to (224, 174);
    // the rest of the quad is the transparent margin, and each frame is tinted.
    const Rgb tintedCyan = {0, 0, 204};
    // Each channel is the frame's times its SetRGBValues factor: magenta's 255 red times 0.6 gives
    // 153 and its blue times 0.8 gives 204; cyan's green times 0 gives 0.
    const Rgb tintedMagenta = {153, 0, 204};
    struct Draw {
        Rgb tinted;
        float alpha;  // after this draw's fade
        bool marked;  // the lifetime has run out
    };
    // The copy starts at frame 0.5 with 0.375 s left; each 125 ms draw adds half a frame and takes
    // 0.125 off alpha and lifetime: frames 1.0 and 1.5 show cyan, 2.0 magenta, and the lifetime
    // reaches 0 at the third draw.
    const Draw draws[] = {{tintedCyan, 0.625f, false}, {tintedCyan, 0.5f, false}, {tintedMagenta, 0.375f, true}};
    for (size_t i = 0; i < 3; ++i) {
        Draw const& d = draws[i];
        Image frame = DrawFrame();
        Rgb expected = Blend(d.tinted, d.alpha, GREEN);
        for (Rgb shown : {frame.Pixel(212, 162), frame.Pixel(220, 170)}) {
            EXPECT_TRUE(Near(expected, shown)) << "draw " << i + 1 << ": " << shown << ", not " << expected;
        }
        // (185, 135) lies in the 48-pixel quad, 176 to 224 across and 126 to 174 down, but outside
        // the turned image, so only the ground shows.
        EXPECT_EQ(GREEN, frame.Pixel(185, 135)) << "draw " << i + 1 << ": the margin is keyed out";
        EXPECT_FLOAT_EQ(d.alpha, copy->GetAlphaLevel()) << "draw " << i + 1;
        EXPECT_EQ(d.marked, copy->GetFreeMe()) << "draw " << i + 1;
    }
    // Marked by its first draw, so gone by the second; its lifetime alone would mark it at the third.
    std::vector<Sprite*> const& layer = GraphicCore::GetInstance()->GetLayer(3);
    EXPECT_EQ(layer.end(), std::find(layer.begin(), layer.end(), emptied));
    ResetLayers();
}

TEST_F(SpriteTest, CopiesShareTexturesButDrawApart)
{
    Sprite* original = Place(red_, 100, 100);
    Sprite* copy = new Sprite(*original);
    copy->SetPosition(300, 100);
    original->SetFreeMe();
    // This frame runs a pass with the original marked; by the next it no longer draws, while the
    // copy, sharing its texture, still does.
    DrawFrame();

    Image frame = DrawFrame();
    EXPECT_EQ(BLACK, frame.Pixel(100, 100));
    EXPECT_EQ(RED, frame.Pixel(300, 100));
}

TEST_F(SpriteTest, ScaleAndAngleShapeTheQuad)
{
    // Top half red, bottom half blue.
    Texture halves(MakeBmp("halves.bmp", 32, 32, [](int, int y) { return y < 16 ? RED : BLUE; }).c_str(), 255,
                   255, 255);
    Sprite* scaled = Place(red_, 100, 100);
    scaled->SetScale(2);
    Sprite* turned = Place(&halves, 300, 100);
    turned->SetAngle(90);  // counter-clockwise: the top goes left

    Image frame = DrawFrame();
    // Scale 2 makes the red square 64 pixels, 68 to 131 inclusive around 100; 67 and 132 lie just
    // outside.
    EXPECT_EQ(RED, frame.Pixel(68, 68));
    EXPECT_EQ(RED, frame.Pixel(131, 131));
    EXPECT_EQ(BLACK, frame.Pixel(67, 100));
    EXPECT_EQ(BLACK, frame.Pixel(132, 100));
    EXPECT_EQ(RED, frame.Pixel(290, 100));
    EXPECT_EQ(BLUE, frame.Pixel(310, 100));
    ResetLayers();
}

TEST_F(SpriteTest, ColourKeyedSpriteIsBlendedByItsAlpha)
{
    Sprite* opaque = Place(red_, 100, 100);
    opaque->SetAlphaLevel(0);
    Sprite* blended = Place(red_, 300, 100);
    blended->SetUseColorKey(true);
    blended->SetAlphaLevel(0);

    Image frame = DrawFrame();
    EXPECT_EQ(RED, frame.Pixel(100, 100)) << "alpha has no effect without the colour key";
    EXPECT_EQ(BLACK, frame.Pixel(300, 100));
}

TEST_F(SpriteTest, NullTextureGivesAOnePixelSpriteThatDrawsNothing)
{
    Sprite* sprite = nullptr;
    Output made = Capture([&sprite] { sprite = new Sprite(nullptr, -1, 3, true, true, 1); });
    EXPECT_EQ("WTF!? NULL or 0 pointer at Sprite's texture!\n", made.out);
    EXPECT_EQ(1, sprite->GetWidth());
    EXPECT_EQ(1, sprite->GetHeight());

    sprite->SetPosition(100, 100);
    Sprite* copy = new Sprite(*sprite);
    copy->Append(red_);
    SetStep(500);
    Image frame(0, 0);
    // At 3 fps a 500 ms step adds 1.5 frames, so the copy reaches frame 1 and then wraps at 3.0 to
    // the null frame, which draws nothing and, unlike a texture not loaded, writes nothing to
    // stderr; the copy keeps its width of 1 after red is appended.
    Output drawn = Capture([&frame] {
        DrawFrame();
        frame = DrawFrame();
    });
    EXPECT_EQ("", drawn.err);
    EXPECT_EQ(BLACK, frame.Pixel(100, 100));
    EXPECT_EQ(1, copy->GetWidth());
}

}  // namespace
