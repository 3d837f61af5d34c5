#ifndef ENGINE_TEXTURE_H
#define ENGINE_TEXTURE_H

#include <SDL/SDL.h>
#include <SDL/SDL_opengl.h>
#include <SDL/SDL_ttf.h>

// How a line of text is rendered into a texture.
enum textquality {
    SOLID = 0,
    SHADED = 1,
    BLENDED = 2
};

// One OpenGL texture from a BMP file or a line of text, both sides widened
// to powers of two, the key colour made transparent.
// Belongs to whoever created it; sprites only point at it.
class Texture {
public:
    Texture(char const* file, int r, int g, int b);
    Texture(TTF_Font* font, char const* text, textquality quality, SDL_Color colour, int r, int g, int b);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // Makes the OpenGL texture from a colour-keyed surface and frees the surface;
    // when SDL refuses the widened copy, says so and stays not loaded.
    void CreateTexture(SDL_Surface* surface);
    int GetW();
    int GetH();
    // Null, with a warning, when no texture was made.
    GLuint* GetTexture();

private:
    GLuint* texture_;  // owned: the OpenGL name's storage; null while not loaded
    int w_;            // widened width; 1 until loaded
    int h_;            // widened height; 1 until loaded
};

#endif // ENGINE_TEXTURE_H
