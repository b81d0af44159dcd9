// The mech's movement steps, in the order the world frame runs them.
#pragma once

#include <cstdint>

void JumpStart();
void CrouchUpdate();
// Target velocity, knockback cancelling, steering and this frame's step (newX, newY).
void StepTowardTarget();
// The scroll limits hold the mech; falling below the view kills it.
void ClampToScrollLimits();
// Solids, then terrain; crushing, walls, landing and ceilings; commits the position.
void CollideAndLand();
// Rising, gravity and the vernier thrust.
void VerticalMotion();
void WallStop();
void TurnUpdate();
void LegAnimation();
void BodyUpdate();
// The leg sprite for a walking-cycle angle.
int16_t LegFrame(int angle);
