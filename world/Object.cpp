/*
 * Keeps an object's centre, size, heading and speed and moves the centre along the heading;
 * subclasses choose when StepAlongHeading runs from their Update. Only SetAngle wraps the heading:
 * the constructor and the three-argument SetPosition store it as given.
 */
#include "world/Object.h"

#include "world/math.h"

#include <cmath>

Object::Object(float x, float y, float z, float angle, float velocity, float height, float width)
    : x_(x), y_(y), z_(z), height_(height), width_(width), angle_(angle), velocity_(velocity)
{
}

Object::~Object()
{
}

// One wrap only: a heading more than a turn out of range stays out of range.
void Object::SetAngle(float a)
{
    // For example -30 becomes 330 and 400 becomes 40, while exactly 0 and 360 pass unchanged.
    if (a < 0)
        angle_ = a + 360;
    else if (a > 360)
        angle_ = a - 360;
    else
        angle_ = a;
}

void Object::SetPosition(float x, float y, float angle)
{
    x_ = x;
    y_ = y;
    // Stored unwrapped, so a heading outside 0..360 set here stays outside.
    angle_ = angle;
}

void Object::SetPosition(float x, float y)
{
    x_ = x;
    y_ = y;
}

float Object::GetX()
{
    return x_;
}

float Object::GetY()
{
    return y_;
}

float Object::GetHeight()
{
    return height_;
}

float Object::GetWidth()
{
    return width_;
}

float Object::GetAngle()
{
    return angle_;
}

float Object::GetVelocity()
{
    return velocity_;
}

void Object::SetX(float x)
{
    x_ = x;
}

void Object::SetY(float y)
{
    y_ = y;
}

void Object::SetHeight(float height)
{
    height_ = height;
}

void Object::SetWidth(float width)
{
    width_ = width;
}

void Object::SetVelocity(float velocity)
{
    velocity_ = velocity;
}

// y shrinks as the heading points up the screen.
void Object::StepAlongHeading(double distance)
{
    double radians = DecToRad(angle_);
    x_ = x_ + std::cos(radians) * distance;
    y_ = y_ - std::sin(radians) * distance;
}
