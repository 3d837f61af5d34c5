#ifndef WORLD_CREATURE_H
#define WORLD_CREATURE_H

#include "world/Object.h"

class Animation;
class Sound;
class Sprite;
class Weapon;

// Every living game object: enemies, the boss and, through Player, the hero.
// Registers itself with LogicCore, which alone deletes it.
class Creature : public Object {
public:
    Creature(int x, int y, int angle, double velocity, int hp, int maxHP, int dead, bool aiEnabled);
    // A clone of a prototype, with copies of its weapon, animation and blood template.
    Creature(Creature const& other);
    Creature& operator=(const Creature&) = delete;
    // Virtual because LogicCore deletes every creature, the hero included, as a Creature.
    virtual ~Creature();

    void SetWeapon(Weapon* weapon);
    void SetAnimation(Animation* animation);

    int GetHP();
    void SetHP(int hp);
    int GetMaxHP();
    bool GetIsDead();
    void SetIsDead(bool isDead);
    bool GetIsAIEnabled();
    void SetIsAIEnabled(bool isAIEnabled);
    bool GetIsDestroyed();
    void SetIsDestroyed(bool isDestroyed);
    bool GetCanMove();
    void SetCanMove(bool canMove);
    bool GetIsMovingForward();
    void SetIsMovingForward(bool isMoving);
    bool GetIsMovingBackward();
    void SetIsMovingBackward(bool isMoving);
    bool GetIsTurningLeft();
    void SetIsTurningLeft(bool isTurning);
    bool GetIsTurningRight();
    void SetIsTurningRight(bool isTurning);
    bool GetIsAttacking();
    void SetIsAttacking(bool isAttacking);
    bool GetIsAggressive();
    void SetIsAggressive(bool isAggressive);
    void SetTurningSpeed(int degreesPerSecond);
    int GetTurningSpeed();
    Animation* GetAnimation();
    Weapon* GetWeapon();
    void SetDamagedSound(Sound* sound);
    void SetEnemy(Creature* enemy);
    void SetBloodSprite(Sprite* sprite);

    void TurnLeft();
    void TurnRight();
    void MoveForward();
    void MoveBackward();
    void HaltAllMovement();

    // (-1, -1) stands for the creature's own position.
    void IsDamaged(int damage, int x, int y);
    void DoAIUpdate();
    void Update() override;

protected:
    void UpdateAnimation();

    bool isAIEnabled_;
    bool isDestroyed_;       // LogicCore deletes it at its next deleting pass
    int hp_;                 // never clamped
    int maxHP_;              // stored and copied, read by nothing
    bool isDead_;
    Weapon* weapon_;         // owned; deleted in ~Creature(); may be null
    float turningSpeed_;     // degrees per second
    Sprite* bloodSprite_;    // template for splats; marked for freeing in ~Creature(); may be null
    Animation* animation_;   // owned; deleted in ~Creature(); may be null
    Sound* damagedSound_;    // not owned: belongs to SoundCore; may be null
    Creature* enemy_;        // not owned; may be null
    bool isAggressive_;
    bool isMovingForward_;
    bool isMovingBackward_;
    bool isTurningLeft_;
    bool isTurningRight_;
    bool isAttacking_;
    bool canMove_;           // cleared by LogicCore's probe when the next step collides
};

#endif // WORLD_CREATURE_H
