#ifndef TOOLS_ASSETGEN_CREATURES_H
#define TOOLS_ASSETGEN_CREATURES_H

#include "tools/assetgen/ImageAsset.h"

#include <vector>

// Pumko, the otus, the bat, the snowman and the ghost: top-down, facing right.
void AddCreatureImages(std::vector<ImageAsset>& out);

// The bat's frames: spread, raised, half and folded wings (64 x 64).
Canvas Bat(int frame);
// The ghost's frames: its tail waving (32 x 32).
Canvas Ghost(int frame);

#endif // TOOLS_ASSETGEN_CREATURES_H
