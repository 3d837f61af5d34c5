#include "engine/FontCore.h"
#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace vostrel;

namespace {

char const* const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::unique_ptr<Texture> LoadBmp(std::string const& path)
{
    return std::make_unique<Texture>(path.c_str(), 255, 255, 255);
}

Sprite* Place(Texture* texture, double x, double y, bool useColorKey)
{
    Sprite* sprite = new Sprite(texture, -1, 3, true, useColorKey, 1);
    sprite->SetPosition(x, y);
    return sprite;
}

class TextureTest : public WindowTest {
protected:
    static void SetUpTestSuite()
    {
        WindowTest::SetUpTestSuite();
        green_ = new Texture(MakeBmp("green.bmp", 512, 512, GREEN).c_str(), 255, 255, 255);
    }

    static void TearDownTestSuite()
    {
        delete green_;
    }

    // A green ground over the middle of the window, to see what is transparent.
    static void PlaceGround()
    {
        Place(green_, 320, 240, false);
    }

    static Texture* green_;  // owned by the suite
};

Texture* TextureTest::green_ = nullptr;

TEST_F(TextureTest, WidensEachSideToAPowerOfTwo)
{
    struct Case {
        int w;
        int h;
        int widenedW;
        int widenedH;
    };
    const Case cases[] = {
        {1, 1, 1, 1}, {20, 20, 32, 32}, {32, 32, 32, 32}, {33, 10, 64, 16}, {600, 3, 1024, 4},
    };
    for (Case const& c : cases) {
        auto texture = LoadBmp(MakeBmp("sized.bmp", c.w, c.h, RED));
        EXPECT_EQ(c.widenedW, texture->GetW()) << c.w << "x" << c.h;
        EXPECT_EQ(c.widenedH, texture->GetH()) << c.w << "x" << c.h;
        EXPECT_NE(nullptr, texture->GetTexture());
    }
}

TEST_F(TextureTest, ImageSitsInTheTopLeftOfItsWidenedQuad)
{
    auto texture = LoadBmp(MakeBmp("red20.bmp", 20, 20, RED));
    PlaceGround();
    Sprite* sprite = Place(texture.get(), 200, 200, true);
    ASSERT_EQ(32, sprite->GetWidth());

    Image frame = DrawFrame();

    // Covered: from (x - 16, y - 16) up to, not including, (x + 4, y + 4).
    EXPECT_EQ(RED, frame.Pixel(184, 184));
    EXPECT_EQ(RED, frame.Pixel(203, 203));
    EXPECT_EQ(RED, frame.Pixel(184, 203));
    EXPECT_EQ(GREEN, frame.Pixel(183, 190));
    EXPECT_EQ(GREEN, frame.Pixel(190, 183));
    EXPECT_EQ(GREEN, frame.Pixel(204, 190));
    EXPECT_EQ(GREEN, frame.Pixel(190, 204));
    EXPECT_EQ(GREEN, frame.Pixel(215, 215));
}

TEST_F(TextureTest, KeyColourIsTransparentWithTheColourKeyAndBlackWithout)
{
    // Left half white, right half red.
    auto texture = LoadBmp(MakeBmp("halves.bmp", 32, 32, [](int x, int) { return x < 16 ? WHITE : RED; }));
    PlaceGround();
    Place(texture.get(), 200, 200, true);
    Place(texture.get(), 400, 200, false);

    Image frame = DrawFrame();

    EXPECT_EQ(GREEN, frame.Pixel(190, 200));
    EXPECT_EQ(RED, frame.Pixel(210, 200));
    EXPECT_EQ(BLACK, frame.Pixel(390, 200));
    EXPECT_EQ(RED, frame.Pixel(410, 200));
}

TEST_F(TextureTest, UnreadableFileGivesANotLoadedTextureAndAMessage)
{
    const std::string missing = TempPath("missing.bmp");
    const std::string corrupt = WriteFile("corrupt.bmp", "BM this is no bitmap at all");
    for (std::string const& path : {missing, corrupt}) {
        std::unique_ptr<Texture> texture;
        Output load = Capture([&] { texture = LoadBmp(path); });
        EXPECT_EQ("Loading file " + path + " as texture..\n", load.out);
        EXPECT_EQ("Couldn't load file: " + path + "!\n", load.err);
        EXPECT_EQ(1, texture->GetW());
        EXPECT_EQ(1, texture->GetH());

        GLuint* name = nullptr;
        Output get = Capture([&] { name = texture->GetTexture(); });
        EXPECT_EQ(nullptr, name);
        EXPECT_EQ("Texture not loaded... might be a problem...\n", get.err);

        EXPECT_EQ("", CaptureStdout([&] { texture.reset(); })) << "a texture never loaded goes silently";
    }
}

TEST_F(TextureTest, LoadedTextureLogsItsDestruction)
{
    auto texture = LoadBmp(MakeBmp("doomed.bmp", 8, 8, RED));
    EXPECT_EQ("Destroing texture...\n", CaptureStdout([&] { texture.reset(); }));
}

// SDL makes no surface 16384 or more wide, nor 65536 or more high.
TEST_F(TextureTest, ImageSDLCannotWidenGivesANotLoadedTextureAndAMessage)
{
    struct Case {
        int w;
        int h;
        char const* widened;
    };
    const Case cases[] = {{8193, 1, "16384x1"}, {1, 32769, "1x65536"}};
    for (Case const& c : cases) {
        const std::string path = MakeBmp("huge.bmp", c.w, c.h, RED);
        std::unique_ptr<Texture> texture;
        Output load = Capture([&] { texture = LoadBmp(path); });
        EXPECT_EQ("Loading file " + path + " as texture..\n", load.out);
        EXPECT_EQ(0u, load.err.rfind(std::string("Couldn't create texture surface ") + c.widened + ": ", 0))
            << load.err;
        EXPECT_EQ('\n', load.err.back());
        EXPECT_EQ(1, texture->GetW());
        EXPECT_EQ(1, texture->GetH());

        ResetLayers();
        PlaceGround();
        Place(texture.get(), 320, 240, false);
        Image frame(0, 0);
        Output draw = Capture([&] { frame = DrawFrame(); });
        EXPECT_EQ("Texture not loaded... might be a problem...\n", draw.err);
        EXPECT_EQ(GREEN, frame.Pixel(320, 240));
    }
    // The widest SDL still makes.
    auto widest = LoadBmp(MakeBmp("widest.bmp", 8192, 1, RED));
    EXPECT_EQ(8192, widest->GetW());
}

class TextTextureTest : public TextureTest {
protected:
    static void SetUpTestSuite()
    {
        TextureTest::SetUpTestSuite();
        FontCore::GetInstance()->Init();
        font_ = FontCore::GetInstance()->LoadFont(DEJAVU, 24);
        ASSERT_NE(nullptr, font_);
        blue_ = new Texture(MakeBmp("blue.bmp", 512, 512, BLUE).c_str(), 255, 255, 255);
    }

