/*
 * Steps a bare object along its heading by velocity times the frame shift, forward or back; Update
 * does nothing.
 */
#include "world/Dummy.h"

#include "engine/Sync.h"

Dummy::Dummy()
    : Object(0, 0, 0, 0, 0, 0, 0)
{
}

Dummy::~Dummy()
{
}

void Dummy::MoveForward()
{
    StepAlongHeading(velocity_ * Sync::GetInstance()->GetShift());
}

void Dummy::MoveBackward()
{
    StepAlongHeading(-(velocity_ * Sync::GetInstance()->GetShift()));
}

void Dummy::Update()
{
}
