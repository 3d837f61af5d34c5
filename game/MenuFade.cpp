#include "game/MenuFade.h"

#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "engine/Sync.h"
#include "game/MainState.h"

#include <SDL/SDL.h>

#include <array>

namespace {

const int FADE_PAUSE_MS = 10;
// Alpha falls by 1 per second of frame steps. A splash that cannot fade (its
// image did not load) would keep the loop going for ever; the time bound ends it.
const double FADE_SECONDS = 1.0;

// The items and the marker, in the order they start and stop fading.
std::array<Sprite*, 4> FadingTexts(MainState& state)
{
    return {state.menuItems[ITEM_STORY], state.menuItems[ITEM_START], state.menuItems[ITEM_EXIT],
            state.marker};
}

} // namespace

void FadeOutMenu(MainState& state)
{
    state.menuSplash->SetFadeAway();
    // Alpha shows only while the colour key is on.
    state.menuSplash->SetUseColorKey(true);
    for (Sprite* text : FadingTexts(state)) {
        text->SetFadeAway();
    }
    double faded = 0.0;
    while (state.menuSplash->GetAlphaLevel() > 0.0f && faded < FADE_SECONDS) {
        state.sync->Update();
        faded += state.sync->GetShift();
        state.graphicCore->Update();
        SDL_Delay(FADE_PAUSE_MS);
    }
}

void RestoreMenu(MainState& state)
{
    state.menuSplash->SetAlphaLevel(1.0f);
    for (Sprite* item : state.menuItems) {
        item->SetAlphaLevel(1.0f);
    }
    state.marker->SetAlphaLevel(1.0f);
    state.menuSplash->SetFadeAwayOff();
    state.menuSplash->SetUseColorKey(false);
    for (Sprite* text : FadingTexts(state)) {
        text->SetFadeAwayOff();
    }
}
