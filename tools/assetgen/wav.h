#ifndef TOOLS_ASSETGEN_WAV_H
#define TOOLS_ASSETGEN_WAV_H

#include <cstdint>
#include <string>
#include <vector>

// Mono 16-bit PCM wave file.
bool WriteWav(const std::vector<int16_t>& samples, int sampleRate, const std::string& path);

#endif // TOOLS_ASSETGEN_WAV_H
