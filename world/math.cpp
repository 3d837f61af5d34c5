#include "world/math.h"

#include "world/Object.h"

#include <SDL/SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Pi is taken as 3.1416 here and as 3.14 in AngleTowards; every heading in
// the game follows from these two factors.
const double RADIANS_PER_DEGREE = 3.1416 / 180.0;
const double DEGREES_PER_RADIAN = 180.0 / 3.14;

// The draws stay in 0..32767 whatever the platform's RAND_MAX.
const int RANDOM_RANGE = 32768;

// A quarter of width plus height, less half the margin, floored.
int Radius(Object* o, int margin)
{
    return (static_cast<int>(o->GetWidth()) - margin + static_cast<int>(o->GetHeight()) - margin) >> 2;
}

} // namespace

double DecToRad(double degrees)
{
    return degrees * RADIANS_PER_DEGREE;
}

int GetDistance(int x1, int y1, int x2, int y2)
{
    int dx = x2 - x1;
    int dy = y2 - y1;
    double squared = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
    return static_cast<int>(std::sqrt(squared));
}

// A point straight above or below counts as one pixel to the right.
double AngleTowards(int x1, int y1, int x2, int y2)
{
    double dx = static_cast<double>(x2) - x1;
    double dy = static_cast<double>(y2) - y1;
    if (dx == 0)
        dx = 1;
    double r = std::atan(dy / dx) * DEGREES_PER_RADIAN;
    return dx > 0 ? -r : 180 - r;
}

// 64-bit squares: the boss prototype stands too far away for 32 bits.
bool testCircleCollision(Object* a, Object* b, int margin)
{
    std::int64_t radii = Radius(a, margin) + Radius(b, margin);
    std::int64_t dx = static_cast<std::int64_t>(static_cast<int>(b->GetX())) - static_cast<int>(a->GetX());
    std::int64_t dy = static_cast<std::int64_t>(static_cast<int>(b->GetY())) - static_cast<int>(a->GetY());
    return dx * dx + dy * dy - radii * radii <= 0;
}

int Random(int base, int span)
{
    static bool Rseed = false;
    if (!Rseed) {
        Rseed = true;
        std::srand(SDL_GetTicks());
    }
    int r = std::rand() % RANDOM_RANGE;
    return base + static_cast<int>(r / static_cast<double>(RANDOM_RANGE) * span);
}
