#ifndef TOOLS_ASSETGEN_COLOR_H
#define TOOLS_ASSETGEN_COLOR_H

#include <cstdint>

struct Color {
    uint8_t r;
    uint8_t g;
    uint8_t b;
};

// The game's colour key: every pixel of this colour is transparent.
constexpr Color KEY{255, 255, 255};
// What ink that would land on the key colour becomes, so it stays visible.
constexpr Color NEAR_WHITE{250, 250, 250};

bool operator==(Color a, Color b);
bool operator!=(Color a, Color b);
// Straight blend: t = 0 gives a, t = 1 gives b.
Color Mix(Color a, Color b, double t);
// Brightness factor; 1 keeps the colour, below darkens, above lightens.
Color Shade(Color c, double factor);

#endif // TOOLS_ASSETGEN_COLOR_H
