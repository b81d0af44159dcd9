// The walking machine of stage 11: a heavy two-legged mech that keeps its distance in the
// hall, rams its pile arm into a mech that faces it up close, fires its cannon and, every few
// seconds, either a shoulder volley or a dash across the hall. Its death opens the way out.
#include "enemy/stage11.h"

#include <cmath>
#include <cstdlib>

#include "base/game_state.h"
#include "core/camera.h"
#include "core/effects.h"
#include "core/stage_events.h"
#include "core/warning_markers.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_sounds.h"
#include "enemy/walker.h"
#include "media/sound.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace {

constexpr int BOSS_HP = 11600;
constexpr int LEG = 24, CANNON = 25, PILE_ARM = 26, SHOULDER = 27, HEAD = 29, JET = 22, DASH_FLAME = 23;
constexpr int ARM_INDEX = 2;       // list A: the front attack
constexpr int CANNON_INDEX = 1;    // list B: watched while it fires
constexpr int SHOULDER_INDEX = 2;  // list B: the timed attack

enum Plan : int16_t { ROAMING = 0, PREPARING_DASH = 1, STARTING_DASH = 2 };

constexpr int SIGHT_CONE = 192;
constexpr double ARRIVED = 16;
constexpr double CLOSE_KEEP = 48, KEEP_FAR = 340, KEEP_NEAR = 280;
constexpr double WALK_SPEED = 2.8, DASH_BASE = 4.8, DASH_PER_DIFFICULTY = 0.6;
constexpr double JUMP_SPEED = 8.0, NO_JUMP = 0.1;
constexpr double DASH_TURN_SPEED = 1.6;
constexpr int CLOSE_MODE_FRAMES = 80;
constexpr int ATTACK_TIMER = 300;
constexpr double HIGH_MECH_Y = 480;  // above this the mech is up on the girders
constexpr int TURN_EVERY = 4;
constexpr int DEATH_GROUND_FRAMES = 64;
constexpr int SE_ENGINE_LOOP = 50;

// Work[0]: close-mode timer; Work[1]: 10 x the cannon's Busy + the shoulder's Busy;
// Work[2]: 1 while the pile arm is out or moving.
int16_t BusyOf(const EnemyPart* part) { return part != nullptr ? part->Busy : 0; }

bool ArmAtRest(const EnemyPart* arm) { return arm == nullptr || (arm->Busy == 0 && arm->WorkInt[0] == 0); }

void SetUp(Enemy& e) {
  e.State = ENEMY_ACTIVE;
  e.Radius = 80;
  e.ActiveMargin = 160;
  SetHp(e, BOSS_HP, true);
  SetHitCircle(e, 0, 41, 0, -8);
  SetHitCircle(e, 1, 23, 0, 31);
  SetHitCircle(e, 2, 12, 0, 51);
  SetHitCircle(e, 3, 25, 0, 54);
  SetBoxes(e, 2, 16, 79, 28);
  e.ContactHalfWidth = 8;
  e.PushBack = 0;
  e.Frame = 0;
  e.GroundFactor = 0;
  e.Y += 16 - 79;  // the feet on the bottom of the spawn cell
  FaceTargetOnce(e);
  // The parts sit where our picture of the machine has room for them: the legs under the
  // hull, the head on top, the pile arm low in front, the cannon and its shoulder plate on
  // the front shoulder, the lift jet at the back.
  if (!AttachPartA(e, 0, LEG, 30, 44, 256, nullptr, 0)) return;
  if (!AttachPartA(e, 1, HEAD, 0, -104, 0, nullptr, 0)) return;
  if (!AttachPartA(e, ARM_INDEX, PILE_ARM, -96, 28, 0, nullptr, 0)) return;
  if (!AttachPartA(e, 3, JET, 70, -20, 160, nullptr, 210)) return;
  EnemyPart* nearLeg = AttachPartB(e, 0, LEG, -30, 44, 768, nullptr, 0);
  if (nearLeg == nullptr) return;
  EnemyPart* cannon = AttachPartB(e, CANNON_INDEX, CANNON, -92, -44, 0, nullptr, 0);
  if (cannon == nullptr) return;
  if (!AttachPartB(e, SHOULDER_INDEX, SHOULDER, 14, -22, 0, cannon, 0)) return;
  if (!AttachPartB(e, 3, DASH_FLAME, 40, 0, 0, nearLeg, 100)) return;
  SpawnWarningMarker(WARNING_BOSS, 0, 0, 0, e.Slot, -1, false, false);
  e.PartsBehind = 1;
  soundState.MusicRestart = 0;
}

