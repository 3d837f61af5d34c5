#ifndef TOOLS_ASSETGEN_CONTACTSHEET_H
#define TOOLS_ASSETGEN_CONTACTSHEET_H

#include "tools/assetgen/ImageAsset.h"

#include <string>
#include <vector>

class TextPainter;

// Every image on one sheet for review, each labelled with its file name,
// transparency shown as a checkerboard; small images doubled, big ones halved.
Canvas MakeContactSheet(const std::vector<ImageAsset>& images, const TextPainter& labels);

#endif // TOOLS_ASSETGEN_CONTACTSHEET_H
