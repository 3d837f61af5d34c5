/*
 * Draws each creature frame on a new canvas by painting shapes back to front, so that later fills
 * cover earlier ones, and finishes with Outline in a dark colour chosen per creature. Every sprite
 * faces +x with its body on the horizontal centre line. The frame index picks a pose from small
 * per-function tables, so it must stay within each table's size. AddFrames names the frames name,
 * index and .bmp (pumko0.bmp … pumko2.bmp), and AddCreatureImages sets the order in which they are
 * appended.
 */
#include "tools/assetgen/creatures.h"

#include <cmath>
#include <string>

namespace {

// Reflects a point across the horizontal centre line of a canvas height tall: on 32, y = 10
// becomes 22, so a pose given for the upper side yields the lower side.
Point Mirror(Point p, double height)
{
    return {p.x, height - p.y};
}

// The hero walking: standing, then each boot in front in turn.
Canvas Pumko(int frame)
{
    const Color boot{62, 40, 26}, coat{104, 64, 150}, sleeve{84, 50, 124}, glove{130, 86, 50};
    const Color gun{58, 60, 70}, gunLight{126, 130, 146}, pumpkin{236, 128, 24}, rib{150, 62, 8};
    const Color stem{76, 104, 34}, glow{255, 226, 90};
    // These are x offsets per frame. Frame 1 moves the upper boot (y 9) 6 pixels forward and the
    // lower boot 6 back, frame 2 does the reverse, and frame 0 keeps both at x 14.
    const double stride[] = {0.0, 6.0, -6.0};
    Canvas c(32, 32);
    c.FillEllipse(14 + stride[frame], 9, 4, 2.6, boot);
    c.FillEllipse(14 - stride[frame], 23, 4, 2.6, boot);
    c.FillSphere(13.5, 16, 7, 12.5, coat);
    c.TaperedLine({14, 6}, {24, 13.5}, 4, 3, sleeve);
    c.TaperedLine({14, 26}, {24, 18.5}, 4, 3, sleeve);
    // The barrel lies on the centre line, where the game fires the bullets from.
    c.FillRect(22, 14, 5, 4, gun);
    c.FillRect(22, 15, 10, 1, gunLight);
    c.FillRect(22, 16, 10, 1, gun);
    c.FillEllipse(24, 13.5, 2, 2, glove);
    c.FillEllipse(24, 18.5, 2, 2, glove);
    // The head is drawn after the coat, sleeves and gloves so it covers the shoulders.
    c.FillSphere(13.5, 16, 8, 8, pumpkin);
    for (int k = 0; k < 8; ++k) {
        // Eight ribs sit at odd multiples of 22.5° and run from radius 2 to 7.6 out from the
        // head's centre, so none lies on an axis.
        double a = (k + 0.5) * PI / 4.0;
        c.Line({13.5 + 2 * std::cos(a), 16 + 2 * std::sin(a)}, {13.5 + 7.6 * std::cos(a), 16 + 7.6 * std::sin(a)},
               1.1, rib);
    }
    c.FillEllipse(13.5, 16, 2.2, 2.2, stem);
    c.Line({13.5, 16}, {10, 12.5}, 1.3, stem);
    c.FillEllipse(20, 12.5, 1.2, 1.6, glow);
    c.FillEllipse(20, 19.5, 1.2, 1.6, glow);
    c.Outline({45, 24, 16});
    return c;
}

// A folded or spread wing: a tapering stroke with a light leading edge and dark feather tips.
void OwlWing(Canvas& c, Point root, Point tip, double width, Color base)
{
    c.TaperedLine(root, tip, width, width * 0.45, base);
    // This is the point one third of the way from root to tip: root (19, 10) and tip (6, 11) give
    // (14.67, 10.33). The darker feather band covers only the outer two thirds.
    Point mid{(root.x * 2 + tip.x) / 3, (root.y * 2 + tip.y) / 3};
    c.TaperedLine(mid, tip, width * 0.45, width * 0.25, Shade(base, 0.7));
    // The light edge is the same stroke moved right, toward the head, by 1.5 at the root and by 1
    // at the tip.
    c.TaperedLine({root.x + 1.5, root.y}, {tip.x + 1.0, tip.y}, 1.4, 0.8, Shade(base, 1.25));
}

Canvas Otus(int frame)
{
    const Color body{140, 95, 55}, wing{120, 80, 45}, head{160, 115, 70}, face{226, 196, 150};
    const Color eye{250, 210, 40}, pupil{20, 15, 10}, beak{230, 140, 30}, speck{90, 60, 35};
    // Wing roots and tips of the upper wing per frame; the lower wing mirrors it.
    const Point roots[] = {{19, 10}, {17, 10}, {16, 10}, {16, 11}};
    const Point tips[] = {{6, 11}, {10, 3}, {14, 1.5}, {4, 4}};
    const double widths[] = {5.5, 7.0, 8.0, 7.0};
    Canvas c(32, 32);
    // Both wings go down first so that the body and head drawn after them cover their roots.
    OwlWing(c, roots[frame], tips[frame], widths[frame], wing);
    OwlWing(c, Mirror(roots[frame], 32), Mirror(tips[frame], 32), widths[frame], wing);
    c.FillPolygon({{9, 14}, {3, 12}, {2.5, 16}, {3, 20}, {9, 18}}, Shade(wing, 0.85));
    c.FillSphere(13, 16, 8, 7, body);
    for (Point p : {Point{9, 13}, Point{12, 18}, Point{14, 13.5}, Point{8, 18}, Point{11, 15.5}}) {
        c.Line(p, {p.x + 1.2, p.y + 0.8}, 1.0, speck);
    }
    c.FillPolygon({{17.5, 11.5}, {16, 7.5}, {20.5, 10}}, speck);
    c.FillPolygon({{17.5, 20.5}, {16, 24.5}, {20.5, 22}}, speck);
    c.FillSphere(21, 16, 6.5, 6.5, head);
    c.FillEllipse(24, 16, 3.5, 5.5, face);
    c.FillEllipse(24.5, 13.5, 2, 2, eye);
    c.FillEllipse(24.5, 18.5, 2, 2, eye);
    c.FillEllipse(25.5, 13.5, 1, 1, pupil);
    c.FillEllipse(25.5, 18.5, 1, 1, pupil);
    c.FillPolygon({{26.5, 15}, {29.5, 16}, {26.5, 17}}, beak);
    c.Outline({50, 30, 18});
    return c;
}

struct BatPose {
    Point wrist;
    Point tips[3];
};

// The upper wing: membrane from shoulder to wrist to three finger tips and
// back along the body, scalloped between the fingers; the lower one mirrors it.
void BatWing(Canvas& c, const BatPose& pose, bool lower)
{
    const Color membrane{120, 70, 130}, bone{52, 30, 62};
    const Point shoulder{34, 27}, root{22, 29};
    // Every point passes through place, so the lower wing is the upper one reflected across y = 32
    // of the 64-pixel canvas. Sags are computed on unreflected points and reflected afterwards.
    auto place = [&](Point p) { return lower ? Mirror(p, 64) : p; };
    // Between two fingers the trailing edge sags toward the wrist.
    auto sag = [&](Point a, Point b, Point toward, double depth) {
        // depth is the fraction moved from the midpoint toward the target. Tips (28, 2) and (15,
        // 6) have midpoint (21.5, 4), and 0.3 of the way toward the wrist (37, 12) gives (26.15,
        // 6.4).
        Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        return place({mid.x + (toward.x - mid.x) * depth, mid.y + (toward.y - mid.y) * depth});
    };
    // The outline runs shoulder, wrist, first tip, then a sag and a tip for each further finger,
    // then a sag toward the shoulder and the root: 9 points in all.
    std::vector<Point> edge{place(shoulder), place(pose.wrist), place(pose.tips[0])};
    for (int i = 1; i < 3; ++i) {
        edge.push_back(sag(pose.tips[i - 1], pose.tips[i], pose.wrist, 0.3));
        edge.push_back(place(pose.tips[i]));
    }
    edge.push_back(sag(pose.tips[2], root, shoulder, 0.2));
    edge.push_back(place(root));
    c.FillPolygon(edge, membrane);
    // The bones are drawn after the membrane so they stay visible on it.
    c.TaperedLine(place(shoulder), place(pose.wrist), 2.5, 1.8, bone);
    for (Point tip : pose.tips) {
        c.TaperedLine(place(pose.wrist), place(tip), 1.6, 1.0, bone);
    }
}

Canvas Snowman(int frame)
{
    const Color snow{240, 244, 250}, rim{150, 166, 190}, twig{100, 70, 45}, scarf{196, 36, 36};
    const Color coal{30, 30, 34}, carrot{240, 130, 30};
    const double reach[] = {0.0, 5.0, -5.0};
    Canvas c(32, 32);
    for (double side : {1.0, -1.0}) {
        // side 1 draws the upper arm (shoulder y 8, hand y 1) and side -1 the lower arm (y 24 and
        // 31). reach moves both hands forward or back together.
        Point shoulder{15, 16 - 8 * side}, hand{15 + reach[frame], 16 - 15 * side};
        // The fork is two thirds of the way toward the hand: frame 0's upper arm from (15, 8) to
        // (15, 1) gives (15, 3.33), and the twig goes 3 right and 1.5 outward from it.
        Point fork{(shoulder.x + hand.x * 2) / 3, (shoulder.y + hand.y * 2) / 3};
        c.Line(shoulder, hand, 1.5, twig);
        c.Line(fork, {fork.x + 3, fork.y - 1.5 * side}, 1.1, twig);
    }
    c.FillSphere(15, 16, 11.5, 11.5, snow);
    // The rim ellipse is slightly larger than the sphere drawn over it, which leaves a ring of rim
    // colour between radius 8 and 8.6.
    c.FillEllipse(15.5, 16, 8.6, 8.6, rim);
    c.FillSphere(15.5, 16, 8, 8, snow);
    // The scarf's end moves against the arms: reach 5 puts it at x 3.5.
    c.TaperedLine({12, 17}, {5 - reach[frame] * 0.3, 19}, 3, 2.4, Shade(scarf, 0.85));
    c.FillEllipse(16.5, 16, 6.3, 6.3, scarf);
    c.FillSphere(16.5, 16, 5.2, 5.2, snow);
    c.FillEllipse(19.5, 14, 1, 1, coal);
    c.FillEllipse(19.5, 18, 1, 1, coal);
    c.FillPolygon({{20.5, 15}, {27.5, 16}, {20.5, 17}}, carrot);
    c.Outline({70, 88, 120});
    return c;
}

void AddFrames(std::vector<ImageAsset>& out, const std::string& name, int frames, Canvas (*draw)(int))
{
    for (int i = 0; i < frames; ++i) {
        // Frames are drawn in index order from 0 to frames - 1.
        out.push_back({name + std::to_string(i) + ".bmp", draw(i)});
    }
}

} // namespace

