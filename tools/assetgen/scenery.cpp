/*
 * Builds the scenery images and appends them to the asset list under fixed file names. Trees are
 * drawn from star polygons, shaded spheres and tapered lines. Ground patches share a Blob outline,
 * which is filled or tested at several offsets to give nested rims. Each random picture seeds its
 * own Rng with a constant, so every run gives the same pixels. Because all draws come from one
 * sequence per picture, reordering or adding Rng calls changes everything after them.
 */
#include "tools/assetgen/scenery.h"

#include "tools/assetgen/Blob.h"
#include "tools/assetgen/Rng.h"

#include <algorithm>
#include <cmath>

namespace {

// Corners alternate between the outer and inner radius: there are 2 * points of them, PI / points
// apart, starting at angle turn. For example, 9 points gives 18 corners, 20 degrees apart.
std::vector<Point> Star(Point centre, double outer, double inner, int points, double turn)
{
    std::vector<Point> corners;
    for (int i = 0; i < points * 2; ++i) {
        double r = i % 2 == 0 ? outer : inner;
        double a = turn + i * PI / points;
        corners.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return corners;
}

// A fir seen from above: layers of needle stars, lighter toward the top.
Canvas Fir()
{
    const Color layers[] = {{30, 84, 46}, {40, 106, 54}, {54, 128, 62}, {88, 78, 52}};
    Canvas c(32, 32);
    // The three layers shrink inward and use different turns, so their tips interleave instead of
    // stacking.
    c.FillPolygon(Star({16, 16}, 15, 9, 9, 0.0), layers[0]);
    c.FillPolygon(Star({16, 16}, 11, 6.5, 9, 0.35), layers[1]);
    c.FillPolygon(Star({15.5, 15.5}, 7, 4, 7, 0.1), layers[2]);
    c.FillEllipse(15.5, 15.5, 1.4, 1.4, layers[3]);
    c.Outline({14, 40, 22});
    return c;
}

// A round leafy crown of lit clumps with a few apples in it.
Canvas LeafyTree()
{
    const Color leaves{54, 138, 52}, apple{204, 40, 36};
    Canvas c(32, 32);
    // A dark disc first fills the gaps between the six clumps.
    c.FillEllipse(16, 16, 14, 14, Shade(leaves, 0.6));
    for (int i = 0; i < 6; ++i) {
        // The clumps sit on a ring of radius 7, 60 degrees apart, turned by 0.3.
        double a = i * PI / 3.0 + 0.3;
        c.FillSphere(16 + 7 * std::cos(a), 16 + 7 * std::sin(a), 6.3, 6.3, leaves);
    }
    c.FillSphere(15, 15, 7, 7, Shade(leaves, 1.1));
    for (Point p : {Point{10, 19}, Point{20, 9}, Point{21, 21}}) {
        c.FillEllipse(p.x, p.y, 1.5, 1.5, apple);
        // A light pixel up and to the left of each apple's centre acts as a highlight.
        c.Plot(static_cast<int>(p.x) - 1, static_cast<int>(p.y) - 1, Shade(apple, 1.5));
    }
    c.Outline({20, 58, 22});
    return c;
}

// Bare branches from above, forking outward from the trunk.
Canvas DeadTree()
{
    const Color bark{136, 118, 102};
    Rng rng(0xDEAD);
    Canvas c(32, 32);
    for (int i = 0; i < 5; ++i) {
        // There are five branches around the circle, each jittered by up to ±0.3 radians and 11.5
        // to 14 pixels long.
        double a = i * 2.0 * PI / 5.0 + rng.Range(-0.3, 0.3);
        double length = rng.Range(11.5, 14.0);
        Point tip{16 + length * std::cos(a), 16 + length * std::sin(a)};
        c.TaperedLine({16, 16}, tip, 3.2, 1.2, bark);
        // Forks alternate side, turning +0.7 or -0.7 radians from their branch. Each starts 55% of
        // the way out and is 6 pixels long.
        double forkAngle = a + (i % 2 == 0 ? 0.7 : -0.7);
        Point fork{16 + length * 0.55 * std::cos(a), 16 + length * 0.55 * std::sin(a)};
        c.TaperedLine(fork, {fork.x + 6 * std::cos(forkAngle), fork.y + 6 * std::sin(forkAngle)}, 1.8, 1.0, bark);
    }
    // The trunk stub is drawn last so it covers the branches' roots at the centre.
    c.FillSphere(16, 16, 3.8, 3.8, Shade(bark, 1.1));
    c.Outline({38, 30, 26});
    return c;
}

Canvas Sand()
{
    const Color sand{178, 156, 112};
    Rng rng(0x5A4D);
    Blob patch(rng, {32, 32}, 27, 7);
    Canvas c(64, 64);
    // The whole patch is first filled darker; the grain below stops 2 pixels inside it, so the
    // darker band remains as a rim.
    patch.Fill(c, 0, Shade(sand, 0.85));
    c.Paint(0, 0, 64, 64, [&](double x, double y, Color& out) {
        // Uniform is drawn for every pixel, even outside the patch. 10% of pixels get the darker
        // grain, 8% the lighter, and the rest the base colour.
        double grain = rng.Uniform();
        out = grain < 0.1 ? Shade(sand, 0.8) : grain < 0.18 ? Shade(sand, 1.12) : sand;
        return patch.Contains({x, y}, -2);
    });
    return c;
}

// A trail of boot prints walking to the right.
Canvas Footprints()
{
    const Color print{84, 72, 64};
    Canvas c(32, 32);
    for (int i = 0; i < 4; ++i) {
        // The prints fall at x 6, 13, 20 and 27 and alternate between y 11 and 21, for left and
        // right feet.
        double x = 6 + i * 7;
        double y = i % 2 == 0 ? 11 : 21;
        // The sole sits right of x and the heel 3.8 to the left, so each print points right.
        c.FillEllipse(x + 1.5, y, 2.6, 1.8, print);
        c.FillEllipse(x - 3.8, y, 1.3, 1.5, print);
    }
    return c;
}

// Water with ripples and lily pads, inside a muddy shore.
Canvas Pond()
{
    const Color mud{118, 98, 62}, water{46, 100, 160}, ripple{110, 166, 214}, pad{62, 142, 60};
    Rng rng(0xB0AD);
    Blob pond(rng, {32, 32}, 25, 7);
    Canvas c(64, 64);
    // The fills run from the largest offset to the smallest, so each later fill leaves a ring of
    // the one before: mud, darker water, then open water.
    pond.Fill(c, 2.5, mud);
    pond.Fill(c, 0, Shade(water, 0.8));
    pond.Fill(c, -3, water);
    c.Paint(0, 0, 64, 64, [&](double x, double y, Color& out) {
        // The sum of two sines lies in -2 .. 2. Keeping only values above 1.55 leaves thin crests,
        // and only 5 pixels in from the shore.
        double wave = std::sin(x * 0.55 + std::sin(y * 0.3) * 2.0) + std::sin(y * 0.9);
        out = ripple;
        return pond.Contains({x, y}, -5) && wave > 1.55;
    });
    for (Point p : {Point{22, 24}, Point{40, 38}, Point{26, 41}}) {
        c.FillEllipse(p.x, p.y, 4, 3.5, pad);
        // A water-coloured wedge from each pad's centre to its right cuts the notch.
        c.FillPolygon({{p.x, p.y}, {p.x + 4.5, p.y - 1.5}, {p.x + 4.5, p.y + 1.5}}, water);
    }
    // The flower sits on the third pad, at (26, 41).
    c.FillEllipse(26, 41, 1.5, 1.5, {232, 120, 172});
    return c;
}

// Frozen water with cracks and a shine, inside a rim of darker ice.
Canvas IceLake()
{
    const Color rim{104, 146, 188}, ice{176, 212, 236}, crack{236, 246, 252};
    Rng rng(0x1CE);
    Blob lake(rng, {32, 32}, 27, 8);
    Canvas c(64, 64);
    lake.Fill(c, 1.5, rim);
    lake.Fill(c, 0, ice);
    // An inner area 6 pixels in is painted lighter, as the shine.
    lake.Fill(c, -6, Shade(ice, 1.15));
    for (int i = 0; i < 5; ++i) {
        // Each crack starts in the central square 18 .. 46 and runs 10 pixels in a random
        // direction. A 4-pixel spur then turns 0.8 radians off its end.
        Point from{rng.Range(18, 46), rng.Range(18, 46)};
        double a = rng.Range(0, 2 * PI);
        Point to{from.x + 10 * std::cos(a), from.y + 10 * std::sin(a)};
        c.Line(from, to, 1.0, crack);
        c.Line(to, {to.x + 4 * std::cos(a + 0.8), to.y + 4 * std::sin(a + 0.8)}, 1.0, crack);
    }
    // The two fixed strokes in the upper left form the shine streak.
    c.Line({20, 26}, {28, 18}, 1.5, crack);
    c.Line({24, 28}, {30, 22}, 1.0, crack);
    return c;
}

// A mound of boulders around a dark opening: the first level's waypoint.
Canvas Cave()
{
    const Color rock{122, 116, 110}, moss{74, 120, 56}, dark{28, 22, 24}, deep{8, 6, 8};
    Rng rng(0xCA7E);
    Blob mound(rng, {32, 32}, 29, 9);
    Canvas c(64, 64);
    mound.FillLumps(c, rock);
    for (int i = 0; i < 14; ++i) {
        Point p{rng.Range(8, 56), rng.Range(8, 56)};
        // Points that fail the test still used two Rng draws, so the later picks do not depend on
        // which dots were kept.
        if (mound.Contains(p, -3)) {
            c.FillEllipse(p.x, p.y, 1.5, 1.0, moss);
        }
    }
    // A deeper ellipse, shifted down and right inside the dark one, gives the opening depth.
    c.FillEllipse(33, 33, 13, 11, dark);
    c.FillEllipse(34, 34, 9, 7.5, deep);
    for (double x : {25.0, 31.0, 37.0}) {
        // Three teeth hang from y 22.5 to 27, just below the opening's top at 33 - 11 = 22.
        c.FillPolygon({{x - 2, 22.5}, {x + 2, 22.5}, {x + 0.5, 27}}, Shade(rock, 0.75));
    }
    c.Outline({40, 36, 34});
    return c;
}

// A wooden hatch in a stone frame: the second level's waypoint.
Canvas Door()
{
    const Color stone{128, 126, 132}, wood{138, 88, 48}, iron{58, 58, 66};
    Canvas c(64, 64);
    c.FillRect(8, 6, 48, 52, Shade(stone, 0.7));
    for (int row = 0; row < 13; ++row) {
        for (int col = 0; col < 7; ++col) {
            // Odd rows shift by half a brick, and the result is clamped to the frame's 8 .. 56.
            // For example, row 0, col 0 gives left = max(8, 4) = 8 and right = 11, a short brick
            // at the edge.
            double left = std::max(8.0, 4.0 + col * 8 + (row % 2) * 4);
            double right = std::min(56.0, left + 7);
            // Each brick is inset by half a pixel, so the darker frame shows through as mortar.
            // Every third row is lighter.
            c.FillRect(left + 0.5, 6 + row * 4 + 0.5, right - left - 0.5, 3, Shade(stone, row % 3 == 0 ? 1.1 : 0.95));
        }
    }
    c.FillRect(16, 12, 32, 40, Shade(wood, 0.6));
    for (int plank = 0; plank < 4; ++plank) {
        // Four planks 8 apart, each 7 wide, leave 1-pixel dark seams and alternate in shade.
        c.FillRect(16.5 + plank * 8, 12.5, 7, 39, Shade(wood, plank % 2 == 0 ? 1.0 : 0.9));
    }
    c.FillRect(16, 19, 32, 3, iron);
    c.FillRect(16, 42, 32, 3, iron);
    c.FillRing(42, 32, 2.2, 3.4, iron);
    c.Outline({34, 30, 36});
    return c;
}

} // namespace

void AddSceneryImages(std::vector<ImageAsset>& out)
{
    // These file names are how the images are found, so renaming one means renaming it wherever
    // the asset is loaded.
    out.push_back({"tree0.bmp", Fir()});
    out.push_back({"tree1.bmp", LeafyTree()});
    out.push_back({"deadtree.bmp", DeadTree()});
    out.push_back({"sand.bmp", Sand()});
    out.push_back({"footprints.bmp", Footprints()});
    out.push_back({"bond.bmp", Pond()});
    out.push_back({"icelake.bmp", IceLake()});
    out.push_back({"cave0.bmp", Cave()});
    out.push_back({"door.bmp", Door()});
}
