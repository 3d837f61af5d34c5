/*
 * Helpers for game-world tests build textures from generated BMP files, place sprites on the draw
 * or template layer, and read a drawn marker back out of a grabbed frame as a position and an
 * angle. The fixture's SetUp runs before any of them: it makes DRAW_LAYER current, creates the
 * LogicCore registry with its output captured, seeds the generator and settles the Sync clock.
 * TearDown deletes whatever objects the registry still holds. Textures are cached in function
 * statics for the whole process, so every test shares them.
 */
#include "tests/world/WorldTest.h"

#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "engine/Sync.h"
#include "engine/Texture.h"
#include "tests/support/SeedRandom.h"
#include "world/Bullet.h"
#include "world/Creature.h"
#include "world/LogicCore.h"
#include "world/Placeable.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

namespace vostrel {

void WorldTest::SetUp()
{
    WindowTest::SetUp();
    UseLayer(DRAW_LAYER);
    // The registry's creation line would otherwise land in the log of whichever test comes first.
    CaptureStdout([] { LogicCore::GetInstance(); });
    // Every test starts from the same draws, whatever ran before it.
    SeedRandom(1);
    // Two updates: the first catches up with the clock, the second gives a step of 0.
    Sync::GetInstance()->Update();
    Sync::GetInstance()->Update();
}

void WorldTest::TearDown()
{
    // SetUp only fetches the LogicCore instance and does not reset it, so its lists are emptied
    // here for the next test.
    ClearRegistry();
}

void WorldTest::Step(Uint32 milliseconds)
{
    // The fake clock moves first so that the Update right after measures exactly this gap as the
    // frame step, e.g. Step(40) gives a 40 ms step.
    clock_.Advance(milliseconds);
    Sync::GetInstance()->Update();
}

void UseLayer(int layer)
{
    CaptureStdout([layer] { GraphicCore::GetInstance()->SetCurrentLayer(layer); });
}

Texture* SolidTexture(int width, int height, Rgb colour)
{
    // Never destroyed, so that its textures stay reachable until the process ends.
    static auto* const made = new std::map<std::tuple<int, int, int, int, int>, Texture*>;
    // The key holds the size and each colour channel, so a 32x32 red texture and a 32x32 green one
    // get separate entries.
    auto key = std::make_tuple(width, height, colour.r, colour.g, colour.b);
    // operator[] inserts a null pointer for a new key; the reference lets the assignment below
    // fill that cached slot directly.
    Texture*& texture = (*made)[key];
    if (texture == nullptr) {
        // The file name is built from the same five values as the key, so each distinct key gets
        // its own file name.
        std::string name = "solid-" + std::to_string(width) + "x" + std::to_string(height) + "-" +
                           std::to_string(colour.r) + "-" + std::to_string(colour.g) + "-" +
                           std::to_string(colour.b) + ".bmp";
        std::string path = MakeBmp(name, width, height, colour);
        CaptureStdout([&] { texture = new Texture(path.c_str(), 255, 255, 255); });
    }
    return texture;
}

Texture* MarkedTexture()
{
    // Made on the first call and reused by every later test.
    static Texture* texture = nullptr;
    if (texture == nullptr) {
        std::string path = MakeBmp("marked.bmp", 32, 32, [](int x, int y) {
            // Pixel centres relative to the image centre: column 15 gives -0.5 and column 16 gives
            // 0.5.
            double cx = x + 0.5 - 16;
            double cy = y + 0.5 - 16;
            // Disc of radius 5 around the centre, since 25 is 5 squared.
            if (cx * cx + cy * cy <= 25)
                return RED;
            // Dot of radius sqrt 5 centred 10 pixels right; pixel (26, 15) has cx 10.5 and cy
            // -0.5, giving 0.25 + 0.25 = 0.5, inside. The disc reaches only to cx 5, so the two
            // shapes never touch.
            if ((cx - 10) * (cx - 10) + cy * cy <= 5)
                return GREEN;
            return WHITE;
        });
        CaptureStdout([&] { texture = new Texture(path.c_str(), 255, 255, 255); });
    }
    return texture;
}

Sprite* MakeSprite(Texture* texture)
{
    return new Sprite(texture, -1, 3, true, false, 1);
}

Sprite* MakeTemplate(Texture* texture)
{
    // The current layer is saved and put back so the caller keeps drawing on whatever layer it
    // had, normally DRAW_LAYER.
    int current = GraphicCore::GetInstance()->GetCurrentLayer();
    UseLayer(TEMPLATE_LAYER);
    Sprite* sprite = MakeSprite(texture);
    UseLayer(current);
    return sprite;
}

namespace {

// Running sum of pixel centres; dividing x and y by count gives the mean position.
struct Centroid {
    int count = 0;
    double x = 0;
    double y = 0;

    void Add(int px, int py)
    {
        ++count;
        // Adding 0.5 uses the pixel centre, the same convention MarkedTexture used to place its
        // shapes.
        x += px + 0.5;
        y += py + 0.5;
    }
};

}  // namespace

Mark FindMark(Image const& frame)
{
    Centroid disc;
    Centroid dot;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            Rgb p = frame.Pixel(x, y);
            // White fails both tests (r and g are both high), so only reddish pixels count toward
            // the disc and greenish ones toward the dot.
            if (p.r > 128 && p.g < 100)
                disc.Add(x, y);
            else if (p.g > 100 && p.r < 100)
                dot.Add(x, y);
        }
    }
    // Both shapes are needed: without the dot no angle can be taken.
    if (disc.count == 0 || dot.count == 0)
        return {false, 0, 0, 0};
    double x = disc.x / disc.count;
    double y = disc.y / disc.count;
    // Screen y grows downward, so the y difference is negated; a dot straight above the disc gives
    // atan2 of a positive value over 0, which is 90 degrees.
    double angle = std::atan2(-(dot.y / dot.count - y), dot.x / dot.count - x) * 180 / M_PI;
    // atan2 returns -180 to 180; negatives are shifted, so a dot straight below gives 270 rather
    // than -90.
    return {true, x, y, angle < 0 ? angle + 360 : angle};
}

unsigned SeedWhere(std::function<bool()> const& draws)
{
    // Seeds are tried in order, so the result is the smallest qualifying seed and the same on
    // every run.
    for (unsigned seed = 1; seed <= 1000000; ++seed) {
        // Each seed restarts the sequence, so draws() sees exactly the values a test will get
        // after srand(seed).
        std::srand(seed);
        if (draws())
            return seed;
    }
    ADD_FAILURE() << "no seed gives the draws wanted";
    // Seed 0 is never tried, so this result cannot be mistaken for a found seed.
    return 0;
}

void ClearRegistry()
{
    LogicCore* logic = LogicCore::GetInstance();
    // All three lists are walked and their objects deleted first, and only emptied afterwards.
    for (Creature* creature : logic->GetCreatures())
        delete creature;
    for (Placeable* placeable : logic->GetPlaceables())
        delete placeable;
    for (Bullet* bullet : logic->GetBullets())
        delete bullet;
    logic->GetCreatures().clear();
    logic->GetPlaceables().clear();
    logic->GetBullets().clear();
}

}  // namespace vostrel
