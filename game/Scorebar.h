#ifndef GAME_SCOREBAR_H
#define GAME_SCOREBAR_H

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <string>
#include <vector>

class Sprite;
class Texture;

// A value shown as a row (or column) of identical icons, one per unit. A changed
// value replaces every icon at once, on top of the layer that is current then.
class Scorebar {
public:
    // Shows nothing until the first Update(), whatever the value.
    Scorebar(Texture* icon, int value, int x, int y, bool growRight, bool vertical);
    // The text form: the label followed by the value, one line of solid text at (x, y).
    Scorebar(char const* label, TTF_Font* font, int value, SDL_Color colour, int x, int y);
    Scorebar(const Scorebar&) = delete;
    Scorebar& operator=(const Scorebar&) = delete;
    ~Scorebar();

    // Costs nothing unless the value differs from the one shown; 0 or less shows no icon.
    void Update(int value);
    // The centre of icon 0; the others follow one icon apart.
    void SetPosition(int x, int y);
    int GetWidth();
    int GetHeight();

private:
    void RebuildIcons();
    void RebuildText();

    int value_;                  // the value last given
    int shownValue_;             // the value the icons show, once isShowing_
    bool isShowing_;             // false until the first Update() builds the icons
    int x_;                      // anchor: the centre of icon 0
    int y_;
    int height_;                 // one icon's padded height
    int width_;                  // one icon's padded width
    std::string label_;          // text form only
    Sprite* textSprite_;         // text form: not owned, GraphicCore's; null in the icon form
    TTF_Font* font_;             // text form: not owned; may be null
    SDL_Color colour_;           // text form
    Texture* texture_;           // icon form: not owned, shared by every icon; text form: owned
    std::vector<Sprite*> icons_; // not owned: GraphicCore's; given up only through SetFreeMe()
    bool vertical_;              // stacked upward from the anchor
    bool growRight_;             // running rightward instead of leftward
    bool isText_;                // the text form
};

#endif // GAME_SCOREBAR_H
