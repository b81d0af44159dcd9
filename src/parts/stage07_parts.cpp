// The armour, legs and weak points of the machine that guards the bridge of stage 7. Its
// weapons are in stage07_weapons.cpp.
#include "parts/stage07_parts.h"

#include <algorithm>
#include <cmath>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "bullets/bullet_pool.h"
#include "core/effects.h"
#include "enemy/enemy.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_sounds.h"
#include "enemy/stage07.h"
#include "media/sound.h"
#include "parts/limb_rigs.h"
#include "parts/mounts.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace {

bool Settled(const Enemy& owner) { return owner.Facing4 % 3 == 0; }
bool FacesLeft(const Enemy& owner) { return owner.Facing4 < 2; }

// Armour: every shot that touches it is stopped and sparks.
void MakeArmour(EnemyPart& part) {
  SetPartHp(part, -1, false);
  part.HitRole = PART_HIT_TARGET;
  part.HitClass = 1;
}

// ---- Legs ----

// The leg pieces are drawn at three quarters of their pictures' size, so the whole machine
// stands in the view over the mech on the bridge.
constexpr double LEG_SCALE = 75;
constexpr int LEG_STRIDE = 12;
constexpr double THIGH = 36, SHIN = 36;
constexpr double ANKLE_TO_FOOT_CENTRE = 18;  // the foot picture stands on end under its ankle
constexpr int THIGH_ANGLE = 352;  // the knee well forward, the shin back: a crouching stance
constexpr int SHIN_ANGLE = 208;
constexpr double LEG_SWING = 24;  // angle units either side of the stance
constexpr double FOOT_LIFT = 10;
constexpr int LEG_RADIUS = 11;
constexpr int PIECE_HIP = 0, PIECE_KNEE = 1, PIECE_FOOT = 2;
constexpr int FOOT_FACING_LEFT = ANGLE_DOWN, FOOT_FACING_RIGHT = ANGLE_UP;

struct LegPose {
  double hipX, hipY, kneeX, kneeY, ankleX, ankleY;
  double lift;
  int thigh, shin;
};

// The whole leg from the hull and the gait phase: the hip on the base, the knee forward, the
// ankle under it, lifted while the foot swings forward.
LegPose PoseOf(const Enemy& owner, double hipAlong, int phase) {
  const bool left = FacesLeft(owner);
  const double swing = LEG_SWING * SinA(phase);
  LegPose p;
  p.thigh = THIGH_ANGLE + int(swing);
  p.shin = SHIN_ANGLE + int(swing);
  if (!left) {
    p.thigh = NormalizeAngle(ANGLE_HALF - p.thigh);
    p.shin = NormalizeAngle(ANGLE_HALF - p.shin);
    hipAlong = -hipAlong;
  }
  // A foot lifts only while the hull walks: standing, both feet are on the ground.
  const double lift = FOOT_LIFT * std::max(0.0, CosA(phase)) * std::min(1.0, std::fabs(owner.VelX));
  p.lift = lift;
  p.hipX = owner.X + hipAlong;
  p.hipY = owner.Y + STAGE07_HIP_Y;
  p.kneeX = p.hipX + THIGH * CosA(p.thigh);
  p.kneeY = p.hipY + THIGH * SinA(p.thigh);
  p.ankleX = p.kneeX + SHIN * CosA(p.shin);
  p.ankleY = p.kneeY + SHIN * SinA(p.shin) - lift;
  return p;
}

// ---- The core and its plate ----

constexpr int CORE_RADIUS = 16;
constexpr int CORE_SPIT_FIRST = 30;  // a beat after the plate is up
constexpr int CORE_SPIT_EVERY = 50;
constexpr int CORE_SPIT_FAN[] = {-40, 0, 40};
constexpr double CORE_SPIT_SPEED = 2.2;
constexpr int HARD = 2;

constexpr double PLATE_LIFT = 56;    // how far the plate rises when fully open
constexpr double PLATE_FORWARD = 10;
constexpr double PLATE_SPIN_GROWTH = 0.01;

// ---- Power cells and the hull ----

constexpr int CELL_HP = 700;
constexpr int CELL_RADIUS = 13;
constexpr double CELL_SCALE = 70;

