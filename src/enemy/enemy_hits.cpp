/*
 * Tests an enemy's hit circles, and those of the parts it owns, against the mech's circles, its
 * contact box and player shots, then applies damage, effects and pushes. Body circles are tried
 * first, then the parts in list A and list B whose owner slot and serial still match. The tests
 * answer with the enemy's HP or contact damage, and an answer below SHIELDED counts as a miss.
 * ShotsAgainstEnemy drives the shot side using extents cached while a ShotReachesMeasured object
 * lives, and EnemyContactTest drives the contact side.
 */
#include "enemy/enemy_hits.h"

#include <algorithm>
#include <cmath>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "parts/part_pool.h"
#include "player/damage.h"
#include "player/player.h"
#include "player/player_shot.h"

namespace {

// PushAxis values that choose the direction at contact time: along x (-2) or along y (-1),
// pointing from the enemy toward the mech. Any other value is used as an angle.
constexpr int16_t PUSH_AWAY_HORIZONTALLY = -2;
constexpr int16_t PUSH_AWAY_VERTICALLY = -1;
constexpr int16_t SHIELDED = -1;  // hit points of a shield that stops shots unharmed

bool Mirrored(const Enemy& enemy) { return enemy.Facing4 >= 2; }

// A cheap first test before a circle is turned into place: a circle whose offset from its
// base is (offsetX, offsetY) lies within |offsetX| + |offsetY| of it however it is turned, so
// a point farther than that plus both radii cannot touch it.
bool MayReach(double x, double y, int radius, double baseX, double baseY, int offsetX, int offsetY, int circleRadius) {
  // For example, an offset of (3, 4) with circle radius 5 and test radius 2 gives a reach of 14,
  // so a point 15 from the base is skipped. |x| + |y| is never shorter than the offset's length,
  // so no circle that could touch is ever skipped.
  const double dx = x - baseX, dy = y - baseY;
  const double reach = std::abs(offsetX) + std::abs(offsetY) + circleRadius + radius;
  return dx * dx + dy * dy <= reach * reach;
}

// The parts an enemy lists as its own, list A first: stale entries and parts of other
// enemies are passed over.
template <typename Visit>
bool ForEachOwnPart(const Enemy& enemy, Visit visit) {
  // Stops at the first visit that returns true, and then skips list B. The slot and serial check
  // drops a part whose pool slot now belongs to another enemy.
  const auto walk = [&](const int16_t* list, int count, int size) {
    for (int i = 0; i < std::min(count, size); ++i) {
      if (list[i] < 0 || list[i] >= PART_POOL_SIZE) continue;
      EnemyPart& part = PartPool[list[i]];
      if (part.Owner.slot != enemy.Slot || part.Owner.serial != enemy.Serial) continue;
      if (visit(part, list[i])) return true;
    }
    return false;
  };
  return walk(enemy.PartListA, enemy.PartCountA, PART_LIST_A_SIZE) ||
         walk(enemy.PartListB, enemy.PartCountB, PART_LIST_B_SIZE);
}

// Touch sees body hit classes 1 and 2, while shots see class 2 and above. So a class 1 body can
// only be touched, and class 3 or above can only be shot.
bool BodyTakesPart(const Enemy& enemy, HitTestMode mode) {
  if (enemy.State != ENEMY_ACTIVE || enemy.Category == 2) return false;
  return mode == HIT_BY_TOUCH ? enemy.HitClass == 1 || enemy.HitClass == 2 : enemy.HitClass > 1;
}

// For HP answers, a part needs a role of at least PART_HIT_TARGET and a hit class below 1. For
// contact damage it needs AltHitFlag when altParts is set, and otherwise a contact or target role.
bool PartCounts(const EnemyPart& part, HitAnswer answer, bool altParts) {
  if (part.State != PART_ACTIVE || !part.Placed) return false;
  if (answer == ANSWER_HP) return part.HitRole >= PART_HIT_TARGET && part.HitClass < 1;
  return altParts ? part.AltHitFlag != 0 : part.HitRole == PART_HIT_CONTACT || part.HitRole == PART_HIT_TARGET;
}

int16_t Answer(const Enemy& enemy, HitAnswer answer) {
  return answer == ANSWER_HP ? int16_t(enemy.Hp) : enemy.ContactDamage;
}

}  // namespace