bool Dashing(const Enemy& e) { return e.KnockedBack != 0; }

void Steer(Enemy& e) {
  const int phase = AwarenessPhase(e);
  double tx;
  if (Dashing(e) || e.Phase != ROAMING) {
    tx = KeepDistanceX(e.X, phase <= 0 ? CLOSE_KEEP : 0, 2 * e.TerrainHalfWidth, false);
  } else {
    const double keep = phase > 0 ? 0 : (e.Work[2] != 0 ? KEEP_FAR : KEEP_NEAR);
    tx = KeepDistanceX(e.X, keep, 2 * e.TerrainHalfWidth, false);
  }
  LookForPlayer(e, SIGHT_CONE, e.Facing4 < 2 ? 512 : 0);
  if (phase == 1) {
    e.FacingX = std::fabs(e.X - e.LastSeenX) <= ARRIVED ? 0 : (e.LastSeenX < e.X ? -1 : 1);
    return;
  }
  if (phase != 0) return;
  if (e.Phase < STARTING_DASH || e.Work[0] > 0) {
    e.LastSeenX = player.X;
    e.LastSeenY = player.Y;
    FaceToward(e, tx);
    if (std::fabs(e.X - tx) <= ARRIVED) e.FacingX = 0;
    if (e.Phase == PREPARING_DASH) {
      e.FacingX = 0;  // it stands and gathers itself
      e.KnockedBackHold = 0;
    }
    return;
  }
  // Starting a dash: it turns toward where it saw the mech and goes.
  const int16_t toward = e.LastSeenX < e.X ? -1 : 1;
  if (!Dashing(e)) e.FacingX = toward;
  if (e.FacingX == toward) {
    if (!Dashing(e)) e.KnockedBackHold = 0;
    e.KnockedBack = 1;
    e.Phase = ROAMING;
    if (e.VelX * toward < 0) e.VelX = toward * DASH_TURN_SPEED;
    e.GroundFactor = 1;
  }
}

void Walk(Enemy& e, int16_t saved, bool wasDashing) {
  const bool weaponsBusy = e.Work[1] != 0 || e.Work[2] != 0;
  UpdateFacing6(e, !weaponsBusy && !e.Airborne, Dashing(e), TURN_EVERY);
  e.Frame = 0;  // one picture: its parts show which way it faces
  if (e.Anchored) e.FacingX = saved;
  if (Dashing(e) && (e.FacingX != saved || e.Airborne || e.FacingX == 0)) e.KnockedBackHold = 1;
  double speed = Dashing(e) ? DASH_BASE + DASH_PER_DIFFICULTY * game.Difficulty : WALK_SPEED;
  if (e.Work[1] > 0 || e.Phase == PREPARING_DASH) speed = 0;
  const bool holdJump = BusyOf(ListedPartB(e, CANNON_INDEX)) != 0 || BusyOf(ListedPartB(e, SHOULDER_INDEX)) != 0 ||
                        e.Work[1] != 0;
  WalkerGait gait;
  gait.kind = 1;
  gait.direction = saved;
  gait.speed = speed;
  gait.jumpSpeed = holdJump ? NO_JUMP : JUMP_SPEED;
  gait.noChaseJump = Dashing(e);
  gait.cautious = true;
  WalkerStep(e, gait);
  if (wasDashing && !Dashing(e)) e.Work[0] = CLOSE_MODE_FRAMES;
}

