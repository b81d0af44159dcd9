#include "enemy/standard_heavies.h"

#include <algorithm>
#include <cmath>

#include "core/camera.h"
#include "core/effects.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_sounds.h"
#include "enemy/walker.h"
#include "media/sound.h"
#include "parts/limb_rigs.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace {

constexpr int WALKER_KIND = 2;  // the heavies' own marker set
constexpr int SIGHT_CONE = 128;
constexpr double ARRIVED = 16;
constexpr int BREAKABLE_BLOCKS = 1;
constexpr int NO_CATEGORY = -1;
constexpr int TURN_RATE = 8;
constexpr int DYING_BURST_EVERY = 16;
constexpr int16_t LANDING_SHAKE = 12;

bool Turning(const Enemy& e) { return e.Facing4 == 1 || e.Facing4 == 2; }

int16_t BusyOf(const EnemyPart* part) { return part != nullptr ? part->Busy : 0; }

// The direction wish of the walking family: back to the last sighting while searching, to
// the keep-distance spot while engaged, on along its patrol once the trail is cold.
void WishDirection(Enemy& e, double keepDistance) {
  const int phase = AwarenessPhase(e);
  const double tx = KeepDistanceX(e.X, phase == 0 ? keepDistance : 0, 2 * e.TerrainHalfWidth, false);
  LookForPlayer(e, SIGHT_CONE, e.Facing4 < 2 ? 512 : 0);
  if (phase == 1) {
    e.FacingX = std::fabs(e.X - e.LastSeenX) <= ARRIVED ? 0 : (e.LastSeenX < e.X ? -1 : 1);
  } else if (phase == 0) {
    e.LastSeenX = player.X;
    e.LastSeenY = player.Y;
    FaceToward(e, tx);
    if (std::fabs(e.X - tx) <= ARRIVED) e.FacingX = 0;
  }
}

// What every heavy does after its step: a mech standing on it rides along, and the blocks
// it walks into give way.
void AfterStep(Enemy& e) {
  e.CarrySpeed = e.X - e.PrevX;
  SmashBreakables(e, BREAKABLE_BLOCKS, NO_CATEGORY);
}

// The first stage of the death: the hull drops from its legs where it stood.
void StartFall(Enemy& e, int frameOffset) {
  e.VelY = 0;
  e.State = ENEMY_DYING;
  e.Airborne = 1;
  e.TerrainDown = 0;
  e.Age = 0;
  e.Y += e.BodyOffsetY;
  e.BodyOffsetY = e.HeadOffsetY = 0;
  SnapFacing6(e);
  e.Frame = int16_t(e.Frame + frameOffset);
  ExplodeMediumA(e.X, e.Y, true);
  PlaySoundEffect(SE_ENEMY_DEATH_MEDIUM);
}

// The second stage: it burns on the way down and bursts where it lands.
void Fall(Enemy& e) {
  if (FallStep(e, true, false, -1) != 0) {
    if (e.Age % DYING_BURST_EVERY == 0) ExplodeHit(e.X, e.Y, false);
    return;
  }
  ExplodeMediumA(e.X, e.Y, true);
  StartShake(LANDING_SHAKE);
  PlaySoundEffect(SE_ROBOT_DOWN);
  e.State = ENEMY_FREE;
}

// ---- The big walker ----

constexpr int BIG_HP = 2400;
constexpr int LEG_KIND = 2, LEG_KIND_ALT = 17;
constexpr int CANNON_KIND = 3, CANNON_KIND_ALT = 20;
constexpr int CANNON_INDEX = 3;  // list B
constexpr int FRAMES_PER_SHEET = 6;
constexpr double BIG_KEEP = 360;
constexpr double BIG_ENGAGED_SPEED = 3.8, BIG_UNAWARE_SPEED = 1.9, SPEED_JITTER = 0.4;
constexpr int BIG_TURN_EVERY = 5;
constexpr int REDECIDE = 0;   // Work: set when it may choose its way again
constexpr int VARIANT = 1;    // Work: the alternate paint and gear
// The leg hangs from the hull's hip sockets; the knee and the foot from the joint above.
constexpr double HIP_NEAR_X = -16, HIP_FAR_X = 18, HIP_Y = 32;
constexpr double THIGH_LENGTH = 53, SHIN_LENGTH = 53;
// The legs start half a step apart, each planted: the near leg forward, the far leg back.
constexpr double NEAR_PHASE = 0, FAR_PHASE = 512;
constexpr double CANNON_X = 8, CANNON_Y = -50;
constexpr int PHASE_OPPOSITE = 512;

