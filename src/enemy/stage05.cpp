// The press works of stage 5: the stamping ceiling presses of the low corridor with the
// chunks they knock loose, the mine launchers in the floor of the climbing hall, the ducts
// of the gallery, and the spawners in the walls of the last hall that hold its gate. (The
// lift up the climbing hall has its own file.)
#include "enemy/stage05.h"

#include <algorithm>
#include <cmath>

#include "base/angles.h"
#include "base/game_state.h"
#include "bullets/missile_pool.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "core/warning_markers.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_pool.h"
#include "enemy/enemy_sounds.h"
#include "enemy/wall_spawner.h"
#include "media/hud_state.h"
#include "media/sound.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace {

constexpr int WARNING_SIGN_KIND = 2;
constexpr int POINTS_DOWN = 256, POINTS_UP = 768;
constexpr int CLASS1 = 64;
constexpr int GUNNER = CLASS1 + 1, HEAVY_GUNNER = CLASS1 + 3, CRAWLER = CLASS1 + 5;
constexpr int CHUNK_TYPE = 30;  // class 0: the press's debris
constexpr int CELL = 32;

void HoldClockWhileTrapped(Enemy& e) {
  if (hud.trappedReveal >= TRAPPED_START) e.Age--;
}

// ---- The ceiling press ------------------------------------------------------------------

// It waits in its recess, stamps down to the corridor floor when the mech comes near, rests
// there a moment and winds back up, then re-arms. Its spikes hurt on the way down; at the
// bottom and on the way up it is only a heavy steel block that shoves the mech aside.
enum PressPhase : int16_t { ARMED = 0, TRIGGERED = 1, FALLING = 2, RESTING = 3, RISING = 4, RE_ARMING = 5 };

// The three ways a press is set off (its spawn parameter): the mech coming within reach on
// either side, the mech coming within the long reach (the press walls the way ahead for a
// moment), or the mech standing right under it (always after the same pause).
enum PressTrigger { TRIGGER_NEAR = 0, TRIGGER_FAR = 1, TRIGGER_BELOW = 2 };

constexpr int PRESS_HALF_WIDTH = 64, PRESS_HALF_HEIGHT = 32;
constexpr double NEAR_REACH = 192, FAR_REACH = 320;
constexpr double BELOW_REACH = 56;        // the mech's centre under the spikes
constexpr int DELAY_BY_DIFFICULTY[] = {96, 64, 0, 0};
constexpr int BELOW_DELAY = 63;
constexpr int SIGN_BELOW = 64;
constexpr double FALL_ACCEL = 0.6, FALL_TOP_SPEED = 14;
constexpr double RISE_SPEED = 2.0;
constexpr int REST_FRAMES = 32, RE_ARM_FRAMES = 120;
constexpr int16_t SPIKE_DAMAGE = 64;
constexpr int16_t SLAM_SHAKE = 12;
constexpr int16_t RATTLE = 2;
constexpr double CRAWLER_ABOVE = 40;
constexpr int CHUNKS = 4;
constexpr double MAX_DROP = 20 * CELL;  // a press over a pit stops here

// Work[0]: trigger mode; Work[1]: frames in the phase; Work[2]: 1 once this stamp's crawler
// is out; WorkReal[0]: rest y; WorkReal[1]: floor y (where its centre stops).
int& PhaseFrames(Enemy& e) { return e.Work[1]; }

void EnterPhase(Enemy& e, PressPhase phase) {
  e.Phase = phase;
  PhaseFrames(e) = 0;
}

double FindFloor(const Enemy& e) {
  const double bottom = e.Y + PRESS_HALF_HEIGHT;
  for (double probe = bottom + 1; probe < bottom + MAX_DROP; probe += 4) {
    if (SolidAtPoint(e.X - PRESS_HALF_WIDTH / 2, probe) || SolidAtPoint(e.X + PRESS_HALF_WIDTH / 2, probe)) {
      return std::floor(probe / CELL) * CELL - PRESS_HALF_HEIGHT;
    }
  }
  return e.Y + MAX_DROP;
}

