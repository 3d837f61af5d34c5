/*
 * Draws the bullets, muzzle effects, the bat's wave and the splats, each as a function that
 * returns a new canvas, which AddEffectImages names and appends. Shapes are layered back to front.
 * Paint callbacks set a colour and return whether the point belongs to the shape. Splats draw from
 * an Rng with a fixed seed, so each one comes out the same on every run.
 */
#include "tools/assetgen/effects.h"

#include "tools/assetgen/Blob.h"
#include "tools/assetgen/Rng.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

Canvas Bullet()
{
    Canvas c(8, 8);
    c.FillEllipse(4, 4, 3.5, 1.9, {226, 164, 40});
    c.FillEllipse(5.2, 4, 1.6, 1.1, {255, 238, 150});
    c.Outline({96, 54, 12});
    return c;
}

Canvas Fireball()
{
    const Color red{206, 44, 20}, orange{246, 132, 30}, yellow{255, 230, 110};
    Canvas c(16, 16);
    // The tail runs from the ball's centre back to x 1.5, tapering from 8 to 1, so the ball moves
    // toward +x.
    c.TaperedLine({10, 8}, {1.5, 8}, 8, 1, red);
    c.TaperedLine({9, 6}, {3, 3.5}, 3, 0.8, orange);
    c.TaperedLine({9, 10}, {3, 12.5}, 3, 0.8, orange);
    c.FillEllipse(10, 8, 5, 5, red);
    c.FillEllipse(10.5, 8, 3.8, 3.6, orange);
    c.FillEllipse(11, 8, 2.2, 2, yellow);
    c.Outline({110, 20, 10});
    return c;
}

Canvas CoalBall()
{
    Canvas c(8, 8);
    c.FillSphere(4, 4, 3.2, 3.2, {56, 52, 52});
    c.Plot(5, 5, {214, 74, 22});
    c.Outline({20, 18, 18});
    return c;
}

// A glowing bolt in the right half: both the ghost's muzzle effect and its bullet.
Canvas GhostBeam()
{
    const Color glow{70, 190, 190};
    Canvas c(32, 32);
    for (Point p : {Point{13, 16}, Point{10, 14.5}, Point{7.5, 17}}) {
        c.FillEllipse(p.x, p.y, 1.2, 1.2, glow);
    }
    // The bolt sits in the right half, centred near x 23, and the dots to its left trail behind
    // it.
    c.FillEllipse(23, 16, 8.5, 3.6, glow);
    c.FillEllipse(23.5, 16, 6.5, 2.2, {150, 240, 230});
    c.FillEllipse(24, 16, 4, 1, {226, 252, 248});
    return c;
}

