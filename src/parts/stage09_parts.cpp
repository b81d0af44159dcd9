#include "parts/stage09_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "bullets/bullet_pool.h"
#include "core/collision.h"
#include "core/effects.h"
#include "enemy/enemy.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "parts/gun_mounts.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace {

// Gone at once when destroyed (the spider's explosion covers it); else its owner.
const Enemy* Alive(EnemyPart& part) {
  if (part.State >= PART_DESTROYED) {
    part.State = PART_FREE;
    return nullptr;
  }
  return PartOwner(part);
}

void HitsTheBody(EnemyPart& part, int radius) {
  SetPartHitCircle(part, 0, radius, 0, 0);
  part.HitRole = PART_HIT_TARGET;
  part.HitClass = 0;
}

bool Weakened(const Enemy& owner) { return owner.MaxHp > 0 && owner.Hp * 2 < owner.MaxHp; }

// ---- Legs ----

// The spawn frame: the leg's slot (0..3 far, 4..7 near), plus 10 for the lower segment.
constexpr int LOWER = 10;
constexpr double SEGMENT = 88;  // joint to joint
constexpr int LEGS_PER_SIDE = 4;
constexpr double SWING = 40;
constexpr int GAIT_STEP = 6;            // gait per frame at rest ...
constexpr double GAIT_PER_SPEED = 10;   // ... and more per pixel it climbs
// The front two legs of each side reach for the left wall, the back two for the right.
constexpr int UPPER_REACHING_LEFT = 620, LOWER_REACHING_LEFT = 420;
constexpr int UPPER_REACHING_RIGHT = 916, LOWER_REACHING_RIGHT = 116;
constexpr int UPPER_FRAME = 0, LOWER_FRAME = 2, DAMAGED_OFFSET = 4;

struct LegPose {
  int slot;
  bool lower;
};

LegPose PoseOf(const EnemyPart& part) { return {part.WorkInt[0] % (2 * LEGS_PER_SIDE), part.WorkInt[0] >= LOWER}; }

bool ReachesLeft(int slot) { return slot % LEGS_PER_SIDE < 2; }

// ---- Head ----

constexpr int HEAD_INTERVAL = 200;
constexpr double HEAD_REACH = 300;
constexpr int HEAD_OPEN = 12, HEAD_SPIT_END = 48, HEAD_BUSY_END = 60;
constexpr int SPIT_EVERY = 3;
constexpr double FLAME_SPEED = 4.2;
constexpr int FLAME_SPREAD = 24;
constexpr double MOUTH_ALONG = -40, MOUTH_DOWN = 14;
constexpr int FIRE = 17;

// ---- Cannons ----

constexpr int CANNON_INTERVAL = 180;
constexpr int CANNON_READY = 60;
constexpr int CANNON_FIRE_AT = 20;  // after the glint
constexpr int CANNON_BURST_END = 36;
constexpr double CANNON_TURN = 3.0;
constexpr double CANNON_MUZZLE = 24;
constexpr double CLUSTER_SPEED = 2.6;
constexpr int CLUSTER = 16;

}  // namespace

// A leg segment: the upper one swings out from its hip toward a shaft wall, the lower one
// hangs from the upper one's knee, and both crawl with a gait that quickens as the spider
// climbs. Shots that hit a leg hurt the spider.
void PartT24S9(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.WorkInt[0] = part.Frame;
    part.VisibleMargin = 96;
    HitsTheBody(part, 12);
  }
  const Enemy* owner = Alive(part);
  if (owner == nullptr) return;
  const LegPose pose = PoseOf(part);
  const bool left = ReachesLeft(pose.slot);
  if (!pose.lower) {
    FollowOwner(part);
    part.Phase = int16_t(NormalizeAngle(part.Phase + GAIT_STEP + int(GAIT_PER_SPEED * std::fabs(owner->VelY))));
    const int gait = NormalizeAngle(part.Phase + pose.slot * ANGLE_HALF / 2 + (pose.slot >= LEGS_PER_SIDE ? 128 : 0));
    const int angle = NormalizeAngle(int((left ? UPPER_REACHING_LEFT : UPPER_REACHING_RIGHT) + SWING * SinA(gait)));
    const double hipX = part.X, hipY = part.Y;
    part.WorkReal[0] = hipX + SEGMENT * CosA(angle);  // the knee, for the lower segment
    part.WorkReal[1] = hipY + SEGMENT * SinA(angle);
    part.WorkInt[1] = gait;
    part.X = (hipX + part.WorkReal[0]) / 2;
    part.Y = (hipY + part.WorkReal[1]) / 2;
    part.Angle = angle;
    part.Frame = int16_t(UPPER_FRAME + (Weakened(*owner) ? DAMAGED_OFFSET : 0));
    return;
  }
  const EnemyPart* upper = PartParent(part);
  if (upper == nullptr) return;
  FollowParent(part);
  const int gait = upper->WorkInt[1];
  const int angle = NormalizeAngle(int((left ? LOWER_REACHING_LEFT : LOWER_REACHING_RIGHT) - SWING * SinA(gait)));
  part.X = upper->WorkReal[0] + SEGMENT / 2 * CosA(angle);
  part.Y = upper->WorkReal[1] + SEGMENT / 2 * SinA(angle);
  part.Angle = angle;
  part.Frame = int16_t(LOWER_FRAME + (Weakened(*owner) ? DAMAGED_OFFSET : 0));
}

