#include "game/Loading.h"
#include "game/MainState.h"
#include "game/MenuPass.h"
#include "game/Prototypes.h"
#include "game/Quit.h"
#include "game/Screens.h"
#include "game/StartUp.h"

#include <cstdlib>

char const* const NAME_OF_GAME = "Vostrel";
char const* const CREATOR_OF_GAME = "Hollum";

int SDL_main(int argc, char* argv[]);

// The whole game, from start-up to shutdown; the arguments are not read.
int SDL_main(int, char*[])
{
    MainState state{};
    StartUp(state, NAME_OF_GAME, CREATOR_OF_GAME);
    ShowLoadingFrame(state);
    BuildPrototypes(state);
    BuildScreens(state);
    WaitOnLoadingScreen(state);
    PrepareMenu(state);
    RunMenuLoop(state);
    Quit(state);
    return 0;
}

// SDL 1.2 has no main wrapper on Linux.
int main(int argc, char** argv)
{
    // Without a display Debian's SDL would fall back to a text-mode driver; with x11
    // asked for, it reports that no video is available and the game ends cleanly.
    setenv("SDL_VIDEODRIVER", "x11", 0);
    return SDL_main(argc, argv);
}
