#ifndef TOOLS_ASSETGEN_EFFECTS_H
#define TOOLS_ASSETGEN_EFFECTS_H

#include "tools/assetgen/ImageAsset.h"

#include <vector>

// Bullets (their size is their hit size), the muzzle effects drawn centred on
// the shooter with the effect in front of it (to the right), the bat's wave
// and the blood splats.
void AddEffectImages(std::vector<ImageAsset>& out);

#endif // TOOLS_ASSETGEN_EFFECTS_H
