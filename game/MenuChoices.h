#ifndef GAME_MENUCHOICES_H
#define GAME_MENUCHOICES_H

struct MainState;

// Each first fades the menu out.

// The story lines until a key or mouse button; back on LAYER_MENU after.
void ShowStory(MainState& state);
// Sets the exit flag, so that the menu loop ends.
void Exit(MainState& state);
// Makes LAYER_GAME current for a new game.
void Start(MainState& state);

#endif // GAME_MENUCHOICES_H
