#include "bullets/bullet_update.h"

#include <algorithm>
#include <cmath>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/play_modes.h"
#include "bullets/bullet_behaviours.h"
#include "bullets/bullet_pool.h"
#include "bullets/enemy_targets.h"
#include "bullets/shell_rules.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/solids.h"
#include "core/world_state.h"
#include "enemy/enemy_actions.h"
#include "media/hud_state.h"
#include "media/sound.h"
#include "player/damage.h"
#include "player/player.h"

namespace {

constexpr int32_t FRAME_COUNTER_WRAP = 268435455;
constexpr int ALARM_SOUND = 49;              // the stage's lock-on alarm
constexpr double ALARM_ESCAPE_DISTANCE = 960.0;
// A bullet never seen on screen counts as seen once it is this far outside it, so that it
// can be dropped when it never comes into view.
constexpr double SEEN_FAR_AWAY = 320.0;
// The off-screen and map rules wait until the bullet has lived this many Age steps.
constexpr int16_t SETTLE_AGE = 3;
// A bounce right after a bounce ends the bullet: it has wedged itself into a corner.
constexpr int32_t FRAMES_BETWEEN_BOUNCES = 2;
constexpr int32_t BOUNCE_COUNT_CAP = 1 << 20;
// Fast bullets are tested against the terrain in steps of at most half a cell.
constexpr double TERRAIN_STEP = 16.0;

bool IsLive(const EnemyBullet& b) { return b.State == BULLET_NEW || b.State == BULLET_ACTIVE; }

// A bullet that belongs to a firing part loses it when the part is destroyed, dying or gone;
// a reference whose spawn has left the slot reads as gone.
bool FiringPartGone(const EnemyBullet& b) {
  if (b.BoundPart.slot < 0) return false;
  const EnemyPart* part = BoundPartOf(b);
  return part == nullptr || part->State == PART_FREE || part->State > PART_ACTIVE;
}

double CircleX(const EnemyBullet& b, int i) {
  return RotateOffsetX(b.X, b.HitOffsetX[i], b.HitOffsetY[i], b.DrawAngle);
}
double CircleY(const EnemyBullet& b, int i) {
  return RotateOffsetY(b.Y, b.HitOffsetX[i], b.HitOffsetY[i], b.DrawAngle);
}

bool HitsMech(const EnemyBullet& b) {
  if (b.HitsPlayer != 1 || !MechCanBeHit()) return false;
  for (int j = 0; j < PLAYER_HIT_CIRCLES; ++j) {
    for (int i = 0; i < BULLET_HIT_CIRCLES && b.HitRadius[i] >= 0; ++i) {
      if (CirclesOverlap(CircleX(b, i), CircleY(b, i), b.HitRadius[i], HitCircleX(j), HitCircleY(j),
                         player.HitRadius[j])) {
        return true;
      }
    }
  }
  return false;
}

PlacedCircles PlaceCircles(const EnemyBullet& b) {
  PlacedCircles circles;
  for (int i = 0; i < BULLET_HIT_CIRCLES && b.HitRadius[i] >= 0; ++i) circles.Add(CircleX(b, i), CircleY(b, i), b.HitRadius[i]);
  return circles;
}

// Class-3 targets in the bullet's path. A bullet that passes through terrain passes through
// them too and strikes each one it touches; any other bullet ends on the first.
bool HitsClass3Enemies(EnemyBullet& b) {
  if (b.HitsPlayer != 1) return false;
  bool hit = false;
  const PlacedCircles circles = PlaceCircles(b);
  ForEachClass3Target([&](Enemy& enemy) {
    if (!CirclesTouchEnemy(enemy, circles)) return true;
    hit = true;
    if (b.TerrainMode > TERRAIN_PASSES) b.State = BULLET_ENDING;
    DamageEnemy(enemy, b.Damage);
    return b.State == BULLET_ACTIVE;
  });
  return hit;
}

int SurfaceOfSolidHit(int result) {
  if (result == HIT_INSIDE) return -1;
  return result == HIT_WALL ? ANGLE_UP : ANGLE_RIGHT;  // a side is upright, a top or bottom level
}

int SurfaceOfTerrainHit(int result) { return result == HIT_INSIDE ? -1 : result; }

bool StepTouches(double x0, double y0, double* x, double* y, int* surface) {
  for (int entry = 0; entry < PlatformTable.used; ++entry) {
    double hx = *x, hy = *y;
    const int result = SegmentHitsSolid(entry, &hx, &hy, x0, y0);
    if (result < 0) continue;
    *x = hx;
    *y = hy;
    *surface = SurfaceOfSolidHit(result);
    return true;
  }
  int side = 0;
  double hx = *x, hy = *y;
  // Cells the stage machinery has marked are open to shells, as they are to the mech's shots.
  const int result = SegmentHitsTerrain(&hx, &hy, x0, y0, true, &side);
  if (result < 0) return false;
  *x = hx;
  *y = hy;
  *surface = SurfaceOfTerrainHit(result);
  return true;
}

enum class TerrainOutcome { NONE, BOUNCED, ENDED };

TerrainOutcome TerrainStep(EnemyBullet& b, double prevX, double prevY) {
  double x = b.X, y = b.Y;
  int surface = -1;
  if (!MoveTouchesTerrain(prevX, prevY, &x, &y, &surface)) {
    if (b.TerrainMode == TERRAIN_BOUNCES) b.AuxCounter = std::min(b.AuxCounter + 1, BOUNCE_COUNT_CAP);
    return TerrainOutcome::NONE;
  }
  if (b.TerrainMode == TERRAIN_ENDS || b.AuxCounter < FRAMES_BETWEEN_BOUNCES || surface < 0) {
    b.State = BULLET_ENDING;
    return TerrainOutcome::ENDED;
  }
  b.X = x;
  b.Y = y;
  b.MoveAngle = ReflectAngle(b.MoveAngle, surface);
  // The velocity turns with the heading, so that a bullet that keeps its velocity (rather
  // than working it out from its heading each frame) really flies off the wall.
  const double speed = std::hypot(b.VX, b.VY);
  b.VX = CosA(b.MoveAngle) * speed;
  b.VY = SinA(b.MoveAngle) * speed;
  b.AuxCounter = 0;
  b.BounceCount = std::min(b.BounceCount + 1, BOUNCE_COUNT_CAP);
  return TerrainOutcome::BOUNCED;
}

void ScreenStep(EnemyBullet& b) {
  if (b.SeenOnScreen == 0) {
    const bool inView = !IsOffScreen(b.X, b.Y, b.DrawMargin);
    const bool farAway = b.OffscreenMargin > 0 && IsOffScreen(b.X, b.Y, SEEN_FAR_AWAY);
    if (inView || farAway) b.SeenOnScreen = 1;
  }
  if (b.OffscreenMargin <= 0 || b.Age <= SETTLE_AGE) return;
  const bool leftScreen = b.SeenOnScreen == 1 && IsOffScreen(b.X, b.Y, b.OffscreenMargin);
  if (leftScreen || IsOutsideMap(b.X, b.Y, b.DrawMargin)) b.State = BULLET_FREE;
}

void OwnerStep(EnemyBullet& b) {
  if (FiringPartGone(b)) {
    b.State = BULLET_FREE;  // silently, without an impact: the gun that fired it is gone
  } else if (world.BulletClearTimer > 0) {
    b.State = BULLET_ENDING;
  }
}

// The common steps of a flying bullet; false when it ended on terrain, which closes its
// frame.
bool FlyingSteps(EnemyBullet& b, double prevX, double prevY) {
  bool hit = HitsMech(b);
  if (hit) {
    DamagePlayer(b.Damage, false);
    b.State = BULLET_ENDING;
  }
  if (!hit) hit = HitsClass3Enemies(b);
  if (!hit && b.TerrainMode > TERRAIN_PASSES && TerrainStep(b, prevX, prevY) == TerrainOutcome::ENDED) {
    return false;
  }
  ScreenStep(b);
  OwnerStep(b);
  return true;
}

void UpdateSlot(int slot) {
  EnemyBullet& b = EnemyBulletPool[slot];
  if (b.State == BULLET_FREE) {
    ResetEnemyBullet(b);
    return;
  }
  DrawBullet(b);
  const double prevX = b.X, prevY = b.Y;
  if (BulletBehaviour behaviour = CurrentBulletBehaviour(b.Type)) behaviour(b);
  b.FrameCounter = (b.FrameCounter + 1) % FRAME_COUNTER_WRAP;
  if (game.stageCleared) b.OffscreenMargin = b.DrawMargin;
  // Whatever its margins say, a bullet this far outside the map is gone for good.
  if (b.State != BULLET_FREE && IsOutsideMap(b.X, b.Y, FAR_OUTSIDE_MAP)) b.State = BULLET_FREE;
  if (IsLive(b)) ++bulletWorld.LiveBulletCount;
  if (b.State == BULLET_ACTIVE && b.BoundToPart == 1) {
    // A beam or flame its part carries tests its own hits; it only goes with its part.
    if (FiringPartGone(b)) b.State = BULLET_FREE;
    return;
  }
  if (b.State == BULLET_ACTIVE && !FlyingSteps(b, prevX, prevY)) return;
  if (b.FrameCounter % 2 == 0) ++b.Age;
}

}  // namespace

