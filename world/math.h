#ifndef WORLD_MATH_H
#define WORLD_MATH_H

class Object;

double DecToRad(double degrees);
int GetDistance(int x1, int y1, int x2, int y2);
// Not wrapped: about -90..270 degrees.
double AngleTowards(int x1, int y1, int x2, int y2);
// Circles of a quarter of width plus height, less half the margin; touching counts.
bool testCircleCollision(Object* a, Object* b, int margin);
// base .. base + span - 1; seeds the generator on its first call.
int Random(int base, int span);

#endif // WORLD_MATH_H
