/*
 * Counts the world step lines in captured standard output, one for each newline followed directly
 * by the step marker.
 */
#include "tests/e2e/PlayLog.h"

namespace vostrel {

namespace {

char const WORLD_STEP[] = "P:";

}  // namespace

int CountWorldStepLines(std::string const& log)
{
    int count = 0;
    std::string const lineStart = std::string("\n") + WORLD_STEP;
    // The log's very first line has no newline before it, so it is never counted.
    for (size_t at = log.find(lineStart); at != std::string::npos; at = log.find(lineStart, at + 1)) {
        ++count;
    }
    return count;
}

}  // namespace vostrel
