/*
 * Owns the OpenGL window and a fixed set of sprite layers, of which only the current one is drawn.
 * Init must run before AddSprite, GetLayer or Update, because the layers do not exist until then.
 * Update clears the screen, frees the sprites marked for freeing, draws the rest in vector order
 * and swaps. Each layer carries a generation number that changes whenever
 * RemoveAllSpritesFromLayer empties it.
 */
#include "engine/GraphicCore.h"

#include "engine/Sprite.h"
#include "engine/Sync.h"

#include <SDL/SDL_opengl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

// Process-wide and only growing, so that no two layer generations are ever equal.
unsigned long long NewGeneration()
{
    // The first value handed out is 1.
    static unsigned long long last = 0;
    return ++last;
}

} // namespace

GraphicCore* GraphicCore::thisGraphicCore_ = nullptr;

GraphicCore* GraphicCore::GetInstance()
{
    if (thisGraphicCore_ == nullptr) {
        thisGraphicCore_ = new GraphicCore();
    }
    return thisGraphicCore_;
}

GraphicCore::GraphicCore()
    : screen_(nullptr), screenX_(0), screenY_(0), currentLayer_(0), layerCount_(0), layers_(nullptr)
{
    std::cout << "GraphicCore created!\n";
}

GraphicCore::~GraphicCore()
{
    std::cout << "Freeing GraphicCore...\n";
    SDL_ShowCursor(SDL_ENABLE);
    RemoveAllSprites();
    std::cout << "All Sprites destroyed.\n";
    delete[] layers_;
    SDL_Quit();
    std::cout << "Done.\n";
}

bool GraphicCore::Init(char const* caption, int width, int height, int /*bitsPerPixel*/, int layers)
{
    std::cout << "Initializing graphic core..";
    // The layer count is fixed here. AddSprite, GetLayer and GetLayerGeneration do not check their
    // index against it.
    layers_ = new std::vector<Sprite*>[layers];
    layerGenerations_.resize(layers);
    // Every layer starts with its own number; on the first Init with 6 layers, they get 1 to 6.
    std::generate(layerGenerations_.begin(), layerGenerations_.end(), NewGeneration);
    currentLayer_ = 0;
    layerCount_ = layers;
    screenX_ = width;
    screenY_ = height;

    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO) < 0) {
        std::cout << "GraphicCore Init failed" << SDL_GetError() << "\n\n Exiting...\n";
        exit(1);
    }
    SDL_WM_SetCaption(caption, NULL);
    // SDL_Quit also runs at process exit, besides the call in the destructor.
    atexit(SDL_Quit);

    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BUFFER_SIZE, 32);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Depth 0: the display's own; the depth asked for is not used.
    screen_ = SDL_SetVideoMode(width, height, 0, SDL_OPENGL);
    if (screen_ == nullptr) {
        printf("Can't set OpenGL mode: %s\n", SDL_GetError());
        SDL_Quit();
        exit(1);
    }

    glEnable(GL_TEXTURE_2D);
    glViewport(0, 0, screen_->w, screen_->h);
    // Pixel coordinates, top-left origin, put on the model-view matrix itself:
    // each sprite pushes and pops around it.
    glOrtho(0, screen_->w, screen_->h, 0, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    glClearColor(0, 0, 0, 0);
    glEnable(GL_BLEND);
    SDL_ShowCursor(SDL_DISABLE);

    std::cout << "OK!" << std::endl;
    return true;
}

void GraphicCore::SetCurrentLayer(int layer)
{
    if (layer < 0 || layer >= layerCount_) {
        std::cerr << "Invalid Screen Layer in SetCurrentLayer, ignored!\n";
        return;
    }
    std::cout << "Screen layer set to " << layer << "!\n";
    currentLayer_ = layer;
}

void GraphicCore::AddSprite(Sprite* sprite)
{
    layers_[currentLayer_].push_back(sprite);
}

void GraphicCore::Update()
{
    // Later sprites in the vector are painted over earlier ones.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The one place sprites are deleted: those marked for freeing go here.
    std::vector<Sprite*>& layer = layers_[currentLayer_];
    for (size_t i = 0; i < layer.size();) {
        Sprite* sprite = layer[i];
        if (sprite == nullptr || sprite->GetFreeMe()) {
            delete sprite;
            // Erasing keeps the order of the rest. i stays put because the next sprite slides into
            // slot i.
            layer.erase(layer.begin() + i);
            continue;
        }
        sprite->Draw();
        ++i;
    }
    SDL_GL_SwapBuffers();
    FPScounter();
}

void GraphicCore::FPScounter()
{
    static int a = 0;     // milliseconds counted in the current window
    static int b = 0;     // frames counted in it
    static int last = 0;  // the previous call's tick reading

    // On the first call, last is 0, so the whole tick count lands in the window at once. With 16
    // ms frames, a reaches 1008 on the 63rd call and prints 63.
    int now = static_cast<int>(Sync::Ticks());
    a += now - last;
    ++b;
    if (a >= 1000) {
        std::cout << "FPS: " << b << std::endl;
        // The milliseconds beyond the second are dropped, not carried over.
        a = 0;
        b = 0;
    }
    last = now;
}

void GraphicCore::RemoveAllSprites()
{
    for (int layer = 0; layer < layerCount_; ++layer) {
        RemoveAllSpritesFromLayer(layer);
    }
}

void GraphicCore::RemoveAllSpritesFromLayer(int layer)
{
    if (layer < 0 || layer >= layerCount_) {
        return;
    }
    for (Sprite* sprite : layers_[layer]) {
        delete sprite;
    }
    layers_[layer].clear();
    // A layer that was emptied gets a number it has never had, even when it was already empty.
    layerGenerations_[layer] = NewGeneration();
}

void GraphicCore::ClearScreen()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapBuffers();
}

int GraphicCore::GetScreenX()
{
    return screenX_;
}

int GraphicCore::GetScreenY()
{
    return screenY_;
}

SDL_Surface* GraphicCore::GetScreen()
{
    return screen_;
}

int GraphicCore::GetCurrentLayer()
{
    return currentLayer_;
}

int GraphicCore::GetLayerCount()
{
    return layerCount_;
}

std::vector<Sprite*> const& GraphicCore::GetLayer(int layer)
{
    return layers_[layer];
}

unsigned long long GraphicCore::GetLayerGeneration(int layer)
{
    return layerGenerations_[layer];
}
