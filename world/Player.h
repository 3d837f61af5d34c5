#ifndef WORLD_PLAYER_H
#define WORLD_PLAYER_H

#include "world/Creature.h"

// The hero, steered from the key table. It turns and fires but never steps:
// the level scrolls around it.
class Player final : public Creature {
public:
    Player();
    ~Player();

    void Update() override;
};

#endif // WORLD_PLAYER_H
