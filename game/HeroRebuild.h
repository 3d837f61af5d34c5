#ifndef GAME_HEROREBUILD_H
#define GAME_HEROREBUILD_H

struct MainState;

// Gives the hero fresh sprites on top of the current layer, its velocity and a
// random heading, and releases the textures of the set it replaces.
void RebuildHero(MainState& state);
// Brings the hearts back above a freshly generated level, whatever they showed.
void RefreshHeartRow(MainState& state);

#endif // GAME_HEROREBUILD_H
