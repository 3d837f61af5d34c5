/*
 * Reads windows back from the X server into an Image, a row-major vector of Rgb that reads black
 * outside its bounds. The test's own window comes through the Xlib display and window SDL reports,
 * under SDL's lock; any other window comes through a connection opened here, with X errors caught
 * by a temporary handler so a vanished window yields an empty image. ReadXWindow scales each
 * pixel's channels to 0..255 and places a part at its offset in a window-sized picture.
 */
#include "tests/support/Image.h"

#include "engine/GraphicCore.h"

#include <SDL/SDL.h>
#include <SDL/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace vostrel {

bool operator==(Rgb const& a, Rgb const& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

bool operator!=(Rgb const& a, Rgb const& b)
{
    return !(a == b);
}

std::ostream& operator<<(std::ostream& out, Rgb const& colour)
{
    return out << "(" << colour.r << ", " << colour.g << ", " << colour.b << ")";
}

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, BLACK)
{
}

int Image::Width() const
{
    return width_;
}

int Image::Height() const
{
    return height_;
}

Rgb Image::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return BLACK;
    }
    // Row-major index: at width 4, pixel (1, 2) is element 9.
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Image::SetPixel(int x, int y, Rgb colour)
{
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        pixels_[static_cast<size_t>(y) * width_ + x] = colour;
    }
}

bool Image::SaveBmp(std::string const& path) const
{
    // The masks put red in each pixel's first byte, green in the second and blue in the third,
    // matching the writes below.
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width_, height_, 24,
                                                0x0000FF, 0x00FF00, 0xFF0000, 0);
    if (surface == nullptr) {
        return false;
    }
    for (int y = 0; y < height_; ++y) {
        // Rows step by pitch, which can be wider than width * 3.
        Uint8* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width_; ++x) {
            Rgb colour = Pixel(x, y);
            row[x * 3] = static_cast<Uint8>(colour.r);
            row[x * 3 + 1] = static_cast<Uint8>(colour.g);
            row[x * 3 + 2] = static_cast<Uint8>(colour.b);
        }
    }
    bool saved = SDL_SaveBMP(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

namespace {

// One colour channel of an X pixel, scaled to 0..255 whatever the mask.
int Channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    // Counts the zero bits below the mask; a mask of 0xF800 gives shift 11 and max 31, so a field
    // value of 16 scales to 16 * 255 / 31 = 131 and 31 scales to 255.
    while (((mask >> shift) & 1) == 0) {
        ++shift;
    }
    unsigned long max = mask >> shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
}

// The window's picture, read only within the part (the whole window when
// the part is empty); black beyond it.
Image ReadXWindow(Display* display, Window window, WindowPart part)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return Image(0, 0);
    }
    if (part.width <= 0 || part.height <= 0) {
        part = {0, 0, attributes.width, attributes.height};
    }
    // Clips the part to the window: on a 640x480 window, left 10 and width 1000 become width 630.
    part.width = std::min(part.width, attributes.width - part.left);
    part.height = std::min(part.height, attributes.height - part.top);
    if (part.left < 0 || part.top < 0 || part.width <= 0 || part.height <= 0) {
        return Image(0, 0);
    }
    XImage* grabbed = XGetImage(display, window, part.left, part.top, part.width, part.height,
                                AllPlanes, ZPixmap);
    if (grabbed == nullptr) {
        return Image(0, 0);
    }
    // The result is window-sized, so a part's pixels land at their own coordinates and the rest
    // stays black.
    Image image(attributes.width, attributes.height);
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            unsigned long pixel = XGetPixel(grabbed, x, y);
            image.SetPixel(part.left + x, part.top + y,
                           {Channel(pixel, grabbed->red_mask), Channel(pixel, grabbed->green_mask),
                            Channel(pixel, grabbed->blue_mask)});
        }
    }
    XDestroyImage(grabbed);
    return image;
}

Window FindNamed(Display* display, Window window, std::string const& title)
{
    char* name = nullptr;
    // The window's own name is checked before its children, and the search goes depth first,
    // stopping at the first match.
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        bool found = title == name;
        XFree(name);
        if (found) {
            return window;
        }
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        found = FindNamed(display, children[i], title);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

using DisplayHandle = std::unique_ptr<Display, int (*)(Display*)>;

DisplayHandle OpenDisplay(char const* displayName)
{
    // The deleter closes the connection on every return; a failed open leaves a null handle, which
    // the callers test.
    return DisplayHandle(XOpenDisplay(displayName), XCloseDisplay);
}

bool xErrorSeen = false;

int NoteXError(Display*, XErrorEvent*)
{
    xErrorSeen = true;
    return 0;
}

// Xlib's own handler ends the process at the first error, and another
// program's window may go away while it is read (BadWindow): the read then
// counts as failed instead.
template <typename Result>
Result WithoutFatalXErrors(Display* display, Result failed, std::function<Result()> const& read)
{
    xErrorSeen = false;
    XErrorHandler const previous = XSetErrorHandler(&NoteXError);
    Result result = read();
    // XSync makes the server answer every request made by read before the previous handler comes
    // back, so their errors reach NoteXError.
    XSync(display, False);
    XSetErrorHandler(previous);
    return xErrorSeen ? failed : result;
}

}  // namespace

Image GrabWindow()
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // A result of 0 or less means SDL gave no X11 window information.
    if (SDL_GetWMInfo(&info) <= 0) {
        return Image(0, 0);
    }
    // SDL shares its display connection, so it is locked around the Xlib calls; XSync lets drawing
    // already sent finish before the read.
    info.info.x11.lock_func();
    XSync(info.info.x11.display, False);
    Image image = ReadXWindow(info.info.x11.display, info.info.x11.window, {0, 0, 0, 0});
    info.info.x11.unlock_func();
    return image;
}

Image DrawFrame()
{
    GraphicCore::GetInstance()->Update();
    return GrabWindow();
}

Image GrabXWindow(char const* displayName, unsigned long windowId, WindowPart part)
{
    DisplayHandle display = OpenDisplay(displayName);
    if (!display) {
        return Image(0, 0);
    }
    // The connection lives only for this one grab and closes when display goes out of scope.
    return GrabXWindow(display.get(), windowId, part);
}

Image GrabXWindow(Display* display, unsigned long windowId, WindowPart part)
{
    return WithoutFatalXErrors<Image>(display, Image(0, 0),
                                      [&] { return ReadXWindow(display, windowId, part); });
}

unsigned long FindWindowByTitle(char const* displayName, std::string const& title)
{
    DisplayHandle display = OpenDisplay(displayName);
    if (!display) {
        return 0;
    }
    // 0 doubles as the answer for no match and for an X error during the search.
    return WithoutFatalXErrors<Window>(display.get(), 0, [&] {
        return FindNamed(display.get(), DefaultRootWindow(display.get()), title);
    });
}

}  // namespace vostrel
