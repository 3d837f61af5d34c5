/*
 * Keeps intent flags for moving, turning and attacking, set by input or by DoAIUpdate, and each
 * Update turns them into time-scaled actions. The order is AI, then weapon attack and update, then
 * turns, then steps, which are taken only while LogicCore's probe left canMove_ set, then the
 * animation slot. Once hp reaches zero or less the creature is marked dead, its current sprite
 * fades, and when faded it is flagged destroyed for LogicCore to delete. The helpers at the top
 * hold the off-screen test, the fade, the turn choice and the random walk.
 */
#include "world/Creature.h"

#include "engine/GraphicCore.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "engine/Sync.h"
#include "world/Animation.h"
#include "world/LogicCore.h"
#include "world/Weapon.h"
#include "world/math.h"

namespace {

// Engaged below this distance in pixels; wandering from it on.
const int ENGAGE_DISTANCE = 100;

// More than its own size beyond an edge: frozen until the level brings it back.
bool IsOffScreen(Object* o)
{
    // With a screen 1280 wide and a creature 32 wide, x below -32 or above 1312 counts as off
    // screen.
    GraphicCore* graphics = GraphicCore::GetInstance();
    return o->GetX() + o->GetWidth() < 0 || o->GetX() - o->GetWidth() > graphics->GetScreenX()
        || o->GetY() + o->GetHeight() < 0 || o->GetY() - o->GetHeight() > graphics->GetScreenY();
}

// Fades the current slot's sprite; true once it has faded, or at once when
// there is no sprite to fade.
bool FadeCurrentSprite(Animation* animation)
{
    // A null animation or an empty current slot reports faded at once, so such a creature is
    // destroyed on its first dead update.
    Sprite* sprite = nullptr;
    if (animation != nullptr)
        sprite = animation->GetSprite(animation->GetCurrentAnimation());
    if (sprite == nullptr)
        return true;
    sprite->SetFadeAway();
    return sprite->GetAlphaLevel() <= 0;
}

// Decides on the raw difference of headings, which runs from about -450 to 270;
// 0, -180 and 180 exactly set no turn.
void TurnBy(Creature* c, float diff)
{
    // With heading 10 and target 350 the diff is 340, above 180, so it turns right, lowering the
    // angle through 0 the short way; with target 30 the diff is 20 and it turns left.
    if (diff > -180 && diff < 0)
        c->SetIsTurningRight(true);
    else if (diff < -180)
        c->SetIsTurningLeft(true);
    else if (diff > 0 && diff < 180)
        c->SetIsTurningLeft(true);
    else if (diff > 180)
        c->SetIsTurningRight(true);
}

// One draw of the random walk; it never touches backward or attacking.
void Wander(Creature* c)
{
    // Three values start forward motion and four others each set or clear one turn; every other
    // value leaves the flags as they were, so most frames change nothing.
    switch (Random(1, 100)) {
    case 1:
    case 7:
    case 8:
        c->SetIsMovingForward(true);
        break;
    case 2:
        c->SetIsMovingForward(false);
        break;
    case 3:
        c->SetIsTurningLeft(true);
        break;
    case 4:
        c->SetIsTurningLeft(false);
        break;
    case 5:
        c->SetIsTurningRight(true);
        break;
    case 6:
        c->SetIsTurningRight(false);
        break;
    default:
        break;
    }
}

} // namespace

// Any nonzero dead starts the creature dead; registering at once puts it in LogicCore's list
// before any setter runs.
Creature::Creature(int x, int y, int angle, double velocity, int hp, int maxHP, int dead, bool aiEnabled)
    : Object(x, y, 0, angle, velocity, 1, 1),
      isAIEnabled_(aiEnabled),
      isDestroyed_(false),
      hp_(hp),
      maxHP_(maxHP),
      isDead_(dead != 0),
      weapon_(nullptr),
      turningSpeed_(180),
      bloodSprite_(nullptr),
      animation_(nullptr),
      damagedSound_(nullptr),
      enemy_(nullptr),
      isAggressive_(false),
      isMovingForward_(false),
      isMovingBackward_(false),
      isTurningLeft_(false),
      isTurningRight_(false),
      isAttacking_(false),
      canMove_(true)
{
    LogicCore::GetInstance()->AppendCreatureToList(this);
}

