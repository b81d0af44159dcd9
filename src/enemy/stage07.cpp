// The machine that guards the bridge of stage 7: a walking fortress on two crouching legs. Its
// hull and legs are armour; the furnace core low on its front is the one place that hurts
// it, and an armour plate hangs in front of it. Every few seconds the machine stops, braces
// and swings the plate up to fire its beam gun: that is the moment to shoot the core. A
// missile rack on its back lobs rockets over it now and then, and the power cells on its
// two sockets can be shot out to silence the gun or the rack. Its wreck opens the way on.
#include "enemy/stage07.h"

#include <cmath>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "core/effects.h"
#include "core/stage_events.h"
#include "core/warning_markers.h"
#include "core/world_state.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_hits.h"
#include "enemy/enemy_sounds.h"
#include "enemy/walker.h"
#include "media/sound.h"
#include "player/damage.h"
#include "parts/part_pool.h"
#include "parts/stage07_parts.h"
#include "player/player.h"

namespace {

// Hit points, taken only through the core. The core is bare a little over half of each
// walk-and-brace cycle; a mech with the stage's handgun (36 a shot, a shot every 13 frames)
// that lands most of its shots then needs about 45 seconds, a player busy dodging a minute
// or more.
constexpr int BOSS_HP = 3400;
constexpr int LEG = 24, CORE = 25, PLATE = 26, CELL = 27, HULL = 28, GUN = 29, RACK = 30;

enum Stance : int16_t { WALKING = 0, BRACING = 1 };

constexpr int WALK_FRAMES = 150;    // between two beams
constexpr int BEAM_CYCLE = 140;     // the gun's charge, beam and cool-down, EasyBoost-ed
constexpr double WALK_SPEED = 1.2;  // a slow, heavy stride
constexpr double KEEP_AWAY = 240;   // it keeps the mech at this distance in front of its gun
constexpr double ARRIVED = 12;
constexpr int TURN_EVERY = 6;
constexpr int DEATH_FRAMES = 150;
constexpr int DEATH_BLAST_EVERY = 6;
constexpr int CONTACT_DAMAGE = 40;  // walking into its legs or under its hull hurts

// The legs: hips under the hull at the front and back of the base.
constexpr double HIP_ALONG = 58;
constexpr double FRONT_SOCKET_X = -68, SOCKET_Y = -22, BACK_SOCKET_X = 68;

void SetUp(Enemy& e) {
  e.State = ENEMY_ACTIVE;
  e.Radius = 128;
  e.ActiveMargin = 256;
  SetHp(e, BOSS_HP, true);
  // No circles of its own: the hull's armour (a part) stops shots, the core takes them.
  SetBoxes(e, 84, 96, STAGE07_FOOT_DEPTH, 84);
  e.PushBack = 0;
  e.Frame = 0;
  e.GroundFactor = 0;
  e.Y += 16 - STAGE07_FOOT_DEPTH;  // the feet on the bottom of the spawn cell
  FaceTargetOnce(e);
  // Legs behind the hull: front leg (hip, knee, foot), then the back leg.
  for (int leg = 0; leg < 2; ++leg) {
    const double along = leg == 0 ? -HIP_ALONG : HIP_ALONG;
    EnemyPart* parent = nullptr;
    for (int piece = 0; piece < 3; ++piece) {
      parent = AttachPartA(e, 3 * leg + piece, LEG, along, STAGE07_HIP_Y, 0, parent, piece);
      if (parent == nullptr) return;
    }
  }
  EnemyPart* gunCell = AttachPartB(e, STAGE07_GUN_CELL, CELL, FRONT_SOCKET_X, SOCKET_Y, 0, nullptr, 0);
  if (gunCell == nullptr) return;
  if (!AttachPartB(e, STAGE07_CORE, CORE, STAGE07_CORE_X, STAGE07_CORE_Y, 0, nullptr, 0)) return;
  if (!AttachPartB(e, STAGE07_PLATE, PLATE, STAGE07_CORE_X - 6, STAGE07_CORE_Y, 0, nullptr, 0)) return;
  if (!AttachPartB(e, STAGE07_GUN, GUN, -20, 0, ANGLE_LEFT, gunCell, 0)) return;
  EnemyPart* rackCell = AttachPartB(e, STAGE07_RACK_CELL, CELL, BACK_SOCKET_X, SOCKET_Y, 0, nullptr, 1);
  if (rackCell == nullptr) return;
  if (!AttachPartB(e, STAGE07_RACK, RACK, 20, 22, 0, rackCell, 0)) return;
  if (!AttachPartB(e, STAGE07_HULL, HULL, 0, 0, 0, nullptr, 0)) return;
  SpawnWarningMarker(WARNING_BOSS, 0, 0, 0, e.Slot, -1, false, false);
}

int BraceFrames() { return EasyBoost(BEAM_CYCLE); }

void Brace(Enemy& e, bool up) {
  e.Work[STAGE07_BRACE_FLAG] = up ? 1 : 0;
  e.Phase = up ? BRACING : WALKING;
  e.Work[1] = 0;
  if (!up) return;
  if (EnemyPart* gun = ListedPartB(e, STAGE07_GUN)) gun->Busy = 1;  // charge the beam
}

void Plan(Enemy& e) {
  ++e.Work[1];
  if (e.Phase == BRACING) {
    if (e.Work[1] >= BraceFrames()) Brace(e, false);
    return;
  }
  const bool settled = e.Facing4 == 0 || e.Facing4 == 3;
  // Never while the rack looses a volley: one attack at a time.
  const EnemyPart* rack = ListedPartB(e, STAGE07_RACK);
  const bool rackBusy = rack != nullptr && rack->Busy > 0;
  if (e.Work[1] >= WALK_FRAMES && settled && !rackBusy && game.DeathCounter == 0) Brace(e, true);
}

void RunActive(Enemy& e) {
  if (e.Dormant) return;
  // Walking into its legs or under its hull hurts; it is far too big to end on the touch.
  if (MechTouches(e)) DamagePlayer(CONTACT_DAMAGE, false);
  Notice(e);  // it has waited on the bridge for the mech: it never loses it
  const bool braced = e.Phase == BRACING;
  const double tx = KeepDistanceX(e.X, KEEP_AWAY, 2 * e.TerrainHalfWidth, false);
  if (!braced) {
    FaceToward(e, tx);
    if (std::fabs(e.X - tx) <= ARRIVED) e.FacingX = 0;
  } else {
    e.FacingX = 0;  // it plants its feet for the beam
  }
  const int16_t direction = e.FacingX;
  UpdateFacing4(e, !braced, false, TURN_EVERY);
  e.Frame = 0;  // one picture: the parts show which way it faces
  WalkerGait gait;
  gait.kind = 1;
  gait.direction = direction;
  gait.speed = braced ? 0 : WALK_SPEED;
  gait.jumpSpeed = -1;  // far too heavy to hop
  gait.cautious = true;
  WalkerStep(e, gait);
  Plan(e);
}

void StartDying(Enemy& e) {
  // Beaten: the music stops, the ground shakes and every shot and rocket in the air is gone.
  StopMusic();
  StartShake(40);
  world.BulletClearTimer = 16;
  PlaySoundEffect(SE_BOSS_DEATH);
  ExplodeHit(e.X + STAGE07_CORE_X, e.Y + STAGE07_CORE_Y, true);
  e.Work[STAGE07_BRACE_FLAG] = 0;
  e.State = ENEMY_DYING;
  e.Age = 0;
  e.VelX = 0;
}

void RunDying(Enemy& e) {
  HoldStageClear();
  if (e.Age % DEATH_BLAST_EVERY == 0) {
    const double x = e.X + int(Random15() % 181) - 90, y = e.Y + int(Random15() % 141) - 90;
    SpawnEffect(EFFECT_MEDIUM_EXPLOSION, x, y, Random15() & 1023, 0, 0, EFFECT_BAND_MIDDLE, 1.0);
    if (e.Age % (4 * DEATH_BLAST_EVERY) == 0) PlaySoundEffect(SE_ENEMY_DEATH_MEDIUM);
  }
  if (e.Age < DEATH_FRAMES) return;
  ExplodeLarge(e.X, e.Y, true, EFFECT_BAND_MIDDLE, 3.0);
  StartShake(30);
  OpenStageExit(0);
  e.State = ENEMY_FREE;
}

}  // namespace

void Stage07Type25(Enemy& e) {
  switch (e.State) {
    case ENEMY_SPAWNED: SetUp(e); break;
    case ENEMY_ACTIVE: RunActive(e); break;
    case ENEMY_DESTROYED: StartDying(e); break;
    case ENEMY_DYING: RunDying(e); break;
    default: break;
  }
  ShowBossGauge(e);
}
