#ifndef GAME_LOADING_H
#define GAME_LOADING_H

struct MainState;

// Shows the splash with "Loading.." for as long as the rest loads, then makes LAYER_GAME current.
void ShowLoadingFrame(MainState& state);
// Shows "Loading.. Ok! Press any key.." and blocks until a key or mouse button is pressed.
void WaitOnLoadingScreen(MainState& state);
// The level model, the ending sound, the menu's values and the key table; LAYER_MENU current.
void PrepareMenu(MainState& state);

#endif // GAME_LOADING_H
