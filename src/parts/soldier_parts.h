// The parts of the area's foot soldiers: their one-sprite feet, the gunner's aimed rifle and
// the foot soldier's carbine, which is drawn in its body picture.
#pragma once

#include "parts/enemy_part.h"

// A foot: the spawn frame is the offset of an alternate picture set (0 for the usual one).
// The far foot bobs the body with the stride and hands its gait to the gun mount.
void PartT0A0(EnemyPart& part);
// The gunner's foot, the same foot on the gunner's own picture row.
void PartT18A0(EnemyPart& part);
// The gunner's rifle: turns toward the mech within a quarter circle on the side the body
// faces and fires one round per decision while the line of fire is clear.
void PartT1A0(EnemyPart& part);
// The foot soldier's carbine: it points the way the body faces; when the mech stands level
// with it in front and the line is clear, the soldier halts its chase and fires a burst.
void PartT9A0(EnemyPart& part);
