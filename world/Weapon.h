#ifndef WORLD_WEAPON_H
#define WORLD_WEAPON_H

class Creature;
class Sound;
class Sprite;

// Fires bullets from its owner's position along its heading, once per interval
// while the owner attacks. Owned by its creature.
class Weapon {
public:
    Weapon(int damage, int range, double fireInterval, int bulletSpeed, int angleOffset);
    // A copy for a clone: fresh sprite copies, no owner, a full timer.
    Weapon(Weapon const& other);
    Weapon& operator=(const Weapon&) = delete;
    ~Weapon();

    // Takes effect only while the weapon has no owner.
    void SetOwner(Creature* owner);
    Creature* GetOwner();
    // The sprite stays its maker's; a copy gives up the one it made.
    void SetWeaponSprite(Sprite* sprite);
    void SetBulletSprite(Sprite* sprite);
    void SetWeaponSound(Sound* sound);
    void UpdateWeaponSpritePosition(int x, int y, int angle);
    void Update();
    void Attack();

private:
    Creature* owner_;        // not owned: set once
    int range_;
    int damage_;
    int bulletSpeed_;        // pixels per second
    double fireInterval_;    // seconds between shots
    double fireTimer_;       // seconds gathered since the last shot
    Sprite* weaponSprite_;   // the muzzle sprite; owned while ownsWeaponSprite_; may be null
    Sprite* bulletSprite_;   // the template each bullet copies; owned while ownsBulletSprite_; may be null
    Sound* weaponSound_;     // not owned: belongs to SoundCore; may be null
    int angleOffset_;        // degrees added to the owner's heading
    bool ownsWeaponSprite_;  // made by the copy constructor: marked for freeing in ~Weapon() or when replaced
    bool ownsBulletSprite_;  // likewise
};

#endif // WORLD_WEAPON_H
