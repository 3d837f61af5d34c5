/*
 * Runs the main menu. Each pass reads events, lays the items out in rows in the lower part of the
 * screen, enlarges the selected one, draws a frame and then acts on Up, Down and Return. Choosing
 * an item runs it to completion inside the pass, so a whole game or the story happens before the
 * next menu pass. Only Exit's flag ends the loop.
 */
#include "game/MenuPass.h"

#include "engine/EventCore.h"
#include "engine/GraphicCore.h"
#include "engine/Keyboard.h"
#include "engine/Sprite.h"
#include "game/MainState.h"
#include "game/MenuChoices.h"
#include "game/PlayPass.h"

#include <SDL/SDL.h>

namespace {

const int PASS_PAUSE_MS = 10;
const int MARKER_RAISE = 10;

int RowY(MainState& state, int item)
{
    int h = state.graphicCore->GetScreenY();
    // Rows are a third of the height plus eighths: with a 480-pixel screen, items 0, 1 and 2 land
    // at 340, 400 and 460.
    return h / 3 + ((item + 3) * h) / 8;
}

// Items start at the middle of the screen; the marker ends there.
void LayOutMenu(MainState& state)
{
    int middle = state.graphicCore->GetScreenX() / 2;
    for (int i = 0; i < ITEM_COUNT; ++i) {
        Sprite* item = state.menuItems[i];
        item->SetPosition(middle + item->GetWidth() / 2, RowY(state, i));
    }
    state.marker->SetPosition(middle - state.marker->GetWidth(), RowY(state, state.selectedItem) - MARKER_RAISE);
}

void HighlightSelectedItem(MainState& state)
{
    for (int i = 0; i < ITEM_COUNT; ++i) {
        // Unselected items shrink to 0.8 so the chosen one stands out.
        state.menuItems[i]->SetScale(i == state.selectedItem ? 1.0 : 0.8);
    }
}

// Clears the slot it reports, so that a held key acts only once.
bool TakeKeyPress(MainState& state, int key)
{
    if (!state.keyboard->GetIsDown(key)) {
        return false;
    }
    state.keyboard->SetKeyState(key, false);
    return true;
}

void ChooseSelectedItem(MainState& state)
{
    switch (state.selectedItem) {
    case ITEM_START:
        Start(state);
        PlayGame(state);
        break;
    case ITEM_STORY:
        ShowStory(state);
        break;
    case ITEM_EXIT:
        Exit(state);
        break;
    }
}

void HandleMenuKeys(MainState& state)
{
    if (TakeKeyPress(state, SDLK_UP)) {
        // Wraps around: Up from item 0 goes to itemCount - 1, which is item 2 with three items,
        // and Down from the last item goes back to 0.
        state.selectedItem = state.selectedItem - 1 < 0 ? state.itemCount - 1 : state.selectedItem - 1;
    }
    if (TakeKeyPress(state, SDLK_DOWN)) {
        state.selectedItem = state.selectedItem + 1 > state.itemCount - 1 ? 0 : state.selectedItem + 1;
    }
    if (TakeKeyPress(state, SDLK_RETURN)) {
        ChooseSelectedItem(state);
    }
}

} // namespace

void RunMenuLoop(MainState& state)
{
    while (!state.eventCore->GetIsExitKeyPressed()) {
        MenuPass(state);
    }
}

void MenuPass(MainState& state)
{
    state.eventCore->Update();
    SDL_Delay(PASS_PAUSE_MS);
    LayOutMenu(state);
    HighlightSelectedItem(state);
    state.graphicCore->Update();
    // Keys come after the frame: a moved selection shows in the next pass.
    HandleMenuKeys(state);
}