void SetUpPress(Enemy& e) {
  const int param = e.Frame;
  e.State = ENEMY_ACTIVE;
  e.Work[0] = std::clamp(param, 0, 2);
  // The map marks the second column and the second row of the recess: the block fills it.
  e.X += CELL / 2;
  e.Y -= CELL / 2;
  e.Frame = 0;
  SetHp(e, -1, false);  // armour: shots stop on it with a spark
  e.HitClass = 2;
  SetHitCircle(e, 0, 32, -32, 0);
  SetHitCircle(e, 1, 32, 32, 0);
  e.ContactHalfWidth = PRESS_HALF_WIDTH;
  e.ContactUp = PRESS_HALF_HEIGHT;
  e.ContactDown = PRESS_HALF_HEIGHT;
  e.PushStrength = 0;
  e.Radius = 96;
  e.ActiveMargin = 320;
  e.WorkReal[0] = e.Y;
  e.WorkReal[1] = FindFloor(e);
  EnterPhase(e, ARMED);
}

bool Triggered(const Enemy& e) {
  if (game.DeathCounter != 0 || player.Y < e.Y) return false;
  const double dx = std::fabs(player.X - e.X);
  switch (e.Work[0]) {
    case TRIGGER_FAR: return dx <= FAR_REACH && dx > PRESS_HALF_WIDTH;
    case TRIGGER_BELOW: return dx <= BELOW_REACH;
    default: return dx <= NEAR_REACH && dx > PRESS_HALF_WIDTH;
  }
}

int TriggerDelay(const Enemy& e) {
  if (e.Work[0] == TRIGGER_BELOW) return BELOW_DELAY;
  return DELAY_BY_DIFFICULTY[std::clamp<int>(game.Difficulty, 0, 3)];
}

void Slam(Enemy& e) {
  StartShake(SLAM_SHAKE);
  PlaySoundEffect(SE_WALL_BREAK_LARGE);
  const double floorLine = e.Y + PRESS_HALF_HEIGHT;
  for (int i = 0; i < CHUNKS; ++i) {
    EnemySpawn chunk;
    chunk.type = -CHUNK_TYPE;  // debris still flies after the stage is won
    chunk.x = e.X + (i - 1.5) * 36;
    chunk.y = floorLine - 8;
    chunk.angle = i < CHUNKS / 2 ? 640 + i * 48 : 384 - (i - 2) * 48;  // up and outward
    SpawnEnemy(chunk);
  }
  for (int i = 0; i < 6; ++i) {
    const double x = e.X + (i - 2.5) * 24;
    SpawnEffect(EFFECT_STAGE_0, x, floorLine - 16, 0, i < 3 ? 512 : 0, 0.6, EFFECT_BAND_MIDDLE, 1.0);
  }
}

void RunPress(Enemy& e) {
  e.PrevX = e.X;
  ++PhaseFrames(e);
  switch (e.Phase) {
    case ARMED:
      if (!Triggered(e)) break;
      EnterPhase(e, TRIGGERED);
      if (game.Difficulty <= 1) {
        SpawnWarningMarker(WARNING_SIGN_KIND, e.X, e.Y + PRESS_HALF_HEIGHT + SIGN_BELOW, POINTS_UP, e.Slot, -1, false,
                           false);
      }
      [[fallthrough]];
    case TRIGGERED:
      // It rattles in its recess until it lets go.
      e.BodyOffsetY = int16_t((PhaseFrames(e) / 2) % 2 == 0 ? -RATTLE : RATTLE);
      if (PhaseFrames(e) <= TriggerDelay(e)) break;
      e.BodyOffsetY = 0;
      EnterPhase(e, FALLING);
      e.VelY = 0;
      PlaySoundEffect(SE_QUAKE_SHORT);
      [[fallthrough]];
    case FALLING:
      e.VelY = std::min(e.VelY + FALL_ACCEL, FALL_TOP_SPEED);
      e.Y = std::min(e.Y + e.VelY, e.WorkReal[1]);
      // From NORMAL up a crawler rides down on its back: it comes out of the recess as soon
      // as the press has left room for it there.
      if (game.Difficulty >= 1 && e.Work[2] == 0 && e.Y - e.WorkReal[0] >= CRAWLER_ABOVE) {
        e.Work[2] = 1;
        EnemySpawn crawler;
        crawler.type = CRAWLER;
        crawler.x = e.X;
        crawler.y = e.Y - CRAWLER_ABOVE;
        SpawnEnemy(crawler);
      }
      if (e.Y >= e.WorkReal[1]) {
        e.VelY = 0;
        EnterPhase(e, RESTING);
        Slam(e);
      }
      break;
    case RESTING:
      if (PhaseFrames(e) >= REST_FRAMES) EnterPhase(e, RISING);
      break;
    case RISING:
      e.Y = std::max(e.Y - RISE_SPEED, e.WorkReal[0]);
      if (e.Y <= e.WorkReal[0]) EnterPhase(e, RE_ARMING);
      break;
    case RE_ARMING:
      if (PhaseFrames(e) >= RE_ARM_FRAMES) {
        e.Work[2] = 0;
        EnterPhase(e, ARMED);
      }
      break;
    default: EnterPhase(e, ARMED); break;
  }
  e.ContactDamage = e.Phase == FALLING ? SPIKE_DAMAGE : 0;
}

