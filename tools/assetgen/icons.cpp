/*
 * Draws the heart, the menu marker and two cursor frames, each on a new 32×32 canvas finished with
 * Outline, and AddIconImages appends them under their file names. The two cursors share one shape
 * and differ only in fill.
 */
#include "tools/assetgen/icons.h"

#include "tools/assetgen/portraits.h"

#include <cmath>

namespace {

bool InHeart(double x, double y)
{
    // The heart is two lobes of radius 6.6 at (11, 12) and (21, 12), plus a triangle whose
    // half-width falls linearly from 11.4 at y 14 to 0 at the point (16, 27.5).
    const double r = 6.6;
    if (std::hypot(x - 11, y - 12) <= r || std::hypot(x - 21, y - 12) <= r) {
        return true;
    }
    return y >= 14 && y <= 27.5 && std::fabs(x - 16) <= (27.5 - y) * 11.4 / 13.5;
}

Canvas Heart()
{
    const Color red{214, 34, 44};
    Canvas c(32, 32);
    c.Paint(0, 0, 32, 32, [&](double x, double y, Color& out) {
        // Shading bands by distance from (10, 10): a highlight within 3.5, then three darker
        // rings, so the light falls from the upper left.
        double d = std::hypot(x - 10, y - 10);
        out = d < 3.5 ? Color{250, 150, 158} : d < 11 ? red : d < 17 ? Shade(red, 0.8) : Shade(red, 0.64);
        return InHeart(x, y);
    });
    c.Outline({70, 10, 16});
    return c;
}

// A small jack-o'-lantern looking right, set left of the menu items.
Canvas MenuMarker()
{
    Canvas c(32, 32);
    DrawPumpkinHead(c, {15.5, 18}, 12.5, 10.5, Mood::GRIM);
    c.Outline({30, 16, 12});
    return c;
}

// An arrow pointing up-left whose tip is pixel (16, 16), the image centre.
Canvas Cursor(Color fill)
{
    Canvas c(32, 32);
    c.FillPolygon({{16, 16}, {16, 30}, {19.5, 26.5}, {22.5, 31.5}, {25, 30.3}, {22, 25.3}, {27, 25.3}}, fill);
    c.Line({17.5, 19}, {17.5, 25}, 1, Shade(fill, 1.4));
    c.Outline({40, 24, 8});
    return c;
}

} // namespace

void AddIconImages(std::vector<ImageAsset>& out)
{
    out.push_back({"heart.bmp", Heart()});
    out.push_back({"vornhead.bmp", MenuMarker()});
    out.push_back({"testo.bmp", Cursor({252, 222, 60})});
    out.push_back({"testo2.bmp", Cursor({246, 120, 24})});
}
