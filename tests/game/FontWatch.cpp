/*
 * Forwards each TTF_OpenFont call to the real function, then appends its file, size and result to
 * a process-wide list that is never cleared.
 */
#include "tests/game/FontWatch.h"

namespace {

std::vector<OpenedFont> opened;

} // namespace

extern "C" TTF_Font* __real_TTF_OpenFont(char const* file, int points);

extern "C" TTF_Font* __wrap_TTF_OpenFont(char const* file, int points)
{
    TTF_Font* font = __real_TTF_OpenFont(file, points);
    opened.push_back({file, points, font});
    return font;
}

std::vector<OpenedFont> const& OpenedFonts()
{
    return opened;
}
