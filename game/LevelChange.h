#ifndef GAME_LEVELCHANGE_H
#define GAME_LEVELCHANGE_H

struct MainState;

// Tears the finished level down, shows the next one's title card for three seconds
// and lays that level out; the hero keeps its hit points.
void LevelChange(MainState& state);

#endif // GAME_LEVELCHANGE_H