// Three segments of one leg; false when the part pool ran out (the walker is gone then).
bool AttachLeg(Enemy& e, bool nearSide, double hipX, double phase, int kind) {
  auto attach = nearSide ? AttachPartB : AttachPartA;
  EnemyPart* hip = attach(e, 0, kind, hipX, HIP_Y, phase, nullptr, SEGMENT_HIP);
  if (hip == nullptr) return false;
  EnemyPart* knee = attach(e, 1, kind, THIGH_LENGTH, 0, 0, hip, SEGMENT_KNEE);
  if (knee == nullptr) return false;
  return attach(e, 2, kind, SHIN_LENGTH, 0, 0, knee, SEGMENT_FOOT) != nullptr;
}

void SetUpBigWalker(Enemy& e) {
  e.State = ENEMY_ACTIVE;
  const bool alternate = e.Frame != 0;
  e.Work[VARIANT] = alternate ? 1 : 0;
  SetHp(e, BIG_HP, true);
  SetHitCircle(e, 0, 38, -6, -12);   // the cab
  SetHitCircle(e, 1, 22, -52, -26);  // the sensor head
  SetHitCircle(e, 2, 24, 38, -12);   // the engine block
  SetHitCircle(e, 3, 26, 0, 84);     // the hip block and the legs under it, down to where blocks stand
  SetHitCircle(e, 4, 14, 8, -48);    // the cannon ring
  SetBoxes(e, 8, 16, 32, -1);
  e.ContactHalfWidth = 24;
  e.Radius = 96;
  e.ActiveMargin = 192;
  e.PushBack = 0;
  e.Frame = 0;
  e.GroundFactor = 0;
  e.Y += 16 - e.TerrainDown;
  FaceTargetOnce(e);
  e.Work[REDECIDE] = 1;
  const int legKind = alternate ? LEG_KIND_ALT : LEG_KIND;
  if (!AttachLeg(e, false, HIP_FAR_X, FAR_PHASE, legKind)) return;
  if (!AttachLeg(e, true, HIP_NEAR_X, NEAR_PHASE, legKind)) return;
  AttachPartB(e, CANNON_INDEX, alternate ? CANNON_KIND_ALT : CANNON_KIND, CANNON_X, CANNON_Y, 0, nullptr, 0);
  e.Frame = int16_t(e.Facing6 + FRAMES_PER_SHEET * e.Work[VARIANT]);
}

// The walker chooses its way again at the end of a stride, or while it stands with both
// feet planted half a step apart.
bool StrideEnded(const Enemy& e) {
  const EnemyPart* nearHip = ListedPartB(e, 0);
  if (nearHip != nullptr && nearHip->Busy == 1) return true;
  const EnemyPart* farKnee = ListedPartA(e, 1);
  const EnemyPart* nearKnee = ListedPartB(e, 1);
  if (farKnee == nullptr || nearKnee == nullptr || e.VelX != 0) return false;
  const bool planted = farKnee->Phase % PHASE_OPPOSITE == 0 && nearKnee->Phase % PHASE_OPPOSITE == 0;
  return planted && farKnee->Phase != nearKnee->Phase;
}

// The body rides on its legs: its centre above the longer leg, so both feet reach the ground
// from the hip sockets.
int16_t StandingOffset(const Enemy& e) {
  double span = 0;
  for (const EnemyPart* foot : {ListedPartA(e, 2), ListedPartB(e, 2)}) {
    if (foot != nullptr) span = std::max(span, foot->WorkReal[LEG_FOOT_SPAN]);
  }
  return int16_t(e.TerrainDown - span - HIP_Y);
}

