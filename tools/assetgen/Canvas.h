#ifndef TOOLS_ASSETGEN_CANVAS_H
#define TOOLS_ASSETGEN_CANVAS_H

#include "tools/assetgen/Color.h"
#include "tools/assetgen/Geometry.h"

#include <functional>
#include <vector>

// An RGB picture with drawing primitives. Coordinates are continuous: pixel
// (x, y) covers [x, x + 1) x [y, y + 1) and a shape owns the pixels whose
// centres it contains. A new canvas is all KEY (transparent). Ink never lands
// as KEY: it is nudged to NEAR_WHITE.
class Canvas {
public:
    // Decides a pixel's ink from its centre; false leaves the pixel alone.
    using Shader = std::function<bool(double x, double y, Color& ink)>;

    Canvas(int w, int h, Color fill = KEY);

    int GetW() const;
    int GetH() const;
    Color Get(int x, int y) const;
    bool IsKey(int x, int y) const;
    // In wrapping mode drawing past an edge comes in at the opposite edge,
    // which keeps terrain tiles seamless.
    void SetWrap(bool wrap);
    void Plot(int x, int y, Color ink);

    void Paint(double x0, double y0, double x1, double y1, const Shader& shader);
    void FillRect(double x, double y, double w, double h, Color ink);
    void FillEllipse(double cx, double cy, double rx, double ry, Color ink);
    void FillRing(double cx, double cy, double inner, double outer, Color ink);
    // A ball lit from the upper left, in four flat bands like hand-made pixel art.
    void FillSphere(double cx, double cy, double rx, double ry, Color base);
    void FillPolygon(const std::vector<Point>& corners, Color ink);
    void Line(Point a, Point b, double width, Color ink);
    // A stroke whose width runs from wa at a to wb at b: limbs, branches, tails.
    void TaperedLine(Point a, Point b, double wa, double wb, Color ink);
    // Rings every drawn area with one pixel of ink on the key pixels around it.
    void Outline(Color ink);
    // Copies the non-key pixels of src with its top-left corner at (x, y).
    void Blit(const Canvas& src, int x, int y);
    // Nearest-neighbour resample.
    Canvas Resized(int w, int h) const;

private:
    int Index(int x, int y) const;

    int w_;
    int h_;
    bool wrap_;               // drawing wraps around the edges instead of clipping
    std::vector<Color> pixels_; // row by row from the top
};

#endif // TOOLS_ASSETGEN_CANVAS_H
