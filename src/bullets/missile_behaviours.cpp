// The enemy missiles' behaviours. A launched missile waits until it comes near the view,
// then sets itself up and flies; a destroyed one bursts on its next update.
#include <algorithm>
#include <cmath>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "bullets/missile_pool.h"
#include "bullets/missile_update.h"
#include "bullets/shell_rules.h"
#include "core/camera.h"
#include "core/effects.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "player/player_shot.h"

namespace {

constexpr int MISSILE_HP = 10;
constexpr int16_t MISSILE_DAMAGE = 32;
constexpr int BODY_RADIUS = 8;
constexpr int NOSE_ALONG = 8;  // the second circle sits this far ahead of the first
constexpr int SMOKE_INTERVAL = 8;
constexpr double SMOKE_BEHIND = -8.0;
constexpr int FRAME_STEP = 2;  // the flight loop's frames last this long
constexpr int FLIGHT_LOOP = 4;

// What sets a homing missile apart from its kin of another area.
struct HomingKind {
  double wakeMargin;    // it wakes once this close to the view
  double speed;         // start speed before the difficulty's scaling
  double turnRate;      // turn per frame before the difficulty's scaling
  int tireAge;          // from this age its turning fades ...
  int tireFrames;       // ... to nothing over this many frames
  int easeFrames;       // and its speed eases to half its start in this many frames
};

constexpr HomingKind HOMING_A0 = {128.0, 4.0, 8.0, 80, 160, 20};

// The two-stage missile swings through two headings before it homes in. Its launch angle
// picks the swing: the heading offsets of each pattern, the last one for every other angle.
constexpr double TWO_STAGE_WAKE_MARGIN = 320.0;
constexpr double TWO_STAGE_SPEED = 5.6;
constexpr double TWO_STAGE_SWING_TURN = 16.0;  // per frame while it swings
constexpr double TWO_STAGE_HOMING_TURN = 6.0;  // per frame once it homes in
constexpr int TWO_STAGE_PATTERN_CYCLE = 64;
constexpr int TWO_STAGE_SWINGS[][2] = {{128, -128}, {-64, 32}, {64, -192}, {144, -48},
                                       {96, -16},   {256, -64}, {16, -48}};
constexpr int TWO_STAGE_PATTERNS = int(sizeof TWO_STAGE_SWINGS / sizeof TWO_STAGE_SWINGS[0]);
// The bomber's falling bomb: it drops nose down, faster each frame (faster still on the
// higher difficulties), and bursts with a blast that hurts the mech and enemies alike.
constexpr double BOMB_START_MARGIN = 128.0;  // dropped farther off screen it is not kept
constexpr int BOMB_HP = 10;
constexpr int BOMB_RADIUS = 11;
constexpr int16_t BOMB_DAMAGE = 1;
constexpr double BOMB_GRAVITY_UNIT = 0.24 / 5;  // times Difficulty + 2
constexpr int BOMB_BLAST_TYPE = 3;
constexpr double BOMB_BLAST_SCALE = 0.4, BOMB_BLAST_SCALE_HARD = 0.8;
constexpr int16_t HARD = 2;

enum TwoStagePhase : int16_t { FIRST_SWING = 0, SECOND_SWING = 1, HOMING = 2 };

void SetUpCommon(Missile& m) {
  m.Hp = MISSILE_HP;
  m.Damage = MISSILE_DAMAGE;
  SetMissileCircle(m, 0, BODY_RADIUS, 0, 0);
  SetMissileCircle(m, 1, BODY_RADIUS, NOSE_ALONG, 0);
  m.State = MISSILE_FLYING;
  PlaySoundEffect(SE_ENEMY_MISSILE);
}

void TrailAndAnimate(Missile& m) {
  m.DrawAngle = NormalizeAngle(int(m.Angle));
  m.Frame = (m.Age / FRAME_STEP) % FLIGHT_LOOP;
  if (m.Age % SMOKE_INTERVAL != 0) return;
  SpawnEffect(EFFECT_TRAIL_SMOKE, RotateOffsetX(m.X, SMOKE_BEHIND, 0, m.DrawAngle),
              RotateOffsetY(m.Y, SMOKE_BEHIND, 0, m.DrawAngle), Random15() & 1023, 0, 0, EFFECT_BAND_BACK, 1.0);
}

void Burst(Missile& m) {
  PlaySoundEffect(SE_ENEMY_DEATH_LARGE);
  if (!IsOffScreen(m.X, m.Y, m.VisibilityMargin)) ExplodeSmall(m.X, m.Y);
  m.State = MISSILE_REMOVED;
}

// Flies on along its heading without turning.
void FlyStraight(Missile& m) {
  const int16_t heading = NormalizeAngle(int(m.Angle));
  m.VX = CosineTable[heading] * m.Speed;
  m.VY = SineTable[heading] * m.Speed;
  m.X += m.VX;
  m.Y += m.VY;
}

void RunHoming(Missile& m, const HomingKind& kind) {
  double& turnRate = m.Work[0];
  double& tireStep = m.Work[1];
  double& startSpeed = m.Work[2];
  switch (m.State) {
    case MISSILE_LAUNCHED:
      if (IsOffScreen(m.X, m.Y, kind.wakeMargin)) return;
      SetUpCommon(m);
      m.Speed = startSpeed = ScaleSpeed(kind.speed, 1);
      turnRate = UnscaleInterval(kind.turnRate, 1);
      tireStep = turnRate / PositiveInterval(kind.tireFrames);
      break;
    case MISSILE_FLYING:
      if (m.Age >= kind.tireAge) turnRate = ApproachValue(turnRate, tireStep, 0);
      m.Speed = ApproachValue(m.Speed, startSpeed / 2 / PositiveInterval(kind.easeFrames), startSpeed / 2);
      HomingStep(m, turnRate);
      TrailAndAnimate(m);
      break;
    case MISSILE_DESTROYED: Burst(m); break;
    default: break;
  }
}

void BombBurst(Missile& m) {
  SpawnBlast(BOMB_BLAST_TYPE, m.X, m.Y, 0, game.Difficulty >= HARD ? BOMB_BLAST_SCALE_HARD : BOMB_BLAST_SCALE);
  Burst(m);
}

}  // namespace

