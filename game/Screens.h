#ifndef GAME_SCREENS_H
#define GAME_SCREENS_H

struct MainState;

// The menu, story and ending layers, built once while loading; leaves LAYER_ENDING current.
void BuildScreens(MainState& state);

void BuildMenuLayer(MainState& state);
void BuildStoryLayer(MainState& state);
void BuildEndingLayer(MainState& state);

#endif // GAME_SCREENS_H
