#ifndef TOOLS_ASSETGEN_BMP_H
#define TOOLS_ASSETGEN_BMP_H

#include <string>

class Canvas;

// Uncompressed 24-bit Windows bitmap, bottom-up, as SDL_LoadBMP reads it.
bool WriteBmp(const Canvas& image, const std::string& path);

#endif // TOOLS_ASSETGEN_BMP_H
