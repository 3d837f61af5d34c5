/*
 * Drives the start-up screens on the shared state. ShowLoadingFrame draws the splash and a text
 * once and leaves them showing while the caller loads. WaitOnLoadingScreen redraws the loading
 * layer with a ready text and blocks on a key. PrepareMenu fills in the menu's starting values and
 * makes LAYER_MENU current.
 */
#include "game/Loading.h"

#include "engine/EventCore.h"
#include "engine/GraphicCore.h"
#include "engine/Keyboard.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "game/MainState.h"
#include "game/Makers.h"
#include "game/ScreenLayers.h"
#include "world/Map.h"

#include <SDL/SDL.h>

void ShowLoadingFrame(MainState& state)
{
    GraphicCore* graphics = state.graphicCore;
    graphics->SetCurrentLayer(LAYER_LOADING);
    Sprite* splash = MakeSprite(LoadImage("splashscreen.bmp"));
    splash->SetPosition(graphics->GetScreenX() / 2, graphics->GetScreenY() / 2);

    Texture* loadingText = RenderText(state.font24, "Loading..", SOLID, COLOR_ORANGE);
    Sprite* loading = MakeKeyedSprite(loadingText);
    loading->SetPosition(loading->GetWidth(), graphics->GetScreenY() - loading->GetHeight());
    // This frame stays on screen while the rest loads: nothing draws until the wait.
    graphics->Update();
    loading->SetFreeMe();
    delete loadingText;  // a marked sprite never draws again

    graphics->SetCurrentLayer(LAYER_TITLE);
    graphics->SetCurrentLayer(LAYER_GAME);
}

void WaitOnLoadingScreen(MainState& state)
{
    GraphicCore* graphics = state.graphicCore;
    graphics->SetCurrentLayer(LAYER_LOADING);
    // This first draw drops the "Loading.." text marked earlier, before the ready text is added.
    graphics->Update();
    Sprite* ready = MakeKeyedSprite(RenderText(state.font24, "Loading.. Ok! Press any key..", SOLID, COLOR_ORANGE));
    ready->SetPosition(ready->GetWidth() / 2 + 65, graphics->GetScreenY() - ready->GetHeight());
    graphics->Update();
    SDL_Delay(1);
    state.eventCore->WaitForKeyPress();
}

void PrepareMenu(MainState& state)
{
    state.graphicCore->SetCurrentLayer(LAYER_MENU);
    state.map = Map::GetInstance();
    // Each new game resets levelIndex again; here it only gets a defined start.
    state.levelIndex = 0;
    state.endingSound = new Sound("wippii.wav");
    state.selectedItem = ITEM_START;
    state.itemCount = ITEM_COUNT;
    state.keyboard = Keyboard::GetInstance();
}
