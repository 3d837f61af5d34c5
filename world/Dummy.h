#ifndef WORLD_DUMMY_H
#define WORLD_DUMMY_H

#include "world/Object.h"

// The movement probe: a bare object stepped ahead to test a step. Never registered.
class Dummy final : public Object {
public:
    Dummy();
    ~Dummy();

    void MoveForward();
    void MoveBackward();
    void Update() override;
};

#endif // WORLD_DUMMY_H
