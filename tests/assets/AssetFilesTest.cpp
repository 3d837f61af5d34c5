/*
 * Checks the data folder's files against what the game's drawing and sound code assume: loading,
 * bit depth, sizes, colour-keyed corners, seamless tiling, audio format and a few image layouts.
 * Image names are grouped by family, and families are joined into the sets that share a rule, such
 * as every colour-keyed sprite. Bitmap loads one BMP through SDL and reads 24-bit pixels, with
 * pure white as the transparent key. Each test loads its own files, and the sound test opens audio
 * through the shared support code first.
 */
#include "tests/support/WindowTest.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Every image the game loads, by family.
const Names CREATURES = {"pumko0.bmp", "pumko1.bmp", "pumko2.bmp", "otus0.bmp", "otus1.bmp", "otus2.bmp",
                         "otus3.bmp", "bat0.bmp", "bat1.bmp", "bat2.bmp", "bat3.bmp", "snowman0.bmp",
                         "snowman1.bmp", "snowman2.bmp", "ghost0.bmp", "ghost1.bmp", "ghost2.bmp", "ghost3.bmp"};
// These stay in the game's path of movement, so they are held to the one-cell limit below.
const Names BLOCKING_SCENERY = {"tree0.bmp", "tree1.bmp", "deadtree.bmp"};
const Names GROUND_SCENERY = {"sand.bmp", "footprints.bmp", "bond.bmp", "icelake.bmp", "cave0.bmp", "door.bmp"};
const Names BULLETS = {"bullet0.bmp", "fireball.bmp", "coalball.bmp", "ghostbeam.bmp"};
// ghostbeam.bmp is in BULLETS as well, which is why the full list is deduplicated before it is
// counted.
const Names MUZZLES = {"guneffect0.bmp", "flame_breath.bmp", "ghostbeam.bmp", "wave0.bmp", "wave1.bmp", "wave2.bmp"};
const Names SPLATS = {"red_bloodsplash.bmp", "white_bloodsplash.bmp", "snow_blood.bmp", "ghostblood.bmp"};
const Names ICONS = {"heart.bmp", "vornhead.bmp", "testo.bmp", "testo2.bmp"};
const Names TERRAIN = {"grassland.bmp", "snowground.bmp", "deathland.bmp"};
const Names PICTURES = {"splashscreen.bmp", "theend.bmp"};
const char* const BACKGROUND = "map_background.bmp";
const Names SOUNDS = {"game_end.wav", "groan.wav", "ih.wav", "music.wav",
                      "uff.wav", "wave.wav", "weapon_swing0.wav", "wippii.wav"};

// Concatenates in the given order and keeps duplicates.
Names Join(std::initializer_list<const Names*> families)
{
    Names all;
    for (const Names* family : families) {
        all.insert(all.end(), family->begin(), family->end());
    }
    return all;
}

// Everything drawn blended over the level, so its colour-keyed margin shows the ground.
const Names KEYED_SPRITES = Join({&CREATURES, &BLOCKING_SCENERY, &GROUND_SCENERY, &BULLETS, &MUZZLES, &SPLATS, &ICONS});
// Everything the game turns by a heading: it must fill its power-of-two quad to turn about its own centre.
const Names TURNING_SPRITES = Join({&CREATURES, &BLOCKING_SCENERY, &GROUND_SCENERY, &BULLETS, &MUZZLES, &SPLATS});

// VOSTREL_DATA_DIR comes from the build as a string literal.
std::string DataPath(const std::string& name)
{
    return std::string(VOSTREL_DATA_DIR) + "/" + name;
}

struct Rgb {
    int r;
    int g;
    int b;
    // Pure white is the colour key the sprites are drawn with.
    bool IsKey() const { return r == 255 && g == 255 && b == 255; }
};

// A loaded BMP, read pixel by pixel.
class Bitmap {
public:
    // SDL_LoadBMP gives null for a missing or unreadable file; unique_ptr then holds null and
    // never calls the deleter.
    explicit Bitmap(const std::string& name)
        : surface_(SDL_LoadBMP(DataPath(name).c_str()), SDL_FreeSurface)
    {
    }

