#ifndef TESTS_E2E_SCREENS_H
#define TESTS_E2E_SCREENS_H

#include "tests/support/Image.h"

#include <optional>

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
// The hero stands at the screen's middle; the level scrolls around him.
// His heading, in whole degrees counter-clockwise from facing right, when
// his standing picture shows clearly enough there to tell it, and turned
// well off that heading it matches far fewer pixels.
std::optional<int> HeroHeading(Image const& shot);
// All of the screen that HeroHeading reads.
WindowPart HeroPart();
// One of the hero's striding pictures at the heading, which only his walk
// shows.
bool ShowsHeroStriding(Image const& shot, int heading);
// How far ahead of the hero along heading the nearest of his bullets is;
// none when none shows there.
std::optional<double> NearestHeroBullet(Image const& shot, int heading);

}  // namespace vostrel

#endif // TESTS_E2E_SCREENS_H