// The clone's sprites join the current layer in this order: the weapon's,
// the animation's, the blood template. A dead prototype gives a live clone.
Creature::Creature(Creature const& other)
    : Object(0, 0, 0, 0, 0, 0, 0),
      isAIEnabled_(other.isAIEnabled_),
      isDestroyed_(false),
      hp_(other.hp_),
      maxHP_(other.maxHP_),
      isDead_(false),
      weapon_(nullptr),
      turningSpeed_(other.turningSpeed_),
      bloodSprite_(nullptr),
      animation_(nullptr),
      damagedSound_(other.damagedSound_),
      enemy_(other.enemy_),
      isAggressive_(other.isAggressive_),
      isMovingForward_(other.isMovingForward_),
      isMovingBackward_(other.isMovingBackward_),
      isTurningLeft_(other.isTurningLeft_),
      isTurningRight_(other.isTurningRight_),
      isAttacking_(other.isAttacking_),
      canMove_(true)
{
    // The base is built with zeros, so position, size, heading and velocity are copied by hand
    // afterwards.
    x_ = other.x_;
    y_ = other.y_;
    height_ = other.height_;
    width_ = other.width_;
    angle_ = other.angle_;
    velocity_ = other.velocity_;
    if (other.weapon_ != nullptr) {
        // The copied weapon is given the clone as owner, so it no longer names the prototype.
        weapon_ = new Weapon(*other.weapon_);
        weapon_->SetOwner(this);
    }
    if (other.animation_ != nullptr) {
        animation_ = new Animation(*other.animation_);
        // The copied sprites are placed at the clone's position and heading at once, before its
        // first update.
        animation_->SetPosition(static_cast<int>(x_), static_cast<int>(y_), static_cast<int>(angle_));
    }
    if (other.bloodSprite_ != nullptr)
        bloodSprite_ = new Sprite(*other.bloodSprite_);
    // The clone registers with LogicCore on its own; the map's lists are not touched here.
    LogicCore::GetInstance()->AppendCreatureToList(this);
}

Creature::~Creature()
{
    // The animation and weapon are deleted outright, while the blood template is only marked for
    // freeing.
    delete animation_;
    delete weapon_;
    if (bloodSprite_ != nullptr)
        bloodSprite_->SetFreeMe();
}

// The weapon keeps its first owner.
void Creature::SetWeapon(Weapon* weapon)
{
    // Passing the current weapon again keeps it rather than deleting it; passing null deletes the
    // old one and leaves none.
    if (weapon_ != weapon)
        delete weapon_;
    weapon_ = weapon;
    if (weapon_ != nullptr)
        weapon_->SetOwner(this);
}

// The size follows the standing sprite, else the moving one.
void Creature::SetAnimation(Animation* animation)
{
    // The same guard as SetWeapon; with null the size stays as it was.
    if (animation_ != animation)
        delete animation_;
    animation_ = animation;
    if (animation_ == nullptr)
        return;
    // With neither sprite present the previous size is kept.
    Sprite* sized = animation_->GetSprite(ANIMATION_STANDING);
    if (sized == nullptr)
        sized = animation_->GetSprite(ANIMATION_MOVING);
    if (sized != nullptr) {
        height_ = sized->GetHeight();
        width_ = sized->GetWidth();
    }
}

int Creature::GetHP()
{
    return hp_;
}

void Creature::SetHP(int hp)
{
    hp_ = hp;
}

int Creature::GetMaxHP()
{
    return maxHP_;
}

bool Creature::GetIsDead()
{
    return isDead_;
}

