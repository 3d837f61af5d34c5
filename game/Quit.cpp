#include "game/Quit.h"

#include "engine/EventCore.h"
#include "engine/GraphicCore.h"
#include "engine/SoundCore.h"
#include "engine/Sync.h"
#include "game/MainState.h"
#include "world/LogicCore.h"

#include <iostream>

void Quit(MainState& state)
{
    std::cout << "\n***** QUIT *****\nCleaning remaining stuff:\n";
    delete state.logicCore;
    delete state.eventCore;
    delete state.soundCore;   // every sound, then the audio device
    delete state.graphicCore; // every sprite, then SDL
    delete state.sync;
    // FontCore, Keyboard, Map, the heart row and the textures end with the process.
    std::cout << "\nEXIT SUCCESS!" << std::endl;
    std::cout << "Thanks for playing " << state.caption << "!" << std::endl;
}
