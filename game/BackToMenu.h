#ifndef GAME_BACKTOMENU_H
#define GAME_BACKTOMENU_H

struct MainState;

// Silences everything, tears the level down and clears the exit flag; LAYER_MENU current.
void BackToMenu(MainState& state);

#endif // GAME_BACKTOMENU_H