struct Circle {
  int radius, x, y;
};
// The hull's armour over our picture, around the core's window.
constexpr Circle HULL_CIRCLES[] = {{76, 0, -36}, {24, -92, -4}, {24, 92, -4}, {36, 16, 52}, {26, 70, 52}};
// The plate (facing left, untilted): two lobes over the core and one over its top edge.
constexpr Circle PLATE_CIRCLES[] = {{28, -20, 0}, {28, 18, 0}, {20, 0, -18}};

// Whether the plate over the core is up far enough to bare it.
bool CoreBare(const Enemy& owner) {
  const EnemyPart* plate = ListedPartB(owner, STAGE07_PLATE);
  return plate == nullptr || plate->Scratch >= STAGE07_PLATE_OPENING;
}

}  // namespace

// A leg piece. The hip walks with the hull's stride; the knee and foot take their place
// from the same pose, so the three always meet at their joints. Legs are armour.
void PartT24S7(EnemyPart& part) {
  int32_t& piece = part.WorkInt[1];
  if (part.State == PART_SPAWNED) {
    piece = part.Frame;
    part.Phase = int16_t(part.OffsetAlong < 0 ? 0 : ANGLE_HALF);  // the legs out of step
    part.VisibleMargin = 96;
    part.ScalePercent = LEG_SCALE;
    SetPartHitCircle(part, 0, LEG_RADIUS, 0, 0);
    MakeArmour(part);
  }
  if (part.State >= PART_DESTROYED) return;  // it stands where it is while the hull burns
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  if (piece == PIECE_HIP) {
    GaitFollow(LEG_STRIDE, part);
  } else {
    part.State = PART_ACTIVE;
    FollowOwnerMirrored(part);
    if (const EnemyPart* parent = PartParent(part)) part.Phase = parent->Phase;
  }
  const LegPose p = PoseOf(*owner, part.OffsetAlong, part.Phase);
  part.Facing = int16_t(Settled(*owner) ? 0 : 1);
  switch (piece) {
    case PIECE_HIP:
      part.X = (p.hipX + p.kneeX) / 2;
      part.Y = (p.hipY + p.kneeY) / 2;
      part.Angle = p.thigh;
      part.Frame = 0;
      break;
    case PIECE_KNEE:
      part.X = (p.kneeX + p.ankleX) / 2;
      part.Y = (p.kneeY + p.ankleY) / 2;
      part.Angle = p.shin;
      part.Frame = 1;
      break;
    default:
      part.X = p.ankleX;
      part.Y = p.ankleY + ANKLE_TO_FOOT_CENTRE;
      if (Settled(*owner)) part.Facing = owner->Facing4;
      part.Angle = FacesLeft(*owner) ? FOOT_FACING_LEFT : FOOT_FACING_RIGHT;
      part.Frame = 2;
      // A heavy thud each time a lifted foot comes down.
      if (part.WorkInt[0] != 0 && p.lift <= 0) StepFootfall(0);
      part.WorkInt[0] = p.lift > 0 ? 1 : 0;
      break;
  }
}

// The furnace core on the ram plate. It takes the mech's shots (for the hull) only while the
// plate is up, and glows then. From HARD on it spits a fan of shots at the mech while bare.
void PartT25S7(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 48;
    SetPartHitCircle(part, 0, CORE_RADIUS, 0, 0);
    part.HitClass = 0;  // shots that reach it hurt the machine
  }
  if (part.State >= PART_DESTROYED) {
    part.State = PART_FREE;  // the hull's explosion covers it
    return;
  }
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  part.Facing = owner->Facing4;
  FollowOwnerMirrored(part);
  const bool bare = CoreBare(*owner);
  part.HitRole = bare ? PART_HIT_TARGET : PART_HIT_NONE;
  part.Frame = bare ? 1 : 0;
  int32_t& sinceBare = part.WorkInt[0];
  sinceBare = bare ? sinceBare + 1 : 0;
  const bool alert = owner->Awareness == AWARENESS_ENGAGED && game.DeathCounter == 0;
  if (game.Difficulty < HARD || !bare || !alert || sinceBare < CORE_SPIT_FIRST ||
      (sinceBare - CORE_SPIT_FIRST) % ScaleInterval(CORE_SPIT_EVERY, 0, false) != 0) {
    return;
  }
  const double aim = AngleTo(part.X, part.Y, HitCircleX(0), HitCircleY(0));
  for (int spread : CORE_SPIT_FAN) {
    BulletSpawn shot;
    shot.x = part.X;
    shot.y = part.Y;
    shot.speed = CORE_SPIT_SPEED;
    shot.angle = NormalizeAngleReal(aim + spread);
    shot.type = 1;
    shot.shooterSlot = part.OwnerSlot;
    shot.margin = 32;
    shot.onScreenOnly = true;
    SpawnBullet(shot);
  }
}

