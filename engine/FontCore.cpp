/*
 * Starts SDL_ttf once and keeps every font it opens, so the destructor can close them all before
 * shutting SDL_ttf down.
 */
#include "engine/FontCore.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

FontCore* FontCore::thisFontCore_ = nullptr;

FontCore* FontCore::GetInstance()
{
    if (thisFontCore_ == nullptr) {
        thisFontCore_ = new FontCore();
    }
    return thisFontCore_;
}

FontCore::FontCore() : isInitialized_(false)
{
    std::cout << "FontCore created.\n";
}

FontCore::~FontCore()
{
    // Fonts are closed and SDL_ttf shut down only while SDL_ttf is still running.
    if (TTF_WasInit()) {
        for (TTF_Font* font : fonts_) {
            if (font != nullptr) {
                TTF_CloseFont(font);
            }
        }
        fonts_.clear();
        TTF_Quit();
    }
}

void FontCore::Init()
{
    std::cout << "Initializing FontCore..";
    if (isInitialized_) {
        std::cerr << "Already initialized!\n";
        return;
    }
    // Marked before TTF_Init is tried; a failure ends the process anyway.
    isInitialized_ = true;
    if (TTF_Init() == -1) {
        std::cerr << "Something went wry wrong here!\n";
        exit(1);
    }
    std::cout << "OK!\n";
}

TTF_Font* FontCore::LoadFont(char const* file, int pointSize)
{
    TTF_Font* font = TTF_OpenFont(file, pointSize);
    if (font == nullptr) {
        printf("Error while loading font file: %s %s \n", file, SDL_GetError());
        return nullptr;
    }
    // Only fonts that opened are kept, so the destructor's null check never finds one.
    fonts_.push_back(font);
    return font;
}
