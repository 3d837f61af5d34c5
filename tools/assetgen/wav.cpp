/*
 * Writes mono 16-bit PCM samples as a WAV file. The whole file, the 44-byte header followed by the
 * samples, is built in memory and then written in one call.
 */
#include "tools/assetgen/wav.h"
#include "tools/assetgen/LittleEndian.h"

#include <fstream>

namespace {

void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

bool WriteWav(const std::vector<int16_t>& samples, int sampleRate, const std::string& path)
{
    // Each sample takes two bytes.
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    // The RIFF size counts everything after its first 8 bytes: 36 header bytes plus the data.
    Put32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    // Format 1 (PCM), one channel.
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, sampleRate);
    Put32(out, sampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataSize);
    for (int16_t sample : samples) {
        Put16(out, static_cast<uint16_t>(sample));
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // The result reflects the stream state after opening and writing.
    return static_cast<bool>(file);
}
