/*
 * Draws a line of text by rendering it with SDL_ttf into an alpha-coverage grid padded by MARGIN
 * on every side, then blending a fill over the canvas with that coverage as the mix weight. For an
 * outline, the coverage is first dilated by a disc of the outline width and blended in the outline
 * colour, and the glyphs are blended on top of it. Width, Height and Coverage all use the font
 * handle opened in the constructor, and IsOpen reports whether it opened.
 */
#include "tools/assetgen/TextPainter.h"

#include "tools/assetgen/Canvas.h"

#include <algorithm>

namespace {

// Room around the glyphs for an outline.
const int MARGIN = 8;

// Every pixel takes the strongest coverage within radius of it.
std::vector<int> Dilate(const std::vector<int>& coverage, int w, int h, int radius)
{
    // Each pixel tries every offset in the (2r+1) by (2r+1) square, and only offsets inside the
    // circle count: radius 1 keeps the centre and its four edge neighbours, because a corner gives
    // 1 + 1 = 2 > 1. The grid is not grown, so only outlines up to MARGIN wide fit in the padding.
    std::vector<int> out(coverage.size(), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    int sx = x + dx, sy = y + dy;
                    if (dx * dx + dy * dy <= radius * radius && sx >= 0 && sy >= 0 && sx < w && sy < h) {
                        out[y * w + x] = std::max(out[y * w + x], coverage[sy * w + sx]);
                    }
                }
            }
        }
    }
    return out;
}

void Blend(Canvas& canvas, const std::vector<int>& coverage, int w, int h, int x, int y,
           const TextPainter::Fill& fill)
{
    // Coverage a (0 .. 255) is passed to Mix as a / 255. Zero coverage and pixels off the canvas
    // are skipped. The fill is asked at canvas coordinates, so a gradient stays fixed to the
    // canvas rather than to the text.
    for (int cy = 0; cy < h; ++cy) {
        for (int cx = 0; cx < w; ++cx) {
            int a = coverage[cy * w + cx];
            int px = x + cx, py = y + cy;
            if (a > 0 && px >= 0 && py >= 0 && px < canvas.GetW() && py < canvas.GetH()) {
                canvas.Plot(px, py, Mix(canvas.Get(px, py), fill(px, py), a / 255.0));
            }
        }
    }
}

} // namespace

TextPainter::TextPainter(const std::string& fontPath, int points)
    : font_(TTF_OpenFont(fontPath.c_str(), points))
{
}

TextPainter::~TextPainter()
{
    if (font_ != nullptr) {
        TTF_CloseFont(font_);
    }
}

bool TextPainter::IsOpen() const
{
    return font_ != nullptr;
}

int TextPainter::Width(const std::string& text) const
{
    int w = 0, h = 0;
    TTF_SizeUTF8(font_, text.c_str(), &w, &h);
    return w;
}

int TextPainter::Height() const
{
    return TTF_FontHeight(font_);
}

void TextPainter::Draw(Canvas& canvas, const std::string& text, int x, int y, const Fill& fill, Color outline,
                       int outlineWidth) const
{
    int w = 0, h = 0;
    std::vector<int> glyphs = Coverage(text, w, h);
    if (outlineWidth > 0) {
        // The outline is blended first so that the glyphs drawn next cover its inner part, leaving
        // only the ring around them. The offset of -MARGIN puts the unpadded text's corner at (x,
        // y).
        Blend(canvas, Dilate(glyphs, w, h, outlineWidth), w, h, x - MARGIN, y - MARGIN,
              [&](int, int) { return outline; });
    }
    Blend(canvas, glyphs, w, h, x - MARGIN, y - MARGIN, fill);
}

std::vector<int> TextPainter::Coverage(const std::string& text, int& w, int& h) const
{
    // Only the alpha channel of the rendered surface is read, so the colour given here does not
    // affect the result.
    SDL_Color white{255, 255, 255, 0};
    SDL_Surface* line = TTF_RenderUTF8_Blended(font_, text.c_str(), white);
    // When rendering fails, w and h become 0, and the empty grid makes both Blend calls in Draw
    // draw nothing.
    if (line == nullptr) {
        w = h = 0;
        return {};
    }
    w = line->w + 2 * MARGIN;
    h = line->h + 2 * MARGIN;
    std::vector<int> coverage(static_cast<size_t>(w) * h, 0);
    // The surface is locked before its pixels are read. Rows are stepped by pitch, not by width,
    // because rows may be padded, and alpha is taken out with the format's mask and shift.
    SDL_LockSurface(line);
    const SDL_PixelFormat* f = line->format;
    for (int y = 0; y < line->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(line->pixels) + y * line->pitch);
        for (int x = 0; x < line->w; ++x) {
            coverage[(y + MARGIN) * w + x + MARGIN] = static_cast<int>((row[x] & f->Amask) >> f->Ashift);
        }
    }
    SDL_UnlockSurface(line);
    SDL_FreeSurface(line);
    return coverage;
}