    static void TearDownTestSuite()
    {
        delete blue_;
        TextureTest::TearDownTestSuite();
    }

    static TTF_Font* font_;  // not owned: belongs to FontCore
    static Texture* blue_;   // owned by the suite
};

TTF_Font* TextTextureTest::font_ = nullptr;
Texture* TextTextureTest::blue_ = nullptr;

// "Start" in green, keyed white, as the menu makes its items.
std::unique_ptr<Texture> MakeText(TTF_Font* font, textquality quality)
{
    const SDL_Color green = {0, 255, 0, 0};
    return std::make_unique<Texture>(font, "Start", quality, green, 255, 255, 255);
}

// Whether any pixel under the drawn sprite is as wanted.
bool Shows(Image const& frame, Sprite* sprite, std::function<bool(Rgb)> const& wanted)
{
    for (int y = 0; y < sprite->GetHeight(); ++y) {
        for (int x = 0; x < sprite->GetWidth(); ++x) {
            Rgb pixel = frame.Pixel(static_cast<int>(sprite->GetX()) - sprite->GetWidth() / 2 + x,
                                    static_cast<int>(sprite->GetY()) - sprite->GetHeight() / 2 + y);
            if (wanted(pixel)) {
                return true;
            }
        }
    }
    return false;
}

// Any text texel of the drawn sprite: bright green on a dark or blue ground.
bool ShowsGreenText(Image const& frame, Sprite* sprite)
{
    return Shows(frame, sprite, [](Rgb pixel) { return pixel.g > 200 && pixel.r < 60 && pixel.b < 60; });
}

TEST_F(TextTextureTest, RendersALineInEachQuality)
{
    for (textquality quality : {SOLID, SHADED, BLENDED}) {
        ResetLayers();
        std::unique_ptr<Texture> texture;
        Output output = Capture([&] { texture = MakeText(font_, quality); });
        EXPECT_EQ("", output.out) << "quality " << quality;
        EXPECT_EQ("", output.err) << "quality " << quality;
        EXPECT_EQ(64, texture->GetW()) << "quality " << quality;
        EXPECT_EQ(32, texture->GetH()) << "quality " << quality;
        Sprite* sprite = Place(texture.get(), 200, 200, false);
        EXPECT_TRUE(ShowsGreenText(DrawFrame(), sprite)) << "quality " << quality;
    }
}

// Keyed as the game draws its texts, over a blue ground: the letters show and
// so does the ground between them; blended letters keep their smooth edges.
TEST_F(TextTextureTest, KeyedTextOfEachQualityShowsOnItsGround)
{
    for (textquality quality : {SOLID, SHADED, BLENDED}) {
        ResetLayers();
        Place(blue_, 320, 240, false);
        auto texture = MakeText(font_, quality);
        Sprite* sprite = Place(texture.get(), 200, 200, true);
        Image frame = DrawFrame();
        EXPECT_TRUE(ShowsGreenText(frame, sprite)) << "quality " << quality;
        EXPECT_TRUE(Shows(frame, sprite, [](Rgb pixel) { return pixel == BLUE; })) << "quality " << quality;
        if (quality == BLENDED) {
            auto edge = [](Rgb pixel) { return pixel.g > 40 && pixel.g < 200 && pixel.b > 40 && pixel.b < 200; };
            EXPECT_TRUE(Shows(frame, sprite, edge)) << "no letter edge between green and blue";
        }
    }
}

TEST_F(TextTextureTest, UnknownQualityOrMissingFontGivesANotLoadedTexture)
{
    struct Case {
        TTF_Font* font;
        textquality quality;
    };
    const Case cases[] = {{font_, static_cast<textquality>(3)}, {nullptr, SOLID}, {nullptr, BLENDED}};
    for (Case const& c : cases) {
        std::unique_ptr<Texture> texture;
        Output output = Capture([&] { texture = MakeText(c.font, c.quality); });
        EXPECT_EQ("", output.out);
        EXPECT_EQ("Couldn't create text surface... ;<\n", output.err);
        EXPECT_EQ(1, texture->GetW());
        EXPECT_EQ(1, texture->GetH());
    }
}

}  // namespace
