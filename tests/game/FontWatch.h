#ifndef TESTS_GAME_FONTWATCH_H
#define TESTS_GAME_FONTWATCH_H

#include <SDL/SDL_ttf.h>

#include <string>
#include <vector>

// The fonts opened, seen through TTF_OpenFont wrapped at link time
// (-Wl,--wrap=TTF_OpenFont): every call is recorded, then made.
struct OpenedFont {
    std::string file;
    int points;
    TTF_Font* font;  // not owned; null when the open failed
};

// Every font opened in this process so far, in order.
std::vector<OpenedFont> const& OpenedFonts();

#endif // TESTS_GAME_FONTWATCH_H