// ---- The press's chunks --------------------------------------------------------------------

constexpr double CHUNK_SPEED = 3.2, CHUNK_KICK = 1.5, CHUNK_GRAVITY = 0.25;
constexpr int CHUNK_FRAMES = 4;
constexpr int CHUNK_LIFE = 90;

void RunChunk(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    e.State = ENEMY_ACTIVE;
    e.HitClass = 0;
    e.Radius = 32;
    e.ActiveMargin = 64;
    const int heading = NormalizeAngle(e.Angle);
    e.VelX = CosineTable[heading] * CHUNK_SPEED;
    e.VelY = SineTable[heading] * CHUNK_SPEED - CHUNK_KICK;
    e.Frame = int16_t(Random15() % CHUNK_FRAMES);
    e.Angle = int16_t(Random15() & 1023);
    e.Work[0] = (Random15() & 1) ? 24 : -24;  // spin
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  e.VelY += CHUNK_GRAVITY;
  e.X += e.VelX;
  e.Y += e.VelY;
  e.Angle = int16_t((e.Angle + e.Work[0]) & 1023);
  if (SolidAtPoint(e.X, e.Y + 8) && e.VelY > 0) {
    e.VelY *= -0.35;  // a dull bounce, then it settles
    e.VelX *= 0.6;
    e.Y -= 2;
  }
  // It fades out before it goes.
  if (e.Age > CHUNK_LIFE - 24) {
    e.BlendMode = 2;
    e.BlendAlpha = int16_t(std::max(0, (CHUNK_LIFE - e.Age) * 10));
  }
  if (e.Age >= CHUNK_LIFE) e.State = ENEMY_FREE;
}

// ---- The mine launcher -------------------------------------------------------------------

// A hatch in the floor that sends rising mines after a mech climbing above it; a sign above
// it shows a mine is on the way, a minute before it comes.
constexpr int LAUNCH_CYCLE[] = {224, 192, 192, 160};
constexpr int LAUNCH_SIGN_AT = 36, LAUNCH_AT = 96;
constexpr double LAUNCH_SIGN_ABOVE = 64;
constexpr double CLIMB_LOW = 16, CLIMB_HIGH = 288;
constexpr int RISING_MINE = 2;

void RunMineLauncher(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    e.State = ENEMY_ACTIVE;
    e.Frame = -1;
    e.HitClass = 0;
    e.Radius = 32;
    e.ActiveMargin = 256;
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  HoldClockWhileTrapped(e);
  const double above = e.Y - HitCircleY(0);
  if (above < CLIMB_LOW || above > CLIMB_HIGH || game.DeathCounter != 0) return;
  const int tick = e.Age % LAUNCH_CYCLE[std::clamp<int>(game.Difficulty, 0, 3)];
  if (tick == LAUNCH_SIGN_AT) {
    SpawnWarningMarker(WARNING_SIGN_KIND, e.X, e.Y - LAUNCH_SIGN_ABOVE, POINTS_DOWN, e.Slot, -1, false, false);
  } else if (tick == LAUNCH_AT) {
    LaunchMissile(RISING_MINE, e.X, e.Y, POINTS_UP, e.Slot);
  }
}

// ---- The two-way turret ---------------------------------------------------------------------