// The armour plate over the core. It stops every shot. While the machine braces it tilts
// and rises out of the gun's way (quickly), and sinks back over the core slowly afterwards:
// that slow return is the mech's window. When the machine dies it spins loose.
void PartT26S7(EnemyPart& part) {
  double& turn = part.Scratch;  // 0 shut .. 64 fully up
  double& spin = part.WorkReal[0];
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 96;
    part.Brightness = 255;
    SetPartHp(part, -1, false);
    int i = 0;
    for (const Circle& c : PLATE_CIRCLES) SetPartHitCircle(part, i++, c.radius, c.x, c.y);
    part.HitRole = PART_HIT_TARGET;
    part.HitClass = 1;
    part.AltHitFlag = 1;
    turn = 0;
  }
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  part.Facing = owner->Facing4;
  FollowOwnerMirrored(part);
  MountAdjust(0, part, true);
  const bool left = FacesLeft(*owner);
  if (owner->Work[STAGE07_BRACE_FLAG] == 1) {
    turn = TurnToward(STAGE07_PLATE_OPEN, turn, 4);
  } else {
    turn = TurnToward(0, turn, 1);
  }
  const double open = std::clamp(turn / STAGE07_PLATE_OPEN, 0.0, 1.0);
  part.X += (left ? -1 : 1) * PLATE_FORWARD * open;
  part.Y -= PLATE_LIFT * open;
  if (part.State == PART_DESTROYED) {
    spin += PLATE_SPIN_GROWTH;
    turn += spin;
  }
  part.Angle = NormalizeAngleReal(left ? turn : -turn);
  part.Frame = 0;
}

// A power cell on a socket: shoot it out and the weapon it feeds (its child part) goes with
// it. It glows while its weapon works.
void PartT27S7(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 48;
    part.ScalePercent = CELL_SCALE;
    SetPartHitCircle(part, 0, CELL_RADIUS, 0, 0);
    SetPartHp(part, CELL_HP, true);
    part.HitRole = PART_HIT_TARGET;
    part.HitClass = 1;
  }
  const Enemy* owner = PartOwner(part);
  if (part.State >= PART_DESTROYED) {
    // Shot out while the machine still fights: it bursts. Otherwise the hull's blast covers it.
    if (owner != nullptr && owner->State == ENEMY_ACTIVE) {
      ExplodeMediumA(part.X, part.Y, true);
      PlaySoundEffect(SE_ENEMY_DEATH_MEDIUM);
    }
    part.State = PART_FREE;
    return;
  }
  if (owner == nullptr) return;
  part.Facing = owner->Facing4;
  FollowOwnerMirrored(part);
  const bool gunCell = part.OffsetAlong < 0;
  const EnemyPart* fed = ListedPartB(*owner, gunCell ? STAGE07_GUN : STAGE07_RACK);
  const bool working = fed != nullptr && fed->Busy > 0;
  // The raised plate hides the gun's cell: what the mech cannot see, it cannot hit.
  part.HitRole = gunCell && CoreBare(*owner) ? PART_HIT_NONE : PART_HIT_TARGET;
  part.Frame = working && (part.FrameCounter / 3) % 2 == 0 ? 1 : 0;
}

// The hull's armour: invisible circles over our picture of the hull that stop every shot,
// leaving the core's window open under the plate.
void PartT28S7(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 128;
    int i = 0;
    for (const Circle& c : HULL_CIRCLES) SetPartHitCircle(part, i++, c.radius, c.x, c.y);
    MakeArmour(part);
  }
  if (part.State >= PART_DESTROYED) {
    part.State = PART_FREE;
    return;
  }
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  part.Facing = owner->Facing4;
  FollowOwnerMirrored(part);
  part.Frame = -1;
}
