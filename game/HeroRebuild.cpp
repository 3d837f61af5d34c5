#include "game/HeroRebuild.h"

#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "game/MainState.h"
#include "game/Makers.h"
#include "game/Scorebar.h"
#include "world/Animation.h"
#include "world/Player.h"
#include "world/math.h"

namespace {

const float HERO_VELOCITY = 100.0f;
const double HERO_WALK_FRAMES_PER_SECOND = 4.0;

// Loads the five textures of the hero's sprites into textures, in the order they are drawn.
Animation* MakeHeroAnimation(Texture* textures[HERO_TEXTURE_COUNT])
{
    textures[0] = LoadImage("pumko1.bmp");
    Sprite* moving = new Sprite(textures[0], -1.0, HERO_WALK_FRAMES_PER_SECOND, true, false, 1.0f);
    textures[1] = LoadImage("pumko0.bmp");
    moving->Append(textures[1]);
    textures[2] = LoadImage("pumko2.bmp");
    moving->Append(textures[2]);
    textures[3] = LoadImage("pumko0.bmp");
    moving->Append(textures[3]);
    moving->SetUseColorKey(true);

    textures[4] = LoadImage("pumko0.bmp");
    Sprite* standing = MakeKeyedSprite(textures[4]);
    return new Animation(standing, moving, nullptr, nullptr);
}

} // namespace

void RebuildHero(MainState& state)
{
    Texture* replaced[HERO_TEXTURE_COUNT];
    for (int i = 0; i < HERO_TEXTURE_COUNT; ++i) {
        replaced[i] = state.heroTextures[i];
    }
    Animation* animation = MakeHeroAnimation(state.heroTextures);
    state.hero->SetVelocity(HERO_VELOCITY);
    state.hero->SetAngle(static_cast<float>(Random(1, 359)));
    // Deletes the old set, which marks its sprites: from here on nothing draws the old textures.
    state.hero->SetAnimation(animation);
    for (Texture* texture : replaced) {
        delete texture;
    }
}

// An unchanged value would leave the row where it was, beneath the new level's
// tiles: showing nothing first forces every heart back on top.
void RefreshHeartRow(MainState& state)
{
    state.heartRow->Update(0);
    state.heartRow->Update(state.hero->GetHP());
}
