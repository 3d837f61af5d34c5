#ifndef TOOLS_ASSETGEN_SCREENS_H
#define TOOLS_ASSETGEN_SCREENS_H

#include "tools/assetgen/ImageAsset.h"

#include <string>
#include <vector>

// The title picture (loading screen and menu background) and the ending
// picture, 832 x 496 each.
void AddScreenImages(std::vector<ImageAsset>& out, const std::string& fontPath);

#endif // TOOLS_ASSETGEN_SCREENS_H
