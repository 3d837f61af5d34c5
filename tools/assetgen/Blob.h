#ifndef TOOLS_ASSETGEN_BLOB_H
#define TOOLS_ASSETGEN_BLOB_H

#include "tools/assetgen/Canvas.h"

#include <vector>

class Rng;

// An irregular round patch made of overlapping discs: ponds, sand, rock, splats.
class Blob {
public:
    Blob(Rng& rng, Point centre, double radius, int lumps);

    // Whether p lies within the discs grown by grow pixels (negative shrinks).
    bool Contains(Point p, double grow) const;
    void Fill(Canvas& c, double grow, Color ink) const;
    // Every disc as a lit ball, for lumpy things such as rock.
    void FillLumps(Canvas& c, Color base) const;

private:
    std::vector<Point> centres_; // one per disc
    std::vector<double> radii_;  // one per disc
};

#endif // TOOLS_ASSETGEN_BLOB_H
