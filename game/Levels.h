#ifndef GAME_LEVELS_H
#define GAME_LEVELS_H

struct MainState;

// Each prepares its level from the prototypes and generates it on the current layer.
void SetUpGrassland(MainState& state);
void SetUpSnowland(MainState& state);
void SetUpDeadland(MainState& state);
// The level's objects deleted, its sprites marked; the hero and the prototypes stay.
void TearDownLevel(MainState& state);

#endif // GAME_LEVELS_H
