#ifndef TESTS_E2E_PLAYLOG_H
#define TESTS_E2E_PLAYLOG_H

#include <string>

namespace vostrel {

// What the game's standard output tells about play. Each pass of play writes
// the world step's line ("P:12 C:31"), except a pass in which a bullet
// leaves the world; each "FPS: n" line counts the n frames since the one
// before it.

int CountWorldStepLines(std::string const& log);

// Whether a window between two FPS lines holds play alone (world-step lines,
// and creatures and scenery leaving the map) with fewer world-step lines
// than frames: a bullet left the world in it. The menu writes no world-step
// line, so a window without any is not play.
bool ShowsABulletLeaving(std::string const& log);

}  // namespace vostrel

#endif // TESTS_E2E_PLAYLOG_H
