#include "engine/FontCore.h"
#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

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

// One texel as OpenGL holds it.
struct Texel {
    int r;
    int g;
    int b;
    int a;
};

bool operator==(Texel const& x, Texel const& y)
{
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

std::ostream& operator<<(std::ostream& out, Texel const& texel)
{
    return out << "(" << texel.r << ", " << texel.g << ", " << texel.b << ", " << texel.a << ")";
}

// A loaded texture's texels, row by row from the image's top.
std::vector<Texel> Texels(Texture* texture)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(texture->GetW()) * texture->GetH() * 4);
    glBindTexture(GL_TEXTURE_2D, *texture->GetTexture());
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    std::vector<Texel> texels;
    for (size_t i = 0; i < bytes.size(); i += 4) {
        texels.push_back({bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]});
    }
    return texels;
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

// The image's own colours arrive opaque; its key colour and the widened margin transparent black.
TEST_F(TextureTest, ImageTexelsAreOpaqueAndItsKeyAndMarginTransparentBlack)
{
    auto paint = [](int x, int y) { return (x + y) % 7 == 0 ? WHITE : Rgb{x * 12, y * 20, 100}; };
    auto texture = LoadBmp(MakeBmp("painted.bmp", 20, 12, paint));
    std::vector<Texel> texels = Texels(texture.get());
    ASSERT_EQ(32u * 16u, texels.size());
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            Rgb colour = x < 20 && y < 12 ? paint(x, y) : WHITE;
            Texel wanted = colour == WHITE ? Texel{0, 0, 0, 0} : Texel{colour.r, colour.g, colour.b, 255};
            ASSERT_EQ(wanted, texels[static_cast<size_t>(y * 32 + x)]) << "at " << x << ", " << y;
        }
    }
}