void MissileFallingBomb(Missile& m) {
  switch (m.State) {
    case MISSILE_LAUNCHED:
      if (IsOffScreen(m.X, m.Y, BOMB_START_MARGIN)) {
        m.State = MISSILE_REMOVED;
        return;
      }
      m.Hp = BOMB_HP;
      m.Damage = BOMB_DAMAGE;
      SetMissileCircle(m, 0, BOMB_RADIUS, 0, 0);
      m.Speed = 0;
      m.Angle = ANGLE_DOWN;
      m.DrawAngle = ANGLE_DOWN;
      m.State = MISSILE_FLYING;
      PlaySoundEffect(SE_ENEMY_MISSILE);
      break;
    case MISSILE_FLYING:
      m.Speed += (game.Difficulty + 2) * BOMB_GRAVITY_UNIT;
      m.VX = 0;
      m.VY = m.Speed;
      m.Y += m.VY;
      TrailAndAnimate(m);
      break;
    case MISSILE_DESTROYED: BombBurst(m); break;
    default: break;
  }
}

void MissileHoming(Missile& m) { RunHoming(m, HOMING_A0); }

void MissileTwoStage(Missile& m) {
  double& firstHeading = m.Work[0];
  double& secondHeading = m.Work[1];
  switch (m.State) {
    case MISSILE_LAUNCHED: {
      if (IsOffScreen(m.X, m.Y, TWO_STAGE_WAKE_MARGIN)) return;
      SetUpCommon(m);
      m.Speed = TWO_STAGE_SPEED;
      const int launch = NormalizeAngle(int(m.Angle));
      const int pattern = std::min(launch % TWO_STAGE_PATTERN_CYCLE, TWO_STAGE_PATTERNS - 1);
      firstHeading = NormalizeAngle(launch + TWO_STAGE_SWINGS[pattern][0]);
      secondHeading = NormalizeAngle(launch + TWO_STAGE_SWINGS[pattern][1]);
      m.Phase = FIRST_SWING;
      break;
    }
    case MISSILE_FLYING:
      if (m.Phase == HOMING) {
        HomingStep(m, TWO_STAGE_HOMING_TURN);
      } else {
        const double target = m.Phase == FIRST_SWING ? firstHeading : secondHeading;
        m.Angle = NormalizeAngleReal(TurnToward(target, m.Angle, TWO_STAGE_SWING_TURN));
        if (std::fabs(AngleDelta(target, m.Angle)) < 0.5) ++m.Phase;
        FlyStraight(m);
      }
      TrailAndAnimate(m);
      break;
    case MISSILE_DESTROYED: Burst(m); break;
    default: break;
  }
}
