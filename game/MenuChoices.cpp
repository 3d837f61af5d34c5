#include "game/MenuChoices.h"

#include "engine/EventCore.h"
#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "game/MainState.h"
#include "game/MenuFade.h"
#include "game/ScreenLayers.h"

#include <SDL/SDL.h>

#include <iostream>

namespace {

const int STORY_PAUSE_MS = 1000;
// Each line's row, in multiples of the first line's height: a blank row before the last.
const int STORY_ROWS[STORY_LINE_COUNT] = {1, 2, 3, 4, 5, 7};

void LayOutStory(MainState& state)
{
    int lineHeight = state.storyLines[0]->GetHeight();
    for (int i = 0; i < STORY_LINE_COUNT; ++i) {
        Sprite* line = state.storyLines[i];
        line->SetPosition(line->GetWidth() / 2, STORY_ROWS[i] * lineHeight);
    }
}

} // namespace

void ShowStory(MainState& state)
{
    FadeOutMenu(state);
    RestoreMenu(state);
    std::cout << "Entered the story dialog\n";
    state.graphicCore->SetCurrentLayer(LAYER_STORY);
    LayOutStory(state);
    // Also deletes the game-over texts that a game over leaves marked here.
    state.graphicCore->Update();
    SDL_Delay(STORY_PAUSE_MS);
    state.eventCore->WaitForKeyPress();
    state.graphicCore->SetCurrentLayer(LAYER_MENU);
}

void Exit(MainState& state)
{
    std::cout << "Quiting..\n";
    FadeOutMenu(state);
    state.eventCore->SetIsExitKeyPressed(true);
}

void Start(MainState& state)
{
    FadeOutMenu(state);
    RestoreMenu(state);
    state.graphicCore->SetCurrentLayer(LAYER_GAME);
}
