/*
 * Serialises a canvas as a 24-bit uncompressed BMP: a 14-byte file header, a 40-byte info header,
 * then pixel rows. The whole file is built in memory and written in one call, and the result is
 * false if the stream failed on opening or writing.
 */
#include "tools/assetgen/bmp.h"

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/LittleEndian.h"

#include <cstdint>
#include <fstream>
#include <vector>

bool WriteBmp(const Canvas& image, const std::string& path)
{
    const uint32_t headerSize = 14 + 40;
    // 3 × width is rounded up to a multiple of 4: a width of 5 gives 15 bytes, padded to 16.
    const uint32_t rowSize = (3 * image.GetW() + 3) & ~3u;
    const uint32_t pixelSize = rowSize * image.GetH();
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, headerSize + pixelSize);
    Put32(out, 0);
    Put32(out, headerSize);
    Put32(out, 40);
    Put32(out, image.GetW());
    Put32(out, image.GetH());
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, pixelSize);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    // A positive height in the header means rows are stored from the bottom up, hence this loop
    // starts at the last row. Each pixel is written blue, green, red.
    for (int y = image.GetH() - 1; y >= 0; --y) {
        for (int x = 0; x < image.GetW(); ++x) {
            Color c = image.Get(x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        out.resize(out.size() + rowSize - 3 * image.GetW(), 0);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}
