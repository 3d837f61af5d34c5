/*
 * Places every image left to right in rows across a sheet SHEET_WIDTH wide, wrapping when the next
 * cell would pass the right edge. Each image is then drawn scaled, with key-colour pixels shown as
 * a checkerboard and its name below it. Layout both places the cells and returns the sheet height,
 * so it runs before the canvas is made, and cells share indices with images.
 */
#include "tools/assetgen/contactsheet.h"

#include "tools/assetgen/TextPainter.h"

#include <algorithm>

namespace {

const int SHEET_WIDTH = 1400;
const int GAP = 12;
const Color SHEET{64, 64, 72}, LABEL{236, 236, 210};

struct Cell {
    int x;
    int y;
    int w;  // the shown image's size
    int h;
};

Cell ShownSize(const Canvas& image)
{
    // The scale is chosen from the longer side: 32×32 doubles to 64×64, 100×40 stays as it is, and
    // 200×100 halves to 100×50. Integer division drops an odd pixel.
    int longest = std::max(image.GetW(), image.GetH());
    if (longest <= 64) {
        return {0, 0, image.GetW() * 2, image.GetH() * 2};
    }
    if (longest <= 128) {
        return {0, 0, image.GetW(), image.GetH()};
    }
    return {0, 0, image.GetW() / 2, image.GetH() / 2};
}

// Where every image goes, packed row by row; the sheet's height comes back in height.
std::vector<Cell> Layout(const std::vector<ImageAsset>& images, const TextPainter& labels, int& height)
{
    std::vector<Cell> cells;
    int x = GAP, y = GAP, rowHeight = 0;
    for (const ImageAsset& asset : images) {
        Cell cell = ShownSize(asset.image);
        // A cell is as wide as the larger of its image and its label, plus GAP, and its height
        // holds one label line as well.
        int cellW = std::max(cell.w, labels.Width(asset.name)) + GAP;
        int cellH = cell.h + labels.Height() + GAP;
        // A cell wider than the sheet still starts a row at GAP and runs past the right edge.
        if (x + cellW > SHEET_WIDTH) {
            x = GAP;
            y += rowHeight;
            rowHeight = 0;
        }
        cell.x = x;
        cell.y = y;
        cells.push_back(cell);
        x += cellW;
        rowHeight = std::max(rowHeight, cellH);
    }
    // With no images, the height is 2 × GAP = 24.
    height = y + rowHeight + GAP;
    return cells;
}

void DrawChecked(Canvas& sheet, const Canvas& shown, int x, int y)
{
    const Color light{150, 150, 160}, dark{110, 110, 120};
    for (int sy = 0; sy < shown.GetH(); ++sy) {
        for (int sx = 0; sx < shown.GetW(); ++sx) {
            // The squares are 8 pixels and are counted in the shown image's coordinates, so every
            // image's checkerboard starts light at its own corner.
            bool odd = ((sx / 8) + (sy / 8)) % 2 == 1;
            sheet.Plot(x + sx, y + sy, shown.IsKey(sx, sy) ? (odd ? dark : light) : shown.Get(sx, sy));
        }
    }
}

} // namespace

Canvas MakeContactSheet(const std::vector<ImageAsset>& images, const TextPainter& labels)
{
    int height = 0;
    std::vector<Cell> cells = Layout(images, labels, height);
    Canvas sheet(SHEET_WIDTH, height, SHEET);
    for (size_t i = 0; i < images.size(); ++i) {
        const Cell& cell = cells[i];
        DrawChecked(sheet, images[i].image.Resized(cell.w, cell.h), cell.x, cell.y);
        // Labels sit 2 pixels under the image. The outline width is 0, so the SHEET colour passed
        // as the outline colour is not drawn.
        labels.Draw(sheet, images[i].name, cell.x, cell.y + cell.h + 2, [](int, int) { return LABEL; }, SHEET, 0);
    }
    return sheet;
}
