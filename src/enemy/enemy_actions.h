// The actions every enemy behaviour is built from: damage and score, noticing and losing
// the mech, and (in the files beside this one) set-up, facing, walking, falling, fire rate
// and the boss gauge. All of them act on one enemy during its own update.
#pragma once

#include "enemy/enemy.h"

// Damage from the mech: an invulnerable enemy (negative hit points) and a zero or negative
// amount change nothing. A survivor flashes; the rest is destroyed and scores.
void DamageEnemy(Enemy& enemy, int amount);

// The enemy has seen, touched or been hit by the mech.
void Notice(Enemy& enemy);
// After long enough without a sighting it stops searching and faces where the mech was.
void GiveUp(Enemy& enemy);

struct EnemyPart;

// ---- Set-up, in a behaviour's first run (enemy_setup.cpp) ----

// Hit points, full and current. With withScore and hp >= 0 the kill is worth 100 points per
// whole unit of the square root of hp, at least 100; otherwise the score stays as it is.
void SetHp(Enemy& enemy, int hp, bool withScore);
// Hit circle i (0..15); other indices change nothing.
void SetHitCircle(Enemy& enemy, int i, int radius, int offsetX, int offsetY);
// The terrain box and the contact box, both (halfWidth, up, down); a negative probe looks for
// ledges half a body width ahead.
void SetBoxes(Enemy& enemy, int halfWidth, int up, int down, int probe);
// A map enemy starts facing the mech and buried on the far side of its wall, so it slides
// out toward the mech.
void FaceTargetOnce(Enemy& enemy);
// Ordinary (0), breakable by blasts (1) or a platform the mech stands on (2). A platform
// takes an entry in the platform table and lets shots pass; with the table full the enemy
// is released at once and false is returned: the caller's set-up must stop there, because
// the record is free (and may be reused) from then on.
bool SetCategory(Enemy& enemy, int category);

// ---- Awareness and facing (enemy_awareness.cpp) ----

// 0 for the first 80 frames after a sighting, 1 while searching, 2 once the trail is cold.
int AwarenessPhase(const Enemy& enemy);
// One look for the mech from the body centre: an unaware enemy only sees inside its cone
// and while near the view; an aware one searches; a clear line of sight notices the mech.
void LookForPlayer(Enemy& enemy, int fieldOfView, int facingAngle);
// The facing animation. Four-step bodies turn 0 (left) .. 3 (right), six-step bodies 0 .. 5;
// one step on frames where Age is a multiple of every (every <= 0 acts as 1). With chase the
// goal follows the mech (or the enemy's own motion when it has lost it or is in a hurry);
// without, a turn already started is finished. Frame shows the facing afterwards.
void UpdateFacing4(Enemy& enemy, bool chase, bool urgent, int every);
void UpdateFacing6(Enemy& enemy, bool chase, bool urgent, int every);
// The chasing half of the above: picks the goal and takes the step.
void TurnFacing4(Enemy& enemy, bool urgent, int every);
void TurnFacing6(Enemy& enemy, bool urgent, int every);
void SnapFacing6(Enemy& enemy);
// Faces the side of x; a refused direction is forgotten once the enemy faces away from it
// or is in the air.
void FaceToward(Enemy& enemy, double x);

// ---- Combat and stage helpers (enemy_combat.cpp) ----

// The fire-rate gate: true at most once per interval (scaled for the difficulty, at least 4
// frames; an interval <= 0 acts as 1), and never before the enemy has been aware that long.
bool FireGate(Enemy& enemy, int interval, int16_t intervalIndex);
// The mech on the side the body faces; strict also wants the mech turned toward the enemy.
bool PlayerInFront(const Enemy& enemy, bool strict);
bool AngleInFront(const Enemy& enemy, int angle, int tolerance);
// A ledge or wall met last frame on the side it faces, else whether it was in the air.
bool BumpedAhead(const Enemy& enemy);
// Some soldier or walker (classes 1 and 2) stands on this enemy.
bool SomeoneStandsOnMe(const Enemy& enemy);

// How many hit circles are in use: the list ends at the first radius below 1.
int BodyCircleCount(const Enemy& enemy);
// Whether the body can be hit by shots now: active, not a platform, shootable, and at least
// half out of the wall it was placed in.
bool BodyHittable(const Enemy& enemy);
// A heavy walker breaks the breakable blocks (class 3, of either category) its body touches.
// A negative category matches nothing.
void SmashBreakables(Enemy& enemy, int categoryA, int categoryB);
// A part's blast damages every breakable block it touches, once per touching circle.
void BlastBreakables(const EnemyPart& part, int damage);

// The boss gauge the HUD shows: on while the boss is active and awake, 0..150 of its health.
struct BossGaugeReading {
  bool on = false;
  int16_t value = 0;
};
BossGaugeReading BossGaugeOf(const Enemy& enemy);
BossGaugeReading PartGaugeOf(const EnemyPart& part);
// A boss shows its gauge by calling this every frame: the gauge goes off with the first
// call after the boss (or the part that stands for it) stops being active.
void ShowBossGauge(const Enemy& enemy);
void ShowPartGauge(const EnemyPart& part);
// While a boss's death sequence runs, the stage-clear countdown waits.
void HoldStageClear();

// The x to walk to in order to keep distance from the mech on the enemy's own side, kept
// inside the view by margin.
double KeepDistanceX(double enemyX, double distance, double margin, bool useLaggedX);
// Small differences between enemies of one type, from their slots.
double SlotJitter(const Enemy& enemy, double x);
int SlotSpread(const Enemy& enemy, int a);
bool IsOddOneOut(const Enemy& enemy);

// Sensors and the machinery they drive: a rest position and an alarm position, moved
// between by at most a pixel per frame on each axis.
void SetAlarmPositions(Enemy& enemy, bool straightDown);
void MoveByAlarm(Enemy& enemy, bool followX);
void DestroySensor(Enemy& enemy);
