// How the mech loses hit points, dies, and is pushed by the enemies it touches.
#pragma once

#include <cstdint>

constexpr int32_t MAX_HP = 200;
constexpr int INSTANT_KILL = 201;  // any amount above 200 kills outright
constexpr int TIME_DRAIN = -1;     // one point, without sound, shake or immunity
constexpr int16_t HIT_IMMUNITY_FRAMES = 32;

// The only way the player loses hit points. Silent: no sound, shake or spark, and a kill
// leaves no wreck.
void DamagePlayer(int amount, bool silent);
void PlayerDeath(bool silent);
// Hit points back, never above the maximum.
void RepairPlayer(int amount);
// The stage clock has run out: a point every 10 frames.
void TimeOutDrain();

// A touching enemy pushes the mech: the last contact of a frame wins. strength <= 0 only
// stops a knockback in progress.
void ContactPush(double strength, int16_t direction, double enemyMotion, bool pushedBack,
                 int damage, double carriedSpeed);