// An armoured turret on a block in the climbing hall, a barrel on each side: whichever side
// the mech climbs past, one barrel has it covered.
constexpr int TURRET_HP = 160;
constexpr int TURRET_BARREL = 24;  // stage part type
constexpr double BARREL_OUT = 26, BARREL_UP = -6;
constexpr int TURRET_SIGHT = 512;  // it looks both ways
constexpr int EYE_FRAMES = 4, EYE_STEP = 8;

void SetUpTurret(Enemy& e) {
  e.State = ENEMY_ACTIVE;
  SetHp(e, TURRET_HP, true);
  SetHitCircle(e, 0, 24, 0, 6);
  SetHitCircle(e, 1, 14, 0, -18);
  SetBoxes(e, 24, 32, 32, -1);
  e.Y += 16 - e.TerrainDown;  // it stands on the floor of its cell
  e.Frame = 0;
  e.Facing4 = 0;
  e.PushStrength = 0;
  e.Radius = 48;
  e.ActiveMargin = 96;
  if (!AttachPartB(e, 0, TURRET_BARREL, -BARREL_OUT, BARREL_UP, 0, nullptr, 0)) return;
  AttachPartB(e, 1, TURRET_BARREL, BARREL_OUT, BARREL_UP, 0, nullptr, 1);
}

void RunTurret(Enemy& e) {
  switch (e.State) {
    case ENEMY_SPAWNED: SetUpTurret(e); break;
    case ENEMY_ACTIVE:
      LookForPlayer(e, TURRET_SIGHT, 0);
      // Its eye glows in turn while it tracks the mech, and rests dark otherwise.
      e.Frame = e.Awareness == AWARENESS_ENGAGED ? int16_t((e.Age / EYE_STEP) % EYE_FRAMES) : 0;
      break;
    case ENEMY_DESTROYED:
      if (!IsOffScreen(e.X, e.Y, e.Radius)) ExplodeMediumA(e.X, e.Y, true);
      PlaySoundEffect(SE_ENEMY_DEATH_MEDIUM);
      e.State = ENEMY_FREE;
      break;
    default: break;
  }
}

// ---- The last hall's spawners ------------------------------------------------------------

void RunHallSpawner(Enemy& e) {
  WallSpawnerPlan plan;
  plan.cycle = 274;
  plan.signAt = 100;
  plan.releaseAt = 160;
  plan.releases = 3;
  plan.types = {game.Difficulty >= 2 ? HEAVY_GUNNER : GUNNER, CRAWLER, HEAVY_GUNNER, 0};
  RunWallSpawner(e, plan);
}

// ---- The gallery's ducts --------------------------------------------------------------------

// A duct in a wall or ceiling of the gallery and the long way down: while the mech is
// near it sends out crawlers and gunners in turn, each announced by a sign, a few times
// over; it holds no gate, and it waits (its clock stands still) while the mech is far.
constexpr double DUCT_REACH_X = 480, DUCT_REACH_Y = 360;

bool MechNear(const Enemy& e) {
  return game.DeathCounter == 0 && std::fabs(player.X - e.X) <= DUCT_REACH_X &&
         std::fabs(player.Y - e.Y) <= DUCT_REACH_Y;
}

void RunDuct(Enemy& e) {
  if (e.State == ENEMY_ACTIVE && !MechNear(e)) {
    e.Age--;  // cancels the common step: the cycle resumes where it stopped
    return;
  }
  WallSpawnerPlan plan;
  plan.cycle = 240;
  plan.signAt = 100;
  plan.releaseAt = 160;
  plan.releases = 4;
  plan.types = {CRAWLER, GUNNER, CRAWLER, GUNNER};
  plan.required = false;
  RunWallSpawner(e, plan);
}

}  // namespace

void Stage05Type25(Enemy& e) { RunTurret(e); }
void Stage05Type26(Enemy& e) { RunMineLauncher(e); }

void Stage05Type27(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    SetUpPress(e);
    return;
  }
  if (e.State == ENEMY_ACTIVE) RunPress(e);
}

void Stage05Type28(Enemy& e) { RunDuct(e); }
void Stage05Type29(Enemy& e) { RunHallSpawner(e); }
void Stage05Type30(Enemy& e) { RunChunk(e); }