Canvas Bat(int frame)
{
    const Color fur{72, 46, 82}, head{92, 60, 104}, eye{235, 40, 40};
    // Wrist and finger tips of the upper wing: spread, raised, half and folded.
    const BatPose poses[] = {
        {{37, 12}, {{28, 2}, {15, 6}, {8, 16}}},
        {{40, 9}, {{32, 1}, {18, 3}, {7, 12}}},
        {{37, 17}, {{30, 9}, {19, 12}, {12, 19}}},
        {{34, 22}, {{28, 17}, {21, 19}, {16, 23}}},
    };
    Canvas c(64, 64);
    // Both wings use the same pose and go down before the body and head, which cover their roots.
    BatWing(c, poses[frame], false);
    BatWing(c, poses[frame], true);
    c.FillEllipse(21, 32, 3, 2, Shade(fur, 0.8));
    c.FillSphere(30, 32, 9, 7, fur);
    c.FillPolygon({{37.5, 28.5}, {45, 22}, {43, 29.5}}, fur);
    c.FillPolygon({{37.5, 35.5}, {45, 42}, {43, 34.5}}, fur);
    c.FillSphere(40, 32, 5.5, 5.5, head);
    c.FillEllipse(43.5, 29.5, 1.3, 1.3, eye);
    c.FillEllipse(43.5, 34.5, 1.3, 1.3, eye);
    c.Outline({24, 12, 30});
    return c;
}

