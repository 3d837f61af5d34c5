#ifndef TOOLS_ASSETGEN_TERRAIN_H
#define TOOLS_ASSETGEN_TERRAIN_H

#include "tools/assetgen/ImageAsset.h"

#include <vector>

// The three levels' ground tiles (32 x 32) and the dark background laid
// under every level (512 x 512); all opaque and seamless.
void AddTerrainImages(std::vector<ImageAsset>& out);

#endif // TOOLS_ASSETGEN_TERRAIN_H
