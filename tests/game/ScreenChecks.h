#ifndef TESTS_GAME_SCREENCHECKS_H
#define TESTS_GAME_SCREENCHECKS_H

#include "tests/support/Pictures.h"

class Texture;

// What the game's screens show, told from a grab of the window.

const vostrel::Rgb TEXT_ORANGE = {241, 112, 0};
const vostrel::Rgb TEXT_GREEN = {1, 255, 2};

// The smallest box holding every pixel of exactly this colour, as solid text
// keeps it; empty when there is none.
vostrel::Box Find(vostrel::Image const& shot, vostrel::Rgb colour);
bool IsEmpty(vostrel::Box const& box);
// A solid text's pixels sit in the top-left corner of its padded texture,
// the texture centred on (x, y).
void ExpectSolidTextCentredOn(vostrel::Box const& box, Texture& text, int x, int y);

// The share of the screen, from 0 to 1, that shows the data folder's
// full-screen picture `file`, centred as the game centres its pictures.
double PictureShare(vostrel::Image const& shot, char const* file);
// The share of the screen that is black: a layer of a few texts leaves most of it so.
double BlackShare(vostrel::Image const& shot);
int DifferingPixels(vostrel::Image const& one, vostrel::Image const& other);

#endif // TESTS_GAME_SCREENCHECKS_H
