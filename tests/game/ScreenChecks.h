#ifndef TESTS_GAME_SCREENCHECKS_H
#define TESTS_GAME_SCREENCHECKS_H

#include "tests/support/Pictures.h"

#include <vector>

// What the game's screens show, told from a grab of the window.

// The share of the screen, from 0 to 1, that shows the data folder's
// full-screen picture `file`, centred as the game centres its pictures.
double PictureShare(vostrel::Image const& shot, char const* file);
// The share of the screen that is black: a layer of a few texts leaves most of it so.
double BlackShare(vostrel::Image const& shot);
int DifferingPixels(vostrel::Image const& one, vostrel::Image const& other);
// Whether each of the heart row's first `places` places shows the data folder's
// heart.bmp: place 0 centred one padded icon width in from the screen's right
// edge and half a padded icon height down, each further place one padded width
// further left.
std::vector<bool> HeartPlacesShown(vostrel::Image const& shot, int places);
// The heart picture's pixels that its colour key leaves to show.
int HeartOpaquePixels();

#endif // TESTS_GAME_SCREENCHECKS_H
