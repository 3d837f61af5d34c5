#ifndef TOOLS_ASSETGEN_ICONS_H
#define TOOLS_ASSETGEN_ICONS_H

#include "tools/assetgen/ImageAsset.h"

#include <vector>

// The heart of the hit-point row, the menu marker and the two cursor frames
// (drawn centred on the mouse, so the pointer's tip is the image centre).
void AddIconImages(std::vector<ImageAsset>& out);

#endif // TOOLS_ASSETGEN_ICONS_H
