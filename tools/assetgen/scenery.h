#ifndef TOOLS_ASSETGEN_SCENERY_H
#define TOOLS_ASSETGEN_SCENERY_H

#include "tools/assetgen/ImageAsset.h"

#include <vector>

// Trees and the dead tree (blocking, 32 x 32), and the ground things: sand,
// footprints, the pond, the ice lake and the two waypoints, the cave and the door.
void AddSceneryImages(std::vector<ImageAsset>& out);

#endif // TOOLS_ASSETGEN_SCENERY_H
