/*
 * Runs the ending once the boss dies. It raises the exit flag so the play loop stops, plays the
 * ending sound, and draws one frame of LAYER_ENDING between two fixed pauses before waiting for
 * input.
 */
#include "game/Ending.h"

#include "engine/EventCore.h"
#include "engine/GraphicCore.h"
#include "engine/Sound.h"
#include "engine/SoundCore.h"
#include "game/MainState.h"
#include "game/ScreenLayers.h"

#include <SDL/SDL.h>

#include <iostream>

namespace {

const int BEFORE_PICTURE_MS = 2000;
const int PICTURE_PAUSE_MS = 4000;

} // namespace

void Ending(MainState& state)
{
    state.eventCore->SetIsExitKeyPressed(true);
    std::cout << "Evil bat defeated!\n";
    state.soundCore->StopAllAudio();
    state.endingSound->Play(0, -1);
    state.graphicCore->SetCurrentLayer(LAYER_ENDING);
    // The last frame of play stays on the screen meanwhile.
    SDL_Delay(BEFORE_PICTURE_MS);
    state.graphicCore->Update();
    SDL_Delay(PICTURE_PAUSE_MS);
    state.eventCore->WaitForKeyPress();
}
