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
constexpr int GUNNER_FOOT = 18;
constexpr int JET_FLAME = 22;
constexpr int GUNNER_RIFLE = 1;
constexpr int SOLDIER_CARBINE = 9;

constexpr int WEAPON_INDEX = 1;  // list B: the weapon the body waits for

struct SoldierKind {
  int hp;
  int footKind;
  int weaponKind;
  int keepDistance;  // while just engaged
  int keepSpread;    // each slot keeps its own distance, up to this much either way, so a squad fans out
  bool closeLag;     // follow the mech's x with the short lag (the foot soldier) or the long one
  bool cautious;
};

// Foot soldiers stop 48..112 pixels from the mech's centre, each at its own distance: any
// closer and a soldier's picture sinks into the mech's, and a squad at one distance stands
// in one heap where a player can no longer count it.
constexpr SoldierKind FOOT_SOLDIER{64, SOLDIER_FOOT, SOLDIER_CARBINE, 72, 16, true, true};
constexpr SoldierKind GUNNER{64, GUNNER_FOOT, GUNNER_RIFLE, 220, 48, false, false};

constexpr int SIGHT_CONE = 128;
constexpr double ARRIVED = 16;  // close enough to the spot it walks to
constexpr double ENGAGED_SPEED = 2.0, UNAWARE_SPEED = 1.6, SPEED_JITTER = 0.4;
constexpr double JUMP_SPEED = 8.0;
constexpr double NO_JUMP = 0.1;  // a jump too weak to leave the ground
constexpr int TURN_EVERY = 3;
constexpr double JET_SCALE = 90;

void SetUp(Enemy& e, const SoldierKind& kind) {
  e.State = ENEMY_ACTIVE;
  SetHp(e, kind.hp, true);
  SetHitCircle(e, 0, 18, -4, -8);
  SetHitCircle(e, 1, 11, 0, 21);
  SetHitCircle(e, 2, 12, 21, -12);
  SetBoxes(e, 2, 16, 40, -1);
  e.ContactHalfWidth = 8;
  e.Frame = 0;
  e.GroundFactor = 0;
  e.Radius = 40;
  e.ActiveMargin = 80;
  e.Y += 16 - e.TerrainDown;  // the feet rest on the bottom of the spawn cell
  FaceTargetOnce(e);
  // A full part pool releases the soldier: stop as soon as that happens.
  if (!AttachPartA(e, 0, kind.footKind, 0, 8, 256, nullptr, 0)) return;
  if (!AttachPartA(e, 1, JET_FLAME, 12, -10, 160, nullptr, int(JET_SCALE))) return;
  if (!AttachPartB(e, 0, kind.footKind, 0, 8, 768, nullptr, 0)) return;
  AttachPartB(e, WEAPON_INDEX, kind.weaponKind, 3, -19, 0, nullptr, 0);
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
  gait.direction = saved;
  gait.speed = SlotJitter(e, SPEED_JITTER) + (e.Awareness != AWARENESS_UNAWARE ? ENGAGED_SPEED : UNAWARE_SPEED);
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
