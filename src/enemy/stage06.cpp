// The battle in the sky over the river crossing of stage 6: far behind the bank an enemy
// battleship crosses the sky, its turrets tracing fire at the allied craft that fly in
// waves to bomb it; bursts blossom on its hull and craft fall burning. None of it touches
// the mech: it is scenery on the parallax layers, drawn between the far and the near backdrop.
#include "enemy/stage06.h"

#include <algorithm>
#include <cmath>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_pool.h"
#include "enemy/scenery.h"
#include "parts/part_pool.h"
#include "parts/stage06_parts.h"

namespace {

// Scenery types of this stage (class 0).
constexpr int BATTLESHIP = 26, ALLY = 27, TRACER = 28;
constexpr int BURST_LARGE = 29, BURST_MEDIUM = 30, BURST_SMALL = 31;
constexpr int SHIP_PART = 24, ALLY_JET = 25;

// The layers: the higher, the further off and the slower it moves with the view.
constexpr int SHIP_LAYER = 3, ALLY_LAYER = 2, BURST_LAYER = 6;
// Far off, everything is drawn smaller and darker than the fight in front.
constexpr double SHIP_SCALE = 70, ALLY_SCALE = 50, TRACER_SCALE = 60, BURST_SCALE = 70;
constexpr int FAR_BRIGHTNESS = 150;

double ScreenX(const Enemy& e) { return SceneryScreenX(e); }
double ScreenY(const Enemy& e) { return SceneryScreenY(e); }

// A burst on the burst layer, at a point of the screen.
void BurstAt(double screenX, double screenY, int type) {
  SpawnScenery(type, LayerX(screenX, BURST_LAYER), LayerY(screenY, BURST_LAYER), 0, 0);
}

// ---- The director ----

constexpr int ALLY_WAVE_EVERY = 280;
constexpr int SHIP_RETURNS_AFTER = 600;

int ShipsInTheSky() {
  int n = 0;
  for (int slot = 0; slot < CLASS1_FIRST_SLOT; ++slot) {
    n += EnemyPool[slot].State != ENEMY_FREE && EnemyPool[slot].Type == BATTLESHIP;
  }
  return n;
}

void RunDirector(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    MakeScenery(e, 1, 32);
    e.Frame = -1;
  }
  if (e.State != ENEMY_ACTIVE) return;
  // A battleship in the sky, and another a while after one has gone.
  if (ShipsInTheSky() == 0) {
    if (++e.Work[0] >= (e.Work[1] == 0 ? 1 : SHIP_RETURNS_AFTER)) {
      SpawnScenery(BATTLESHIP, LayerX(PLAY_WIDTH + 140, SHIP_LAYER), LayerY(70, SHIP_LAYER), 0, 0);
      e.Work[0] = 0;
      e.Work[1] = 1;
    }
  }
  // Allied craft in twos and threes from the left.
  if (e.Age % ALLY_WAVE_EVERY == 0) {
    const int count = 2;
    for (int i = 0; i < count; ++i) {
      const double sy = 24 + Random15() % 70;
      SpawnScenery(ALLY, LayerX(-60 - 70.0 * i, ALLY_LAYER), LayerY(sy, ALLY_LAYER), 0, int(Random15() % 2));
    }
  }
}

// ---- The battleship ----

constexpr double SHIP_SPEED = 0.35;
constexpr int SHIP_GUNS = 3;
constexpr double GUN_X[SHIP_GUNS] = {-70, 10, 80}, GUN_Y[SHIP_GUNS] = {-40, -52, -36};
constexpr int TRACER_EVERY = 9;

