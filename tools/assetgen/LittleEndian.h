#ifndef TOOLS_ASSETGEN_LITTLEENDIAN_H
#define TOOLS_ASSETGEN_LITTLEENDIAN_H

#include <cstdint>
#include <vector>

// BMP and WAV headers are little-endian whatever the machine.
inline void Put16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

inline void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

#endif // TOOLS_ASSETGEN_LITTLEENDIAN_H