// The gun's flash, at the muzzle of a 32-pixel shooter facing right.
Canvas GunFlash()
{
    // The centre lies 19 pixels right of the image centre, in front of the shooter.
    const Point centre{51, 32};
    // Spike lengths around the flash, the longest pointing forward.
    const double spikes[] = {12, 8, 6, 4.5, 4, 4.5, 6, 8};
    std::vector<Point> corners;
    // The 16 corners alternate between a spike (even i) and the inner radius 3.2 (odd i), 22.5°
    // apart. i = 0 points along +x with the longest spike, 12, and the lengths fall symmetrically
    // to 4 at i = 8, pointing back.
    for (int i = 0; i < 16; ++i) {
        double r = i % 2 == 0 ? spikes[i / 2] : 3.2;
        double a = i * PI / 8.0;
        corners.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    Canvas c(64, 64);
    c.FillPolygon(corners, {255, 204, 60});
    c.FillEllipse(centre.x + 1, centre.y, 4, 2.8, {255, 246, 190});
    return c;
}

// A cone of fire from the otus's beak forward to the image's right edge.
Canvas FlameBreath()
{
    const double start = 44.0, length = 19.0;
    Canvas c(64, 64);
    c.Paint(start, 16, 64, 48, [&](double x, double y, Color& out) {
        // along is 0 at x 44 and 1 at x 63.
        double along = (x - start) / length;
        // Widening with the distance, licking at the sides, rounded at the front.
        double front = std::max(0.0, (along - 0.7) / 0.3);
        double half = (2.0 + 9.5 * along) * (1.0 + 0.2 * std::sin(along * 13.0 + y * 0.9))
                      * std::sqrt(std::max(0.0, 1.0 - front * front));
        double side = std::fabs(y - 32.0) / half;
        if (side > 1.0) {
            return false;
        }
        // The fire is hottest on the centre line near the beak: there heat is 1, which gives
        // yellow above 0.55, and it falls through orange to red toward the edges and the tip.
        double heat = (1.0 - side) * (1.0 - 0.5 * along);
        out = heat > 0.55 ? Color{255, 232, 120} : heat > 0.25 ? Color{248, 138, 32} : Color{206, 48, 20};
        return true;
    });
    return c;
}

// The bat's attack: a ring around it, brightest in front.
Canvas Wave(int frame)
{
    const Color core{236, 182, 250}, outer{152, 62, 204}, trail{104, 48, 150};
    // The radius is 24, 38 and 52 for frames 0 to 2. The widest ring reaches 56.5 from the centre,
    // which is inside the 64-pixel half-width.
    const double radius = 24 + frame * 14;
    Canvas c(128, 128);
    if (frame > 0) {
        // From frame 1 on, a thin ring inside the front shows where the wave has been.
        c.FillRing(64, 64, radius - 11, radius - 9.5, trail);
    }
    c.Paint(0, 0, 128, 128, [&](double x, double y, Color& out) {
        double d = std::hypot(x - 64, y - 64);
        // front is 1 along +x and 0 behind, so the ring is 4.5 thick in front and 2 at the back.
        // Points within 40% of that thickness of the radius get the core colour.
        double front = 0.5 + 0.5 * std::cos(std::atan2(y - 64, x - 64));
        double thickness = 2.0 + 2.5 * front;
        double off = std::fabs(d - radius);
        out = off < thickness * 0.4 ? core : outer;
        return off <= thickness;
    });
    for (int i = 0; i < 5; ++i) {
        // Five sparkles are spread from -0.9 to 0.9 radians around the front, 7 pixels outside the
        // ring, each a small plus.
        double a = (i - 2) * 0.45;
        Point p{64 + (radius + 7) * std::cos(a), 64 + (radius + 7) * std::sin(a)};
        c.Line({p.x - 2, p.y}, {p.x + 2, p.y}, 1, core);
        c.Line({p.x, p.y - 2}, {p.x, p.y + 2}, 1, core);
    }
    return c;
}

struct SplatColors {
    Color main;
    Color rim;
    Color light;
};

// An irregular blob with droplets thrown around it.
Canvas Splat(uint64_t seed, const SplatColors& colors)
{
    Rng rng(seed);
    Blob blob(rng, {16, 16}, 10.5, 6);
    Canvas c(32, 32);
    // The droplets are drawn before the blob so that it covers any that overlap. The Rng draws
    // happen in a fixed order, so reordering them changes every splat.
    for (int i = 0; i < 6; ++i) {
        double a = rng.Range(0, 2 * PI);
        double d = rng.Range(10.5, 13.0);
        c.FillEllipse(16 + d * std::cos(a), 16 + d * std::sin(a), rng.Range(1.0, 1.9), rng.Range(1.0, 1.9),
                      colors.rim);
    }
    blob.Fill(c, 0, colors.rim);
    blob.Fill(c, -1.5, colors.main);
    c.FillEllipse(13, 13, 2.2, 1.5, colors.light);
    return c;
}

// Pumko's pulp: a pale splat with pumpkin seeds in it.
Canvas PulpSplat()
{
    // A fixed seed, so the pulp splat is the same on every run; the seeds drawn over it are
    // layered dark then light.
    Canvas c = Splat(0x5EED5, {{236, 214, 150}, {210, 140, 52}, {250, 238, 196}});
    for (Point p : {Point{18, 18}, Point{12, 19}, Point{19, 12}}) {
        c.FillEllipse(p.x, p.y, 2.0, 1.4, {160, 120, 60});
        c.FillEllipse(p.x, p.y, 1.3, 0.8, {248, 244, 224});
    }
    return c;
}

} // namespace

void AddEffectImages(std::vector<ImageAsset>& out)
{
    out.push_back({"bullet0.bmp", Bullet()});
    out.push_back({"fireball.bmp", Fireball()});
    out.push_back({"coalball.bmp", CoalBall()});
    out.push_back({"ghostbeam.bmp", GhostBeam()});
    out.push_back({"guneffect0.bmp", GunFlash()});
    out.push_back({"flame_breath.bmp", FlameBreath()});
    for (int i = 0; i < 3; ++i) {
        // The wave frames are written as wave0.bmp to wave2.bmp.
        out.push_back({"wave" + std::to_string(i) + ".bmp", Wave(i)});
    }
    out.push_back({"red_bloodsplash.bmp", Splat(0xB100D, {{172, 20, 26}, {112, 10, 16}, {214, 70, 70}})});
    out.push_back({"white_bloodsplash.bmp", PulpSplat()});
    out.push_back({"snow_blood.bmp", Splat(0x5A0, {{194, 218, 240}, {116, 146, 186}, {240, 246, 252}})});
    out.push_back({"ghostblood.bmp", Splat(0x6057, {{112, 230, 160}, {36, 136, 86}, {200, 255, 220}})});
}
