/*
 * Builds every game object that the levels are cloned from: the hero, four creature types with
 * their animations, weapons and sounds, the scenery placeables, the cursor, the music and the
 * heart row. All of them are parked far outside any level, so while registered they neither show
 * nor collide. Creatures share a pattern: standing and moving sprites wrapped in an Animation, a
 * blood template, and a Weapon whose sprites are parked templates too. EquipHero must follow
 * BuildHero and BuildBat, since it rebuilds the hero's sprites and makes the hero the bat's enemy.
 */
#include "game/Prototypes.h"

#include "engine/EventCore.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "game/HeroRebuild.h"
#include "game/MainState.h"
#include "game/Makers.h"
#include "game/Scorebar.h"
#include "world/Animation.h"
#include "world/Creature.h"
#include "world/Placeable.h"
#include "world/Player.h"
#include "world/Weapon.h"
#include "world/math.h"

namespace {

// Creature prototypes stand here, off the screen, where their own update does nothing.
const int PARK_X = -100;
const int PARK_Y = -100;
// The boss stands further off, which holds for any image size.
const int BAT_PARK_X = -124142;
const int BAT_PARK_Y = -124141;
// Templates (blood splats, bullets, muzzle flashes) wait here; their copies start
// where the template stands, so a copy made above a level is out of sight until placed.
const double OUT_OF_SIGHT = -10000.0;
// The scenery prototypes stay registered and would block steps and shots where they
// stand: well away from any level.
const float SCENERY_PARK_X = -124142.0f;
const float SCENERY_PARK_Y = -124141.0f;

Sprite* MakeTemplate(char const* file)
{
    Sprite* sprite = MakeSprite(LoadImage(file));
    sprite->SetPosition(OUT_OF_SIGHT, OUT_OF_SIGHT);
    return sprite;
}

// A sprite over each file in turn, one frame per file, drawn blended.
Sprite* MakeFrames(char const* first, char const* second, char const* third, char const* fourth)
{
    Sprite* sprite = MakeSprite(LoadImage(first));
    // Later files are optional: a null one is skipped, so three files give three frames.
    for (char const* file : {second, third, fourth}) {
        if (file != nullptr) {
            sprite->Append(LoadImage(file));
        }
    }
    sprite->SetUseColorKey(true);
    return sprite;
}

// The common part of every enemy: aggressive, thinking, after the hero.
void MakeHostile(Creature* creature, MainState& state, int turningSpeed)
{
    creature->SetIsAggressive(true);
    creature->SetTurningSpeed(turningSpeed);
    creature->SetIsAIEnabled(true);
    creature->SetDamagedSound(new Sound("groan.wav"));
    creature->SetEnemy(state.hero);
}

struct SceneryKind {
    // A pointer to the MainState member that receives this kind's placeable, so one loop can fill
    // all nine slots.
    Placeable* MainState::*slot;
    char const* file;
    bool randomAngle;  // the waypoints keep angle 0
    bool ground;       // never blocks steps or shots
};

const SceneryKind SCENERY[] = {
    {&MainState::tree0, "tree0.bmp", true, false},
    {&MainState::tree1, "tree1.bmp", true, false},
    {&MainState::sand, "sand.bmp", true, true},
    {&MainState::footprints, "footprints.bmp", true, true},
    {&MainState::bond, "bond.bmp", true, true},
    {&MainState::icelake, "icelake.bmp", true, true},
    {&MainState::deadtree, "deadtree.bmp", true, false},
    {&MainState::door, "door.bmp", false, true},
    {&MainState::cave0, "cave0.bmp", false, true},
};

} // namespace

void BuildPrototypes(MainState& state)
{
    BuildHero(state);
    BuildOtus(state);
    BuildScenery(state);
    BuildBat(state);
    BuildSnowman(state);
    BuildGhost(state);
    EquipHero(state);
    state.eventCore = EventCore::GetInstance();
    BuildCursor(state);
    BuildMusic(state);
    BuildHeartRow(state);
}

void BuildHero(MainState& state)
{
    state.hero = new Player();
}

