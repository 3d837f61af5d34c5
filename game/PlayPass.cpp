/*
 * Runs a game's frames: PlayGame starts a new game, loops PlayPass until the exit flag is set,
 * then leaves through game over or straight to the menu. Each pass advances timing, hearts,
 * events, logic and the map, draws, paces itself and, when the map reports its end, either changes
 * level or runs the ending.
 */
#include "game/PlayPass.h"

#include "engine/EventCore.h"
#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "engine/Sync.h"
#include "game/BackToMenu.h"
#include "game/Ending.h"
#include "game/GameOver.h"
#include "game/LevelChange.h"
#include "game/MainState.h"
#include "game/NewGame.h"
#include "game/Scorebar.h"
#include "world/LogicCore.h"
#include "world/Map.h"
#include "world/Player.h"

#include <SDL/SDL.h>

namespace {

const int LAST_LEVEL = 2;
const int SHORT_FRAME_MS = 9;
const int SHORT_FRAME_PAUSE_MS = 5;

// A pass that came quickly after the previous one rests a little.
void PaceFrame(MainState& state)
{
    state.currentTicks = static_cast<int>(Sync::Ticks());
    // Example: readings of 1000 then 1008 differ by 8, which is at most 9, so the pass waits 5 ms;
    // the stored reading is taken before the wait.
    if (state.currentTicks - state.previousTicks <= SHORT_FRAME_MS) {
        SDL_Delay(SHORT_FRAME_PAUSE_MS);
    }
    state.previousTicks = state.currentTicks;
}

void MoveCursorToMouse(MainState& state)
{
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    // The cursor is moved after the frame is drawn, so it shows where the mouse was one pass late.
    state.cursor->SetPosition(x, y);
}

} // namespace

void PlayGame(MainState& state)
{
    NewGame(state);
    RunPlayLoop(state);
    LeavePlay(state);
}

void RunPlayLoop(MainState& state)
{
    while (!state.eventCore->GetIsExitKeyPressed()) {
        PlayPass(state);
    }
}

void LeavePlay(MainState& state)
{
    if (state.hero->GetHP() <= 0) {
        GameOver(state);
    }
    BackToMenu(state);
}

void PlayPass(MainState& state)
{
    // A dead hero ends the loop after this pass, which still runs whole.
    if (state.hero->GetHP() <= 0) {
        state.eventCore->SetIsExitKeyPressed(true);
    }
    state.sync->Update();
    state.heartRow->Update(state.hero->GetHP());
    state.eventCore->Update();
    state.logicCore->Update();
    state.map->Update();
    state.graphicCore->Update();
    PaceFrame(state);
    MoveCursorToMouse(state);
    if (state.map->GetMapEnded()) {
        if (state.levelIndex == LAST_LEVEL) {
            Ending(state);
        } else {
            LevelChange(state);
        }
    }
}