// Each part of the key is taken by its low eight bits: (256, 511, 256) keys out green.
TEST_F(TextureTest, KeyColourIsTakenByTheLowEightBitsOfEachPart)
{
    auto paint = [](int x, int) { return x == 0 ? GREEN : RED; };
    Texture texture(MakeBmp("greenred.bmp", 2, 1, paint).c_str(), 256, 511, 256);
    std::vector<Texel> texels = Texels(&texture);
    EXPECT_EQ((Texel{0, 0, 0, 0}), texels[0]) << "green is the key";
    EXPECT_EQ((Texel{255, 0, 0, 255}), texels[1]);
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

char const* const LINE = "Start";

// The line in green, keyed white, as the menu makes its items.
std::unique_ptr<Texture> MakeText(TTF_Font* font, textquality quality)
{
    const SDL_Color green = {0, 255, 0, 0};
    return std::make_unique<Texture>(font, LINE, quality, green, 255, 255, 255);
}

// A rectangle of screen pixels from its top-left corner.
struct Box {
    int left;
    int top;
    int w;
    int h;
};

// The drawn sprite's whole quad.
Box QuadOf(Sprite* sprite)
{
    return {static_cast<int>(sprite->GetX()) - sprite->GetWidth() / 2,
            static_cast<int>(sprite->GetY()) - sprite->GetHeight() / 2, sprite->GetWidth(),
            sprite->GetHeight()};
}

// Where the rendered line lies in the drawn sprite: the quad's top-left corner.
Box LineBoxOf(Sprite* sprite, TTF_Font* font)
{
    Box line = QuadOf(sprite);
    TTF_SizeText(font, LINE, &line.w, &line.h);
    return line;
}

// Whether any pixel of the box is as wanted.
bool Any(Image const& frame, Box const& box, std::function<bool(Rgb)> const& wanted)
{
    for (int y = box.top; y < box.top + box.h; ++y) {
        for (int x = box.left; x < box.left + box.w; ++x) {
            if (wanted(frame.Pixel(x, y))) {
                return true;
            }
        }
    }
    return false;
}

bool Every(Image const& frame, Box const& box, std::function<bool(Rgb)> const& wanted)
{
    return !Any(frame, box, [&](Rgb pixel) { return !wanted(pixel); });
}

// Whether a channel lies between a and b, at least margin inside them where they differ.
bool Inside(int value, int a, int b, int margin)
{
    if (a == b) {
        return value == a;
    }
    return std::min(a, b) + margin <= value && value <= std::max(a, b) - margin;
}

// Whether a pixel is a mix of two colours, each channel at least margin inside the two.
bool Mixes(Rgb pixel, Rgb a, Rgb b, int margin)
{
    return Inside(pixel.r, a.r, b.r, margin) && Inside(pixel.g, a.g, b.g, margin) &&
           Inside(pixel.b, a.b, b.b, margin);
}

// Any text texel of the drawn sprite: bright green on a dark or blue ground.
bool ShowsGreenText(Image const& frame, Sprite* sprite)
{
    auto bright = [](Rgb pixel) { return pixel.g > 200 && pixel.r < 60 && pixel.b < 60; };
    return Any(frame, QuadOf(sprite), bright);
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

// Over a blue ground: keyed, the letters show with the ground between them;
// unkeyed, they show on black and the ground nowhere under the quad. Solid
// and shaded letters are crisp; blended ones keep smooth edges either way.
TEST_F(TextTextureTest, TextOfEachQualityShowsOnItsGroundKeyedAndOnBlackUnkeyed)
{
    for (bool keyed : {true, false}) {
        for (textquality quality : {SOLID, SHADED, BLENDED}) {
            SCOPED_TRACE(std::string(keyed ? "keyed" : "unkeyed") + ", quality " + std::to_string(quality));
            ResetLayers();
            Place(blue_, 320, 240, false);
            auto texture = MakeText(font_, quality);
            Sprite* sprite = Place(texture.get(), 200, 200, keyed);
            Image frame = DrawFrame();

            // What shows between the letters: the ground keyed, black unkeyed.
            const Rgb ground = keyed ? BLUE : BLACK;
            const Box line = LineBoxOf(sprite, font_);
            const Box quad = QuadOf(sprite);
            auto letter = [](Rgb pixel) { return pixel == GREEN; };
            auto bare = [&](Rgb pixel) { return pixel == ground; };
            auto letterOrBare = [&](Rgb pixel) { return letter(pixel) || bare(pixel); };
            auto ofLetterAndGround = [&](Rgb pixel) { return Mixes(pixel, GREEN, ground, 0); };
            auto edge = [&](Rgb pixel) { return Mixes(pixel, GREEN, ground, 40); };
            EXPECT_TRUE(Any(frame, line, letter)) << "no letter";
            EXPECT_TRUE(Any(frame, line, bare)) << "nothing of " << ground << " between the letters";
            EXPECT_TRUE(Every(frame, quad, ofLetterAndGround)) << "a pixel neither letter nor " << ground;
            if (quality == BLENDED) {
                EXPECT_TRUE(Any(frame, line, edge)) << "no letter edge between green and " << ground;
            } else {
                EXPECT_TRUE(Every(frame, quad, letterOrBare)) << "letters not crisp";
            }
        }
    }
}

// Solid and shaded texels are the text colour, opaque, or transparent black;
// a blended texel is the text colour scaled by its own coverage, so clear ones are black.
TEST_F(TextTextureTest, TextTexelsOfEachQualityCarryTheirColourScaledByTheirAlpha)
{
    const SDL_Color orange = {241, 112, 0, 0};
    auto scaled = [](int channel, int colour, int alpha) {
        return std::abs(channel - colour * alpha / 255.0) <= 0.5;
    };
    for (textquality quality : {SOLID, SHADED, BLENDED}) {
        SCOPED_TRACE("quality " + std::to_string(quality));
        Texture texture(font_, LINE, quality, orange, 255, 255, 255);
        int unscaled = 0;
        bool opaque = false;
        bool clear = false;
        bool partial = false;
        for (Texel const& texel : Texels(&texture)) {
            if (!scaled(texel.r, orange.r, texel.a) || !scaled(texel.g, orange.g, texel.a) ||
                !scaled(texel.b, orange.b, texel.a)) {
                ++unscaled;
            }
            opaque = opaque || texel.a == 255;
            clear = clear || texel.a == 0;
            partial = partial || (texel.a > 0 && texel.a < 255);
        }
        EXPECT_EQ(0, unscaled) << "texels that are not the text colour scaled by their alpha";
        EXPECT_TRUE(opaque);
        EXPECT_TRUE(clear);
        EXPECT_EQ(quality == BLENDED, partial);
    }
}

// The filter OpenGL applies to the texture where it is drawn smaller or larger than its texels.
GLint Filter(Texture* texture, GLenum which)
{
    glBindTexture(GL_TEXTURE_2D, *texture->GetTexture());
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, which, &filter);
    return filter;
}

char const* const LINEAR_OR_NEAREST = " (GL_LINEAR is 9729, GL_NEAREST 9728)";

TEST_F(TextTextureTest, ImagesAndTextsAreFilteredLinearlyWhenMinifiedAndMagnified)
{
    auto image = LoadBmp(MakeBmp("filtered.bmp", 20, 12, RED));
    auto text = MakeText(font_, SOLID);
    for (Texture* texture : {image.get(), text.get()}) {
        SCOPED_TRACE(texture == image.get() ? "image" : "text");
        EXPECT_EQ(GL_LINEAR, Filter(texture, GL_TEXTURE_MIN_FILTER)) << "the minifying filter" << LINEAR_OR_NEAREST;
        EXPECT_EQ(GL_LINEAR, Filter(texture, GL_TEXTURE_MAG_FILTER)) << "the magnifying filter" << LINEAR_OR_NEAREST;
    }
}

// Linear filtering mixes neighbouring texels; the nearest texel would show only red or blue.
TEST_F(TextureTest, ScaledImageShowsItsNeighbouringTexelsBlended)
{
    // Left half red, right half blue, 4 times larger: the two pixels either side
    // of the middle line sample 0.375 and 0.625 of the way from red to blue.
    auto halves = LoadBmp(MakeBmp("halves16.bmp", 16, 16, [](int x, int) { return x < 8 ? RED : BLUE; }));
    Place(halves.get(), 200, 200, false)->SetScale(4);
    // Red and blue columns in turn, at half size: each pixel samples between two columns.
    auto stripes = LoadBmp(MakeBmp("stripes16.bmp", 16, 16, [](int x, int) { return x % 2 == 0 ? RED : BLUE; }));
    Sprite* minified = Place(stripes.get(), 400, 200, false);
    minified->SetScale(0.5);

    Image frame = DrawFrame();

    EXPECT_EQ(RED, frame.Pixel(180, 200));
    EXPECT_EQ(BLUE, frame.Pixel(220, 200));
    for (int x : {199, 200}) {
        EXPECT_TRUE(Mixes(frame.Pixel(x, 200), RED, BLUE, 40)) << "magnified, at " << x << ": " << frame.Pixel(x, 200);
    }
    const Box quad = {396, 196, 8, 8};
    EXPECT_TRUE(Every(frame, quad, [](Rgb pixel) { return Mixes(pixel, RED, BLUE, 40); }))
        << "minified, at 396: " << frame.Pixel(396, 200) << ", at 397: " << frame.Pixel(397, 200);
}

// Solid text has only letter and clear texels: scaled, its letters' edges mix with the black ground.
TEST_F(TextTextureTest, ScaledTextShowsItsLettersEdgesBlendedWithTheGround)
{
    auto texture = MakeText(font_, SOLID);
    for (double scale : {4.0, 0.5}) {
        ResetLayers();
        Sprite* sprite = Place(texture.get(), 320, 240, false);
        sprite->SetScale(scale);
        Image frame = DrawFrame();
        const int w = static_cast<int>(sprite->GetWidth() * scale);
        const int h = static_cast<int>(sprite->GetHeight() * scale);
        const Box scaled = {320 - w / 2, 240 - h / 2, w, h};
        EXPECT_TRUE(Any(frame, scaled, [](Rgb pixel) { return Mixes(pixel, GREEN, BLACK, 40); }))
            << "no letter edge between green and black at scale " << scale;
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
