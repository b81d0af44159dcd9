// The moment a stage begins: the pools emptied, the mech placed on the start point, and
// what holds the clear countdown.
#pragma once

void ResetStagePools();    // enemies, missiles, parts, shots, bullets, effects, items, shake
void ClearPlayerMotion();  // the player's motion accumulators
void PlaceStageStart();    // the player on the start point, camera and pointer with it
// The clear countdown waits while a beaten boss's shells are still in the air.
bool ClearCountdownHeld();
