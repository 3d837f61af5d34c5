#ifndef TOOLS_ASSETGEN_TEXTPAINTER_H
#define TOOLS_ASSETGEN_TEXTPAINTER_H

#include "tools/assetgen/Color.h"

#include <SDL/SDL_ttf.h>

#include <functional>
#include <string>
#include <vector>

class Canvas;

// Renders lines of text in one TrueType font and size onto canvases.
// TTF_Init() must have run before one is made.
class TextPainter {
public:
    // The colour of the text at a canvas pixel: gradients, or one flat colour.
    using Fill = std::function<Color(int x, int y)>;

    TextPainter(const std::string& fontPath, int points);
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;
    ~TextPainter();

    bool IsOpen() const;
    int Width(const std::string& text) const;
    int Height() const;
    // Top-left corner at (x, y), blended over the canvas, ringed by an outline
    // outlineWidth pixels wide (0 for none).
    void Draw(Canvas& canvas, const std::string& text, int x, int y, const Fill& fill, Color outline,
              int outlineWidth) const;

private:
    // Coverage of each pixel of the rendered line, 0 .. 255, row by row.
    std::vector<int> Coverage(const std::string& text, int& w, int& h) const;

    TTF_Font* font_; // owned; closed in ~TextPainter(); null if the font did not open
};

#endif // TOOLS_ASSETGEN_TEXTPAINTER_H
