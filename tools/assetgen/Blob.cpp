/*
 * Builds an irregular round shape from one central disc plus a ring of smaller lump discs placed
 * with random jitter, then tests points against their union or paints it onto a Canvas. Fill
 * paints the union, grown or shrunk by grow, in one colour over the discs' joint bounding box;
 * FillLumps shades each disc as its own lit ball.
 */
#include "tools/assetgen/Blob.h"

#include "tools/assetgen/Rng.h"

#include <algorithm>
#include <cmath>

Blob::Blob(Rng& rng, Point centre, double radius, int lumps)
{
    centres_.push_back(centre);
    // The core disc has 0.68 of the radius; lumps sit 0.35 to 0.55 of the radius out with radii of
    // 0.32 to 0.45, so none reaches past the full radius.
    radii_.push_back(radius * 0.68);
    for (int i = 0; i < lumps; ++i) {
        // Lumps are spread evenly round the circle, each angle jittered by up to 0.3 of a step:
        // with 6 lumps the step is 60 degrees, so the jitter is up to 18 either way.
        double a = (i + rng.Range(-0.3, 0.3)) * 2.0 * PI / lumps;
        double d = radius * rng.Range(0.35, 0.55);
        centres_.push_back({centre.x + d * std::cos(a), centre.y + d * std::sin(a)});
        radii_.push_back(radius * rng.Range(0.32, 0.45));
    }
}

bool Blob::Contains(Point p, double grow) const
{
    for (size_t i = 0; i < centres_.size(); ++i) {
        if (std::hypot(p.x - centres_[i].x, p.y - centres_[i].y) <= radii_[i] + grow) {
            return true;
        }
    }
    return false;
}

void Blob::Fill(Canvas& c, double grow, Color ink) const
{
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (size_t i = 0; i < centres_.size(); ++i) {
        x0 = std::min(x0, centres_[i].x - radii_[i] - grow);
        y0 = std::min(y0, centres_[i].y - radii_[i] - grow);
        x1 = std::max(x1, centres_[i].x + radii_[i] + grow);
        y1 = std::max(y1, centres_[i].y + radii_[i] + grow);
    }
    c.Paint(x0, y0, x1, y1, [&](double x, double y, Color& out) {
        out = ink;
        return Contains({x, y}, grow);
    });
}

void Blob::FillLumps(Canvas& c, Color base) const
{
    for (size_t i = 0; i < centres_.size(); ++i) {
        c.FillSphere(centres_[i].x, centres_[i].y, radii_[i], radii_[i], base);
    }
}
