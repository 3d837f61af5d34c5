#ifndef ENGINE_SPRITE_H
#define ENGINE_SPRITE_H

#include <vector>

class Texture;

// A textured quad centred on its position, cycling through its frames.
// Registers itself on GraphicCore's current layer; only GraphicCore deletes it.
class Sprite {
public:
    Sprite(Texture* texture, double lifetime, double animationSpeed, bool visible, bool useColorKey, float alpha);
    // A copy joins the current layer, whichever layer the original is on.
    Sprite(Sprite const& other);
    Sprite& operator=(const Sprite&) = delete;
    // Called only by GraphicCore.
    ~Sprite();

    void Append(Texture* texture);
    // One frame's animation, fade, lifetime and drawing; called only by GraphicCore::Update().
    void Draw();

    void SetPosition(double x, double y);
    void SetPosition(double x, double y, float angle);
    void SetScale(double scale);
    void SetAngle(float angle);
    double GetX();
    double GetY();
    float GetAngle();
    double GetScale();
    void SetVisibility(bool visible);
    bool GetVisibility();
    void SetUseColorKey(bool useColorKey);
    int GetWidth();
    int GetHeight();
    void SetAlphaLevel(float alpha);
    float GetAlphaLevel();
    void SetAnimationSpeed(double speed);
    void SetRGBValues(float r, float g, float b);
    void SetFadeAway();
    void SetFadeAwayOff();
    void SetDeleteAfterZeroAlpha();
    void SetFreeMe();
    void Destroy();
    bool GetFreeMe();

private:
    // Draw()'s steps: the off-screen test, the frame to show (null when the
    // sprite has no frames), the quad itself, the lifetime.
    bool IsCulled();
    Texture* AdvanceAnimation(double shift);
    void DrawQuad(unsigned int textureName);
    void CountDownLifetime(double shift);

    bool freeMe_;                // marked: GraphicCore deletes it at its next pass over the layer
    bool deleteAfterZeroAlpha_;  // marks itself once its alpha is 0 or less
    float red_;
    float blue_;
    float green_;
    double x_;                   // centre in screen pixels
    double y_;
    int height_;                 // the first texture's height, never changed
    int width_;                  // the first texture's width, never changed
    double scale_;
    float angle_;                // degrees, counter-clockwise on the screen
    float alphaLevel_;           // may fall below 0 while fading
    double animationFrame_;      // fractional index of the current frame
    double animationSpeed_;      // frames per second
    double lifeTime_;            // seconds left; exactly -1 means forever
    bool visibility_;
    bool useColorKey_;           // blended and tinted when set, opaque otherwise
    std::vector<Texture*> textureList_;  // not owned: the frames, shared; empty if made with a null texture
    bool fadeAway_;              // each visible draw lowers the alpha by the frame step
};

#endif // ENGINE_SPRITE_H
