/*
 * Shows a number either as a row or column of copies of one icon texture, or as one line of
 * rendered text. Update() records the value and rebuilds only when it differs from what is on
 * screen. The icon form rebuilds through RebuildIcons() and then SetPosition() to lay the new
 * sprites out, while the text form re-renders through RebuildText(). Every sprite belongs to the
 * graphic core and is given up only by marking it with SetFreeMe(), never deleted here.
 */
#include "game/Scorebar.h"

#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "game/Makers.h"

#include <cstdio>

// Builds no sprite yet; the icon must not be null, since its size is read here. shownValue_ 0 with
// isShowing_ false makes the first Update() rebuild even for 0.
Scorebar::Scorebar(Texture* icon, int value, int x, int y, bool growRight, bool vertical)
    : value_(value),
      shownValue_(0),
      isShowing_(false),
      x_(x),
      y_(y),
      height_(icon->GetH()),
      width_(icon->GetW()),
      textSprite_(nullptr),
      font_(nullptr),
      colour_(),
      texture_(icon),
      vertical_(vertical),
      growRight_(growRight),
      isText_(false)
{
}

// Starts as already showing its value, so an Update() with the same value does nothing.
Scorebar::Scorebar(char const* label, TTF_Font* font, int value, SDL_Color colour, int x, int y)
    : value_(value),
      shownValue_(value),
      isShowing_(true),
      x_(x),
      y_(y),
      height_(0),
      width_(0),
      label_(label),
      textSprite_(nullptr),
      font_(font),
      colour_(colour),
      texture_(nullptr),
      vertical_(false),
      growRight_(false),
      isText_(true)
{
    RebuildText();
}

// The text form's sprite is marked before its texture goes; the icon texture is the maker's.
Scorebar::~Scorebar()
{
    // The icon form owns neither its texture nor its sprites, so it frees nothing.
    if (!isText_)
        return;
    if (textSprite_ != nullptr)
        textSprite_->SetFreeMe();
    delete texture_;
}

void Scorebar::Update(int value)
{
    value_ = value;
    // Once anything is shown, an unchanged value keeps the current sprites untouched.
    if (isShowing_ && value_ == shownValue_) {
        return;
    }
    isShowing_ = true;
    shownValue_ = value_;
    if (isText_) {
        RebuildText();
        return;
    }
    // RebuildIcons() makes sprites wherever the maker puts them; SetPosition() must follow to lay
    // them out from the anchor.
    RebuildIcons();
    SetPosition(x_, y_);
}

void Scorebar::SetPosition(int x, int y)
{
    x_ = x;
    y_ = y;
    if (textSprite_ != nullptr)
        textSprite_->SetPosition(x_, y_);
    for (int i = 0; i < static_cast<int>(icons_.size()); ++i) {
        if (icons_[i] == nullptr) {
            continue;
        }
        // Icon i sits i whole icons from the anchor: with x_ 100 and width_ 16, icon 2 lands at x
        // 68 leftward or 132 rightward.
        if (vertical_) {
            icons_[i]->SetPosition(x_, y_ - i * height_);
        } else if (growRight_) {
            icons_[i]->SetPosition(x_ + i * width_, y_);
        } else {
            icons_[i]->SetPosition(x_ - i * width_, y_);
        }
    }
}

int Scorebar::GetWidth()
{
    return width_;
}

int Scorebar::GetHeight()
{
    return height_;
}

// New sprites join the end of the current layer, so the new row is drawn over everything on it.
void Scorebar::RebuildIcons()
{
    for (Sprite*& icon : icons_) {
        icon->SetFreeMe();
        icon = nullptr;
    }
    icons_.clear();
    // A value of 0 or less runs no iteration and leaves the bar empty.
    for (int i = 0; i < value_; ++i) {
        icons_.push_back(MakeKeyedSprite(texture_));
    }
}

// A marked sprite never draws again, so its texture can go at once.
void Scorebar::RebuildText()
{
    char line[256];
    // The buffer caps the line at 255 characters; label "Score: " with value 42 gives "Score: 42".
    std::snprintf(line, sizeof line, "%s%i", label_.c_str(), value_);
    if (textSprite_ != nullptr)
        textSprite_->SetFreeMe();
    // On the first call texture_ is still null, and deleting null does nothing.
    delete texture_;
    texture_ = new Texture(font_, line, SOLID, colour_, 255, 255, 255);
    // The new sprite joins whatever layer is current at this moment.
    textSprite_ = MakeSprite(texture_);
    textSprite_->SetPosition(x_, y_);
}
