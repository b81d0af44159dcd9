// The deep shaft of stage 9: the platform that drops the mech down the shaft a stretch at a
// time, and the spider machine that clambers down the walls after it, shelling and burning
// it from above and diving at it. The spider holds the tunnel's gate at the foot.
#include "enemy/stage09.h"

#include <algorithm>
#include <cmath>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "core/warning_markers.h"
#include "core/world_state.h"
#include "enemy/elevator.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_hits.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "player/damage.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace {

constexpr int PLATFORM = 2;  // the category the mech and walkers stand on

// ---- The dropping platform ----------------------------------------------------------------

enum DropPhase : int16_t { WAITING = 0, DROPPING = 1, BRAKING = 2, HOLDING = 3, AT_THE_FOOT = 5 };

constexpr int HALF_WIDTH = 192, HALF_HEIGHT = 32;
constexpr int BOARD_MARGIN = 16;
constexpr int LET_GO_AFTER = 60;  // a moment to brace after the mech steps on
constexpr double FALL_STEP = 0.23999999463558197;
constexpr double TOP_SPEED_HARD = 6.4, TOP_SPEED = 4.8;
constexpr double STRETCH = 384;  // it drops this far, then holds
constexpr double BRAKE = 0.4;
constexpr int HOLD_FRAMES = 240;
constexpr int CELL = 32;
constexpr double MAX_DEPTH = 4000;

// WorkReal[0]: where this stretch began; WorkReal[1]: its centre's height at the foot.
double FootY(const Enemy& e) {
  for (double y = e.Y + HALF_HEIGHT; y < e.Y + MAX_DEPTH; y += CELL / 2) {
    if (SolidAtPoint(e.X, y)) return std::floor(y / CELL) * CELL - HALF_HEIGHT;
  }
  return e.Y + MAX_DEPTH;
}

void SetUpPlatform(Enemy& e) {
  e.State = ENEMY_ACTIVE;
  e.Frame = 0;
  SetHp(e, -1, false);
  e.Radius = HALF_WIDTH;
  SetBoxes(e, HALF_WIDTH, HALF_HEIGHT, HALF_HEIGHT, -1);
  if (!SetCategory(e, PLATFORM)) return;
  e.X += 16;
  e.Y -= 16;
  e.LastSeenX = e.X;
  e.LastSeenY = e.Y;
  e.ActiveMargin = -1;
  e.WorkReal[1] = FootY(e);
  e.Phase = WAITING;
}

void Shudder(const Enemy& e) {
  if (e.Age % 3 != 0) return;
  for (int side : {-1, 1}) {
    SpawnEffect(EFFECT_FALLING_SPARK, e.X + side * HALF_WIDTH, e.Y - HALF_HEIGHT, Random15() & 1023,
                side < 0 ? 640 : 896, 3 + (Random15() % 20) / 10.0, EFFECT_BAND_MIDDLE, 1.0);
  }
}

void RunPlatform(Enemy& e) {
  e.LastSeenX = e.X;
  e.LastSeenY = e.Y;
  ++e.Work[0];
  const double topSpeed = game.Difficulty >= 2 ? TOP_SPEED_HARD : TOP_SPEED;
  switch (e.Phase) {
    case WAITING:
      if (std::fabs(player.X - e.X) > e.TerrainHalfWidth - BOARD_MARGIN || game.DeathCounter != 0 ||
          player.Y > e.Y) {
        e.Work[0] = 0;
      } else if (e.Work[0] >= LET_GO_AFTER) {
        e.Phase = DROPPING;
        e.WorkReal[0] = e.Y;
        StartShake(8);
        PlaySoundEffect(SE_QUAKE_SHORT);
      }
      break;
    case DROPPING:
      e.VelY = ApproachValue(e.VelY, FALL_STEP, topSpeed);
      e.Y = std::min(e.Y + e.VelY, e.WorkReal[1]);
      Shudder(e);
      if (e.Y >= e.WorkReal[1]) {
        e.VelY = 0;
        e.Phase = AT_THE_FOOT;
        StartShake(16);
        PlaySoundEffect(SE_WALL_BREAK_LARGE);
      } else if (e.Y - e.WorkReal[0] >= STRETCH) {
        e.Phase = BRAKING;
      }
      break;
    case BRAKING:
      e.VelY = ApproachValue(e.VelY, BRAKE, 0);
      e.Y = std::min(e.Y + e.VelY, e.WorkReal[1]);
      Shudder(e);
      if (e.VelY <= 0) {
        e.Phase = HOLDING;
        e.Work[0] = 0;
        StartShake(6);
        PlaySoundEffect(SE_WALL_BREAK_MEDIUM);
      }
      break;
    case HOLDING:
      if (e.Work[0] >= HOLD_FRAMES) {
        e.Phase = DROPPING;
        e.WorkReal[0] = e.Y;
      }
      break;
    default: break;
  }
  world.ElevatorTop = e.Y - e.TerrainUp;
  world.StageFlag = e.Phase;
}

