#ifndef TESTS_SUPPORT_IMAGE_H
#define TESTS_SUPPORT_IMAGE_H

#include <ostream>
#include <string>
#include <vector>

struct _XDisplay;

namespace vostrel {

struct Rgb {
    int r;
    int g;
    int b;
};

bool operator==(Rgb const& a, Rgb const& b);
bool operator!=(Rgb const& a, Rgb const& b);
std::ostream& operator<<(std::ostream& out, Rgb const& colour);

const Rgb BLACK = {0, 0, 0};
const Rgb WHITE = {255, 255, 255};
const Rgb RED = {255, 0, 0};
const Rgb GREEN = {0, 255, 0};
const Rgb BLUE = {0, 0, 255};

// A picture read back from the X server, top-left origin.
class Image {
public:
    Image(int width, int height);

    int Width() const;
    int Height() const;
    // Outside the picture reads as black.
    Rgb Pixel(int x, int y) const;
    void SetPixel(int x, int y, Rgb colour);
    // Writes a 24-bit BMP, for screenshots of a failing test.
    bool SaveBmp(std::string const& path) const;

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;  // row by row from the top
};

// The test's own window as the X server shows it. Call after
// GraphicCore::Update(), which swaps the buffers.
Image GrabWindow();

// One GraphicCore::Update() and then GrabWindow().
Image DrawFrame();

// A rectangle of a window, in its pixels; an empty one stands for the whole window.
struct WindowPart {
    int left;
    int top;
    int width;
    int height;
};

// Any window on any display, by its id (e.g. the real game's window): the
// whole of it, or only a part, which reads far faster, with black beyond.
// An empty image when the display or the window cannot be read.
Image GrabXWindow(char const* displayName, unsigned long windowId, WindowPart part = {0, 0, 0, 0});
// The same over a connection the caller keeps open, for grabs in quick succession.
Image GrabXWindow(_XDisplay* display, unsigned long windowId, WindowPart part);

// The first window whose name (caption) is title, searched from the root
// down; 0 when there is none.
unsigned long FindWindowByTitle(char const* displayName, std::string const& title);

}  // namespace vostrel

#endif // TESTS_SUPPORT_IMAGE_H
