/*
 * Draws the side-view character pictures on Canvas objects. DrawPumpkinHead gives every shape in
 * unit-ellipse coordinates and passes it through OnHead, so one face works at any size: SidePumko
 * draws it at 27 x 22 and Lantern at 10 x 7.5. Each picture function paints back to front, so
 * later fills cover earlier ones. Outline runs after all body parts are drawn, so it traces the
 * finished silhouette.
 */
#include "tools/assetgen/portraits.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

const Color OUTLINE{30, 16, 12};
const Color GLOW{255, 212, 76};

// Maps points given on the unit ellipse (-1 .. 1 on both axes) onto the head.
std::vector<Point> OnHead(std::initializer_list<Point> unit, Point centre, double rx, double ry)
{
    std::vector<Point> out;
    for (Point p : unit) {
        // x scales by rx and y by ry. For example, with centre (50, 34), rx 27 and ry 22, the unit
        // point (0.5, -0.1) lands at (63.5, 31.8).
        out.push_back({centre.x + p.x * rx, centre.y + p.y * ry});
    }
    return out;
}

void Sleeve(Canvas& c, Point shoulder, Point hand)
{
    // The arm is a tapered line from shoulder to hand, with a round hand drawn over its end.
    c.TaperedLine(shoulder, hand, 8, 6, {84, 50, 124});
    c.FillEllipse(hand.x, hand.y, 4, 4, {130, 86, 50});
}

void Gun(Canvas& c, Point grip, bool upward)
{
    const Color metal{58, 60, 70}, shine{126, 130, 146};
    // Upward is the cheering pose: the barrel stands above the grip. Otherwise the barrel points
    // right and a handle hangs below the grip.
    if (upward) {
        c.FillRect(grip.x - 3, grip.y - 24, 6, 22, metal);
        c.FillRect(grip.x - 2, grip.y - 34, 4, 11, metal);
        c.FillRect(grip.x - 2, grip.y - 24, 1, 22, shine);
        return;
    }
    c.FillRect(grip.x - 5, grip.y - 6, 24, 7, metal);
    c.FillRect(grip.x + 19, grip.y - 5, 12, 4, metal);
    c.FillRect(grip.x - 5, grip.y - 6, 36, 1, shine);
    c.FillRect(grip.x - 3, grip.y, 5, 8, metal);
}

} // namespace

void DrawPumpkinHead(Canvas& c, Point centre, double rx, double ry, Mood mood)
{
    const Color pumpkin{236, 128, 24}, rib{170, 76, 10}, stem{76, 104, 34};
    // The stem is drawn before the ball, so the sphere covers its base and only the part above the
    // top shows.
    c.FillPolygon(OnHead({{-0.1, -0.8}, {0.08, -0.8}, {0.2, -1.28}, {0.04, -1.32}}, centre, rx, ry), stem);
    c.FillSphere(centre.x, centre.y, rx, ry, pumpkin);
    // Ribs run from top to bottom, bending with the ball.
    c.Paint(centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry, [&](double x, double y, Color& out) {
        double v = (y - centre.y) / ry;
        double u = (x - centre.x) / (rx * std::sqrt(std::max(1e-6, 1.0 - v * v)));
        out = rib;
        for (double line : {-0.72, -0.3, 0.15, 0.6}) {
            // The stroke half-width in u is 0.7 / rx + 0.015, about 0.041 for rx 27. Limiting |v|
            // to 0.95 keeps ribs off the poles, where u grows huge.
            if (std::fabs(u - line) < 0.7 / rx + 0.015 && std::fabs(v) < 0.95) {
                return true;
            }
        }
        return false;
    });
    // Both eyes use positive unit x, which puts the face on the right half.
    c.FillPolygon(OnHead({{0.02, -0.12}, {0.2, -0.52}, {0.34, -0.08}}, centre, rx, ry), GLOW);
    c.FillPolygon(OnHead({{0.5, -0.1}, {0.68, -0.52}, {0.82, -0.06}}, centre, rx, ry), GLOW);
    // HAPPY gets a smooth grin and returns early; any other mood falls through to the jagged
    // mouth.
    if (mood == Mood::HAPPY) {
        c.FillPolygon(OnHead({{0.02, 0.18}, {0.92, 0.1}, {0.78, 0.52}, {0.48, 0.72}, {0.2, 0.6}}, centre, rx, ry),
                      GLOW);
        return;
    }
    c.FillPolygon(OnHead({{0.08, 0.24}, {0.24, 0.36}, {0.36, 0.24}, {0.5, 0.36}, {0.62, 0.24}, {0.76, 0.34},
                          {0.9, 0.2}, {0.8, 0.54}, {0.55, 0.68}, {0.3, 0.62}, {0.14, 0.5}},
                         centre, rx, ry),
                  GLOW);
}

