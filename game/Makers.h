#ifndef GAME_MAKERS_H
#define GAME_MAKERS_H

#include "engine/Texture.h"

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

class Sprite;

// The game's usual ways of making textures and sprites: white is every texture's
// colour key, and sprites live for ever, animate at 3 frames per second and start visible.

Texture* LoadImage(char const* file);
Texture* RenderText(TTF_Font* font, char const* text, textquality quality, SDL_Color colour);
// Drawn opaque: white pixels and the padding show black.
Sprite* MakeSprite(Texture* texture);
// Drawn blended: white pixels and the padding are transparent.
Sprite* MakeKeyedSprite(Texture* texture);

#endif // GAME_MAKERS_H
