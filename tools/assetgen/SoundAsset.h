#ifndef TOOLS_ASSETGEN_SOUNDASSET_H
#define TOOLS_ASSETGEN_SOUNDASSET_H

#include <cstdint>
#include <string>
#include <vector>

// Sample rate of every sound, the rate the game opens its audio device with.
constexpr int SAMPLE_RATE = 22050;

// One mono sound and the file name the game loads it by.
struct SoundAsset {
    std::string name;
    std::vector<int16_t> samples;
};

#endif // TOOLS_ASSETGEN_SOUNDASSET_H
