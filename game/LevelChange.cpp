/*
 * Moves play on to the next level: the index rises first, so the title card and the layout choice
 * read the new value; the old level is torn down, its title shown for a fixed pause, and the new
 * level generated on LAYER_GAME before the hero is rebuilt, halted and its hearts redrawn.
 */
#include "game/LevelChange.h"

#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "game/HeroRebuild.h"
#include "game/Levels.h"
#include "game/MainState.h"
#include "game/Makers.h"
#include "game/ScreenLayers.h"
#include "world/Player.h"

#include <SDL/SDL.h>

#include <iostream>

namespace {

const int TITLE_PAUSE_MS = 3000;
// Indexed by the level index; the first level has no card.
char const* const LEVEL_TITLES[] = {"", "the Snowland...", "the Deadland..."};

void ShowTitleCard(MainState& state)
{
    GraphicCore* graphics = state.graphicCore;
    graphics->SetCurrentLayer(LAYER_TITLE);
    Texture* text = RenderText(state.font16, LEVEL_TITLES[state.levelIndex], SOLID, COLOR_ORANGE);
    Sprite* title = MakeSprite(text);
    title->SetPosition(graphics->GetScreenX() / 3, graphics->GetScreenY() / 3);
    graphics->Update();
    graphics->Update();
    title->SetFreeMe();
    delete text;  // a marked sprite never draws again
    SDL_Delay(TITLE_PAUSE_MS);
}

void SetUpLevel(MainState& state)
{
    // Index 1 lays the snowland; any other index lays the deadland.
    if (state.levelIndex == 1) {
        SetUpSnowland(state);
    } else {
        SetUpDeadland(state);
    }
}

} // namespace

void LevelChange(MainState& state)
{
    ++state.levelIndex;
    TearDownLevel(state);
    std::cout << "Level :" << state.levelIndex << "!\n";
    ShowTitleCard(state);
    // The title layer stays current until here, so the level must be set up after this switch.
    state.graphicCore->SetCurrentLayer(LAYER_GAME);
    SetUpLevel(state);
    RebuildHero(state);
    state.hero->HaltAllMovement();
    RefreshHeartRow(state);
}
