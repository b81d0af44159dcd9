// Stage 3's spawners hold the hall's gate: each sends out four soldiers, 220 frames apart,
// each announced by a warning sign 60 frames ahead. The gate opens once both spawners are
// spent and every soldier they sent is down.
#include "enemy/stage03.h"

#include "core/warning_markers.h"
#include "core/world_state.h"
#include "enemy/enemy_pool.h"
#include "media/hud_state.h"

namespace {

constexpr int CYCLE = 220;
constexpr int SIGN_AT = 100;
constexpr int RELEASE_AT = 160;
constexpr int RELEASES = 4;
constexpr int SIGN_DISTANCE = 112;
constexpr int WARNING_SIGN_KIND = 2;
constexpr int FOOT_SOLDIER = 64;  // class 1, the area's foot soldier
constexpr int GUNNER = 65;        // class 1, the area's gunner

// Work[0]: releases so far; Work[1]: the facing its soldiers start with; Work[2]: the side
// of the wall they leave it by.
void RunSpawner(Enemy& e, int usualType, int thirdType) {
  if (e.State == ENEMY_SPAWNED) {
    e.State = ENEMY_ACTIVE;
    const int param = e.Frame;
    e.Frame = -1;
    e.HitClass = 0;
    e.ActiveMargin = -1;
    if (param % 2 == 1) e.EmergeVertical = 1;
    const bool towardRight = param < 2;
    e.Work[1] = e.EmergeVertical ? 0 : (towardRight ? 1 : -1);
    e.Work[2] = towardRight ? 2 : -2;
    // The spawner itself is what holds the gate until it is spent: however it ends, the
    // enemies' one way out of play counts it off exactly once.
    if (!e.Required) {
      e.Required = 1;
      world.RequiredKills++;
    }
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  // Its clock stands still while the trapped message is on screen.
  if (hud.trappedReveal >= TRAPPED_START) e.Age--;
  const int tick = e.Age % CYCLE;
  if (tick == SIGN_AT) {
    const bool signOnRight = e.Work[2] > 0;
    SpawnWarningMarker(WARNING_SIGN_KIND, e.X + (signOnRight ? SIGN_DISTANCE : -SIGN_DISTANCE), e.Y,
                       signOnRight ? 512 : 0, e.Slot, -1, false, false);
  }
  if (tick != RELEASE_AT) return;
  EnemySpawn soldier;
  soldier.type = e.Work[0] == 2 ? thirdType : usualType;
  soldier.x = e.X;
  soldier.y = e.Y;
  soldier.column = 0;
  soldier.row = 0;
  soldier.facingX = int16_t(e.Work[1]);
  soldier.wallEmerge = int16_t(e.Work[2]);
  soldier.required = true;
  soldier.emergeVertical = e.EmergeVertical;
  SpawnEnemy(soldier);
  if (++e.Work[0] >= RELEASES) e.State = ENEMY_FREE;
}

}  // namespace

void Stage03Type24(Enemy& e) { RunSpawner(e, FOOT_SOLDIER, GUNNER); }
void Stage03Type25(Enemy& e) { RunSpawner(e, GUNNER, FOOT_SOLDIER); }
