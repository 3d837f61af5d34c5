#ifndef ENGINE_FONTCORE_H
#define ENGINE_FONTCORE_H

#include <SDL/SDL_ttf.h>

#include <vector>

// Starts SDL_ttf and keeps every font it opened. Needs nothing else; never deleted by the game.
class FontCore {
public:
    static FontCore* GetInstance();

    FontCore(const FontCore&) = delete;
    FontCore& operator=(const FontCore&) = delete;
    ~FontCore();

    void Init();
    // Null when the file cannot be opened as a font.
    TTF_Font* LoadFont(char const* file, int pointSize);

private:
    FontCore();

    static FontCore* thisFontCore_;

    bool isInitialized_;
    std::vector<TTF_Font*> fonts_;  // owned: closed in ~FontCore()
};

#endif // ENGINE_FONTCORE_H
