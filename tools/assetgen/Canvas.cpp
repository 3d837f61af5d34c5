/*
 * Stores pixels row by row in one vector and sends every shape through Paint, which walks the
 * whole-pixel box around the shape's bounds and asks a shader lambda about each pixel centre; the
 * shader writes the ink and says whether the pixel is inside. Every drawing primitive, Outline and
 * Blit write through Plot, so clipping, wrapping and the KEY-to-NEAR_WHITE nudge apply to them
 * alike. Resized writes its new canvas's pixels directly.
 */
#include "tools/assetgen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace {

// Distance from p to the segment ab and where along it the nearest point lies.
double SegmentDistance(Point p, Point a, Point b, double& along)
{
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    double lengthSquared = dx * dx + dy * dy;
    // along is the projection of p onto ab as a fraction of its length: a (0, 0), b (10, 0) and p
    // (4, 3) give 0.4 and a distance of 3. A zero-length segment measures to a itself.
    along = lengthSquared > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
    // Clamping makes points beyond either end measure to that endpoint, which rounds the ends of
    // strokes.
    along = std::clamp(along, 0.0, 1.0);
    double nx = a.x + dx * along - p.x;
    double ny = a.y + dy * along - p.y;
    return std::sqrt(nx * nx + ny * ny);
}

} // namespace

Canvas::Canvas(int w, int h, Color fill)
    : w_(w)
    , h_(h)
    , wrap_(false)
    , pixels_(static_cast<size_t>(w) * h, fill)
{
}

int Canvas::GetW() const
{
    return w_;
}

int Canvas::GetH() const
{
    return h_;
}

Color Canvas::Get(int x, int y) const
{
    // No bounds check: callers pass 0 <= x < w and 0 <= y < h.
    return pixels_[Index(x, y)];
}

bool Canvas::IsKey(int x, int y) const
{
    return Get(x, y) == KEY;
}

void Canvas::SetWrap(bool wrap)
{
    wrap_ = wrap;
}

void Canvas::Plot(int x, int y, Color ink)
{
    if (wrap_) {
        // The double modulo maps negatives too: with a width of 32, x = -1 gives ((-1 % 32) + 32)
        // % 32 = 31.
        x = ((x % w_) + w_) % w_;
        y = ((y % h_) + h_) % h_;
    } else if (x < 0 || y < 0 || x >= w_ || y >= h_) {
        return;
    }
    pixels_[Index(x, y)] = ink == KEY ? NEAR_WHITE : ink;
}

void Canvas::Paint(double x0, double y0, double x1, double y1, const Shader& shader)
{
    // Floor and ceil widen the box to whole pixels; x0 = 2.3 and x1 = 5.2 test columns 2 to 5.
    int left = static_cast<int>(std::floor(x0));
    int top = static_cast<int>(std::floor(y0));
    int right = static_cast<int>(std::ceil(x1));
    int bottom = static_cast<int>(std::ceil(y1));
    // Clamped only without wrap; in wrap mode pixels past an edge are kept and Plot folds them to
    // the opposite edge.
    if (!wrap_) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, w_);
        bottom = std::min(bottom, h_);
    }
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            Color ink{};
            if (shader(x + 0.5, y + 0.5, ink)) {
                Plot(x, y, ink);
            }
        }
    }
}

void Canvas::FillRect(double x, double y, double w, double h, Color ink)
{
    Paint(x, y, x + w, y + h, [&](double px, double py, Color& out) {
        out = ink;
        // Half-open test: a rect 2 wide at x = 1 owns centres 1.5 and 2.5, that is columns 1 and
        // 2.
        return px >= x && px < x + w && py >= y && py < y + h;
    });
}

void Canvas::FillEllipse(double cx, double cy, double rx, double ry, Color ink)
{
    Paint(cx - rx, cy - ry, cx + rx, cy + ry, [&](double px, double py, Color& out) {
        double dx = (px - cx) / rx;
        double dy = (py - cy) / ry;
        out = ink;
        return dx * dx + dy * dy <= 1.0;
    });
}