// ---- The spider ---------------------------------------------------------------------------

enum SpiderPhase : int16_t { STALKING = 0, GATHERING = 1, DIVING = 2, CLIMBING_BACK = 3 };

constexpr int SPIDER_HP = 5600;
constexpr int LEG = 24, HEAD = 25, CANNON = 26;
constexpr int LEGS_PER_SIDE = 4;
constexpr double SHAFT_SWAY = 90;
constexpr int SWAY_PERIOD = 360;
constexpr double HOVER_ABOVE = 150;  // its centre over the platform's deck: its belly in view
constexpr double DIVE_ABOVE = 84;
constexpr double CHASE_SHARE = 0.06, CHASE_TOP = 7.0;
constexpr int DIVE_EVERY = 720;
constexpr int GATHER_FRAMES = 40;
constexpr double DIVE_SPEED = 7.0, CLIMB_SPEED = 2.4;
constexpr int16_t DIVE_DAMAGE = 48;
constexpr double WRECK_FALL = 0.24;
constexpr int DEATH_FRAME = 1;
constexpr double HEAD_ALONG = -150, HEAD_UP = 6;

void SetUpSpider(Enemy& e) {
  e.State = ENEMY_ACTIVE;
  SetHp(e, SPIDER_HP, true);
  SetHitCircle(e, 0, 50, -56, 4);
  SetHitCircle(e, 1, 58, 62, -6);
  SetBoxes(e, 120, 60, 60, -1);
  e.ContactHalfWidth = 110;
  e.Frame = 0;
  e.Radius = 220;
  e.ActiveMargin = -1;
  e.PushStrength = 0;
  e.PushBack = 0;
  e.Airborne = 1;
  e.WorkReal[0] = e.X;  // the shaft's middle, as the map set it
  // Eight legs reaching out to the shaft walls, the far ones behind the body: each an upper
  // and a lower segment (the spawn frame gives the leg's slot and which segment it is).
  for (int i = 0; i < LEGS_PER_SIDE; ++i) {
    const double hip = -90 + i * 56;
    EnemyPart* upper = AttachPartA(e, 2 * i, LEG, hip + 14, 36, 0, nullptr, i);
    if (upper == nullptr) return;
    if (!AttachPartA(e, 2 * i + 1, LEG, 0, 0, 0, upper, 10 + i)) return;
    EnemyPart* nearUpper = AttachPartB(e, 2 * i, LEG, hip, 44, 0, nullptr, 4 + i);
    if (nearUpper == nullptr) return;
    if (!AttachPartB(e, 2 * i + 1, LEG, 0, 0, 0, nearUpper, 14 + i)) return;
  }
  if (!AttachPartB(e, 2 * LEGS_PER_SIDE, HEAD, HEAD_ALONG, HEAD_UP, 0, nullptr, 0)) return;
  if (!AttachPartB(e, 2 * LEGS_PER_SIDE + 1, CANNON, -30, 58, ANGLE_DOWN, nullptr, 0)) return;
  if (!AttachPartB(e, 2 * LEGS_PER_SIDE + 2, CANNON, 70, 52, ANGLE_DOWN, nullptr, 1)) return;
  if (!AttachPartA(e, 2 * LEGS_PER_SIDE, CANNON, 20, -58, ANGLE_UP, nullptr, 2)) return;
  if (!AttachPartA(e, 2 * LEGS_PER_SIDE + 1, CANNON, 90, -50, ANGLE_UP, nullptr, 3)) return;
  SpawnWarningMarker(WARNING_BOSS, 0, 0, 0, e.Slot, -1, false, false);
  soundState.MusicRestart = 0;
}

