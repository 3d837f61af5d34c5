#ifndef GAME_QUIT_H
#define GAME_QUIT_H

struct MainState;

// Deletes the five cores that hold resources, in order, and says goodbye.
// Nothing may use a core afterwards.
void Quit(MainState& state);

#endif // GAME_QUIT_H