void Canvas::FillRing(double cx, double cy, double inner, double outer, Color ink)
{
    Paint(cx - outer, cy - outer, cx + outer, cy + outer, [&](double px, double py, Color& out) {
        double d = std::hypot(px - cx, py - cy);
        out = ink;
        return d >= inner && d <= outer;
    });
}

void Canvas::FillSphere(double cx, double cy, double rx, double ry, Color base)
{
    // Light direction pointing up-left and toward the viewer; light below is its dot product with
    // the sphere's normal.
    const double lx = -0.45, ly = -0.55, lz = 0.70;
    Paint(cx - rx, cy - ry, cx + rx, cy + ry, [&](double px, double py, Color& out) {
        double nx = (px - cx) / rx;
        double ny = (py - cy) / ry;
        double flat = nx * nx + ny * ny;
        if (flat > 1.0) {
            return false;
        }
        double light = nx * lx + ny * ly + std::sqrt(1.0 - flat) * lz;
        // Light falls into four bands: the centre has normal (0, 0, 1) and light 0.70, factor 1.0,
        // while the upper-left part reaches light above 0.9 and factor 1.25.
        double factor = light < 0.25 ? 0.62 : light < 0.6 ? 0.82 : light < 0.9 ? 1.0 : 1.25;
        out = Shade(base, factor);
        return true;
    });
}

void Canvas::FillPolygon(const std::vector<Point>& corners, Color ink)
{
    // Reads corners[0], so corners must not be empty.
    double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (Point p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    Paint(x0, y0, x1, y1, [&](double px, double py, Color& out) {
        bool inside = false;
        // Even-odd test: each edge that a ray running right from the pixel centre crosses flips
        // inside; j trails i so every edge, last to first included, is tried once.
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            Point a = corners[i];
            Point b = corners[j];
            // The strict y comparison is false for horizontal edges, so the division never runs
            // with b.y - a.y equal to 0.
            if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        out = ink;
        return inside;
    });
}

void Canvas::Line(Point a, Point b, double width, Color ink)
{
    TaperedLine(a, b, width, width, ink);
}

void Canvas::TaperedLine(Point a, Point b, double wa, double wb, Color ink)
{
    // Half the wider end plus one pixel of margin keeps the box around the whole stroke, its round
    // ends included.
    double reach = std::max(wa, wb) / 2.0 + 1.0;
    Paint(std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::max(a.x, b.x) + reach,
          std::max(a.y, b.y) + reach, [&](double px, double py, Color& out) {
              double along = 0.0;
              double d = SegmentDistance({px, py}, a, b, along);
              out = ink;
              // The width is interpolated at the nearest point: halfway along with wa 4 and wb 2
              // the stroke is 3 wide.
              return d <= (wa + (wb - wa) * along) / 2.0;
          });
}

void Canvas::Outline(Color ink)
{
    // The snapshot keeps just-plotted outline pixels from counting as inked, so the ring stays one
    // pixel wide.
    std::vector<Color> before = pixels_;
    auto inked = [&](int x, int y) {
        // Neighbours off the canvas count as empty, even in wrap mode.
        return x >= 0 && y >= 0 && x < w_ && y < h_ && before[Index(x, y)] != KEY;
    };
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            if (before[Index(x, y)] == KEY
                && (inked(x - 1, y) || inked(x + 1, y) || inked(x, y - 1) || inked(x, y + 1))) {
                Plot(x, y, ink);
            }
        }
    }
}

void Canvas::Blit(const Canvas& src, int x, int y)
{
    for (int sy = 0; sy < src.h_; ++sy) {
        for (int sx = 0; sx < src.w_; ++sx) {
            if (!src.IsKey(sx, sy)) {
                Plot(x + sx, y + sy, src.Get(sx, sy));
            }
        }
    }
}

Canvas Canvas::Resized(int w, int h) const
{
    Canvas out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Integer scaling picks the source pixel: shrinking 32 to 16, column 5 reads source
            // column 5 * 32 / 16 = 10. The new canvas starts unwrapped whatever this one's
            // setting.
            out.pixels_[out.Index(x, y)] = Get(x * w_ / w, y * h_ / h);
        }
    }
    return out;
}

int Canvas::Index(int x, int y) const
{
    // Row-major: y rows of w_ pixels come before (x, y).
    return y * w_ + x;
}
