#ifndef WORLD_PLACEABLE_H
#define WORLD_PLACEABLE_H

#include "world/Object.h"

class Sprite;

// Scenery with one sprite. Registers itself with LogicCore, which alone deletes it.
class Placeable final : public Object {
public:
    Placeable(float x, float y, float angle);
    // The copy gets a copy of the sprite, placed on it.
    Placeable(Placeable const& other);
    Placeable& operator=(const Placeable&) = delete;
    ~Placeable();

    // Takes the sprite's size and turns its colour key on; does not move it.
    void SetSprite(Sprite* sprite);
    Sprite* GetSprite();
    // Both move the sprite along, unlike Object's.
    void SetPosition(float x, float y, float angle);
    void SetPosition(float x, float y);
    void SetIsGround(bool isGround);
    bool GetIsGround();
    void SetIsDestroyed(bool isDestroyed);
    bool GetIsDestroyed();
    void Update() override;

private:
    bool isGround_;     // never blocks steps or bullets
    Sprite* sprite_;    // not owned: freed by Map::ClearMap() for a level's copies; may be null
    bool isDestroyed_;  // LogicCore deletes it at its next deleting pass
};

#endif // WORLD_PLACEABLE_H