Canvas SidePumko(bool cheering)
{
    const Color legs{48, 38, 60}, boot{70, 45, 30}, coat{104, 64, 150}, belt{60, 40, 30};
    // Every y in the cheering pose subtracts lift, so the whole figure rises 6 pixels.
    const double lift = cheering ? 6 : 0;
    Canvas c(110, 130);
    c.FillRect(40, 78 - lift, 8, 20, legs);
    c.FillRect(53, 78 - lift, 8, 20, legs);
    c.FillEllipse(46, 98 - lift, 6.5, 3.5, boot);
    c.FillEllipse(59, 98 - lift, 6.5, 3.5, boot);
    // The back arm goes before the coat so the coat hides its shoulder; the front arm follows the
    // coat.
    if (cheering) {
        Sleeve(c, {42, 58 - lift}, {14, 30 - lift});
    }
    c.FillPolygon({{36, 52 - lift}, {65, 52 - lift}, {68, 84 - lift}, {33, 84 - lift}}, coat);
    c.FillRect(34, 74 - lift, 34, 4, belt);
    c.FillRect(49, 74 - lift, 4, 4, {220, 180, 60});
    if (cheering) {
        Gun(c, {90, 30 - lift}, true);
        Sleeve(c, {58, 58 - lift}, {90, 30 - lift});
    } else {
        Gun(c, {76, 66}, false);
        Sleeve(c, {56, 58}, {74, 66});
    }
    DrawPumpkinHead(c, {50, 34 - lift}, 27, 22, cheering ? Mood::HAPPY : Mood::GRIM);
    // Outline runs before the shadow is drawn, so the shadow gets no outline.
    c.Outline(OUTLINE);
    if (cheering) {
        // The shadow stays at a fixed height rather than rising with lift, so the figure appears
        // off the ground.
        c.FillEllipse(52, 118, 18, 3, {20, 34, 24});
    }
    return c;
}

Canvas PerchedOtus()
{
    const Color body{140, 95, 55}, wing{112, 74, 42}, face{226, 196, 150}, eye{250, 210, 40};
    const Color pupil{20, 15, 10}, beak{230, 140, 30}, claw{200, 150, 60};
    Canvas c(40, 44);
    c.FillPolygon({{12, 4}, {15, 12}, {10, 12}}, wing);
    c.FillPolygon({{28, 4}, {25, 12}, {30, 12}}, wing);
    // The body is drawn before the head sphere, so the head overlaps the body's top.
    c.FillSphere(20, 28, 11, 13, body);
    c.FillEllipse(20, 31, 6.5, 8, Shade(face, 0.9));
    c.FillEllipse(9.5, 28, 3.5, 9, wing);
    c.FillEllipse(30.5, 28, 3.5, 9, wing);
    c.FillSphere(20, 15, 10, 8.5, body);
    c.FillEllipse(15.5, 15, 4.5, 4.5, face);
    c.FillEllipse(24.5, 15, 4.5, 4.5, face);
    c.FillEllipse(15.5, 15, 3, 3, eye);
    c.FillEllipse(24.5, 15, 3, 3, eye);
    // The pupils sit 0.7 right of the eye centres, which makes the gaze lean sideways.
    c.FillEllipse(16.2, 15, 1.5, 1.8, pupil);
    c.FillEllipse(25.2, 15, 1.5, 1.8, pupil);
    c.FillPolygon({{18.5, 18}, {21.5, 18}, {20, 22}}, beak);
    for (double x : {15.0, 18.0, 22.0, 25.0}) {
        c.FillRect(x, 40, 2, 3, claw);
    }
    c.Outline({50, 30, 18});
    return c;
}

Canvas Lantern()
{
    Canvas c(24, 22);
    // The stem's top reaches 13 - 1.32 * 7.5 ≈ 3.1, so the head fits inside the 24 x 22 canvas.
    DrawPumpkinHead(c, {12, 13}, 10, 7.5, Mood::GRIM);
    c.Outline(OUTLINE);
    return c;
}
