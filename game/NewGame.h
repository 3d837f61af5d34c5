#ifndef GAME_NEWGAME_H
#define GAME_NEWGAME_H

struct MainState;

// Resets the hero and the prototypes, lays out the grassland, shows its first frame
// and starts the music. LAYER_GAME must be current.
void NewGame(MainState& state);

#endif // GAME_NEWGAME_H
