/*
 * Builds the seamless ground tiles and the level background, then appends them under fixed names.
 * Each picture starts from NoisyGround, which varies one base colour by tileable noise on a
 * wrapping canvas. Seeded Rng details are then drawn on top: grass blades, snow drifts, cracks and
 * tufts, or specks. Each picture uses its own constant seed, so output repeats exactly from run to
 * run.
 */
#include "tools/assetgen/terrain.h"

#include "tools/assetgen/Rng.h"
#include "tools/assetgen/TileNoise.h"

#include <cmath>

namespace {

// An opaque wrapping canvas whose base colour is varied by tileable noise.
Canvas NoisyGround(int size, Color base, double contrast, int cells, uint64_t seed)
{
    TileNoise noise(cells, 3, seed);
    Canvas c(size, size);
    c.SetWrap(true);
    c.Paint(0, 0, size, size, [&](double x, double y, Color& out) {
        // Coordinates are divided by size, so the noise covers exactly one period across the tile.
        // Brightness is 1 + contrast * (noise - 0.5); for example, noise 0.8 with contrast 0.35
        // gives 1.105.
        out = Shade(base, 1.0 + contrast * (noise.At(x / size, y / size) - 0.5));
        return true;
    });
    return c;
}

Canvas Grass()
{
    Rng rng(0x6A55);
    // The same constant seeds both the blade placement and the noise.
    Canvas c = NoisyGround(32, {62, 128, 50}, 0.35, 4, 0x6A55);
    for (int i = 0; i < 46; ++i) {
        Point root{rng.Range(0, 32), rng.Range(0, 32)};
        // Each blade leans up to ±1.5 sideways and rises 2 to 4 pixels.
        Point tip{root.x + rng.Range(-1.5, 1.5), root.y - rng.Range(2, 4)};
        c.Line(root, tip, 1.0, rng.Uniform() < 0.5 ? Color{44, 100, 38} : Color{92, 160, 66});
    }
    return c;
}

Canvas SnowGround()
{
    Rng rng(0x5110);
    Canvas c = NoisyGround(32, {226, 234, 244}, 0.12, 4, 0x5110);
    for (int i = 0; i < 5; ++i) {
        c.FillEllipse(rng.Range(0, 32), rng.Range(0, 32), rng.Range(1.5, 3), 1.2, {212, 222, 236});
    }
    for (int i = 0; i < 6; ++i) {
        c.Plot(rng.Int(0, 31), rng.Int(0, 31), {248, 251, 254});
    }
    return c;
}

// Cracked dead earth with a few pebbles and dry tufts.
Canvas DeathLand()
{
    Rng rng(0xDEAD1);
    Canvas c = NoisyGround(32, {74, 62, 64}, 0.3, 4, 0xDEAD1);
    for (int i = 0; i < 3; ++i) {
        Point at{rng.Range(0, 32), rng.Range(0, 32)};
        // Each crack is a 5-step random walk with steps of up to ±4 on each axis.
        for (int step = 0; step < 5; ++step) {
            Point next{at.x + rng.Range(-4, 4), at.y + rng.Range(-4, 4)};
            c.Line(at, next, 1.0, {54, 45, 47});
            at = next;
        }
    }
    for (int i = 0; i < 4; ++i) {
        c.FillEllipse(rng.Range(0, 32), rng.Range(0, 32), 1.2, 1.0, {104, 96, 94});
    }
    for (int i = 0; i < 3; ++i) {
        Point root{rng.Range(0, 32), rng.Range(0, 32)};
        c.Line(root, {root.x - 1, root.y - 2.5}, 1.0, {104, 92, 60});
        c.Line(root, {root.x + 1.5, root.y - 2}, 1.0, {104, 92, 60});
    }
    return c;
}

// Deep night blue with faint dim specks; shows only beyond a level's edge.
Canvas Background()
{
    Rng rng(0xBAC6);
    // The larger 512 canvas uses 8 noise cells, so its pattern is finer relative to the image.
    Canvas c = NoisyGround(512, {24, 30, 52}, 0.4, 8, 0xBAC6);
    for (int i = 0; i < 90; ++i) {
        c.Plot(rng.Int(0, 511), rng.Int(0, 511), {58, 66, 98});
    }
    return c;
}

} // namespace

void AddTerrainImages(std::vector<ImageAsset>& out)
{
    out.push_back({"grassland.bmp", Grass()});
    out.push_back({"snowground.bmp", SnowGround()});
    out.push_back({"deathland.bmp", DeathLand()});
    out.push_back({"map_background.bmp", Background()});
}
