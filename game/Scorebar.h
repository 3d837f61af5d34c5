#ifndef GAME_SCOREBAR_H
#define GAME_SCOREBAR_H

#include <vector>

class Sprite;
class Texture;

// A value shown as a row (or column) of identical icons, one per unit. A changed
// value replaces every icon at once, on top of the layer that is current then.
class Scorebar {
public:
    // Shows nothing until the first Update(), whatever the value.
    Scorebar(Texture* icon, int value, int x, int y, bool growRight, bool vertical);
    Scorebar(const Scorebar&) = delete;
    Scorebar& operator=(const Scorebar&) = delete;

    // Costs nothing unless the value differs from the one shown; 0 or less shows no icon.
    void Update(int value);
    // The centre of icon 0; the others follow one icon apart.
    void SetPosition(int x, int y);
    int GetWidth();
    int GetHeight();

private:
    void RebuildIcons();

    int value_;                  // the value last given
    int shownValue_;             // the value the icons show, once isShowing_
    bool isShowing_;             // false until the first Update() builds the icons
    int x_;                      // anchor: the centre of icon 0
    int y_;
    int height_;                 // one icon's padded height
    int width_;                  // one icon's padded width
    Texture* texture_;           // not owned: belongs to the bar's maker; shared by every icon
    std::vector<Sprite*> icons_; // not owned: GraphicCore's; given up only through SetFreeMe()
    bool vertical_;              // stacked upward from the anchor
    bool growRight_;             // running rightward instead of leftward
};

#endif // GAME_SCOREBAR_H
