#ifndef GAME_PLAYPASS_H
#define GAME_PLAYPASS_H

struct MainState;

// A whole game, from the new game back to the menu.
void PlayGame(MainState& state);
// Frames of play while the exit flag is clear, which may be none.
void RunPlayLoop(MainState& state);
// The game-over screen if the hero is dead, then back to the menu.
void LeavePlay(MainState& state);
// One frame of play; may end in a level change or the ending.
void PlayPass(MainState& state);

#endif // GAME_PLAYPASS_H
