/*
 * Builds the fixed sprites of the menu, story and ending screens once, storing them in MainState
 * for the screen code to place and show. New sprites join the graphic core's current layer, so
 * each builder switches to its own layer before making anything. BuildScreens() runs the three in
 * order, which leaves the ending layer current.
 */
#include "game/Screens.h"

#include "engine/GraphicCore.h"
#include "engine/Sprite.h"
#include "game/MainState.h"
#include "game/Makers.h"
#include "game/ScreenLayers.h"

namespace {

// The order gives each menuItems index its entry.
char const* const ITEM_TEXTS[ITEM_COUNT] = {"Start", "Story", "Exit"};

char const* const STORY_TEXTS[STORY_LINE_COUNT] = {
    "In the middle of the night Pumko's beloved red quorle was stolen.",
    "Only seen a flash of the robber, Pumko grapped an apple",
    "basket nearby and headed out!",
    "The night was dark but Pumko could see a black figure ",
    "diseppearing in to the darknes.",
    "Pumko knew that there was no time to waste...",
};

// Centres by half the screen size, on whatever layer is current when called.
Sprite* MakeCentredPicture(MainState& state, char const* file)
{
    Sprite* picture = MakeSprite(LoadImage(file));
    picture->SetPosition(state.graphicCore->GetScreenX() / 2, state.graphicCore->GetScreenY() / 2);
    return picture;
}

} // namespace

void BuildScreens(MainState& state)
{
    BuildMenuLayer(state);
    BuildStoryLayer(state);
    BuildEndingLayer(state);
}

void BuildMenuLayer(MainState& state)
{
    // Must come first: every sprite made below joins this layer.
    state.graphicCore->SetCurrentLayer(LAYER_MENU);
    // A texture of its own, not the loading screen's.
    state.menuSplash = MakeCentredPicture(state, "splashscreen.bmp");
    // All item texts are rendered first, then turned into colour-keyed sprites in the same order.
    Texture* texts[ITEM_COUNT];
    for (int i = 0; i < ITEM_COUNT; ++i) {
        texts[i] = RenderText(state.font32, ITEM_TEXTS[i], SOLID, COLOR_GREEN);
    }
    for (int i = 0; i < ITEM_COUNT; ++i) {
        state.menuItems[i] = MakeKeyedSprite(texts[i]);
    }
    // The selection marker joins the menu layer too, after the items.
    state.marker = MakeKeyedSprite(LoadImage("vornhead.bmp"));
}

void BuildStoryLayer(MainState& state)
{
    state.graphicCore->SetCurrentLayer(LAYER_STORY);
    // Left at (0, 0) until the story screen places them.
    for (int i = 0; i < STORY_LINE_COUNT; ++i) {
        // Each line gets a texture and a sprite of its own, in 16-point text.
        state.storyLines[i] = MakeSprite(RenderText(state.font16, STORY_TEXTS[i], SOLID, COLOR_GREEN));
    }
}

void BuildEndingLayer(MainState& state)
{
    state.graphicCore->SetCurrentLayer(LAYER_ENDING);
    state.endingPicture = MakeCentredPicture(state, "theend.bmp");
}