    bool Loaded() const { return surface_ != nullptr; }
    int Bits() const { return surface_->format->BitsPerPixel; }
    int W() const { return surface_->w; }
    int H() const { return surface_->h; }

    Rgb At(int x, int y) const
    {
        // Assumes three bytes per pixel, which only holds for 24-bit images, so other tests rely
        // on the bit-depth test; the three bytes are read little-endian and SDL_GetRGB decodes
        // them through the surface's masks.
        const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 3;
        Uint32 value = p[0] | (p[1] << 8) | (p[2] << 16);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(value, surface_->format, &r, &g, &b);
        return {r, g, b};
    }

    // Scans row by row and stops at the first white pixel.
    bool HasKeyPixel() const
    {
        for (int y = 0; y < H(); ++y) {
            for (int x = 0; x < W(); ++x) {
                if (At(x, y).IsKey()) {
                    return true;
                }
            }
        }
        return false;
    }

    // Mean colour difference between neighbouring pixels, across the seam
    // from the last column (or row) to the first, and inside the image.
    void SeamAndInterior(bool across, double& seam, double& interior) const
    {
        int lines = across ? W() : H(), length = across ? H() : W();
        seam = interior = 0;
        for (int line = 0; line < lines; ++line) {
            double sum = 0;
            for (int i = 0; i < length; ++i) {
                Rgb a = across ? At(line, i) : At(i, line);
                Rgb b = across ? At((line + 1) % lines, i) : At(i, (line + 1) % lines);
                sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            }
            (line == lines - 1 ? seam : interior) += sum / length;
        }
        // Averages the per-line means so seam and interior are on the same scale.
        interior /= lines - 1;
    }

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_; // owned; freed with SDL_FreeSurface
};

bool IsPowerOfTwo(int n)
{
    // n & (n - 1) clears the lowest set bit: 64 & 63 is 0, while 48 & 47 is 32.
    return n > 0 && (n & (n - 1)) == 0;
}

// Returns the smallest power of two not below n: 832 gives 1024, 496 gives 512, and 0 or 1 gives
// 1.
int Widened(int n)
{
    int w = 1;
    while (w < n) {
        w *= 2;
    }
    return w;
}

TEST(AssetFilesTest, EveryImageLoadsAsA24BitBitmap)
{
    Names all = Join({&KEYED_SPRITES, &TERRAIN, &PICTURES});
    all.push_back(BACKGROUND);
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    // 45 keyed sprites, 3 tiles, 2 pictures and the background make 51, less the shared
    // ghostbeam.bmp.
    ASSERT_EQ(all.size(), 50u);
    for (const std::string& name : all) {
        Bitmap image(name);
        // ASSERT stops at a failed load, because Bits() would read through a null surface.
        ASSERT_TRUE(image.Loaded()) << name << ": " << SDL_GetError();
        EXPECT_EQ(image.Bits(), 24) << name;
    }
}

TEST(AssetFilesTest, EverySoundLoadsInTheMixerAs16Bit22050Hz)
{
    // The mixer needs an open device before Mix_LoadWAV.
    vostrel::OpenAudio();
    for (const std::string& name : SOUNDS) {
        Mix_Chunk* chunk = Mix_LoadWAV(DataPath(name).c_str());
        EXPECT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        Mix_FreeChunk(chunk);
        SDL_AudioSpec spec;
        Uint8* samples = nullptr;
        Uint32 length = 0;
        // SDL_LoadWAV reports the file's own format, unlike the mixer chunk, which is converted to
        // the device format.
        ASSERT_NE(SDL_LoadWAV(DataPath(name).c_str(), &spec, &samples, &length), nullptr) << name;
        EXPECT_EQ(spec.freq, 22050) << name;
        EXPECT_EQ(spec.format, AUDIO_S16LSB) << name;
        EXPECT_GT(length, 0u) << name;
        SDL_FreeWAV(samples);
    }
}

