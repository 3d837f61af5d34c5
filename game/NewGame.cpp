/*
 * Starts a fresh game on the prototypes kept from the previous one. The level index goes back to
 * 0, and the bat, snowman and ghost are revived with their starting HP. Then the grassland is laid
 * and the hero rebuilt with full HP.
 */
#include "game/NewGame.h"

#include "engine/GraphicCore.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "game/HeroRebuild.h"
#include "game/Levels.h"
#include "game/MainState.h"
#include "world/Creature.h"
#include "world/Player.h"

#include <iostream>

namespace {

const int BOSS_HP = 50;
const int SNOWMAN_HP = 11;
const int GHOST_HP = 16;
const int HERO_HP = 10;

// The boss may have died and faded in the previous game.
void ReviveBoss(MainState& state)
{
    state.bat->SetHP(BOSS_HP);
    state.batStanding->SetAlphaLevel(1.0f);
    state.batMoving->SetAlphaLevel(1.0f);
    state.batStanding->SetFadeAwayOff();
    state.batMoving->SetFadeAwayOff();
}

} // namespace

void NewGame(MainState& state)
{
    state.levelIndex = 0;
    ReviveBoss(state);
    state.bat->SetIsDead(false);
    state.hero->SetIsDead(false);
    state.snowman->SetIsDead(false);
    state.snowman->SetHP(SNOWMAN_HP);
    state.ghost->SetIsDead(false);
    state.ghost->SetHP(GHOST_HP);

    SetUpGrassland(state);
    // The rebuild comes first; HP is set after it and the hearts are refreshed from that value.
    RebuildHero(state);
    state.hero->SetIsDead(false);
    state.hero->SetHP(HERO_HP);
    RefreshHeartRow(state);
    std::cout << "Go!\n";

    state.graphicCore->Update();
    state.music->Play(-1, -1);
}
