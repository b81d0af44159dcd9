// The player's steps inside one played frame, in the order the world update runs them:
// PlayerFrameStart before the drawing passes, the passes (which draw the mech, its shots
// and the items), then PlayerFrameControl; the camera and the stage events follow.
#pragma once

#include <cstdint>

// Lagged positions, knockback of this frame, the device switch, bob and jump animation,
// invulnerability, the death timer and the gun muzzle point.
void PlayerFrameStart();
// Aiming and controls, jump and crouch, target velocities, the step against the scroll
// limits and the fall-out check, the wreck, collision and landing, weapons, the weapon
// flash, wall stop, turning, head tilt, legs, bob and the blade origin.
void PlayerFrameControl();

// Drawing passes the world update calls in its back-to-front order.
void DrawPlayer();
void UpdatePlayerShots(int first, int last);  // update and draw slots first..last (0..192)
void UpdateItems();                           // the item pool, behind the actors
void DrawItemsFront();                        // the item pool's second drawing pass
// The same pools drawn without moving anything (the paused world).
void DrawPlayerShots(int first, int last);
void DrawItems();

// The stage clock has run out: the drain of hit points.
void TimeOutDrain();

// Stage start.
void ResetPlayerForStage(int16_t stage);
void ResetPlayerShots();
void ResetItems();
