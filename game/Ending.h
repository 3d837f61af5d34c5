#ifndef GAME_ENDING_H
#define GAME_ENDING_H

struct MainState;

// The boss is dead: ends the play loop and shows the ending picture until a key
// or mouse button.
void Ending(MainState& state);

#endif // GAME_ENDING_H