void RunBattleship(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    MakeScenery(e, SHIP_LAYER, 160);
    e.Frame = 0;
    // Far off: smaller and darker than anything the mech fights, so it never reads as a foe.
    e.ScalePercent = SHIP_SCALE;
    e.Brightness = FAR_BRIGHTNESS;
    // Engines at the stern and under the hull, and two signal lights.
    // (Offsets on the picture at full size, drawn at the ship's scale.)
    constexpr double k = SHIP_SCALE / 100;
    if (!AttachPartA(e, 0, SHIP_PART, 112 * k, 20 * k, 0, nullptr, SHIP_JET_FIRST)) return;
    if (!AttachPartA(e, 1, SHIP_PART, 112 * k, 52 * k, 0, nullptr, SHIP_JET_FIRST)) return;
    if (!AttachPartA(e, 2, SHIP_PART, -20 * k, 80 * k, 256, nullptr, SHIP_JET_FIRST)) return;
    if (!AttachPartB(e, 0, SHIP_PART, -60 * k, -10 * k, 0, nullptr, SHIP_LIGHT_FIRST)) return;
    AttachPartB(e, 1, SHIP_PART, 40 * k, -14 * k, 0, nullptr, SHIP_LIGHT_FIRST);
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  e.X -= SHIP_SPEED;
  e.Y += 0.2 * SinA(NormalizeAngle(e.Age * 4));
  // Its turrets trace fire up at the craft.
  if (e.Age % TRACER_EVERY == 0) {
    const int gun = int(Random15() % SHIP_GUNS);
    const int angle = 640 + int(Random15() % 200);
    const double sx = ScreenX(e) + GUN_X[gun] * SHIP_SCALE / 100, sy = ScreenY(e) + GUN_Y[gun] * SHIP_SCALE / 100;
    SpawnScenery(TRACER, LayerX(sx, SHIP_LAYER), LayerY(sy, SHIP_LAYER), angle, 0);
  }
  if (OffToTheSide(e, 300) && ScreenX(e) < 0) e.State = ENEMY_FREE;
}

// ---- An allied craft ----

constexpr double ALLY_SPEED = 2.6;
constexpr int ALLY_FRAMES = 4;
constexpr int SHOT_DOWN_ONE_IN = 4;

void RunAlly(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    const int variant = e.Frame;
    MakeScenery(e, ALLY_LAYER, 64);
    e.Work[0] = variant != 0 ? ALLY_FRAMES : 0;
    e.Work[1] = Random15() % SHOT_DOWN_ONE_IN == 0 ? 1 : 0;  // this one will not make it
    e.Work[2] = 260 + int(Random15() % 240);                  // where over the ship it strikes
    e.ScalePercent = ALLY_SCALE;
    e.Brightness = FAR_BRIGHTNESS;
    e.AngleReal = 0;
    AttachPartA(e, 0, ALLY_JET, -50 * ALLY_SCALE / 100, 4 * ALLY_SCALE / 100, 0, nullptr, 0);
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  e.Frame = int16_t(e.Work[0] + (e.Age / 4) % ALLY_FRAMES);
  if (e.Phase == 0) {
    e.X += ALLY_SPEED;
    e.Y += 0.4 * SinA(NormalizeAngle(e.Age * 10 + e.Slot * 97));
    if (ScreenX(e) >= e.Work[2]) {
      e.Phase = 1;
      if (e.Work[1] != 0) {
        BurstAt(ScreenX(e), ScreenY(e), BURST_MEDIUM);
        e.Phase = 2;  // hit: it falls away burning
      } else {
        // Its bombs strike the ship below it.
        for (int i = 0; i < 3; ++i) {
          BurstAt(ScreenX(e) + 20 * i - 20, 70 + Random15() % 40, i == 1 ? BURST_LARGE : BURST_SMALL);
        }
      }
    }
  } else if (e.Phase == 1) {
    e.X += ALLY_SPEED;
    e.Y -= 0.6;  // pulls up and away
  } else {
    e.X += ALLY_SPEED * 0.6;
    e.VelY += 0.08;
    e.Y += e.VelY;
    e.Angle = int16_t(std::min(e.Angle + 3, 200));
    if (e.Age % 6 == 0) BurstAt(ScreenX(e), ScreenY(e), BURST_SMALL);
  }
  if (ScreenX(e) > PLAY_WIDTH + 120 || ScreenY(e) > PLAY_HEIGHT + 80 || ScreenY(e) < -120) e.State = ENEMY_FREE;
}

// ---- Tracers and bursts ----

