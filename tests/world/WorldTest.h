#ifndef TESTS_WORLD_WORLDTEST_H
#define TESTS_WORLD_WORLDTEST_H

#include "tests/support/TestSupport.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <functional>
#include <vector>

class Sprite;
class Texture;

namespace vostrel {

// Objects under test and their sprite copies live on this layer, which is
// current in every WorldTest; templates stand apart on TEMPLATE_LAYER.
const int DRAW_LAYER = 2;
const int TEMPLATE_LAYER = 1;

// Fixture for game-world tests: the window, empty layers with DRAW_LAYER
// current, a fake clock whose every step is exact (a step of 0 to start), the
// generator seeded with 1 (so that a test may reseed it with SeedRandom or srand),
// and an empty registry afterwards.
class WorldTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Advances the clock and measures a frame step of exactly that many milliseconds.
    void Step(Uint32 milliseconds);

    FakeClock clock_;
};

// Makes a layer current without its log line.
void UseLayer(int layer);

// A texture of one colour, made once per size and colour and kept for the run.
Texture* SolidTexture(int width, int height, Rgb colour);

// A 32x32 texture: a red disc at its centre and a green dot 10 pixels to its
// right, so a grabbed frame shows where a sprite stands and how it is turned.
Texture* MarkedTexture();

// A sprite as the game makes most of them: forever, 3 fps, visible, no colour key, opaque.
Sprite* MakeSprite(Texture* texture);

// The same, made on TEMPLATE_LAYER, so that only its copies are drawn.
Sprite* MakeTemplate(Texture* texture);

// Where a MarkedTexture() sprite stands in a frame and its angle in degrees
// (0 to 360, counter-clockwise on the screen); found is false without a disc.
struct Mark {
    bool found;
    double x;
    double y;
    double angle;
};
Mark FindMark(Image const& frame);

// The first seed from 1 on for which draws(), run right after srand(seed),
// returns true; 0, with a test failure, when none of the first million does.
// The generator must have been seeded by Random already, so srand takes effect.
unsigned SeedWhere(std::function<bool()> const& draws);

// Deletes every object still registered with LogicCore and empties its lists.
void ClearRegistry();

// Takes one object out of a LogicCore list, so that a test may delete it.
template <typename T>
void Unregister(std::vector<T*>& list, T* object)
{
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
}

}  // namespace vostrel

#endif // TESTS_WORLD_WORLDTEST_H
