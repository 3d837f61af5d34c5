#ifndef ENGINE_GRAPHICCORE_H
#define ENGINE_GRAPHICCORE_H

#include <SDL/SDL.h>

#include <vector>

class Sprite;

// The window, the OpenGL state and the screen layers of sprites.
// Init() must run before any Texture or Sprite is made.
class GraphicCore {
public:
    static GraphicCore* GetInstance();

    GraphicCore(const GraphicCore&) = delete;
    GraphicCore& operator=(const GraphicCore&) = delete;
    ~GraphicCore();

    bool Init(char const* caption, int width, int height, int bitsPerPixel, int layers);
    void SetCurrentLayer(int layer);
    // Called only by the Sprite constructors.
    void AddSprite(Sprite* sprite);
    // One frame: clear, draw the current layer (deleting its marked sprites), swap.
    void Update();
    void FPScounter();
    void RemoveAllSprites();
    void RemoveAllSpritesFromLayer(int layer);
    void ClearScreen();

    int GetScreenX();
    int GetScreenY();
    SDL_Surface* GetScreen();
    int GetCurrentLayer();
    int GetLayerCount();
    // The sprites of one layer in drawing order, for inspection.
    std::vector<Sprite*> const& GetLayer(int layer);
    // Changes at every emptying of the layer, to a value no layer of any
    // GraphicCore ever had: whoever keeps a layer's sprites sees they were deleted.
    unsigned long long GetLayerGeneration(int layer);

private:
    GraphicCore();

    static GraphicCore* thisGraphicCore_;

    SDL_Surface* screen_;    // not owned: SDL's video surface
    int screenX_;            // window width in pixels
    int screenY_;            // window height in pixels
    int currentLayer_;       // the layer new sprites join and Update() draws
    int layerCount_;         // number of screen layers
    std::vector<Sprite*>* layers_;  // owned: one list per layer; the lists own their sprites
    std::vector<unsigned long long> layerGenerations_;  // one per layer: a new value at each emptying
};

#endif // ENGINE_GRAPHICCORE_H
