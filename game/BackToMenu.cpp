#include "game/BackToMenu.h"

#include "engine/EventCore.h"
#include "engine/GraphicCore.h"
#include "engine/SoundCore.h"
#include "game/Levels.h"
#include "game/MainState.h"
#include "game/ScreenLayers.h"
#include "world/Creature.h"

void BackToMenu(MainState& state)
{
    state.levelIndex = 0;
    state.eventCore->SetIsExitKeyPressed(false);
    state.graphicCore->SetCurrentLayer(LAYER_MENU);
    state.soundCore->StopAllAudio();
    // The level's marked sprites wait on LAYER_GAME for the next game's first frame.
    TearDownLevel(state);
    state.otus->SetIsAIEnabled(false);
    state.bat->SetIsAIEnabled(false);
}
