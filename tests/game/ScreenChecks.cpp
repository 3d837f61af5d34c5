/*
 * Helpers that turn screenshots into numbers for tests. They give the share of the screen matching
 * a data picture centred at 320,240, the share that is black, and the count of pixels differing
 * between two shots. They also report which heart places along the top-right row are shown. Shares
 * divide a pixel count by the shot's full area. The heart image is loaded from the data folder
 * once and reused.
 */
#include "tests/game/ScreenChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Where the game centres its full-screen pictures.
const int SCREEN_MIDDLE_X = 320;
const int SCREEN_MIDDLE_Y = 240;
const int SCREEN_WIDTH = 640;

double ShareOfScreen(vostrel::Image const& shot, int pixels)
{
    return static_cast<double>(pixels) / (shot.Width() * shot.Height());
}

vostrel::Image const& Heart()
{
    // Loaded on the first call only; an unreadable file gives an image of width 0, which
    // HeartPlacesShown reports.
    static vostrel::Image const heart = vostrel::LoadBmp(std::string(VOSTREL_DATA_DIR) + "/heart.bmp");
    return heart;
}

} // namespace

double PictureShare(vostrel::Image const& shot, char const* file)
{
    vostrel::Image const picture = vostrel::LoadBmp(std::string(VOSTREL_DATA_DIR) + "/" + file);
    EXPECT_GT(picture.Width(), 0) << file << " could not be read";
    return ShareOfScreen(shot, vostrel::MatchingScreenPixels(shot, picture, SCREEN_MIDDLE_X, SCREEN_MIDDLE_Y));
}

double BlackShare(vostrel::Image const& shot)
{
    return ShareOfScreen(shot, vostrel::CountPixels(shot, {0, 0, shot.Width(), shot.Height()}, vostrel::IsBlack));
}

int DifferingPixels(vostrel::Image const& one, vostrel::Image const& other)
{
    int count = 0;
    // Loops over the larger extent of the two images in each axis.
    for (int y = 0; y < std::max(one.Height(), other.Height()); ++y) {
        for (int x = 0; x < std::max(one.Width(), other.Width()); ++x) {
            count += one.Pixel(x, y) != other.Pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

std::vector<bool> HeartPlacesShown(vostrel::Image const& shot, int places)
{
    vostrel::Image const& heart = Heart();
    EXPECT_GT(heart.Width(), 0) << "heart.bmp could not be read";
    int const width = vostrel::PaddedSide(heart.Width());
    int const height = vostrel::PaddedSide(heart.Height());
    int const opaque = HeartOpaquePixels();
    std::vector<bool> shown;
    for (int i = 0; i < places; ++i) {
        // Place i is checked at x = 640 - width - i*width, at half the padded height. For example,
        // with a padded width of 32, places 0 and 1 are checked at x 608 and 576.
        int const matching = vostrel::MatchingIconPixels(shot, heart, SCREEN_WIDTH - width - i * width, height / 2);
        // Filtering blends the heart's edge with the level beneath: most of it is enough.
        shown.push_back(opaque > 0 && matching * 2 > opaque);
    }
    // An unreadable heart has no opaque pixels, so every place then reads as not shown.
    return shown;
}

int HeartOpaquePixels()
{
    return vostrel::OpaquePixels(Heart());
}
