#ifndef TESTS_GAME_FLOWTEXTS_H
#define TESTS_GAME_FLOWTEXTS_H

#include "game/MainState.h"
#include "tests/support/Image.h"

// The screens of the game's flow that show texts.
enum class FlowScreen { LOADING, LOADING_DONE, MENU, STORY, SNOWLAND_TITLE, DEADLAND_TITLE, GAME_OVER };

// Each text of the screen is on the shot at its own size, colour and place,
// as the test renders it itself from the data folder's "font.ttf" at the
// text's point size: the box of its coloured pixels matches that rendering's
// box within a pixel or two. On the menu, the items other than the selected
// one stand shrunk to 0.8.
void ExpectTextsOf(vostrel::Image const& shot, FlowScreen screen, int selectedItem = ITEM_START);

#endif // TESTS_GAME_FLOWTEXTS_H