void WalkBig(Enemy& e) {
  if (e.Work[REDECIDE] != 0) {
    WishDirection(e, BIG_KEEP);
    const bool mechBehind = (player.X < e.X) != (e.Facing4 < 2);
    if (mechBehind && AwarenessPhase(e) == 0) e.FacingX = e.Facing4 < 2 ? -1 : 1;  // finish the stride first
    if (e.FacingX != 0) e.Work[REDECIDE] = 0;
  } else {
    LookForPlayer(e, SIGHT_CONE, e.Facing4 < 2 ? 512 : 0);
  }
  if (StrideEnded(e)) e.Work[REDECIDE] = 1;
  const bool gunBusy = BusyOf(ListedPartB(e, CANNON_INDEX)) != 0;
  UpdateFacing6(e, !gunBusy && !e.Airborne, false, BIG_TURN_EVERY);
  if (e.Anchored) e.FacingX = 0;
  const bool turning = Turning(e);
  const bool planted = BusyOf(ListedPartB(e, 0)) != 0;
  double speed = SlotJitter(e, SPEED_JITTER) +
                 (e.Awareness != AWARENESS_UNAWARE ? BIG_ENGAGED_SPEED : BIG_UNAWARE_SPEED);
  if (gunBusy || turning || planted) speed = 0;
  WalkerGait gait;
  gait.kind = WALKER_KIND;
  gait.direction = e.FacingX;
  gait.speed = speed;
  gait.jumpSpeed = 0;
  gait.turnRate = TURN_RATE;
  WalkerStep(e, gait);
  e.Angle = 0;  // the hull stays level; the feet follow the slope
  // The hull keeps its height through a turn: its legs stand still under it.
  e.BodyOffsetY = StandingOffset(e);
  e.HeadOffsetY = e.BodyOffsetY;  // the legs hang from the hull where it is drawn
  e.Frame = int16_t(e.Facing6 + FRAMES_PER_SHEET * e.Work[VARIANT]);
  AfterStep(e);
}

// ---- The crab walker ----

constexpr int CRAB_HP = 1280;
constexpr int CRAB_LEG = 6, CRAB_MAST = 7, CRAB_GUN = 8;
constexpr double CRAB_KEEP = 280;
constexpr double CRAB_ENGAGED_SPEED = 1.6, CRAB_UNAWARE_SPEED = 1.0;
constexpr int CRAB_TURN_EVERY = 4;
constexpr int CRAB_FIRE_INTERVAL = 110;
constexpr int GUN_INDEX = 3;  // in both lists, after the three leg segments
constexpr double CRAB_RANGE = 420;  // the guns open up only inside this
constexpr int FAR_GUN_LAG = 8;  // the far gun joins a moment after the near one
// The hull sits low between the leg joints, which arch above it: the sockets under its belly.
constexpr double CRAB_SOCKET_Y = 87;   // from the walker's position (its box reaches 116 down)
constexpr double CRAB_BODY_Y = 65;     // the hull's centre, likewise
constexpr double CRAB_HIP_SPREAD = 30;  // the near leg from the front socket, the far leg from the back one
constexpr double CRAB_THIGH = 34, CRAB_SHIN = 34;
constexpr double CRAB_NEAR_PHASE = 768, CRAB_FAR_PHASE = 256;

bool AttachCrabLegs(Enemy& e) {
  EnemyPart* farHip = AttachPartA(e, 0, CRAB_LEG, CRAB_HIP_SPREAD, CRAB_SOCKET_Y, CRAB_FAR_PHASE, nullptr, LEG_HIP_FAR);
  EnemyPart* nearHip = farHip ? AttachPartB(e, 0, CRAB_LEG, -CRAB_HIP_SPREAD, CRAB_SOCKET_Y, CRAB_NEAR_PHASE, nullptr, LEG_HIP_NEAR) : nullptr;
  if (nearHip == nullptr) return false;
  EnemyPart* farKnee = AttachPartA(e, 1, CRAB_LEG, CRAB_THIGH, 0, 0, farHip, LEG_KNEE_FAR);
  EnemyPart* nearKnee = farKnee ? AttachPartB(e, 1, CRAB_LEG, CRAB_THIGH, 0, 0, nearHip, LEG_KNEE_NEAR) : nullptr;
  if (nearKnee == nullptr) return false;
  if (!AttachPartA(e, 2, CRAB_LEG, CRAB_SHIN, 0, 0, farKnee, LEG_FOOT_FAR)) return false;
  return AttachPartB(e, 2, CRAB_LEG, CRAB_SHIN, 0, 0, nearKnee, LEG_FOOT_NEAR) != nullptr;
}