void BuildOtus(MainState& state)
{
    Texture* otus0 = LoadImage("otus0.bmp");
    Texture* otus1 = LoadImage("otus1.bmp");
    Texture* otus2 = LoadImage("otus2.bmp");
    Texture* otus3 = LoadImage("otus3.bmp");
    int angle = Random(0, 359);  // the run's first draw: it seeds the generator
    Creature* otus = new Creature(PARK_X, PARK_Y, angle, 50.0, 10, 10, 0, true);
    state.otus = otus;

    // The moving loop runs otus1, otus2, otus0, otus3; the standing sprite reuses the otus0
    // texture, so both sprites draw one texture object.
    Sprite* moving = MakeSprite(otus1);
    moving->Append(otus2);
    moving->Append(otus0);
    moving->Append(otus3);
    moving->SetUseColorKey(true);
    Sprite* standing = MakeKeyedSprite(otus0);
    otus->SetAnimation(new Animation(standing, moving, nullptr, nullptr));
    MakeHostile(otus, state, 200);
    otus->SetBloodSprite(MakeTemplate("red_bloodsplash.bmp"));

    Weapon* weapon = new Weapon(1, 50, 1.0, 200, 0);
    Sprite* flame = MakeSprite(LoadImage("flame_breath.bmp"));
    // The flame sprite starts far outside any level, out of sight.
    flame->SetPosition(-123123.0, -1321312.0, 0.0f);
    weapon->SetWeaponSprite(flame);
    weapon->SetOwner(otus);
    weapon->SetBulletSprite(MakeTemplate("fireball.bmp"));
    otus->SetWeapon(weapon);
}

void BuildScenery(MainState& state)
{
    for (SceneryKind const& kind : SCENERY) {
        // Waypoints keep angle 0 and take no random draw; the other kinds draw from 1 to 359 in
        // table order.
        float angle = kind.randomAngle ? static_cast<float>(Random(1, 359)) : 0.0f;
        Placeable* placeable = new Placeable(SCENERY_PARK_X, SCENERY_PARK_Y, angle);
        placeable->SetSprite(MakeSprite(LoadImage(kind.file)));
        if (kind.ground) {
            placeable->SetIsGround(true);
        }
        // Writes into the member the table names; for example, the first row fills state.tree0.
        state.*kind.slot = placeable;
    }
}

void BuildBat(MainState& state)
{
    // Unlike the others, the bat draws no random angle and starts at angle 0.
    Creature* bat = new Creature(BAT_PARK_X, BAT_PARK_Y, 0, 0.0, 1, 1, 0, true);
    state.bat = bat;
    state.batStanding = MakeKeyedSprite(LoadImage("bat0.bmp"));
    // Three moving frames; the fourth slot is null and skipped.
    state.batMoving = MakeFrames("bat1.bmp", "bat2.bmp", "bat3.bmp", nullptr);
    bat->SetAnimation(new Animation(state.batStanding, state.batMoving, nullptr, nullptr));
    bat->SetVelocity(120.0f);
    bat->SetIsAggressive(true);
    bat->SetIsAIEnabled(true);
    bat->SetBloodSprite(MakeTemplate("red_bloodsplash.bmp"));
    bat->SetDamagedSound(new Sound("ih.wav"));

    // No bullet template: the bat's attack shows only as its sound wave.
    Weapon* weapon = new Weapon(1, 32, 2.0, 200, 0);
    Sprite* wave = MakeSprite(LoadImage("wave0.bmp"));
    wave->Append(LoadImage("wave1.bmp"));
    wave->Append(LoadImage("wave2.bmp"));
    weapon->SetWeaponSprite(wave);
    // This is set after the sprite is given to the weapon; it still parks that same sprite object
    // out of sight.
    wave->SetPosition(-12313223.0, -12312132.0, 0.0f);
    weapon->SetWeaponSound(new Sound("wave.wav"));
    bat->SetWeapon(weapon);
}

