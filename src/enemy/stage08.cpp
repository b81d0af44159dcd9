// The machinery of the cliffs of stage 8: the scaffolds over the clefts of the cliff top,
// which crack under the mech's weight and give way if it lingers, and the spawner that
// calls bombers down out of the sky over the cliff top.
#include "enemy/stage08.h"

#include <algorithm>
#include <cmath>

#include "base/angles.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_pool.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "player/player.h"

namespace {

constexpr int PLATFORM = 2;  // the category the mech and walkers stand on

// ---- The scaffold ----

constexpr int HALF_WIDTH = 96, HALF_HEIGHT = 16;
// Frames of the mech's weight per crack: it shows a crack after one, breaks after two and
// gives way after three; the harder the game, the sooner.
constexpr int WEAR_PER_CRACK = 50;
constexpr int CRACKS = 2;  // its pictures: whole, cracked, broken
constexpr double FALL_PULL = 0.3, FALL_TOP_SPEED = 8;
constexpr int FALL_TILT = 3;
constexpr double MAX_FALL = 1200;
constexpr double LANDING_REACH = HALF_WIDTH - 16;
constexpr int16_t CRACK_RUMBLE = 4, GIVE_WAY_SHAKE = 12, LANDING_SHAKE = 6;
constexpr int CREAK_DUST_EVERY = 6;

// Work[0]: the frames the mech has stood on it (it keeps its cracks when the mech steps off).
int WearPerCrack() { return ScaleInterval(WEAR_PER_CRACK, 0, false); }

void Dust(const Enemy& e, int count) {
  for (int i = 0; i < count; ++i) {
    const double x = e.X - HALF_WIDTH + Random15() % (2 * HALF_WIDTH);
    SpawnEffect(EFFECT_FRAGMENT_SMALL, x, e.Y + HALF_HEIGHT, Random15() & 1023, 192 + int(Random15() % 128),
                1 + (Random15() % 20) / 10.0, EFFECT_BAND_MIDDLE, 1.0);
  }
}

void SetUpScaffold(Enemy& e) {
  e.State = ENEMY_ACTIVE;
  e.Frame = 0;
  SetBoxes(e, HALF_WIDTH, HALF_HEIGHT, HALF_HEIGHT, -1);
  if (!SetCategory(e, PLATFORM)) return;
  e.HitClass = 0;
  e.Radius = HALF_WIDTH;
  e.ActiveMargin = -1;
  e.LastSeenX = e.X;
  e.LastSeenY = e.Y;
}

bool MechStandsOn(const Enemy& e) {
  return game.DeathCounter == 0 && e.PlatformEntry >= 0 && player.StandingOn == e.PlatformEntry;
}

void BearWeight(Enemy& e) {
  e.LastSeenX = e.X;
  e.LastSeenY = e.Y;
  if (!MechStandsOn(e)) return;
  const int perCrack = WearPerCrack();
  const int cracks = std::min(++e.Work[0] / perCrack, CRACKS + 1);
  if (cracks > e.Frame && cracks <= CRACKS) {
    e.Frame = int16_t(cracks);
    StartShake(CRACK_RUMBLE);
    PlaySoundEffect(SE_WALL_BREAK_SMALL);
    Dust(e, 4);
  }
  // Broken, it sheds grit until it goes: the last warning.
  if (e.Frame == CRACKS && e.Work[0] % CREAK_DUST_EVERY == 0) Dust(e, 1);
  if (cracks > CRACKS) {
    // It gives way: no longer something to stand on, and down it goes.
    e.State = ENEMY_DYING;
    e.WorkReal[0] = e.Y;
    StartShake(GIVE_WAY_SHAKE);
    PlaySoundEffect(SE_WALL_BREAK_MEDIUM);
    Dust(e, 8);
  }
}

void Fall(Enemy& e) {
  e.LastSeenX = e.X;
  e.LastSeenY = e.Y;
  e.VelY = std::min(e.VelY + FALL_PULL, FALL_TOP_SPEED);
  e.Y += e.VelY;
  e.Angle = int16_t(std::min(e.Angle + FALL_TILT, 48));
  // It comes down on its ends: a rock under its middle only breaks its back.
  const double bottom = e.Y + HALF_HEIGHT;
  const bool landed = SolidAtPoint(e.X - LANDING_REACH, bottom) || SolidAtPoint(e.X + LANDING_REACH, bottom);
  if (landed || e.Y - e.WorkReal[0] > MAX_FALL) {
    if (landed) {
      StartShake(LANDING_SHAKE);
      PlaySoundEffect(SE_WALL_BREAK_SMALL);
      Dust(e, 10);
    }
    e.State = ENEMY_FREE;
  }
}

void RunScaffold(Enemy& e) {
  switch (e.State) {
    case ENEMY_SPAWNED: SetUpScaffold(e); break;
    case ENEMY_ACTIVE: BearWeight(e); break;
    case ENEMY_DYING: Fall(e); break;
    default: e.State = ENEMY_FREE; break;
  }
}

// ---- The bomber spawner ----

constexpr int BOMBER = 2 * 64 + 11;  // the standard bomber, class 2
constexpr int BOMBER_TYPE = 11;
constexpr double CALL_RANGE = 480;  // the mech this near (across) brings bombers in
constexpr int RELEASE_EVERY = 240;
constexpr int FIRST_RELEASE_AFTER = 60;
constexpr int MAX_BOMBERS_AT_ONCE = 2;
constexpr int RELEASES = 5;

int BombersAlive() {
  int n = 0;
  for (bool alternate : {false, true}) {
    const SlotRange band = EnemyBand(2, alternate);
    for (int slot = band.first; slot < band.end; ++slot) {
      n += EnemyPool[slot].State != ENEMY_FREE && EnemyPool[slot].Type == BOMBER_TYPE;
    }
  }
  return n;
}

// Work[0]: bombers released; Work[1]: frames to the next (the first comes soon after the mech
// arrives, whatever the difficulty).
void RunBomberSpawner(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    e.State = ENEMY_ACTIVE;
    e.HitClass = 0;
    e.Frame = -1;
    e.ActiveMargin = -1;
    e.Work[1] = FIRST_RELEASE_AFTER;
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  if (std::fabs(player.X - e.X) > CALL_RANGE || game.DeathCounter != 0) return;
  if (--e.Work[1] > 0) return;
  e.Work[1] = ScaleInterval(RELEASE_EVERY, 0, false);
  if (BombersAlive() >= MAX_BOMBERS_AT_ONCE) return;
  EnemySpawn spawn;
  spawn.type = BOMBER;
  spawn.x = e.X;
  spawn.y = e.Y;
  spawn.facingX = int16_t(player.X < e.X ? -1 : 1);
  SpawnEnemy(spawn);  // a full band skips this one; it still counts
  if (++e.Work[0] >= RELEASES) e.State = ENEMY_FREE;
}

}  // namespace

void Stage08Type26(Enemy& e) { RunBomberSpawner(e); }
void Stage08Type27(Enemy& e) { RunScaffold(e); }
