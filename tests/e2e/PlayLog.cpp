#include "tests/e2e/PlayLog.h"

#include <cstdlib>
#include <sstream>

namespace vostrel {

namespace {

char const WORLD_STEP[] = "P:";
char const FPS[] = "FPS: ";

bool StartsWith(std::string const& line, char const* prefix)
{
    return line.rfind(prefix, 0) == 0;
}

bool IsRemoval(std::string const& line)
{
    return line == "Creature removed from map!" || line == "Placeable removed from map!";
}

}  // namespace

int CountWorldStepLines(std::string const& log)
{
    int count = 0;
    std::string const lineStart = std::string("\n") + WORLD_STEP;
    for (size_t at = log.find(lineStart); at != std::string::npos; at = log.find(lineStart, at + 1)) {
        ++count;
    }
    return count;
}

bool ShowsABulletLeaving(std::string const& log)
{
    // Whole lines only: the last one may still be on its way.
    std::istringstream lines(log.substr(0, log.rfind('\n') + 1));
    std::string line;
    bool counting = false;  // an FPS line has begun the window
    bool onlyPlay = true;
    int steps = 0;
    while (std::getline(lines, line)) {
        if (StartsWith(line, FPS)) {
            int const frames = std::atoi(line.c_str() + sizeof FPS - 1);
            if (counting && onlyPlay && steps > 0 && steps < frames) {
                return true;
            }
            counting = true;
            onlyPlay = true;
            steps = 0;
        } else if (StartsWith(line, WORLD_STEP)) {
            ++steps;
        } else {
            onlyPlay = onlyPlay && IsRemoval(line);
        }
    }
    return false;
}

}  // namespace vostrel
