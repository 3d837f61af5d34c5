/*
 * A sprite joins GraphicCore's current layer when it is constructed. Each frame Draw skips it if
 * it is marked or off screen; otherwise Draw advances its frame by the Sync step, fades it, draws
 * it as an OpenGL quad and counts down its lifetime. Sprites never delete themselves: a run-out
 * lifetime, a zero alpha, SetFreeMe and Destroy only raise freeMe_, and GraphicCore deletes marked
 * sprites.
 */
#include "engine/Sprite.h"

#include "engine/GraphicCore.h"
#include "engine/Sync.h"
#include "engine/Texture.h"

#include <SDL/SDL_opengl.h>

#include <iostream>

// Size comes from the first texture only, and frames appended later keep it. Registration comes
// last, once every field is set.
Sprite::Sprite(Texture* texture, double lifetime, double animationSpeed, bool visible, bool useColorKey,
               float alpha)
    : freeMe_(false),
      deleteAfterZeroAlpha_(false),
      red_(1.0f),
      blue_(1.0f),
      green_(1.0f),
      x_(0),
      y_(0),
      height_(1),
      width_(1),
      scale_(1.0),
      angle_(0),
      alphaLevel_(alpha),
      animationFrame_(0),
      animationSpeed_(animationSpeed),
      lifeTime_(lifetime),
      visibility_(visible),
      useColorKey_(useColorKey),
      fadeAway_(false)
{
    if (texture == nullptr) {
        // Left without frames: a 1x1 sprite that draws nothing.
        std::cout << "WTF!? NULL or 0 pointer at Sprite's texture!\n";
    } else {
        width_ = texture->GetW();
        height_ = texture->GetH();
        textureList_.push_back(texture);
    }
    GraphicCore::GetInstance()->AddSprite(this);
}

// freeMe_ is reset, so a copy of a marked sprite still draws; the frame list is copied, so both
// share the same textures.
Sprite::Sprite(Sprite const& other)
    : freeMe_(false),
      deleteAfterZeroAlpha_(other.deleteAfterZeroAlpha_),
      red_(other.red_),
      blue_(other.blue_),
      green_(other.green_),
      x_(other.x_),
      y_(other.y_),
      height_(other.height_),
      width_(other.width_),
      scale_(other.scale_),
      angle_(other.angle_),
      alphaLevel_(other.alphaLevel_),
      animationFrame_(other.animationFrame_),
      animationSpeed_(other.animationSpeed_),
      lifeTime_(other.lifeTime_),
      visibility_(other.visibility_),
      useColorKey_(other.useColorKey_),
      textureList_(other.textureList_),
      fadeAway_(other.fadeAway_)
{
    GraphicCore::GetInstance()->AddSprite(this);
}

Sprite::~Sprite()
{
}

void Sprite::Append(Texture* texture)
{
    if (texture == nullptr) {
        std::cerr << "Invalid texture in Append to Sprite!\n";
        return;
    }
    textureList_.push_back(texture);
}

void Sprite::Draw()
{
    // Returning here skips the frame step, so an off-screen sprite neither animates nor ages until
    // it comes back.
    if (freeMe_ || IsCulled()) {
        return;
    }
    double shift = Sync::GetInstance()->GetShift();
    Texture* frame = AdvanceAnimation(shift);
    // Sees the alpha of the previous draw: the fade below comes after it.
    if (deleteAfterZeroAlpha_ && alphaLevel_ <= 0) {
        SetFreeMe();
    }
    // An invisible sprite still animates and ages; only the fade and the drawing need it visible
    // and textured.
    if (visibility_ && frame != nullptr) {
        GLuint* name = frame->GetTexture();
        if (name != nullptr) {
            if (fadeAway_) {
                alphaLevel_ = static_cast<float>(alphaLevel_ - shift);
            }
            DrawQuad(*name);
        }
    }
    CountDownLifetime(shift);
}

bool Sprite::IsCulled()
{
    GraphicCore* graphics = GraphicCore::GetInstance();
    // A sprite is culled only when it is a full width or height outside the window, ignoring scale
    // and angle: width 64 on a 640-wide screen stays drawn for x from -64 to 704.
    return x_ > graphics->GetScreenX() + width_ || x_ < -width_ || y_ > graphics->GetScreenY() + height_ ||
           y_ < -height_;
}