void OrderAttacks(Enemy& e) {
  EnemyPart* arm = ListedPartA(e, ARM_INDEX);
  EnemyPart* cannon = ListedPartB(e, CANNON_INDEX);
  EnemyPart* shoulder = ListedPartB(e, SHOULDER_INDEX);
  const bool gunsBusy = BusyOf(cannon) != 0 || BusyOf(shoulder) != 0;
  if (arm != nullptr) {
    if (Dashing(e) || gunsBusy) {
      arm->Busy = 0;
    } else if (e.Phase == ROAMING) {
      // Up close, face to face, it rams the pile home.
      if (PlayerInFront(e, true)) {
        if (arm->Busy == 0) arm->Busy = 1;
      } else if (arm->Busy > 0) {
        arm->Busy = 0;
      }
    }
  }
  if (!Dashing(e) && e.Phase == PREPARING_DASH && e.Work[1] == 0 && (e.Facing4 == 0 || e.Facing4 == 3)) {
    e.Phase = STARTING_DASH;
    e.FacingX = e.LastSeenX < e.X ? -1 : 1;
    e.KnockedBackHold = 0;
  }
  if (e.ActiveTime == ATTACK_TIMER) {
    const bool mechHigh = HitCircleY(0) <= HIGH_MECH_Y;
    const bool dash = mechHigh ? Random15() % 3 == 0 : Random15() % 4 != 0;
    if (dash) {
      e.Phase = PREPARING_DASH;
      e.ActiveTime = 0;
    } else if (e.Phase != ROAMING || BusyOf(shoulder) != 0) {
      e.ActiveTime--;  // tried again next frame
    } else {
      if (shoulder != nullptr) shoulder->Busy = 1;  // the shoulder volley
      e.ActiveTime = 0;
    }
  }
  if (e.ActiveTime > ATTACK_TIMER) e.ActiveTime = 0;
}

void RunActive(Enemy& e) {
  if (e.Work[0] > 0) --e.Work[0];
  const int16_t saved = e.FacingX;
  const bool wasDashing = Dashing(e);
  Steer(e);
  Walk(e, saved, wasDashing);
  if (!e.Dormant) OrderAttacks(e);
  e.Work[1] = 10 * BusyOf(ListedPartB(e, CANNON_INDEX)) + BusyOf(ListedPartB(e, SHOULDER_INDEX));
  e.Work[2] = ArmAtRest(ListedPartA(e, ARM_INDEX)) ? 0 : 1;
}

void StartDying(Enemy& e) {
  ExplodeMediumA(e.X, e.Y, true);
  PlaySoundEffect(SE_ENEMY_DEATH_MEDIUM);
  SetLoopingSound(SE_ENGINE_LOOP, false);
  e.TerrainDown = 0;
  e.VelY = 0;
  e.State = ENEMY_DYING;
  e.Airborne = 1;
  e.Age = 0;
  e.Y += 4;
  SnapFacing6(e);
  e.Frame = 0;
}

void RunDying(Enemy& e) {
  HoldStageClear();
  const int airborne = FallStep(e, true, true, -1);
  if (airborne) {
    e.Work[0] = 0;
    if (e.Age % 8 == 0) SpawnEffect(EFFECT_MEDIUM_EXPLOSION, e.X, e.Y, Random15() & 1023, 0, 0, EFFECT_BAND_MIDDLE, 1.0);
    return;
  }
  ++e.Work[0];
  if (e.Work[0] % 12 == 0) {
    const double x = e.X + int(Random15() % 41) - 20, y = e.Y + int(Random15() % 41) - 20;
    SpawnEffect(EFFECT_MEDIUM_EXPLOSION, x, y, Random15() & 1023, 0, 0, EFFECT_BAND_MIDDLE, 1.0);
  }
  if (e.Work[0] < DEATH_GROUND_FRAMES) return;
  e.State = ENEMY_FREE;
  ExplodeMediumA(e.X, e.Y, true);
  StartShake(30);
  if (game.Stage == 11) {
    OpenStageExit(0);
    StopMusic();
  }
}

}  // namespace

void Stage11Type24(Enemy& e) {
  switch (e.State) {
    case ENEMY_SPAWNED: SetUp(e); break;
    case ENEMY_ACTIVE: RunActive(e); break;
    case ENEMY_DESTROYED: StartDying(e); break;
    case ENEMY_DYING: RunDying(e); break;
    default: break;
  }
  ShowBossGauge(e);
}
