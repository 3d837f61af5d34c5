#ifndef TESTS_E2E_PLAYLOG_H
#define TESTS_E2E_PLAYLOG_H

#include <string>

namespace vostrel {

// What the game's standard output tells about play. Each pass of play writes
// the world step's line ("P:12 C:31"), except a pass in which a bullet
// leaves the world.

int CountWorldStepLines(std::string const& log);

}  // namespace vostrel

#endif // TESTS_E2E_PLAYLOG_H
