#ifndef TOOLS_ASSETGEN_SOUNDS_H
#define TOOLS_ASSETGEN_SOUNDS_H

#include "tools/assetgen/SoundAsset.h"

#include <vector>

// The effects, the two jingles and the music loop.
void AddSounds(std::vector<SoundAsset>& out);

#endif // TOOLS_ASSETGEN_SOUNDS_H
