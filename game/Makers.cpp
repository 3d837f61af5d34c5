/*
 * Central factories for textures and sprites, so every image and text shares the white colour key
 * and every sprite gets the same lifetime, frame rate and visibility.
 */
#include "game/Makers.h"

#include "engine/Sprite.h"

namespace {

const int KEY_RED = 255;
const int KEY_GREEN = 255;
const int KEY_BLUE = 255;
// A negative lifetime keeps the sprite alive until it is marked for freeing.
const double FOREVER = -1.0;
const double FRAMES_PER_SECOND = 3.0;

} // namespace

Texture* LoadImage(char const* file)
{
    return new Texture(file, KEY_RED, KEY_GREEN, KEY_BLUE);
}

Texture* RenderText(TTF_Font* font, char const* text, textquality quality, SDL_Color colour)
{
    return new Texture(font, text, quality, colour, KEY_RED, KEY_GREEN, KEY_BLUE);
}

Sprite* MakeSprite(Texture* texture)
{
    return new Sprite(texture, FOREVER, FRAMES_PER_SECOND, true, false, 1.0f);
}

Sprite* MakeKeyedSprite(Texture* texture)
{
    Sprite* sprite = MakeSprite(texture);
    sprite->SetUseColorKey(true);
    return sprite;
}
