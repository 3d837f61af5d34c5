#ifndef GAME_GAMEOVER_H
#define GAME_GAMEOVER_H

struct MainState;

// The hero is dead: the game-over texts over the story lines, with its sound, for about four seconds.
void GameOver(MainState& state);

#endif // GAME_GAMEOVER_H
