/*
 * Builds the title and ending pictures. Each scene is painted at 320 x 240 from layered helpers
 * drawn back to front: sky, then stars and moon or the sun, then land, then the tree, then sprites
 * from the portrait and creature generators. Palette picks night or dawn colours for all the
 * helpers. Picture doubles a scene into the visible area of an 832 x 496 canvas, and Headline then
 * writes gold text on it. Text is drawn after doubling, so it stays at full resolution.
 */
#include "tools/assetgen/screens.h"

#include "tools/assetgen/Rng.h"
#include "tools/assetgen/TextPainter.h"
#include "tools/assetgen/creatures.h"
#include "tools/assetgen/portraits.h"

#include <algorithm>
#include <cmath>

namespace {

// A full-screen picture is drawn centred on the window with the image in the
// top-left corner of its 1024 x 512 texture, so of an 832 x 496 image exactly
// the part from (192, 16) on fills the 640 x 480 window.
const int PICTURE_W = 832, PICTURE_H = 496;
const int VIEW_X = 192, VIEW_Y = 16;
// Scenes are painted at half resolution and doubled, like the sprites' pixels.
const int SCENE_W = 320, SCENE_H = 240;

// Colour set for one time of day. skyTop/skyLow and groundTop/groundLow are the two ends of the
// sky and ground gradients.
struct Palette {
    Color skyTop;
    Color skyLow;
    Color farHills;
    Color groundTop;
    Color groundLow;
    Color bark;
    Color leaves;
};

const Palette NIGHT{{12, 12, 38}, {62, 42, 96}, {34, 30, 66}, {30, 64, 40}, {8, 22, 16}, {40, 30, 34}, {22, 50, 34}};
const Palette DAWN{{64, 78, 150}, {252, 172, 112}, {118, 78, 110}, {64, 116, 62},
                   {26, 56, 34}, {74, 52, 44}, {44, 96, 50}};

// Returns the far hill line's y at x. The two sines keep it within 150 ± 11, that is 139 .. 161.
double FarRidge(double x)
{
    return 150 + 7 * std::sin(x * 0.035) + 4 * std::sin(x * 0.09 + 1.3);
}

// The near ridge lies within 165 .. 175, always below the far ridge's lowest point at 161.
double NearRidge(double x)
{
    return 170 + 5 * std::sin(x * 0.025 + 2.0);
}

void Sky(Canvas& c, const Palette& p)
{
    c.Paint(0, 0, SCENE_W, SCENE_H, [&](double, double y, Color& out) {
        // The gradient reaches skyLow at y 160 and holds there; for example, y 80 is a half-way
        // mix.
        out = Mix(p.skyTop, p.skyLow, std::min(1.0, y / 160.0));
        return true;
    });
}

void Stars(Canvas& c)
{
    Rng rng(0x57A2);
    for (int i = 0; i < 80; ++i) {
        // Stars stay in the top 131 rows, above the hills. Only bright stars at indices divisible
        // by 3 get a cross.
        int x = rng.Int(0, SCENE_W - 1), y = rng.Int(0, 130);
        bool bright = rng.Uniform() < 0.2;
        c.Plot(x, y, bright ? Color{240, 236, 200} : Color{140, 140, 170});
        if (bright && i % 3 == 0) {
            for (Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
                c.Plot(x + static_cast<int>(d.x), y + static_cast<int>(d.y), {150, 150, 176});
            }
        }
    }
}

void Moon(Canvas& c)
{
    // The halo always mixes from the NIGHT sky, whatever palette the scene uses.
    c.FillEllipse(36, 34, 22, 22, Mix(NIGHT.skyTop, {90, 90, 140}, 0.35));
    c.FillEllipse(36, 34, 16, 16, {244, 238, 200});
    for (Point p : {Point{31, 30}, Point{41, 38}, Point{38, 26}}) {
        c.FillEllipse(p.x, p.y, 3, 2.5, {222, 214, 176});
    }
}

void Sun(Canvas& c)
{
    c.FillEllipse(200, 150, 40, 40, {252, 196, 128});
    c.FillEllipse(200, 150, 26, 26, {255, 226, 150});
}

void Land(Canvas& c, const Palette& p)
{
    // Painting starts at y 100, safely above the highest far ridge point at 139.
    c.Paint(0, 100, SCENE_W, SCENE_H, [&](double x, double y, Color& out) {
        out = p.farHills;
        return y >= FarRidge(x);
    });
    for (int i = 0; i < 18; ++i) {
        // The 18 pointed trees stand about 18 apart, wobbling ±6. Their base sits 2 below the
        // ridge, so their bottoms are buried in the hill.
        double x = 6 + i * 18 + std::sin(i * 2.7) * 6;
        double base = FarRidge(x) + 2;
        double height = 10 + 5 * std::fabs(std::sin(i * 1.9));
        c.FillPolygon({{x - 5, base}, {x, base - height}, {x + 5, base}}, Shade(p.farHills, 0.8));
    }
    c.Paint(0, 150, SCENE_W, SCENE_H, [&](double x, double y, Color& out) {
        // The ground darkens from y 165 over 70 pixels; for example, y 200 is a half mix.
        out = Mix(p.groundTop, p.groundLow, std::min(1.0, (y - 165) / 70.0));
        return y >= NearRidge(x);
    });
    Rng rng(0x7F75);
    for (int i = 0; i < 70; ++i) {
        // Blades grow only in the strip from 176 down, where the ground is always present.
        Point root{rng.Range(0, SCENE_W), rng.Range(176, SCENE_H)};
        Color blade = Shade(Mix(p.groundTop, p.groundLow, (root.y - 170) / 70.0), 1.1);
        c.Line(root, {root.x - 1.5, root.y - 3}, 1, blade);
        c.Line(root, {root.x + 1.5, root.y - 3}, 1, blade);
    }
}

// A dark tree at the right edge with one branch reaching left, for the otus.
void Tree(Canvas& c, const Palette& p)
{
    // The branch ends at y 112 .. 114, on which the 44-pixel-high otus, blitted at y 71 with claws
    // at 40 .. 43, rests its feet.
    c.TaperedLine({298, 180}, {296, 30}, 16, 10, p.bark);
    c.TaperedLine({294, 112}, {246, 114}, 6, 3, p.bark);
    Rng rng(0x7EE);
    for (int i = 0; i < 16; ++i) {
        double a = i * 2.4, d = 8 + (i % 4) * 7;
        // The angle advances 2.4 radians per clump, and the distance cycles through 8, 15, 22 and
        // 29. The crown is stretched 1.3 times horizontally.
        c.FillSphere(296 + d * std::cos(a) * 1.3, 44 + d * std::sin(a), rng.Range(9, 13), rng.Range(8, 11), p.leaves);
    }
}

Canvas TitleScene()
{
    Canvas c(SCENE_W, SCENE_H);
    Sky(c, NIGHT);
    Stars(c);
    Moon(c);
    Land(c, NIGHT);
    Tree(c, NIGHT);
    c.Blit(PerchedOtus(), 252, 71);
    c.Blit(Bat(1), 186, 66);
    c.Blit(Ghost(0), 140, 104);
    c.Blit(Lantern(), 6, 176);
    c.Blit(Lantern(), 104, 180);
    // The standing figure is blitted last so nothing covers it.
    c.Blit(SidePumko(false), 18, 80);
    return c;
}

Canvas EndingScene()
{
    const Color dead{30, 20, 30}, dizzy{255, 226, 96};
    Canvas c(SCENE_W, SCENE_H);
    Sky(c, DAWN);
    Sun(c);
    Land(c, DAWN);
    Tree(c, DAWN);
    c.Blit(PerchedOtus(), 252, 71);
    c.Blit(Bat(3), 160, 150);
    // Two small crosses at (203, 178 .. 186) serve as the fallen bat's eyes.
    for (double y : {179.5, 184.5}) {
        c.Line({201.5, y - 1.5}, {204.5, y + 1.5}, 1, dead);
        c.Line({201.5, y + 1.5}, {204.5, y - 1.5}, 1, dead);
    }
    for (Point star : {Point{196, 166}, Point{207, 161}, Point{216, 168}}) {
        c.Line({star.x - 2, star.y}, {star.x + 2, star.y}, 1, dizzy);
        c.Line({star.x, star.y - 2}, {star.x, star.y + 2}, 1, dizzy);
    }
    c.Blit(Lantern(), 6, 180);
    c.Blit(SidePumko(true), 30, 70);
    return c;
}

// The scene doubled into the visible part of a full-screen picture.
Canvas Picture(const Canvas& scene)
{
    // The area outside the view takes the scene's top-left pixel, so the margin matches the top of
    // the sky.
    Canvas picture(PICTURE_W, PICTURE_H, scene.Get(0, 0));
    // The scene is doubled to 640 x 480 and placed at the view offset, which is exactly the window
    // area.
    picture.Blit(scene.Resized(SCENE_W * 2, SCENE_H * 2), VIEW_X, VIEW_Y);
    return picture;
}

// One line centred on the window at window height y, lit gold to orange, outlined, with a shadow.
void Headline(Canvas& picture, const TextPainter& font, const std::string& text, int y)
{
    const Color shadow{10, 8, 20}, outline{52, 22, 8};
    // VIEW_X + 320 is the window's horizontal middle in picture coordinates.
    int x = VIEW_X + 320 - font.Width(text) / 2;
    int top = VIEW_Y + y;
    int height = font.Height();
    // A shadow pass is offset 5 right and 6 down; the coloured pass is drawn over it.
    font.Draw(picture, text, x + 5, top + 6, [&](int, int) { return shadow; }, shadow, 4);
    font.Draw(picture, text, x, top,
              [&](int, int py) { return Mix({255, 226, 96}, {238, 104, 8}, (py - top) / static_cast<double>(height)); },
              outline, 4);
}

} // namespace

void AddScreenImages(std::vector<ImageAsset>& out, const std::string& fontPath)
{
    // The title uses a large font size; the ending's longer sentence uses a smaller one.
    TextPainter title(fontPath, 104);
    TextPainter banner(fontPath, 40);
    Canvas splash = Picture(TitleScene());
    Headline(splash, title, "Vostrel", 18);
    Canvas ending = Picture(EndingScene());
    Headline(ending, banner, "The evil bat is defeated!", 28);
    out.push_back({"splashscreen.bmp", splash});
    out.push_back({"theend.bmp", ending});
}
