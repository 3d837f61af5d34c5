#ifndef GAME_STARTUP_H
#define GAME_STARTUP_H

struct MainState;

// The caption, the banner, the engine cores in their order and the four fonts.
// Ends the process with exit code 1 when video, OpenGL, audio or fonts cannot start.
void StartUp(MainState& state, char const* title, char const* author);

#endif // GAME_STARTUP_H
