/*
 * Prepares the game at start-up: writes the caption and banner, sets the window settings in
 * MainState, then brings up the engine singletons and the fonts. The graphic core's Init() reads
 * the caption and window size, so these must be written before StartCores() runs. Fonts load only
 * after FontCore::Init() inside StartCores(). Sync comes first and LogicCore last.
 */
#include "game/StartUp.h"

#include "engine/FontCore.h"
#include "engine/GraphicCore.h"
#include "engine/SoundCore.h"
#include "engine/Sync.h"
#include "game/MainState.h"
#include "game/ScreenLayers.h"
#include "world/LogicCore.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

// Printed by the banner only; the caption's format string spells its own copy.
const double VERSION = 0.2;
// Handed to Sync::SetMaxSyncTime().
const int MAX_FRAME_STEP_MS = 200;
// These match the format the sound files are checked for: 22050 Hz, signed 16-bit little-endian.
const int AUDIO_FREQUENCY = 22050;
const int AUDIO_CHANNELS = 2;
const int AUDIO_CHUNK_SIZE = 4096;
char const* const FONT_FILE = "font.ttf";

void WriteCaption(MainState& state, char const* title, char const* author)
{
    // snprintf truncates to the buffer and always terminates the caption.
    std::memset(state.caption, 0, sizeof state.caption);
    std::snprintf(state.caption, sizeof state.caption, "%s v0.2 by %s", title, author);
}

void WriteBanner(char const* title, char const* author)
{
    std::cout << "Warming up " << title << " version " << VERSION << " by " << author << std::endl
              << std::endl;
}

void StartCores(MainState& state)
{
    state.sync = Sync::GetInstance();
    state.sync->SetMaxSyncTime(MAX_FRAME_STEP_MS);
    state.graphicCore = GraphicCore::GetInstance();
    // One layer for each screen layer constant.
    state.graphicCore->Init(state.caption, state.windowWidth, state.windowHeight, state.colourDepth,
                            LAYER_COUNT);
    state.soundCore = SoundCore::GetInstance();
    state.soundCore->Init(AUDIO_FREQUENCY, AUDIO_S16LSB, AUDIO_CHANNELS, AUDIO_CHUNK_SIZE);
    state.fontCore = FontCore::GetInstance();
    state.fontCore->Init();
    state.logicCore = LogicCore::GetInstance();
}

void OpenFonts(MainState& state)
{
    // All four sizes come from the one font file.
    state.font10 = state.fontCore->LoadFont(FONT_FILE, 10);
    state.font16 = state.fontCore->LoadFont(FONT_FILE, 16);
    state.font24 = state.fontCore->LoadFont(FONT_FILE, 24);
    state.font32 = state.fontCore->LoadFont(FONT_FILE, 32);
}

} // namespace

void StartUp(MainState& state, char const* title, char const* author)
{
    WriteCaption(state, title, author);
    WriteBanner(title, author);
    // Must be set before StartCores(), whose graphics Init() reads them.
    state.windowWidth = 640;
    state.windowHeight = 480;
    state.colourDepth = 24;
    state.previousTicks = 0;
    state.currentTicks = 0;
    StartCores(state);
    OpenFonts(state);
}
