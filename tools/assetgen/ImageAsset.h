#ifndef TOOLS_ASSETGEN_IMAGEASSET_H
#define TOOLS_ASSETGEN_IMAGEASSET_H

#include "tools/assetgen/Canvas.h"

#include <string>

// One picture and the file name the game loads it by.
struct ImageAsset {
    std::string name;
    Canvas image;
};

#endif // TOOLS_ASSETGEN_IMAGEASSET_H