// motion is the mover's displacement along d. ContactPush always runs. The enemy is knocked back
// opposite d at PushBack times player.KnockSpeed (2 × 1.5 gives 3) only when PushStrength and
// PushBack are positive, damage is at most 1, and it is neither Anchored nor at an edge.
void ExchangeContactPush(Enemy& enemy, double motionX, double motionY, int damage) {
  int16_t direction = enemy.PushAxis;
  if (direction == PUSH_AWAY_HORIZONTALLY) direction = enemy.X < player.X ? ANGLE_RIGHT : ANGLE_LEFT;
  if (direction == PUSH_AWAY_VERTICALLY) direction = enemy.Y < player.Y ? ANGLE_DOWN : ANGLE_UP;
  const int16_t d = NormalizeAngle(direction);
  const double motion = motionX * CosineTable[d] + motionY * SineTable[d];
  const bool noPushBack = enemy.PushBack <= 0 || damage > 1;
  ContactPush(enemy.PushStrength, d, motion, enemy.PushBack <= 0, damage, enemy.CarrySpeed);
  if (enemy.PushStrength <= 0) return;
  const bool holdsGround = enemy.Anchored || enemy.EdgeMet;
  enemy.PushSpeed = noPushBack || holdsGround ? 0 : enemy.PushBack * player.KnockSpeed;
  enemy.PushAngle = NormalizeAngle(d + ANGLE_HALF);
  enemy.KnockedBack = 0;
  enemy.KnockedBackHold = 0;
}

namespace {

// The beam test clips endX and endY and answers with the HP before damage. The clipped end is kept
// only for a shield or a survivor: HP 30 against damage 10 stops the beam, while HP 8 lets it pass
// at full length.
void BeamAgainstEnemy(Enemy& enemy, PlayerShot& shot) {
  double endX = shot.BeamEndX, endY = shot.BeamEndY;
  const int16_t r = EnemyBeamTest(&endX, &endY, shot.X, shot.Y, shot.Points[0].Radius, enemy);
  if (r < SHIELDED || !shot.HitsEnemies) return;
  DamageEnemy(enemy, shot.Damage);
  // A beam stops at a shield and at an enemy it does not kill; otherwise it passes on.
  if (r == SHIELDED || r > shot.Damage) {
    shot.BeamEndX = endX;
    shot.BeamEndY = endY;
    shot.BeamLength = std::hypot(endX - shot.X, endY - shot.Y);
  }
}

// Walks the shot's points up to the first zero radius, running a quick distance test before the
// full test. first keeps the lowest hitting point, whose factor sets the damage; hit keeps the
// last answer. Points that miss may offer this enemy as a homing target.
void PointsAgainstEnemy(Enemy& enemy, int slot, double reach) {
  PlayerShot& shot = playerShots[slot];
  if (!shot.HitsEnemies) return;
  int16_t hit = NO_HIT;
  int first = SHOT_POINTS;
  HitResult where;
  const double bodyY = enemy.Y + enemy.BodyOffsetY;
  for (int n = 0; n < SHOT_POINTS && shot.Points[n].Radius != 0; ++n) {
    const double px = ShotPointX(shot, n), py = ShotPointY(shot, n);
    const double within = reach + shot.Points[n].Radius;
    HitResult pointHit;
    const int16_t r = DistanceSquared(px, py, enemy.X, bodyY) <= within * within
                          ? EnemyHitTest(HIT_BY_SHOT, px, py, shot.Points[n].Radius, enemy, ANSWER_HP, &pointHit)
                          : NO_HIT;
    if (r >= SHIELDED) {
      hit = r;
      if (n < first) {
        first = n;
        where = pointHit;
      }
      if (shot.SingleHit) break;
      continue;
    }
    const double aimX = enemy.X + enemy.AimOffsetX;
    const double aimY = enemy.Y + enemy.BodyOffsetY + enemy.AimOffsetY;
    if (enemy.Hp > 0 && enemy.Slot < 388 && WantsHomingOffer(slot, aimX, aimY) &&
        !IsOffScreen(enemy.X, enemy.Y, enemy.Radius) &&
        !LineBlocked(shot.X, shot.Y, enemy.X + enemy.AimOffsetX, enemy.Y + enemy.AimOffsetY)) {
      OfferHomingTarget(slot, aimX, aimY);
    }
  }
  // Damage is truncated, so 10 × 0.75 gives 7.
  if (hit < SHIELDED || first >= SHOT_POINTS) return;
  const int damage = int(shot.Damage * shot.Points[first].Factor);
  const bool invulnerable = enemy.Hp < 0;
  // A piercing single-hit shot passes on unmarked when it kills an unshielded enemy. Otherwise it
  // is marked, ends unless the HP is negative, and a piercing shot moves to the hitting point.
  if (shot.SingleHit) {
    const bool piercesThrough = shot.Piercing && hit != SHIELDED && hit <= damage;
    if (!piercesThrough) {
      shot.HitMarker = SHOT_HIT;
      if (!invulnerable) shot.State = SHOT_ENDING;
      if (shot.Piercing) {
        shot.X = ShotPointX(shot, first);
        shot.Y = ShotPointY(shot, first);
      }
      SpawnImpact(invulnerable ? EFFECT_HIT_SHIELDED : EFFECT_HIT_VULNERABLE, shot.X, shot.Y, shot.DrawAngle);
    }
  } else if (shot.ContactSpark) {
    const double px = ShotPointX(shot, first), py = ShotPointY(shot, first);
    const double rp = shot.Points[first].Radius, rh = std::max(1, where.radius);
    // The spark sits where the two circles' edges meet: a point radius of 4 and a hit radius of 12
    // with centres 16 apart put it 4 from the shot point.
    const double cx = px + (where.x - px) * rp / (rp + rh), cy = py + (where.y - py) * rp / (rp + rh);
    if (invulnerable) {
      SpawnImpact(EFFECT_HIT_SHIELDED, cx, cy, shot.DrawAngle);
    } else {
      PlaySoundEffect(SE_BLADE_HIT);
      SpawnImpact(EFFECT_HIT_VULNERABLE, cx, cy, AngleTo(HitCircleX(0), HitCircleY(0), cx, cy));
    }
  }
  DamageEnemy(enemy, damage);
  Notice(enemy);
}

}  // namespace

