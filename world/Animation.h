#ifndef WORLD_ANIMATION_H
#define WORLD_ANIMATION_H

class Sprite;

// The slots of an animation set.
enum t_animation {
    ANIMATION_STANDING = 0,
    ANIMATION_MOVING = 1
};

// One sprite per creature state; only the current slot's sprite is visible.
// Owned by its creature; marks its sprites for freeing when deleted.
class Animation {
public:
    static const int SLOT_COUNT = 4;

    Animation(Sprite* standing, Sprite* moving, Sprite* third, Sprite* fourth);
    // Deep copy: every sprite copied onto the current layer.
    Animation(Animation const& other);
    Animation& operator=(const Animation&) = delete;
    ~Animation();

    Sprite* GetSprite(t_animation slot);
    t_animation GetCurrentAnimation();
    void SetCurrentAnimation(t_animation slot);
    void SetPosition(int x, int y, int angle);
    void AssingAnimation(Sprite* sprite, t_animation slot);

private:
    t_animation currentAnimation_;
    Sprite* animationSprites_[SLOT_COUNT];  // marked for freeing in ~Animation(); null marks an empty slot
};

#endif // WORLD_ANIMATION_H