void SetUpCrab(Enemy& e) {
  e.State = ENEMY_ACTIVE;
  SetHp(e, CRAB_HP, true);
  SetHitCircle(e, 0, 26, -20, -2);  // the sensor end
  SetHitCircle(e, 1, 26, 24, -2);   // the engine end
  SetHitCircle(e, 2, 16, 2, 14);    // the belly
  SetBoxes(e, 8, 16, 116, -1);
  e.ContactHalfWidth = 40;
  e.Radius = 80;
  e.ActiveMargin = 160;
  e.PushBack = 0;
  e.Frame = 0;
  e.GroundFactor = 0;
  e.Y += 16 - e.TerrainDown;
  FaceTargetOnce(e);
  if (!AttachCrabLegs(e)) return;
  // Guns and masts ride on the hull (their offsets from its centre): a gun at each end, the
  // masts along its back.
  if (!AttachPartA(e, GUN_INDEX, CRAB_GUN, 30, -12, 0, nullptr, 0)) return;
  if (!AttachPartA(e, 4, CRAB_MAST, 36, -30, 0, nullptr, 0)) return;
  if (!AttachPartA(e, 5, CRAB_MAST, -8, -34, 0, nullptr, 0)) return;
  if (!AttachPartB(e, GUN_INDEX, CRAB_GUN, -40, 2, 0, nullptr, 0)) return;
  AttachPartB(e, 4, CRAB_MAST, 14, -32, 0, nullptr, 0);
  e.BodyOffsetY = int16_t(CRAB_BODY_Y);
  e.Frame = e.Facing6;
}

bool CrabGunsBusy(const Enemy& e) {
  return BusyOf(ListedPartA(e, GUN_INDEX)) != 0 || BusyOf(ListedPartB(e, GUN_INDEX)) != 0;
}

// The crab gives the word to fire: both guns, the far one a moment later, once the mech is
// in range in front of it and the gate has let the interval pass.
void OrderFire(Enemy& e) {
  EnemyPart* nearGun = ListedPartB(e, GUN_INDEX);
  EnemyPart* farGun = ListedPartA(e, GUN_INDEX);
  if (e.Awareness != AWARENESS_ENGAGED || CrabGunsBusy(e) || Turning(e)) return;
  if (std::fabs(player.X - e.X) > CRAB_RANGE || !PlayerInFront(e, false)) return;
  if (!FireGate(e, CRAB_FIRE_INTERVAL, 0)) return;
  if (nearGun != nullptr) nearGun->Busy = 1;
  if (farGun != nullptr) farGun->Busy = int16_t(1 - FAR_GUN_LAG);  // counts up to its start
}

void WalkCrab(Enemy& e) {
  WishDirection(e, CRAB_KEEP);
  UpdateFacing6(e, !CrabGunsBusy(e) && !e.Airborne, false, CRAB_TURN_EVERY);
  if (e.Anchored) e.FacingX = 0;
  double speed = SlotJitter(e, SPEED_JITTER) +
                 (e.Awareness != AWARENESS_UNAWARE ? CRAB_ENGAGED_SPEED : CRAB_UNAWARE_SPEED);
  if (Turning(e)) speed = 0;
  WalkerGait gait;
  gait.kind = WALKER_KIND;
  gait.direction = e.FacingX;
  gait.speed = speed;
  gait.jumpSpeed = 0;
  gait.turnRate = TURN_RATE;
  WalkerStep(e, gait);
  e.Angle = 0;
  e.Angle2 = 0;  // the legs stand upright under a level hull
  e.BodyOffsetY = int16_t(CRAB_BODY_Y + e.StaggerTimer / 2);
  e.Frame = e.Facing6;
  OrderFire(e);
  AfterStep(e);
}

}  // namespace

void Standard2a(Enemy& e) {
  switch (e.State) {
    case ENEMY_SPAWNED: SetUpBigWalker(e); break;
    case ENEMY_ACTIVE: WalkBig(e); break;
    case ENEMY_DESTROYED: StartFall(e, FRAMES_PER_SHEET * e.Work[VARIANT]); break;
    case ENEMY_DYING: Fall(e); break;
    default: break;
  }
}

void Standard4a(Enemy& e) {
  switch (e.State) {
    case ENEMY_SPAWNED: SetUpCrab(e); break;
    case ENEMY_ACTIVE: WalkCrab(e); break;
    case ENEMY_DESTROYED: StartFall(e, 0); break;
    case ENEMY_DYING: Fall(e); break;
    default: break;
  }
}