void SpawnImpact(int type, double x, double y, int angle) {
  SpawnEffect(type, x, y, angle, angle, 0, EFFECT_BAND_FRONT, 1.0);
}

// The centre of circle i: its x offset is negated when Facing4 is 2 or 3, then both offsets are
// turned by Angle about (X, Y + BodyOffsetY).
double EnemyCircleX(const Enemy& enemy, int i) {
  const double along = Mirrored(enemy) ? -enemy.HitOffsetX[i] : enemy.HitOffsetX[i];
  return RotateOffsetX(enemy.X, along, enemy.HitOffsetY[i], enemy.Angle);
}

double EnemyCircleY(const Enemy& enemy, int i) {
  const double along = Mirrored(enemy) ? -enemy.HitOffsetX[i] : enemy.HitOffsetX[i];
  return RotateOffsetY(enemy.Y + enemy.BodyOffsetY, along, enemy.HitOffsetY[i], enemy.Angle);
}

// The first overlapping body circle answers with partIndex -1. Otherwise the first overlapping
// part circle answers with its pool index, still giving the owner's value. hit may be null. A
// WallEmerge of ±2 is never hit.
int16_t EnemyHitTest(HitTestMode mode, double x, double y, int radius, const Enemy& enemy, HitAnswer answer,
                     HitResult* hit, bool altParts) {
  if (std::abs(enemy.WallEmerge) == 2) return NO_HIT;
  HitResult local;
  HitResult& out = hit != nullptr ? *hit : local;
  if (BodyTakesPart(enemy, mode)) {
    const double bodyY = enemy.Y + enemy.BodyOffsetY;
    for (int i = 0; i < ENEMY_HIT_CIRCLES && enemy.HitRadius[i] >= 1; ++i) {
      if (!MayReach(x, y, radius, enemy.X, bodyY, enemy.HitOffsetX[i], enemy.HitOffsetY[i], enemy.HitRadius[i])) {
        continue;
      }
      const double cx = EnemyCircleX(enemy, i), cy = EnemyCircleY(enemy, i);
      if (!CirclesOverlap(x, y, int16_t(radius), cx, cy, enemy.HitRadius[i])) continue;
      out = HitResult{-1, cx, cy, enemy.HitRadius[i]};
      return Answer(enemy, answer);
    }
  }
  int16_t result = NO_HIT;
  ForEachOwnPart(enemy, [&](const EnemyPart& part, int index) {
    if (!PartCounts(part, answer, altParts)) return false;
    const double partY = part.Y + part.HitYOffset;
    for (int i = 0; i < PART_HIT_CIRCLES && part.HitRadius[i] >= 1; ++i) {
      if (!MayReach(x, y, radius, part.X, partY, part.HitOffsetX[i], part.HitOffsetY[i], part.HitRadius[i])) continue;
      const double cx = PartCircleX(part, i), cy = PartCircleY(part, i);
      if (!CirclesOverlap(x, y, int16_t(radius), cx, cy, part.HitRadius[i])) continue;
      out = HitResult{index, cx, cy, part.HitRadius[i]};
      // A part has no touch damage of its own: touching it hurts like touching its owner.
      result = Answer(enemy, answer);
      return true;
    }
    return false;
  });
  return result;
}

