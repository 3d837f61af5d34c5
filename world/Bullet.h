#ifndef WORLD_BULLET_H
#define WORLD_BULLET_H

#include "world/Object.h"

class Sprite;
class Texture;

// A projectile flying straight from its firing point until its range, the
// screen's edge or a hit ends it. Registers itself with LogicCore, which alone deletes it.
class Bullet final : public Object {
public:
    // The last two arguments are accepted and unused.
    Bullet(int x, int y, int angle, double speed, Sprite* spriteTemplate, int damage, int range,
           Object* owner, bool, Texture*);
    Bullet(const Bullet&) = delete;
    Bullet& operator=(const Bullet&) = delete;
    ~Bullet();

    void Update() override;
    void MoveForward(float distance);
    void MoveForward();
    // Hides the sprite and flags the bullet; deletes nothing.
    void Destroy();
    Object* GetOwner();
    int GetDamage();
    bool GetIsDestroyed();

private:
    int damage_;
    double speed_;         // pixels per second
    int range_;            // pixels from the firing point
    bool rangeReached_;    // no more steps of its own
    Sprite* sprite_;       // owned copy of the template: marked for freeing in ~Bullet(); may be null
    Object* owner_;        // not owned: read only at construction and in the hit test
    bool isDestroyed_;
    int originX_;          // the firing point, which does not scroll
    int originY_;
};

#endif // WORLD_BULLET_H