void Chase(Enemy& e, double tx, double ty, double top) {
  const double vx = std::clamp((tx - e.X) * CHASE_SHARE, -top, top);
  const double vy = std::clamp((ty - e.Y) * CHASE_SHARE, -top, top);
  e.VelX = vx;
  e.VelY = vy;
  e.X += vx;
  e.Y += vy;
}

void RunSpider(Enemy& e) {
  Notice(e);  // it never loses the mech in its shaft
  const double deck = world.ElevatorTop;
  const double swayX = e.WorkReal[0] + SHAFT_SWAY * SinA(NormalizeAngle(e.Age * ANGLE_STEPS / SWAY_PERIOD));
  ++e.Work[0];
  switch (e.Phase) {
    case STALKING:
      Chase(e, swayX, deck - HOVER_ABOVE, CHASE_TOP);
      if (e.Work[0] >= ScaleInterval(DIVE_EVERY, 0, false)) {
        e.Phase = GATHERING;
        e.Work[0] = 0;
        PlaySoundEffect(SE_ENEMY_CHARGE);
      }
      break;
    case GATHERING:
      // It draws itself up and shivers: the dive is coming.
      Chase(e, e.X, deck - HOVER_ABOVE - 24, CHASE_TOP);
      e.BodyOffsetY = int16_t((e.Work[0] / 2) % 2 == 0 ? -2 : 2);
      if (e.Work[0] >= GATHER_FRAMES) {
        e.BodyOffsetY = 0;
        e.Phase = DIVING;
        e.Work[0] = 0;
        e.WorkReal[1] = HitCircleX(0);
      }
      break;
    case DIVING:
      // The dive hurts what it lands on; the spider itself lives on.
      if (MechTouches(e)) DamagePlayer(DIVE_DAMAGE, false);
      Chase(e, e.WorkReal[1], deck - DIVE_ABOVE, DIVE_SPEED);
      if (e.Y >= deck - DIVE_ABOVE - 4 || e.Work[0] > 90) {
        e.Phase = CLIMBING_BACK;
        e.Work[0] = 0;
        StartShake(8);
        PlaySoundEffect(SE_ENEMY_STEP_HUGE);
      }
      break;
    default:
      Chase(e, swayX, deck - HOVER_ABOVE, CLIMB_SPEED);
      if (e.Y <= deck - HOVER_ABOVE + 8) {
        e.Phase = STALKING;
        e.Work[0] = 0;
      }
      break;
  }
}

void StartDying(Enemy& e) {
  ExplodeLarge(e.X, e.Y, true, EFFECT_BAND_FRONT, 4.0);
  PlaySoundEffect(SE_BOSS_DEATH);
  StopMusic();
  StartShake(60);
  world.BulletClearTimer = 16;
  e.State = ENEMY_DYING;
  e.Frame = DEATH_FRAME;
  e.VelY = 0;
  e.Age = 0;
  e.BodyOffsetY = 0;
}

void RunDying(Enemy& e) {
  HoldStageClear();
  e.Y += e.VelY;
  e.VelY += WRECK_FALL;
  if (e.Age % 6 == 0) {
    const double x = e.X + int(Random15() % 201) - 100, y = e.Y + int(Random15() % 101) - 50;
    SpawnEffect(EFFECT_MEDIUM_EXPLOSION, x, y, Random15() & 1023, 0, 0, EFFECT_BAND_FRONT, 1.0);
  }
  if (e.Y < world.ElevatorTop - 70) return;
  ExplodeLarge(e.X, e.Y, true, EFFECT_BAND_FRONT, 6.0);
  StartShake(30);
  PlaySoundEffect(SE_BOSS_DEATH);
  e.State = ENEMY_FREE;
}

}  // namespace

void Stage09Type24(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    SetUpPlatform(e);
    return;
  }
  if (e.State == ENEMY_ACTIVE) RunPlatform(e);
}

void Stage09Type25(Enemy& e) {
  switch (e.State) {
    case ENEMY_SPAWNED: SetUpSpider(e); break;
    case ENEMY_ACTIVE:
      if (!e.Dormant) RunSpider(e);
      break;
    case ENEMY_DESTROYED: StartDying(e); break;
    case ENEMY_DYING: RunDying(e); break;
    default: break;
  }
  ShowBossGauge(e);
}
