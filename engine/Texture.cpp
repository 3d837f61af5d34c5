#include "engine/Texture.h"

#include <iostream>

namespace {

// The smallest power of two not less than side; compared unsigned, as SDL's sizes.
int WidenToPowerOfTwo(int side)
{
    unsigned int widened = 1;
    while (widened < static_cast<unsigned int>(side)) {
        widened *= 2;
    }
    return static_cast<int>(widened);
}

void SetColorKey(SDL_Surface* surface, int r, int g, int b)
{
    SDL_SetColorKey(surface, SDL_SRCCOLORKEY,
                    SDL_MapRGB(surface->format, static_cast<Uint8>(r), static_cast<Uint8>(g),
                               static_cast<Uint8>(b)));
}

SDL_Surface* RenderText(TTF_Font* font, char const* text, textquality quality, SDL_Color colour)
{
    // No font (its file failed to open): nothing to render with.
    if (font == nullptr) {
        return nullptr;
    }
    switch (quality) {
    case SOLID:
        return TTF_RenderText_Solid(font, text, colour);
    case SHADED:
        return TTF_RenderText_Shaded(font, text, colour, colour);
    case BLENDED:
        return TTF_RenderText_Blended(font, text, colour);
    }
    return nullptr;
}

// Scales each texel's colour by its alpha, so that a texel with its own
// transparency shows black when drawn without blending, as keyed ones do.
// Walks the bytes in the red, green, blue, alpha order that OpenGL reads.
void PremultiplyAlpha(SDL_Surface* rgba)
{
    for (int y = 0; y < rgba->h; ++y) {
        Uint8* texel = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, texel += 4) {
            for (int channel = 0; channel < 3; ++channel) {
                texel[channel] = static_cast<Uint8>((texel[channel] * texel[3] + 127) / 255);
            }
        }
    }
}

}  // namespace

Texture::Texture(char const* file, int r, int g, int b) : texture_(nullptr), w_(1), h_(1)
{
    std::cout << "Loading file " << file << " as texture.." << std::endl;
    SDL_Surface* surface = SDL_LoadBMP_RW(SDL_RWFromFile(file, "rb"), 1);
    if (surface == nullptr) {
        std::cerr << "Couldn't load file: " << file << "!" << std::endl;
        return;
    }
    SetColorKey(surface, r, g, b);
    CreateTexture(surface);
}

Texture::Texture(TTF_Font* font, char const* text, textquality quality, SDL_Color colour, int r, int g,
                 int b)
    : texture_(nullptr), w_(1), h_(1)
{
    SDL_Surface* surface = RenderText(font, text, quality, colour);
    if (surface == nullptr) {
        std::cerr << "Couldn't create text surface... ;<" << std::endl;
        return;
    }
    SetColorKey(surface, r, g, b);
    CreateTexture(surface);
}

Texture::~Texture()
{
    if (texture_ == nullptr) {
        return;
    }
    std::cout << "Destroing texture..." << std::endl;
    glDeleteTextures(1, texture_);
    delete[] texture_;
    texture_ = nullptr;
}

void Texture::CreateTexture(SDL_Surface* surface)
{
    int width = WidenToPowerOfTwo(surface->w);
    int height = WidenToPowerOfTwo(surface->h);
    // Starts transparent black: the key colour and the widened margin stay so.
    SDL_Surface* rgba = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0x000000FF, 0x0000FF00,
                                             0x00FF0000, 0xFF000000);
    if (rgba == nullptr) {
        std::cerr << "Couldn't create texture surface " << width << "x" << height << ": " << SDL_GetError()
                  << std::endl;
        SDL_FreeSurface(surface);
        return;
    }
    // Copied, not blended in: a source with its own alpha (blended text) keeps it.
    SDL_SetAlpha(surface, 0, SDL_ALPHA_OPAQUE);
    SDL_UpperBlit(surface, NULL, rgba, NULL);
    if (surface->format->Amask != 0) {
        PremultiplyAlpha(rgba);
    }

    texture_ = new GLuint[1]();
    glGenTextures(1, texture_);
    glBindTexture(GL_TEXTURE_2D, *texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);

    SDL_FreeSurface(rgba);
    SDL_FreeSurface(surface);
    w_ = width;
    h_ = height;
}

int Texture::GetW()
{
    return w_;
}

int Texture::GetH()
{
    return h_;
}

GLuint* Texture::GetTexture()
{
    if (texture_ == nullptr) {
        std::cerr << "Texture not loaded... might be a problem..." << std::endl;
    }
    return texture_;
}