// Uses the same gates as the shot test, with each circle grown by the beam radius. The first
// circle that clips the segment answers with the HP, and x0 and y0 come back as the end that
// BeamAgainstEnemy keeps.
int16_t EnemyBeamTest(double* x0, double* y0, double x1, double y1, double radius, const Enemy& enemy) {
  if (std::abs(enemy.WallEmerge) == 2) return NO_HIT;
  if (enemy.State == ENEMY_ACTIVE && enemy.Category != 2 && enemy.HitClass > 1) {
    for (int i = 0; i < ENEMY_HIT_CIRCLES && enemy.HitRadius[i] >= 1; ++i) {
      if (ClipSegmentToCircle(x0, y0, x1, y1, EnemyCircleX(enemy, i), EnemyCircleY(enemy, i),
                              enemy.HitRadius[i] + radius)) {
        return int16_t(enemy.Hp);
      }
    }
  }
  int16_t result = NO_HIT;
  ForEachOwnPart(enemy, [&](const EnemyPart& part, int) {
    if (!PartCounts(part, ANSWER_HP, false)) return false;
    for (int i = 0; i < PART_HIT_CIRCLES && part.HitRadius[i] >= 1; ++i) {
      if (ClipSegmentToCircle(x0, y0, x1, y1, PartCircleX(part, i), PartCircleY(part, i), part.HitRadius[i] + radius)) {
        result = int16_t(enemy.Hp);
        return true;
      }
    }
    return false;
  });
  return result;
}

namespace {

// The mech at (playerX, playerY) within the enemy's contact box, for bodies of hit class 1
// or 2.
bool InContactBox(double playerX, double playerY, const Enemy& enemy) {
  if (enemy.HitClass != 1 && enemy.HitClass != 2) return false;
  const bool across = std::abs(playerX - enemy.X) <= player.HalfWidth + enemy.ContactHalfWidth;
  const double top = enemy.Y + enemy.BodyOffsetY - enemy.ContactUp, bottom = enemy.Y + enemy.ContactDown;
  const double playerTop = playerY - player.TopExtent, playerBottom = playerY + player.BottomExtent;
  const bool within = (playerTop >= top && playerTop <= bottom) || (playerBottom >= top && playerBottom <= bottom);
  return across && within;
}

}  // namespace

bool MechTouches(const Enemy& enemy) {
  if (enemy.State != ENEMY_ACTIVE || game.DeathCounter != 0) return false;
  for (int i = 0; i < PLAYER_HIT_CIRCLES; ++i) {
    if (EnemyHitTest(HIT_BY_TOUCH, HitCircleX(i), HitCircleY(i), player.HitRadius[i], enemy, ANSWER_CONTACT_DAMAGE) !=
        NO_HIT) {
      return true;
    }
  }
  return InContactBox(player.X, player.Y, enemy);
}

