#ifndef GAME_PROTOTYPES_H
#define GAME_PROTOTYPES_H

struct MainState;

// Every object that outlives the levels, on LAYER_GAME, in an order that fixes the
// random draws, the registry's lists and the drawing order: the hero, the otus, the
// scenery, the bat, the snowman, the ghost, the hero's equipment, the event core,
// the cursor, the music and the heart row.
void BuildPrototypes(MainState& state);

void BuildHero(MainState& state);
void BuildOtus(MainState& state);
void BuildScenery(MainState& state);
void BuildBat(MainState& state);
void BuildSnowman(MainState& state);
void BuildGhost(MainState& state);
void EquipHero(MainState& state);
void BuildCursor(MainState& state);
void BuildMusic(MainState& state);
void BuildHeartRow(MainState& state);

#endif // GAME_PROTOTYPES_H
