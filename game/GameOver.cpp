#include "game/GameOver.h"

#include "engine/GraphicCore.h"
#include "engine/Sound.h"
#include "engine/SoundCore.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "game/MainState.h"
#include "game/Makers.h"
#include "game/ScreenLayers.h"

#include <SDL/SDL.h>

#include <iostream>

namespace {

const int BEFORE_TEXTS_MS = 1000;
const int TEXTS_PAUSE_MS = 3000;
const int SECOND_LINE_DROP = 100;

// A still line of text, drawn blended, centred on (x, y).
Sprite* MakeLine(Texture* text, int x, int y)
{
    Sprite* line = new Sprite(text, -1.0, 0.0, true, true, 1.0f);
    line->SetPosition(x, y);
    return line;
}

} // namespace

void GameOver(MainState& state)
{
    GraphicCore* graphics = state.graphicCore;
    state.soundCore->StopAllAudio();
    std::cout << "Omgh... ur dead!\n";
    graphics->SetCurrentLayer(LAYER_STORY);
    int x = graphics->GetScreenX() / 2;
    int y = graphics->GetScreenY() / 2;
    Texture* burned = RenderText(state.font32, "Pumko is burned to ashes!", SOLID, COLOR_ORANGE);
    Sprite* burnedLine = MakeLine(burned, x, y);
    Texture* theEnd = RenderText(state.font32, "The End..", SHADED, COLOR_GREEN);
    Sprite* theEndLine = MakeLine(theEnd, x, y + SECOND_LINE_DROP);
    // Made once: SoundCore keeps every sound to the end.
    if (state.gameOverSound == nullptr)
        state.gameOverSound = new Sound("game_end.wav");
    state.gameOverSound->Play(0, -1);

    // The last frame drawn stays on the screen meanwhile.
    SDL_Delay(BEFORE_TEXTS_MS);
    graphics->Update();
    // The screen keeps showing them through the pause; marked sprites never draw again.
    burnedLine->SetFreeMe();
    theEndLine->SetFreeMe();
    delete burned;
    delete theEnd;
    SDL_Delay(TEXTS_PAUSE_MS);
}