TEST(AssetFilesTest, TheFontOpensAndRendersTheMenu)
{
    // Initialises SDL_ttf only when nothing else has yet.
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0) << TTF_GetError();
    TTF_Font* font = TTF_OpenFont(DataPath("font.ttf").c_str(), 32);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    SDL_Surface* text = TTF_RenderText_Solid(font, "Start", SDL_Color{1, 255, 2, 0});
    EXPECT_NE(text, nullptr);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
}

TEST(AssetFilesTest, MusicLastsTwentySecondsAndLoopsWithoutAClick)
{
    SDL_AudioSpec spec;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV(DataPath("music.wav").c_str(), &spec, &bytes, &length), nullptr);
    const Sint16* samples = reinterpret_cast<const Sint16*>(bytes);
    const int frame = spec.channels;
    // length counts bytes: 2 per sample, channels samples per frame; 20 seconds at 22050 Hz needs
    // 441000 frames.
    const int frames = static_cast<int>(length / 2 / frame);
    EXPECT_GE(frames, 20 * 22050);
    // The step from the last sample to the first must be no bigger than the
    // steps the wave takes anyway near the loop's ends.
    int localStep = 0;
    for (int i = 0; i < 64; ++i) {
        // Only the first channel of each frame is compared, across the first 64 and last 64 steps.
        localStep = std::max(localStep, std::abs(samples[(i + 1) * frame] - samples[i * frame]));
        int end = frames - 1 - i;
        localStep = std::max(localStep, std::abs(samples[end * frame] - samples[(end - 1) * frame]));
    }
    // With a largest local step of 100, the wrap from last to first frame may be at most 264.
    int seamStep = std::abs(samples[0] - samples[(frames - 1) * frame]);
    EXPECT_LE(seamStep, 2 * localStep + 64);
    SDL_FreeWAV(bytes);
}

TEST(AssetFilesTest, TerrainTilesAre32By32OpaqueAndSeamless)
{
    for (const std::string& name : TERRAIN) {
        Bitmap tile(name);
        ASSERT_TRUE(tile.Loaded()) << name;
        EXPECT_EQ(tile.W(), 32) << name;
        EXPECT_EQ(tile.H(), 32) << name;
        EXPECT_FALSE(tile.HasKeyPixel()) << name;
        for (bool across : {true, false}) {
            double seam = 0, interior = 0;
            tile.SeamAndInterior(across, seam, interior);
            // The + 1 lets a flat tile, whose interior is 0, pass only with a seam of at most 1.
            EXPECT_LE(seam, 2 * interior + 1) << name << (across ? " left-right" : " top-bottom");
        }
    }
}

TEST(AssetFilesTest, BackgroundIs512By512OpaqueAndSeamless)
{
    Bitmap background(BACKGROUND);
    ASSERT_TRUE(background.Loaded());
    EXPECT_EQ(background.W(), 512);
    EXPECT_EQ(background.H(), 512);
    EXPECT_FALSE(background.HasKeyPixel());
    for (bool across : {true, false}) {
        double seam = 0, interior = 0;
        background.SeamAndInterior(across, seam, interior);
        EXPECT_LE(seam, 2 * interior + 1) << (across ? "left-right" : "top-bottom");
    }
}

// Drawn opaque, centred on the window from the top-left corner of a 1024 x 512 texture.
TEST(AssetFilesTest, FullScreenPicturesFillTheWindowWithoutTransparency)
{
    for (const std::string& name : PICTURES) {
        Bitmap picture(name);
        ASSERT_TRUE(picture.Loaded()) << name;
        EXPECT_EQ(picture.W(), 832) << name;
        EXPECT_EQ(picture.H(), 496) << name;
        // With an 832-wide picture, 320 - 1024 / 2 + 832 = 640, so its right edge meets the
        // window's; below, 240 - 256 + 496 = 480 does the same for the bottom.
        EXPECT_EQ(320 - Widened(picture.W()) / 2 + picture.W(), 640) << name;
        EXPECT_EQ(240 - Widened(picture.H()) / 2 + picture.H(), 480) << name;
        EXPECT_FALSE(picture.HasKeyPixel()) << name;
    }
}

