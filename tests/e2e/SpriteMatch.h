#ifndef TESTS_E2E_SPRITEMATCH_H
#define TESTS_E2E_SPRITEMATCH_H

#include "tests/support/Image.h"

namespace vostrel {

// How the screen shows the picture drawn as a sprite centred on (x, y) and
// turned counter-clockwise by angle degrees, as the game draws its sprites.
// Only the screen pixels that linear filtering takes from four opaque
// texels are sampled: their colour is the texels' blend, whatever lies
// beneath.
struct SpriteMatch {
    int sampled;
    int matching;  // sampled pixels that show about the blend's colour
};

SpriteMatch MatchSprite(Image const& screen, Image const& picture, double x, double y, int angle);

}  // namespace vostrel

#endif // TESTS_E2E_SPRITEMATCH_H
