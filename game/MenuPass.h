#ifndef GAME_MENUPASS_H
#define GAME_MENUPASS_H

struct MainState;

// Menu passes while the exit flag is clear; a chosen item runs inside its pass.
void RunMenuLoop(MainState& state);
// One pass: events, a pause, the layout, one frame, then Up, Down and Return,
// each acting once per press.
void MenuPass(MainState& state);

#endif // GAME_MENUPASS_H