TEST(AssetFilesTest, SpriteCornersAreTransparent)
{
    for (const std::string& name : KEYED_SPRITES) {
        Bitmap sprite(name);
        ASSERT_TRUE(sprite.Loaded()) << name;
        for (int corner = 0; corner < 4; ++corner) {
            // Corners 0 to 3 are top-left, top-right, bottom-left and bottom-right.
            int x = corner % 2 == 0 ? 0 : sprite.W() - 1, y = corner < 2 ? 0 : sprite.H() - 1;
            EXPECT_TRUE(sprite.At(x, y).IsKey()) << name << " corner (" << x << ", " << y << ")";
        }
    }
}

TEST(AssetFilesTest, TurningSpritesHavePowerOfTwoSides)
{
    for (const std::string& name : TURNING_SPRITES) {
        Bitmap sprite(name);
        ASSERT_TRUE(sprite.Loaded()) << name;
        EXPECT_TRUE(IsPowerOfTwo(sprite.W()) && IsPowerOfTwo(sprite.H())) << name << " " << sprite.W() << "x"
                                                                          << sprite.H();
    }
}

// Prototypes parked at (-100, -100) stay inert only while one side is below 100 pixels.
TEST(AssetFilesTest, CreaturesWidenTo64OrLessOnOneSide)
{
    for (const std::string& name : CREATURES) {
        Bitmap creature(name);
        ASSERT_TRUE(creature.Loaded()) << name;
        // A 48 x 80 creature widens to 64 x 128, and its smaller side of 64 passes.
        EXPECT_LE(std::min(Widened(creature.W()), Widened(creature.H())), 64) << name;
    }
}

// Scenery larger than a cell would block the free path between cells; a
// bullet's image is its hit size.
TEST(AssetFilesTest, BlockingSceneryAndBulletsFitInOneCell)
{
    for (const std::string& name : Join({&BLOCKING_SCENERY, &BULLETS})) {
        Bitmap sprite(name);
        ASSERT_TRUE(sprite.Loaded()) << name;
        // Both sides are checked widened, as a 20-pixel side counts as 32.
        EXPECT_LE(Widened(sprite.W()), 32) << name;
        EXPECT_LE(Widened(sprite.H()), 32) << name;
    }
}

// The cursor is drawn centred on the mouse, so the arrow's tip must be the
// centre pixel, with nothing but its outline above or left of it.
TEST(AssetFilesTest, CursorTipIsTheImageCentre)
{
    for (const char* name : {"testo.bmp", "testo2.bmp"}) {
        Bitmap cursor(name);
        ASSERT_TRUE(cursor.Loaded()) << name;
        ASSERT_EQ(cursor.W(), 32);
        ASSERT_EQ(cursor.H(), 32);
        // For a 32-pixel image, (16, 16) is the centre the cursor is drawn on.
        EXPECT_FALSE(cursor.At(16, 16).IsKey()) << name;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Column 15 and row 15 are left unchecked for the arrow's outline; everything
                // further up or left must be the key.
                if (x < 15 || y < 15) {
                    EXPECT_TRUE(cursor.At(x, y).IsKey()) << name << " (" << x << ", " << y << ")";
                }
            }
        }
    }
}

// Muzzle effects are centred on the shooter and turned by its heading, 0 pointing right.
TEST(AssetFilesTest, MuzzleEffectsLieInFrontOfTheShooter)
{
    for (const char* name : {"guneffect0.bmp", "flame_breath.bmp", "ghostbeam.bmp"}) {
        Bitmap effect(name);
        ASSERT_TRUE(effect.Loaded()) << name;
        // Averages the x of every non-key pixel.
        long sumX = 0, count = 0;
        for (int y = 0; y < effect.H(); ++y) {
            for (int x = 0; x < effect.W(); ++x) {
                if (!effect.At(x, y).IsKey()) {
                    sumX += x;
                    ++count;
                }
            }
        }
        ASSERT_GT(count, 0) << name;
        // Integer division: a 32-wide effect passes only with a mean x of 17 or more.
        EXPECT_GT(sumX / count, effect.W() / 2) << name;
    }
}

} // namespace
