#include "enemy/standard_walkers.h"

#include <cmath>

#include "core/camera.h"
#include "core/effects.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_sounds.h"
#include "enemy/walker.h"
#include "media/sound.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace {

// Part kinds.
constexpr int SOLDIER_FOOT = 0;
constexpr int HEAVY_FOOT = 4;
constexpr int GUNNER_FOOT = 18;
constexpr int JET_FLAME = 22;
constexpr int NO_PART = -1;
constexpr int GUNNER_RIFLE = 1;
constexpr int ROTARY_GUN = 5;
constexpr int SOLDIER_CARBINE = 9;
constexpr int MORTAR = 13;

constexpr int WEAPON_INDEX = 1;  // list B: the weapon the body waits for

struct Circle {
  int radius, x, y;
};

// The body a kind stands in: its hit circles (facing left), its boxes and how far a player's
// shot pushes it.
struct SoldierBody {
  Circle circles[3];
  int boxHalfWidth, boxUp, boxDown;
  double radius, activeMargin, pushBack;
  int footY;                // where the feet hang from the body centre
  int weaponX, weaponY;     // the weapon's mount
};

struct SoldierKind {
  int hp;
  const SoldierBody* body;
  int footKind;
  int jetKind;  // NO_PART: no lift jet (it still hops, on its legs alone)
  int weaponKind;
  int keepDistance;  // while just engaged
  int keepSpread;    // each slot keeps its own distance, up to this much either way, so a squad fans out
  bool closeLag;     // follow the mech's x with the short lag (the foot soldier) or the long one
  bool cautious;
  double engagedSpeed, unawareSpeed;
  bool plantsToFire;  // stands still while its weapon is busy, so a player sees the shot coming
};

constexpr SoldierBody SOLDIER_BODY{{{18, -4, -8}, {11, 0, 21}, {12, 21, -12}}, 2, 16, 40, 40, 80, 1.0, 8, 3, -19};
// The heavy gunner: a broad chest, the rotary gun on the shoulder joint; shots barely move it.
constexpr SoldierBody HEAVY_BODY{{{21, -2, -10}, {12, 0, 20}, {10, -4, -34}}, 2, 16, 48, 48, 96, 0.25, 14, 4, -20};
// The grenadier: a squat hull, the cab in front and the mortar over its back.
constexpr SoldierBody GRENADIER_BODY{{{26, 0, 4}, {12, -18, -6}, {12, 14, -18}}, 2, 24, 48, 48, 96, 0.5, 24, -10, -33};

// Foot soldiers stop 48..112 pixels from the mech's centre, each at its own distance: any
// closer and a soldier's picture sinks into the mech's, and a squad at one distance stands
// in one heap where a player can no longer count it.
constexpr SoldierKind FOOT_SOLDIER{64,   &SOLDIER_BODY, SOLDIER_FOOT, JET_FLAME, SOLDIER_CARBINE, 72, 16, true,
                                   true, 2.0,           1.6,          false};
constexpr SoldierKind GUNNER{64, &SOLDIER_BODY, GUNNER_FOOT, JET_FLAME, GUNNER_RIFLE, 220, 48, false, false,
                             2.0, 1.6, false};
constexpr SoldierKind HEAVY_GUNNER{480, &HEAVY_BODY, HEAVY_FOOT, JET_FLAME, ROTARY_GUN, 270, 0, false, false,
                                   2.4, 1.6, false};
// The grenadier closes in like a foot soldier, but its hull is half again as wide: it stops
// where its picture still stands clear of the mech's.
constexpr SoldierKind GRENADIER{640, &GRENADIER_BODY, SOLDIER_FOOT, NO_PART, MORTAR, 96, 16, true, true,
                                2.0, 1.6, true};

constexpr int SIGHT_CONE = 128;
constexpr double ARRIVED = 16;  // close enough to the spot it walks to
constexpr double SPEED_JITTER = 0.4;
constexpr double JUMP_SPEED = 8.0;
constexpr double NO_JUMP = 0.1;  // a jump too weak to leave the ground
constexpr int TURN_EVERY = 3;
constexpr double JET_SCALE = 90;

