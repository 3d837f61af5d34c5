#ifndef WORLD_OBJECT_H
#define WORLD_OBJECT_H

// Base of every game object: position, size, heading and speed.
// Owners delete objects through their own types, never through Object.
class Object {
public:
    Object(float x, float y, float z, float angle, float velocity, float height, float width);

    virtual void Update() = 0;

    // Wraps the heading once into 0..360.
    void SetAngle(float a);
    void SetPosition(float x, float y, float angle);
    void SetPosition(float x, float y);
    float GetX();
    float GetY();
    float GetHeight();
    float GetWidth();
    float GetAngle();
    float GetVelocity();
    void SetX(float x);
    void SetY(float y);
    void SetHeight(float height);
    void SetWidth(float width);
    void SetVelocity(float velocity);

protected:
    ~Object();

    // x first, then y, each computed in double and stored as a float;
    // a negative distance steps backward.
    void StepAlongHeading(double distance);

    float x_;         // centre in screen pixels
    float y_;         // grows downward
    float z_;         // stored, read by nothing
    float height_;    // collision height
    float width_;     // collision width
    float angle_;     // degrees: 0 right, 90 up the screen
    float velocity_;  // pixels per second
};

#endif // WORLD_OBJECT_H