// The head: its mandibles open and it spits a spray of fire at a mech that comes near.
void PartT25S9(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 64;
    HitsTheBody(part, 26);
  }
  const Enemy* owner = Alive(part);
  if (owner == nullptr) return;
  FollowOwner(part);
  const double mouthX = part.X + MOUTH_ALONG, mouthY = part.Y + MOUTH_DOWN;
  const double dx = HitCircleX(0) - mouthX, dy = HitCircleY(0) - mouthY;
  const bool near = dx * dx + dy * dy < HEAD_REACH * HEAD_REACH;
  if (part.Busy == 0 && near && owner->State == ENEMY_ACTIVE && game.DeathCounter == 0 &&
      part.FireTimer % ScaleInterval(HEAD_INTERVAL, 0, false) == 0 && part.FireTimer > 0) {
    part.Busy = 1;
    PlaySoundEffect(SE_ENEMY_CHARGE);
  }
  if (part.Busy > 0) {
    const int t = part.Busy;
    part.Frame = int16_t(std::min(3, t * 4 / HEAD_OPEN));
    if (t >= HEAD_OPEN && t < HEAD_SPIT_END && t % SPIT_EVERY == 0 && !game.stageCleared) {
      const int toMech = AngleTo(mouthX, mouthY, HitCircleX(0), HitCircleY(0));
      BulletSpawn flame;
      flame.x = mouthX;
      flame.y = mouthY;
      flame.speed = FLAME_SPEED;
      flame.speedIsFinal = true;
      flame.angle = NormalizeAngle(toMech + int(Random15() % (2 * FLAME_SPREAD + 1)) - FLAME_SPREAD);
      flame.type = FIRE;
      flame.shooterSlot = part.OwnerSlot;
      flame.margin = 48;
      SpawnBullet(flame);
    }
    if (t > HEAD_SPIT_END) part.Frame = int16_t(std::max(0, 3 - (t - HEAD_SPIT_END) / 3));
    if (++part.Busy >= HEAD_BUSY_END) part.Busy = 0;
  } else {
    part.Frame = 0;
  }
}

// A cannon on the spider's belly or back: it turns to the mech and fires a cluster shell
// after a glint; the four keep out of step so the shells come one after another.
void PartT26S9(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 48;
    part.WorkInt[0] = part.Frame;  // which cannon: 0..3
    part.TargetAngle = part.Angle;
    part.Frame = 0;
    HitsTheBody(part, 12);
  }
  const Enemy* owner = Alive(part);
  if (owner == nullptr) return;
  FollowOwner(part);
  const int aim = AngleTo(part.X, part.Y, HitCircleX(0), HitCircleY(0));
  const int barrel = int(part.TargetAngle);
  const double muzzleX = part.X + CANNON_MUZZLE * CosA(barrel), muzzleY = part.Y + CANNON_MUZZLE * SinA(barrel);
  const int interval = ScaleInterval(CANNON_INTERVAL, 0, false);
  const int beat = part.FireTimer + part.WorkInt[0] * interval / 4;
  if (part.Busy == 0 && owner->State == ENEMY_ACTIVE && game.DeathCounter == 0 && part.FireTimer > 0 &&
      beat % interval == 0 && PartFireReady(part, CANNON_READY, 0)) {
    part.Busy = 1;
    Glint(muzzleX, muzzleY);
  }
  if (part.Busy > 0) {
    if (part.Busy == CANNON_FIRE_AT && !game.stageCleared) {
      FireRound(part, CLUSTER, muzzleX, muzzleY, part.TargetAngle, CLUSTER_SPEED, 48);
    }
    const int since = part.Busy - CANNON_FIRE_AT;
    part.Frame = int16_t(since >= 0 && since < 6 ? 1 + since / 2 : 0);
    if (++part.Busy >= CANNON_BURST_END) part.Busy = 0;
  } else {
    part.TargetAngle = TurnToward(aim, part.TargetAngle, CANNON_TURN);
  }
  // The picture points left.
  part.Angle = NormalizeAngleReal(ANGLE_HALF + part.TargetAngle);
}