bool MechCanBeHit() {
  if (!PlayerAlive()) return false;
  if (ControlMode != CONTROL_NORMAL && !player.ScriptedVulnerable) return false;
  return !IsOffScreen(player.X, player.Y, player.VisibilityMargin);
}

bool MoveTouchesTerrain(double x0, double y0, double* x, double* y, int* surface) {
  const double dx = *x - x0, dy = *y - y0;
  const double length = std::hypot(dx, dy);
  const int steps = std::isfinite(length) ? std::max(1, int(std::ceil(length / TERRAIN_STEP))) : 1;
  double fromX = x0, fromY = y0;
  for (int i = 1; i <= steps; ++i) {
    double toX = x0 + dx * i / steps, toY = y0 + dy * i / steps;
    if (StepTouches(fromX, fromY, &toX, &toY, surface)) {
      *x = toX;
      *y = toY;
      return true;
    }
    fromX = toX;
    fromY = toY;
  }
  return false;
}

void RunTargetAlarm() {
  BulletWorld& w = bulletWorld;
  if (game.stageCleared) w.TargetAlarm = 0;
  if (w.TargetAlarm <= 0) {
    // While the HUD's alarm glow still fades out the anchor stays where the alarm was.
    const bool glowShowing = hud.flashLevel > 0 && hud.alarmShown == 1;
    if (!glowShowing) {
      w.AlarmAnchorX = player.X;
      w.AlarmAnchorY = player.Y;
    }
    w.AlarmCounter = 0;
    return;
  }
  if (w.AlarmCounter < INT16_MAX) ++w.AlarmCounter;
  if (w.AlarmCounter == 1) PlaySoundEffect(ALARM_SOUND);
  if (Distance(player.X, player.Y, w.AlarmAnchorX, w.AlarmAnchorY) > ALARM_ESCAPE_DISTANCE) w.TargetAlarm = 0;
}

void UpdateEnemyBullets(int first, int end) {
  first = std::max(first, 0);
  end = std::min(end, BULLET_POOL_SIZE);
  if (first == 0) {
    RunTargetAlarm();
    // The lower half runs first in every frame: the count of live bullets starts there.
    bulletWorld.LiveBulletCount = 0;
  }
  const Class3ReachesMeasured class3Reaches;
  for (int slot = first; slot < end; ++slot) UpdateSlot(slot);
  // The missiles and both halves of the bullets have run by the end of the upper half.
  if (end == BULLET_POOL_SIZE) CountThreateningShells();
}
