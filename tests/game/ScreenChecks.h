#ifndef TESTS_GAME_SCREENCHECKS_H
#define TESTS_GAME_SCREENCHECKS_H

#include "tests/support/Pictures.h"

// What the game's screens show, told from a grab of the window.

// The share of the screen, from 0 to 1, that shows the data folder's
// full-screen picture `file`, centred as the game centres its pictures.
double PictureShare(vostrel::Image const& shot, char const* file);
// The share of the screen that is black: a layer of a few texts leaves most of it so.
double BlackShare(vostrel::Image const& shot);
int DifferingPixels(vostrel::Image const& one, vostrel::Image const& other);

#endif // TESTS_GAME_SCREENCHECKS_H