void BuildSnowman(MainState& state)
{
    // The snowman's angle is the next draw after the scenery's.
    int angle = Random(0, 359);
    Creature* snowman = new Creature(PARK_X, PARK_Y, angle, 50.0, 10, 10, 0, true);
    state.snowman = snowman;
    // snowman0 appears twice, so the moving loop returns to the standing image between steps 1 and
    // 2.
    Sprite* moving = MakeFrames("snowman0.bmp", "snowman1.bmp", "snowman0.bmp", "snowman2.bmp");
    // A separate load of snowman0.bmp: the standing sprite has its own texture.
    Sprite* standing = MakeKeyedSprite(LoadImage("snowman0.bmp"));
    snowman->SetAnimation(new Animation(standing, moving, nullptr, nullptr));
    MakeHostile(snowman, state, 190);
    snowman->SetBloodSprite(MakeTemplate("snow_blood.bmp"));

    Weapon* weapon = new Weapon(1, 50, 1.0, 160, 0);
    weapon->SetOwner(snowman);
    weapon->SetBulletSprite(MakeTemplate("coalball.bmp"));
    snowman->SetWeapon(weapon);
    weapon->SetWeaponSound(new Sound("weapon_swing0.wav"));
}

void BuildGhost(MainState& state)
{
    // The ghost's angle follows the snowman's draw.
    int angle = Random(0, 359);
    Creature* ghost = new Creature(PARK_X, PARK_Y, angle, 50.0, 16, 16, 0, true);
    state.ghost = ghost;
    Sprite* moving = MakeFrames("ghost1.bmp", "ghost2.bmp", "ghost3.bmp", nullptr);
    Sprite* standing = MakeKeyedSprite(LoadImage("ghost0.bmp"));
    ghost->SetAnimation(new Animation(standing, moving, nullptr, nullptr));
    // The ghost repeats MakeHostile's steps by hand with its own turning speed, and also sets a
    // velocity of 100.
    ghost->SetIsAggressive(true);
    ghost->SetTurningSpeed(250);
    ghost->SetIsAIEnabled(true);
    ghost->SetVelocity(100.0f);
    ghost->SetDamagedSound(new Sound("groan.wav"));
    ghost->SetEnemy(state.hero);
    ghost->SetBloodSprite(MakeTemplate("ghostblood.bmp"));

    Weapon* weapon = new Weapon(1, 30, 1.0, 160, 0);
    weapon->SetOwner(ghost);
    // The weapon and bullet sprites come from two separate loads of the same image, each parked
    // out of sight.
    weapon->SetWeaponSprite(MakeTemplate("ghostbeam.bmp"));
    weapon->SetBulletSprite(MakeTemplate("ghostbeam.bmp"));
    weapon->SetWeaponSound(new Sound("wave.wav"));
    ghost->SetWeapon(weapon);
}

void EquipHero(MainState& state)
{
    Player* hero = state.hero;
    // Gives the hero its textures and sprites before anything else is set on it.
    RebuildHero(state);
    hero->SetIsAIEnabled(false);
    hero->SetHP(10);
    hero->SetBloodSprite(MakeTemplate("white_bloodsplash.bmp"));
    hero->SetDamagedSound(new Sound("uff.wav"));
    // The bat's enemy is set here, not in BuildBat, so this must run after BuildBat.
    state.bat->SetEnemy(hero);

    Weapon* weapon = new Weapon(5, 100, 0.3, 200, 0);
    weapon->SetWeaponSprite(MakeTemplate("guneffect0.bmp"));
    weapon->SetBulletSprite(MakeTemplate("bullet0.bmp"));
    weapon->SetWeaponSound(new Sound("weapon_swing0.wav"));
    hero->SetWeapon(weapon);
}

void BuildCursor(MainState& state)
{
    state.cursor = MakeKeyedSprite(LoadImage("testo.bmp"));
    state.cursor->Append(LoadImage("testo2.bmp"));
    // Two frames, starting at the window's centre until the play loop follows the mouse.
    state.cursor->SetPosition(state.windowWidth / 2, state.windowHeight / 2);
}

void BuildMusic(MainState& state)
{
    state.music = new Sound("music.wav");
}

void BuildHeartRow(MainState& state)
{
    Texture* heart = LoadImage("heart.bmp");
    // The value given here is never shown: the first update builds the row.
    Scorebar* row = new Scorebar(heart, 5, 0, 0, false, false);
    // Right-aligned to the window's edge and lowered by half its own height; for example, a
    // 100-pixel-wide row in a 640 window sits at x 540.
    row->SetPosition(state.windowWidth - row->GetWidth(), row->GetHeight() >> 1);
    state.heartRow = row;
}
