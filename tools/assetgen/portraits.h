#ifndef TOOLS_ASSETGEN_PORTRAITS_H
#define TOOLS_ASSETGEN_PORTRAITS_H

#include "tools/assetgen/Canvas.h"

// Side views, facing right, for the title and ending pictures and the menu marker.

enum class Mood { GRIM, HAPPY };

// A carved pumpkin filling the ellipse at centre, its face turned to the right.
void DrawPumpkinHead(Canvas& c, Point centre, double rx, double ry, Mood mood);
// Pumko standing with his gun, or jumping for joy with his arms up.
Canvas SidePumko(bool cheering);
// The otus sitting on a branch, looking at the viewer.
Canvas PerchedOtus();
// A small glowing jack-o'-lantern for the ground.
Canvas Lantern();

#endif // TOOLS_ASSETGEN_PORTRAITS_H
