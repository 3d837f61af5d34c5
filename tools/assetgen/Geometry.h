/*
 * The constant pi and a two-dimensional point of doubles, used for drawing.
 */
#ifndef TOOLS_ASSETGEN_GEOMETRY_H
#define TOOLS_ASSETGEN_GEOMETRY_H

constexpr double PI = 3.14159265358979323846;

struct Point {
    double x;
    double y;
};

#endif // TOOLS_ASSETGEN_GEOMETRY_H
