#ifndef GAME_MENUFADE_H
#define GAME_MENUFADE_H

struct MainState;

// Fades the menu to black over about a second of frame steps, drawing LAYER_MENU.
void FadeOutMenu(MainState& state);
// Undoes the fade without drawing, ready for the next visit.
void RestoreMenu(MainState& state);

#endif // GAME_MENUFADE_H