Texture* Sprite::AdvanceAnimation(double shift)
{
    // With 4 frames at 4 per second, frame 3.9 plus a 0.05 s step becomes 4.1; index 4 is past the
    // end, so the animation restarts at 0 and the 0.1 remainder is dropped.
    animationFrame_ += animationSpeed_ * shift;
    // A negative frame, taken unsigned, is past the end too.
    unsigned int index = static_cast<unsigned int>(static_cast<int>(animationFrame_));
    if (index >= textureList_.size()) {
        index = 0;
        animationFrame_ = 0;
    }
    return textureList_.empty() ? nullptr : textureList_[index];
}

void Sprite::DrawQuad(unsigned int textureName)
{
    float hw = static_cast<float>(width_ / 2 * scale_);
    float hh = static_cast<float>(height_ / 2 * scale_);
    glPushMatrix();
        // Unkeyed sprites overwrite what lies beneath, and their tint and alpha are not set.
        if (useColorKey_) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glColor4f(red_, green_, blue_, alphaLevel_);
        } else {
            glBlendFunc(GL_ONE, GL_ZERO);
        }
        glBindTexture(GL_TEXTURE_2D, textureName);
        glTranslatef(static_cast<float>(x_), static_cast<float>(y_), 0);
        // y grows downward, so this turns the image counter-clockwise on the screen.
        glRotatef(-angle_, 0, 0, 1);
        glBegin(GL_QUADS);
            // Texture row 0 is the image's top, and -hh is up on the screen, so the image draws
            // upright.
            glTexCoord2i(1, 1);
            glVertex2f(hw, hh);
            glTexCoord2i(0, 1);
            glVertex2f(-hw, hh);
            glTexCoord2i(0, 0);
            glVertex2f(-hw, -hh);
            glTexCoord2i(1, 0);
            glVertex2f(hw, -hh);
        glEnd();
    glPopMatrix();
}

void Sprite::CountDownLifetime(double shift)
{
    // Exactly -1 means forever.
    if (lifeTime_ == -1.0) {
        return;
    }
    lifeTime_ -= shift;
    if (lifeTime_ <= 0) {
        Destroy();
    }
}

void Sprite::SetPosition(double x, double y)
{
    x_ = x;
    y_ = y;
}

void Sprite::SetPosition(double x, double y, float angle)
{
    x_ = x;
    y_ = y;
    angle_ = angle;
}

void Sprite::SetScale(double scale)
{
    scale_ = scale;
}

void Sprite::SetAngle(float angle)
{
    angle_ = angle;
}

double Sprite::GetX()
{
    return x_;
}

double Sprite::GetY()
{
    return y_;
}

float Sprite::GetAngle()
{
    return angle_;
}

double Sprite::GetScale()
{
    return scale_;
}

void Sprite::SetVisibility(bool visible)
{
    visibility_ = visible;
}

bool Sprite::GetVisibility()
{
    return visibility_;
}

void Sprite::SetUseColorKey(bool useColorKey)
{
    useColorKey_ = useColorKey;
}

int Sprite::GetWidth()
{
    return width_;
}

int Sprite::GetHeight()
{
    return height_;
}

void Sprite::SetAlphaLevel(float alpha)
{
    if (alpha < 0) {
        alpha = 0;
    } else if (alpha > 1) {
        alpha = 1;
    }
    alphaLevel_ = alpha;
}

float Sprite::GetAlphaLevel()
{
    return alphaLevel_;
}

void Sprite::SetAnimationSpeed(double speed)
{
    // Negative speeds are ignored and the old speed is kept; 0 freezes the current frame.
    if (speed >= 0) {
        animationSpeed_ = speed;
    }
}

void Sprite::SetRGBValues(float r, float g, float b)
{
    red_ = r;
    green_ = g;
    blue_ = b;
}

void Sprite::SetFadeAway()
{
    fadeAway_ = true;
}

void Sprite::SetFadeAwayOff()
{
    fadeAway_ = false;
}

void Sprite::SetDeleteAfterZeroAlpha()
{
    deleteAfterZeroAlpha_ = true;
}

void Sprite::SetFreeMe()
{
    freeMe_ = true;
}

void Sprite::Destroy()
{
    SetFreeMe();
}

bool Sprite::GetFreeMe()
{
    return freeMe_;
}
