// How enemies meet the mech and its shots: circles against an enemy's body and parts, a
// beam against them, the touch of the mech with the push it exchanges, and every shot of
// the mech tested against one enemy.
#pragma once

#include <cstdint>

#include "enemy/enemy.h"

constexpr int16_t NO_HIT = -99;

enum HitTestMode { HIT_BY_SHOT = 0, HIT_BY_TOUCH = 1 };
enum HitAnswer { ANSWER_CONTACT_DAMAGE = 0, ANSWER_HP = 1 };

struct HitResult {
  int partIndex = -1;  // the part pool slot hit, -1 for the body
  double x = 0, y = 0;
  int radius = 0;
};

// A circle against the enemy's body circles, then its parts (list A, then list B). NO_HIT
// when nothing is touched; otherwise the enemy's hit points (ANSWER_HP, cut to 16 bits) or
// the contact damage of what was touched. An enemy still inside its wall cannot be hit.
int16_t EnemyHitTest(HitTestMode mode, double x, double y, int radius, const Enemy& enemy, HitAnswer answer,
                     HitResult* hit = nullptr, bool altParts = false);
// A beam from (x0, y0) to (x1, y1) of the given radius: on a hit (x0, y0) moves to where it
// meets the enemy and the enemy's hit points are returned; NO_HIT otherwise.
int16_t EnemyBeamTest(double* x0, double* y0, double x1, double y1, double radius, const Enemy& enemy);
// -1 when the mech does not touch the enemy, else the damage of the touch. A touch also
// pushes the mech away and the enemy back.
int16_t EnemyContactTest(double playerX, double playerY, Enemy& enemy);
// Whether the mech's body circles touch the enemy's circles or its parts, with no push and
// no damage: for big machines whose touch hurts without ending them (a positive
// ContactDamage makes an enemy blow up on the touch, as the crawlers do).
bool MechTouches(const Enemy& enemy);
// The mech's push this frame and the push the enemy takes back, from the enemy's (or the
// touched part's) motion this frame.
void ExchangeContactPush(Enemy& enemy, double motionX, double motionY, int damage);
// Every flying shot of the mech against one enemy: damage, impact sparks, beams cut short,
// homing offers.
void ShotsAgainstEnemy(Enemy& enemy);
// How far from the body centre the circles a shot can hit (the body's and its shootable
// parts') reach: a point farther than this plus its own radius misses them all.
double EnemyShotReach(const Enemy& enemy);
// While one lives, ShotsAgainstEnemy takes each shot's reach as measured when it was made
// instead of measuring it again for every enemy: the shots do not move during a band.
class ShotReachesMeasured {
 public:
  ShotReachesMeasured();
  ~ShotReachesMeasured();
  ShotReachesMeasured(const ShotReachesMeasured&) = delete;
  ShotReachesMeasured& operator=(const ShotReachesMeasured&) = delete;
};

// The spark where a shot of the mech strikes an enemy or a part (shielded or vulnerable).
void SpawnImpact(int type, double x, double y, int angle);

// The centre of body circle i of an enemy, turned with it and mirrored when it faces right.
double EnemyCircleX(const Enemy& enemy, int i);
double EnemyCircleY(const Enemy& enemy, int i);