void Creature::SetIsDead(bool isDead)
{
    isDead_ = isDead;
}

bool Creature::GetIsAIEnabled()
{
    return isAIEnabled_;
}

void Creature::SetIsAIEnabled(bool isAIEnabled)
{
    isAIEnabled_ = isAIEnabled;
}

bool Creature::GetIsDestroyed()
{
    return isDestroyed_;
}

void Creature::SetIsDestroyed(bool isDestroyed)
{
    isDestroyed_ = isDestroyed;
}

bool Creature::GetCanMove()
{
    return canMove_;
}

void Creature::SetCanMove(bool canMove)
{
    canMove_ = canMove;
}

bool Creature::GetIsMovingForward()
{
    return isMovingForward_;
}

void Creature::SetIsMovingForward(bool isMoving)
{
    isMovingForward_ = isMoving;
}

bool Creature::GetIsMovingBackward()
{
    return isMovingBackward_;
}

void Creature::SetIsMovingBackward(bool isMoving)
{
    isMovingBackward_ = isMoving;
}

bool Creature::GetIsTurningLeft()
{
    return isTurningLeft_;
}

void Creature::SetIsTurningLeft(bool isTurning)
{
    isTurningLeft_ = isTurning;
}

bool Creature::GetIsTurningRight()
{
    return isTurningRight_;
}

void Creature::SetIsTurningRight(bool isTurning)
{
    isTurningRight_ = isTurning;
}

bool Creature::GetIsAttacking()
{
    return isAttacking_;
}

void Creature::SetIsAttacking(bool isAttacking)
{
    isAttacking_ = isAttacking;
}

bool Creature::GetIsAggressive()
{
    return isAggressive_;
}

void Creature::SetIsAggressive(bool isAggressive)
{
    isAggressive_ = isAggressive;
}

void Creature::SetTurningSpeed(int degreesPerSecond)
{
    turningSpeed_ = degreesPerSecond;
}

int Creature::GetTurningSpeed()
{
    // Stored as a float, reported truncated.
    return static_cast<int>(turningSpeed_);
}

Animation* Creature::GetAnimation()
{
    return animation_;
}

Weapon* Creature::GetWeapon()
{
    return weapon_;
}

void Creature::SetDamagedSound(Sound* sound)
{
    damagedSound_ = sound;
}

void Creature::SetEnemy(Creature* enemy)
{
    enemy_ = enemy;
}

void Creature::SetBloodSprite(Sprite* sprite)
{
    bloodSprite_ = sprite;
}

void Creature::TurnLeft()
{
    // Left raises the angle: 180 degrees per second and a shift of 0.5 turn it by 90 degrees.
    SetAngle(angle_ + Sync::GetInstance()->GetShift() * turningSpeed_);
}

void Creature::TurnRight()
{
    SetAngle(angle_ - Sync::GetInstance()->GetShift() * turningSpeed_);
}

void Creature::MoveForward()
{
    StepAlongHeading(velocity_ * Sync::GetInstance()->GetShift());
}

void Creature::MoveBackward()
{
    // A negated step along the same heading, so backing up never changes the heading.
    StepAlongHeading(-(velocity_ * Sync::GetInstance()->GetShift()));
}

void Creature::HaltAllMovement()
{
    // Attacking is cleared along with movement, and the standing slot is shown at once.
    isTurningLeft_ = false;
    isTurningRight_ = false;
    isMovingBackward_ = false;
    isMovingForward_ = false;
    isAttacking_ = false;
    if (animation_ != nullptr)
        animation_->SetCurrentAnimation(ANIMATION_STANDING);
}

