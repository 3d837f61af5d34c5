#include "game/Scorebar.h"

#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "game/Makers.h"

Scorebar::Scorebar(Texture* icon, int value, int x, int y, bool growRight, bool vertical)
    : value_(value),
      shownValue_(0),
      isShowing_(false),
      x_(x),
      y_(y),
      height_(icon->GetH()),
      width_(icon->GetW()),
      texture_(icon),
      vertical_(vertical),
      growRight_(growRight)
{
}

void Scorebar::Update(int value)
{
    value_ = value;
    if (isShowing_ && value_ == shownValue_) {
        return;
    }
    isShowing_ = true;
    shownValue_ = value_;
    RebuildIcons();
    SetPosition(x_, y_);
}

void Scorebar::SetPosition(int x, int y)
{
    x_ = x;
    y_ = y;
    for (int i = 0; i < static_cast<int>(icons_.size()); ++i) {
        if (icons_[i] == nullptr) {
            continue;
        }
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
    for (int i = 0; i < value_; ++i) {
        icons_.push_back(MakeKeyedSprite(texture_));
    }
}
