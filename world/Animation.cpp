/*
 * Holds up to four sprites, one per slot, and shows only the current slot's sprite while moving
 * all of them together, so a slot switch shows a sprite already in place. The destructor gives
 * each non-null sprite back by marking it for freeing rather than deleting it.
 */
#include "world/Animation.h"

#include "engine/Sprite.h"

Animation::Animation(Sprite* standing, Sprite* moving, Sprite* third, Sprite* fourth)
    : currentAnimation_(ANIMATION_STANDING), animationSprites_{standing, moving, third, fourth}
{
}

// The copies join the current layer, so a clone is drawn where it is made.
Animation::Animation(Animation const& other)
    : currentAnimation_(other.currentAnimation_), animationSprites_{}
{
    // Null slots of the source are skipped and stay null from the empty initializer, so the copy
    // has the same filled slots.
    for (int i = 0; i < SLOT_COUNT; ++i) {
        if (other.animationSprites_[i] != nullptr)
            animationSprites_[i] = new Sprite(*other.animationSprites_[i]);
    }
}

Animation::~Animation()
{
    for (Sprite* sprite : animationSprites_) {
        if (sprite != nullptr)
            sprite->SetFreeMe();
    }
}

Sprite* Animation::GetSprite(t_animation slot)
{
    // No range check: slot must lie within 0 to SLOT_COUNT - 1.
    return animationSprites_[slot];
}

t_animation Animation::GetCurrentAnimation()
{
    return currentAnimation_;
}

// Sets every sprite's visibility each time, undoing any change made in between.
void Animation::SetCurrentAnimation(t_animation slot)
{
    currentAnimation_ = slot;
    // A slot outside 0 to 3 is stored but matches no index, which hides every sprite.
    for (int i = 0; i < SLOT_COUNT; ++i) {
        if (animationSprites_[i] != nullptr)
            animationSprites_[i]->SetVisibility(i == currentAnimation_);
    }
}

void Animation::SetPosition(int x, int y, int angle)
{
    // Hidden sprites move too, so the next slot switch shows its sprite at the current place.
    for (Sprite* sprite : animationSprites_) {
        if (sprite != nullptr)
            sprite->SetPosition(x, y, angle);
    }
}

void Animation::AssingAnimation(Sprite* sprite, t_animation slot)
{
    // The slot's old sprite is not marked for freeing here, and the new one's visibility waits for
    // the next SetCurrentAnimation.
    animationSprites_[slot] = sprite;
}