void SetUp(Enemy& e, const SoldierKind& kind) {
  const SoldierBody& body = *kind.body;
  e.State = ENEMY_ACTIVE;
  SetHp(e, kind.hp, true);
  for (int i = 0; i < 3; ++i) SetHitCircle(e, i, body.circles[i].radius, body.circles[i].x, body.circles[i].y);
  SetBoxes(e, body.boxHalfWidth, body.boxUp, body.boxDown, -1);
  e.ContactHalfWidth = 8;
  e.Frame = 0;
  e.GroundFactor = 0;
  e.Radius = body.radius;
  e.ActiveMargin = body.activeMargin;
  e.PushBack = body.pushBack;
  e.Y += 16 - e.TerrainDown;  // the feet rest on the bottom of the spawn cell
  FaceTargetOnce(e);
  // A full part pool releases the soldier: stop as soon as that happens.
  if (!AttachPartA(e, 0, kind.footKind, 0, body.footY, 256, nullptr, 0)) return;
  if (kind.jetKind != NO_PART && !AttachPartA(e, 1, kind.jetKind, 12, -10, 160, nullptr, int(JET_SCALE))) return;
  if (!AttachPartB(e, 0, kind.footKind, 0, body.footY, 768, nullptr, 0)) return;
  AttachPartB(e, WEAPON_INDEX, kind.weaponKind, body.weaponX, body.weaponY, 0, nullptr, 0);
}

bool WeaponBusy(const Enemy& e) {
  const EnemyPart* weapon = ListedPartB(e, WEAPON_INDEX);
  return weapon != nullptr && weapon->Busy != 0;
}

void Walk(Enemy& e, const SoldierKind& kind) {
  const int16_t saved = e.FacingX;
  const int phase = AwarenessPhase(e);
  const int keep = phase == 0 ? kind.keepDistance + SlotSpread(e, kind.keepSpread) : 0;
  const double tx = KeepDistanceX(e.X, keep, 2 * e.TerrainHalfWidth, kind.closeLag);
  LookForPlayer(e, SIGHT_CONE, e.Facing4 < 2 ? 512 : 0);
  if (phase == 1) {
    // Searching: back to where the mech was last seen.
    e.FacingX = std::fabs(e.X - e.LastSeenX) <= ARRIVED ? 0 : (e.LastSeenX < e.X ? -1 : 1);
  } else if (phase == 0) {
    e.LastSeenX = player.X;
    e.LastSeenY = player.Y;
    FaceToward(e, tx);
    if (std::fabs(e.X - tx) <= ARRIVED) e.FacingX = 0;
  }
  const bool busy = WeaponBusy(e);
  UpdateFacing4(e, !busy && !e.Airborne, false, TURN_EVERY);
  if (e.Anchored) e.FacingX = saved;
  WalkerGait gait;
  gait.kind = 1;
  gait.direction = busy && kind.plantsToFire ? 0 : saved;
  gait.speed = SlotJitter(e, SPEED_JITTER) + (e.Awareness != AWARENESS_UNAWARE ? kind.engagedSpeed : kind.unawareSpeed);
  gait.jumpSpeed = busy ? NO_JUMP : JUMP_SPEED;
  gait.cautious = kind.cautious;
  WalkerStep(e, gait);
}

void Die(Enemy& e) {
  if (!IsOffScreen(e.X, e.Y, e.Radius)) ExplodeHit(e.X, e.Y, true);
  e.State = ENEMY_FREE;
  PlaySoundEffect(SE_ENEMY_DEATH_MEDIUM);
}

void RunSoldier(Enemy& e, const SoldierKind& kind) {
  switch (e.State) {
    case ENEMY_SPAWNED: SetUp(e, kind); break;
    case ENEMY_ACTIVE: Walk(e, kind); break;
    case ENEMY_DESTROYED: Die(e); break;
    default: break;
  }
}

}  // namespace

void Standard0a(Enemy& e) { RunSoldier(e, FOOT_SOLDIER); }

void Standard1a(Enemy& e) { RunSoldier(e, GUNNER); }

void Standard3a(Enemy& e) { RunSoldier(e, HEAVY_GUNNER); }

void Standard8(Enemy& e) { RunSoldier(e, GRENADIER); }