// The splat's draws come in this order: angle, y jitter, x jitter.
void Creature::IsDamaged(int damage, int x, int y)
{
    // Only both coordinates at -1 select the own position; (-1, 5) is used as given.
    if (x == -1 && y == -1) {
        x = static_cast<int>(x_);
        y = static_cast<int>(y_);
    }
    // hp may go below zero; death is taken up by the next Update, not here.
    hp_ -= damage;
    if (damagedSound_ != nullptr)
        damagedSound_->Play(0, -1);
    if (bloodSprite_ == nullptr)
        return;
    // The splat is kept in no field: it is set to fade and to be deleted once its alpha reaches
    // zero.
    Sprite* splat = new Sprite(*bloodSprite_);
    int angle = Random(0, 359);
    int jitterY = Random(-2, 2);
    int jitterX = Random(-2, 2);
    splat->SetPosition(x + jitterX, y + jitterY, angle);
    splat->SetFadeAway();
    splat->SetUseColorKey(true);
    splat->SetDeleteAfterZeroAlpha();
}

// Near its enemy a creature clears its flags and sets only what applies in
// this frame; an aggressive creature without an enemy wanders.
void Creature::DoAIUpdate()
{
    if (!isAggressive_ || enemy_ == nullptr) {
        Wander(this);
        return;
    }
    int ownX = static_cast<int>(x_);
    int ownY = static_cast<int>(y_);
    int enemyX = static_cast<int>(enemy_->GetX());
    int enemyY = static_cast<int>(enemy_->GetY());
    // Pixels between truncated positions, compared against ENGAGE_DISTANCE.
    int distance = GetDistance(ownX, ownY, enemyX, enemyY);
    if (distance >= ENGAGE_DISTANCE) {
        Wander(this);
        return;
    }
    HaltAllMovement();
    float towards = static_cast<float>(AngleTowards(ownX, ownY, enemyX, enemyY));
    TurnBy(this, towards - angle_);
    // For a 32 by 32 creature the size is 64: at distance 40 it moves and attacks, at 20 it only
    // attacks, and at 80 it only moves.
    float size = width_ + height_;
    if (static_cast<float>(distance) > size / 2)
        isMovingForward_ = true;
    if (static_cast<float>(distance) < size) {
        // The weapon is told its owner again before each attack decision.
        if (weapon_ != nullptr)
            weapon_->SetOwner(this);
        isAttacking_ = true;
    }
}

void Creature::Update()
{
    // An off-screen creature skips everything, dying and fading included, until scrolling brings
    // it back.
    if (IsOffScreen(this))
        return;
    if (isDead_) {
        // A dead creature keeps its animation placed while it fades.
        if (FadeCurrentSprite(animation_))
            SetIsDestroyed(true);
        UpdateAnimation();
        return;
    }
    if (hp_ <= 0) {
        // Dying: the rest of this update still runs, with every flag cleared.
        SetIsAIEnabled(false);
        HaltAllMovement();
        SetIsDead(true);
    }
    // AI runs after the death check, so a creature dying this frame runs no AI.
    if (isAIEnabled_)
        DoAIUpdate();
    if (weapon_ != nullptr) {
        // Attack comes before the weapon's own Update in every frame.
        if (isAttacking_)
            weapon_->Attack();
        weapon_->Update();
    }
    // Both turn flags set at once cancel out.
    if (isTurningLeft_)
        TurnLeft();
    if (isTurningRight_)
        TurnRight();
    // canMove_ was probed by LogicCore from the flags as they stood before this update.
    if (isMovingForward_ && canMove_)
        MoveForward();
    if (isMovingBackward_ && canMove_)
        MoveBackward();
    UpdateAnimation();
}

void Creature::UpdateAnimation()
{
    if (animation_ == nullptr)
        return;
    // The slot follows the flags, not whether a step happened, so a blocked creature still shows
    // the moving slot.
    bool moving = isMovingForward_ || isMovingBackward_;
    animation_->SetCurrentAnimation(moving ? ANIMATION_MOVING : ANIMATION_STANDING);
    animation_->SetPosition(static_cast<int>(x_), static_cast<int>(y_), static_cast<int>(angle_));
}
