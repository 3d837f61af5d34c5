#ifndef TESTS_E2E_SCREENS_H
#define TESTS_E2E_SCREENS_H

#include "tests/support/Image.h"

namespace vostrel {

// What a player sees on the game's screens, told from a screenshot.

// The splash with the orange "Loading.. Ok! Press any key.." at the bottom.
bool IsLoadingScreen(Image const& shot);
// Green item texts on the item rows that the loading screen, with the same
// splash beneath, did not have.
bool IsMenuOver(Image const& loading, Image const& shot);
// Green story lines from the left edge, on black.
bool IsStoryScreen(Image const& shot);
// The first heart of the heart row, where a heart icon from the data
// folder's heart.bmp stands: one icon width in from the right edge.
bool ShowsFirstHeart(Image const& shot);
// The hero in the middle of the screen looks the same in both: it has neither
// walked nor turned in between. Creatures and solid scenery are kept off it,
// and its bullets set out beyond the part compared.
bool SameHero(Image const& one, Image const& other);

}  // namespace vostrel

#endif // TESTS_E2E_SCREENS_H