// Returns -1 for no contact and never below 0 on contact, so a negative ContactDamage still counts
// as a touch. When the hit names a part, the push uses that part's motion.
int16_t EnemyContactTest(double playerX, double playerY, Enemy& enemy) {
  if (enemy.State != ENEMY_ACTIVE || enemy.Category != 0 || game.DeathCounter != 0) return -1;
  int16_t damage = -1;
  HitResult hit;
  for (int i = 0; i < PLAYER_HIT_CIRCLES && damage < 0; ++i) {
    const int16_t r = EnemyHitTest(HIT_BY_TOUCH, HitCircleX(i), HitCircleY(i), player.HitRadius[i], enemy,
                                   ANSWER_CONTACT_DAMAGE, &hit);
    if (r != NO_HIT) damage = std::max<int16_t>(r, 0);
  }
  if (damage < 0 && InContactBox(playerX, playerY, enemy)) damage = std::max<int16_t>(enemy.ContactDamage, 0);
  if (damage < 0) return -1;
  double motionX = enemy.X - enemy.PrevX, motionY = enemy.Y - enemy.PrevY;
  if (hit.partIndex >= 0) {
    const EnemyPart& part = PartPool[hit.partIndex];
    motionX = part.X - part.PrevX;
    motionY = part.Y - part.PrevY;
  }
  ExchangeContactPush(enemy, motionX, motionY, damage);
  return damage;
}

// An upper bound on how far a shootable circle reaches from the body centre. A body circle with
// offsets (10, -6) and radius 8 gives 24; a part adds its distance from that centre. The result is
// 0 when nothing is shootable.
double EnemyShotReach(const Enemy& enemy) {
  const double bodyY = enemy.Y + enemy.BodyOffsetY;
  double reach = 0;
  if (BodyTakesPart(enemy, HIT_BY_SHOT)) {
    for (int i = 0; i < ENEMY_HIT_CIRCLES && enemy.HitRadius[i] >= 1; ++i) {
      reach = std::max(reach, double(std::abs(enemy.HitOffsetX[i]) + std::abs(enemy.HitOffsetY[i]) + enemy.HitRadius[i]));
    }
  }
  ForEachOwnPart(enemy, [&](const EnemyPart& part, int) {
    if (!PartCounts(part, ANSWER_HP, false)) return false;
    const double toPart = Distance(enemy.X, bodyY, part.X, part.Y + part.HitYOffset);
    for (int i = 0; i < PART_HIT_CIRCLES && part.HitRadius[i] >= 1; ++i) {
      reach = std::max(reach, toPart + std::abs(part.HitOffsetX[i]) + std::abs(part.HitOffsetY[i]) + part.HitRadius[i]);
    }
    return false;
  });
  return reach;
}

namespace {

// ShotReachesMeasured stores each shot that is flying at construction and -1 for the rest. The
// flag limits the cache to that object's lifetime.
double measuredExtents[PLAYER_SHOT_SLOTS];
bool extentsMeasured = false;

// A shot that was not flying when the band began (one spawned by a hit) is measured afresh.
double ExtentOf(int slot) {
  return extentsMeasured && measuredExtents[slot] >= 0 ? measuredExtents[slot] : ShotExtent(playerShots[slot]);
}

}  // namespace

ShotReachesMeasured::ShotReachesMeasured() {
  for (int slot = 0; slot < PLAYER_SHOT_SLOTS; ++slot) {
    const PlayerShot& shot = playerShots[slot];
    measuredExtents[slot] = shot.State == SHOT_FLYING ? ShotExtent(shot) : -1;
  }
  extentsMeasured = true;
}

ShotReachesMeasured::~ShotReachesMeasured() { extentsMeasured = false; }

// Skips the shot in ShotAbsorbed. With a reach of 40 and an extent of 8, any shot more than 48
// away is passed over.
void ShotsAgainstEnemy(Enemy& enemy) {
  const double reach = EnemyShotReach(enemy);
  const double bodyY = enemy.Y + enemy.BodyOffsetY;
  for (int slot = 0; slot < PLAYER_SHOT_SLOTS; ++slot) {
    PlayerShot& shot = playerShots[slot];
    if (shot.State != SHOT_FLYING || slot == enemy.ShotAbsorbed) continue;
    // Most shots are nowhere near most enemies; only a seeking shot looks further.
    if (!shot.Beam && shot.Type != SHOT_MISSILE) {
      const double within = reach + ExtentOf(slot);
      if (DistanceSquared(shot.X, shot.Y, enemy.X, bodyY) > within * within) continue;
    }
    if (shot.Beam) {
      BeamAgainstEnemy(enemy, shot);
    } else {
      PointsAgainstEnemy(enemy, slot, reach);
    }
  }
}