constexpr double TRACER_SPEED = 5.0;
constexpr int TRACER_LIFE = 80;
constexpr int BURST_FRAMES = 8, BURST_STEP = 4;

void RunTracer(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    MakeScenery(e, SHIP_LAYER, 16);
    e.Frame = 0;
    e.ScalePercent = TRACER_SCALE;
    e.BlendMode = 1;
    e.BlendAlpha = 255;
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  e.X += TRACER_SPEED * CosA(e.Angle);
  e.Y += TRACER_SPEED * SinA(e.Angle);
  e.Frame = int16_t((e.Age / 2) % 4);
  if (e.Age >= TRACER_LIFE || OffToTheSide(e, 32)) e.State = ENEMY_FREE;
}

void RunBurst(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    MakeScenery(e, BURST_LAYER, 64);
    e.Frame = 0;
    e.ScalePercent = BURST_SCALE;
    e.Brightness = FAR_BRIGHTNESS + 40;
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  PlayOnce(e, BURST_FRAMES, BURST_STEP);
}

// ---- The barrage on the far bank ----

// Behind the battle in the sky the enemy's guns shell the far bank: salvos of impacts walk
// along the skyline, small and dim on a far layer, a few seconds apart. Scenery only.
constexpr int IMPACT = 32;
constexpr int IMPACT_LAYER = 4;
constexpr double IMPACT_SCALE = 90;
constexpr int IMPACT_FRAMES = 6, IMPACT_STEP = 4;
constexpr int SALVO_EVERY = 150;
constexpr int SALVO_SHOTS_MIN = 3, SALVO_SHOTS_SPREAD = 3;
constexpr int SHOT_SPACING = 7;
constexpr double SALVO_STEP_X = 36;
constexpr double SKYLINE_Y = 210, SKYLINE_SPREAD = 40;  // on the screen

void RunImpact(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    MakeScenery(e, IMPACT_LAYER, 32);
    e.Frame = 0;
    e.ScalePercent = IMPACT_SCALE;
    e.Brightness = FAR_BRIGHTNESS + 40;  // a flash of dust that stands out from the far bank
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  e.Frame = int16_t(e.Age / IMPACT_STEP);
  if (e.Frame >= IMPACT_FRAMES) e.State = ENEMY_FREE;
}

// Work[0]: impacts left in the salvo; Work[1]: frames to the next; WorkReal[0]: where on the
// screen the salvo walks from, WorkReal[1]: and which way.
void RunBarrage(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    MakeScenery(e, 1, 32);
    e.Frame = -1;
  }
  if (e.State != ENEMY_ACTIVE) return;
  if (e.Age % SALVO_EVERY == SALVO_EVERY - 1) {
    e.Work[0] = SALVO_SHOTS_MIN + int(Random15() % SALVO_SHOTS_SPREAD);
    e.Work[1] = 0;
    e.WorkReal[0] = 80 + Random15() % (PLAY_WIDTH - 160);
    e.WorkReal[1] = (Random15() & 1) ? SALVO_STEP_X : -SALVO_STEP_X;
  }
  if (e.Work[0] <= 0 || --e.Work[1] > 0) return;
  const double sx = e.WorkReal[0], sy = SKYLINE_Y + Random15() % int(SKYLINE_SPREAD);
  SpawnScenery(IMPACT, LayerX(sx, IMPACT_LAYER), LayerY(sy, IMPACT_LAYER), 0, 0);
  e.WorkReal[0] += e.WorkReal[1];
  e.Work[1] = SHOT_SPACING;
  --e.Work[0];
}

}  // namespace

void Stage06Type25(Enemy& e) { RunDirector(e); }
void Stage06Type26(Enemy& e) { RunBattleship(e); }
void Stage06Type27(Enemy& e) { RunAlly(e); }
void Stage06Type28(Enemy& e) { RunTracer(e); }
void Stage06Type29(Enemy& e) { RunBurst(e); }
void Stage06Type32(Enemy& e) { RunImpact(e); }
void Stage06Type33(Enemy& e) { RunBarrage(e); }