Canvas Ghost(int frame)
{
    const Color sheet{214, 234, 246}, shadow{170, 200, 224}, eye{24, 28, 48};
    // The phase steps a quarter turn per frame, so the four frames make one full cycle of the tail
    // wave.
    const double phase = frame * PI / 2.0;
    Canvas c(32, 32);
    Point previous{18, 16};
    // The tail has 15 segments going left from x 18. The sway grows linearly from 0 at the body to
    // 3.2 at i = 15, and the width tapers from 13 to 13 − 15 × 0.75 = 1.75.
    for (int i = 1; i <= 15; ++i) {
        double x = 18.0 - i;
        double y = 16.0 + 3.2 * std::sin(phase + i * 0.45) * i / 15.0;
        c.TaperedLine(previous, {x, y}, 13.0 - (i - 1) * 0.75, 13.0 - i * 0.75, shadow);
        previous = {x, y};
    }
    // The two side strokes get opposite offsets, so one tip moves forward while the other moves
    // back.
    const double wave = std::sin(phase) * 1.5;
    c.TaperedLine({19, 10}, {23 + wave, 5.5}, 3, 2, shadow);
    c.TaperedLine({19, 22}, {23 - wave, 26.5}, 3, 2, shadow);
    c.FillSphere(20.5, 16, 7.5, 7.5, sheet);
    c.FillEllipse(24, 13, 1.3, 2, eye);
    c.FillEllipse(24, 19, 1.3, 2, eye);
    c.FillEllipse(26.8, 16, 0.9, 1.3, eye);
    c.Outline({50, 70, 120});
    return c;
}

void AddCreatureImages(std::vector<ImageAsset>& out)
{
    AddFrames(out, "pumko", 3, Pumko);
    AddFrames(out, "otus", 4, Otus);
    AddFrames(out, "bat", 4, Bat);
    AddFrames(out, "snowman", 3, Snowman);
    AddFrames(out, "ghost", 4, Ghost);
}
