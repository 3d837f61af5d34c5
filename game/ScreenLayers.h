#ifndef GAME_SCREENLAYERS_H
#define GAME_SCREENLAYERS_H

// The screen layers: only the current one is drawn, and new sprites join it.
const int LAYER_LOADING = 0;
const int LAYER_GAME = 1;
const int LAYER_MENU = 2;
const int LAYER_STORY = 3;     // the game-over texts are drawn here too
const int LAYER_ENDING = 4;
const int LAYER_TITLE = 5;     // the next level's title card
const int LAYER_COUNT = 6;

#endif // GAME_SCREENLAYERS_H
