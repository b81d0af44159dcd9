// Trigger zones, waves, the exit, auto-scroll and layer drift.
#include "core/stage_events.h"

#include <cmath>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/input.h"
#include "base/play_modes.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/stage_display.h"
#include "core/world_state.h"
#include "enemy/enemy_pool.h"
#include "media/sound.h"
#include "platform/platform.h"
#include "player/player.h"

namespace {

constexpr int ZONE_INSET = 16;
// Backdrop sizes are counted in 64-pixel tiles; ScrollLayers multiplies by this to get each
// layer's wrap period in pixels.
constexpr int BACKDROP_TILE = 64;
constexpr int SMOKE_GRID = 256;

// The order matches the first index of stageMap.TriggerZones, so set 0 is SET_A.
enum TriggerSet { SET_A, SET_B, SET_C, SET_D };

// Keeps an offset in (-period, 0].
double WrapOffset(double v, double period) {
  // A zero or negative period, such as a backdrop of width 0, leaves the offset as it is rather
  // than passing 0 to fmod. Example with period 256: 10 becomes 10 - 256 = -246, and -300 becomes
  // -44.
  if (period <= 0) return v;
  v = std::fmod(v, period);
  if (v > 0) v -= period;
  return v;
}

// Negative coordinates mark a spent zone; FireTriggerZones skips any zone whose left or right is
// below 0.
void ClearZone(MapRect& zone) { zone = {-1, -1, -1, -1}; }

// WakeSignal is cleared on every call, so it is true only on a frame when the point enters a set-B
// zone. A zone's level is its index plus one, and the counters only ever rise: entering zone 2 of
// set A lifts WaveCounter to at least 3, and entering zone 0 after that changes nothing.
void FireTriggerZones(double x, double y) {
  world.WakeSignal = false;
  for (int set = 0; set < TRIGGER_SET_COUNT; ++set) {
    for (int i = 0; i < TRIGGER_ZONE_COUNT; ++i) {
      MapRect& zone = stageMap.TriggerZones[set][i];
      if (zone.left < 0 || zone.right < 0 || !InsideZone(zone, x, y)) continue;
      int16_t level = int16_t(i + 1);
      switch (set) {
        case SET_A:
          if (world.WaveCounter < level) world.WaveCounter = level;
          break;
        case SET_B: world.WakeSignal = true; break;
        case SET_C:
          if (world.CombatRetireLevel < level) world.CombatRetireLevel = level;
          break;
        case SET_D:
          if (world.CombatRetireLevel < level) world.CombatRetireLevel = level;
          if (world.RetireLevel < level) world.RetireLevel = level;
          break;
      }
      ClearZone(zone);  // each zone fires once
    }
  }
}

void SpawnWave(int group) {
  // WaveSpawns writes at most WAVE_GROUP_CAPACITY entries into this buffer, which outlives the
  // call, and each one is copied field by field into an EnemySpawn.
  static WaveSpawn spawns[WAVE_GROUP_CAPACITY];
  const int count = WaveSpawns(group, spawns, WAVE_GROUP_CAPACITY);
  for (int i = 0; i < count; ++i) {
    const WaveSpawn& s = spawns[i];
    EnemySpawn spawn;
    spawn.type = s.type;
    spawn.x = s.x;
    spawn.y = s.y;
    spawn.column = s.column;
    spawn.row = s.row;
    spawn.required = s.required;
    spawn.param = int16_t(s.param);
    spawn.emergeVertical = s.emergeVertical;
    spawn.dormant = s.dormant;
    spawn.alternateBand = s.alternateBand;
    SpawnEnemy(spawn);  // a full band leaves the cell empty
  }
}

void DriftSmoke() {
  // A stage without drift leaves the smoke where it is. A SmokeDivisor of 0 counts as 1, and the
  // offsets wrap into (-256, 0].
  if (stageDisplay.DriftSpeed == 0) return;
  int divisor = stageDisplay.SmokeDivisor == 0 ? 1 : stageDisplay.SmokeDivisor;
  camera.SmokeX = WrapOffset(camera.SmokeX + world.DriftVX / divisor, SMOKE_GRID);
  camera.SmokeY = WrapOffset(camera.SmokeY + world.DriftVY / divisor, SMOKE_GRID);
}

// Auto-scroll streams the wrapping layers past the view.
void ScrollLayers() {
  // Each layer moves by the scroll velocity divided by its divisor, so a divisor of 8 turns a
  // speed of 12.8 into 1.6 pixels a frame. A divisor of 0 counts as 1.
  if (world.ScrollSpeed == 0) return;
  auto div = [](int16_t d) { return d == 0 ? 1.0 : double(d); };
  bool wrapX = stageMap.BackdropWrapX != 0, wrapY = stageMap.BackdropWrapY != 0;
  double backdropWidth = BACKDROP_TILE * stageMap.BackdropWidth;
  double backdropHeight = BACKDROP_TILE * stageMap.BackdropHeight;
  // The backdrops move sideways when the map wraps sideways or when that layer has its own shift,
  // but they move vertically only when the map wraps vertically.
  if (wrapX || stageDisplay.MapbShiftX != 0) {
    camera.FarBackdropX = WrapOffset(
        camera.FarBackdropX + world.ScrollVX / div(stageDisplay.MapbDivisor), backdropWidth);
  }
  if (wrapX || stageDisplay.Mapb2ShiftX != 0) {
    camera.NearBackdropX = WrapOffset(
        camera.NearBackdropX + world.ScrollVX / div(stageDisplay.Mapb2Divisor), backdropWidth);
  }
  if (wrapY) {
    camera.FarBackdropY = WrapOffset(
        camera.FarBackdropY + world.ScrollVY / div(stageDisplay.MapbDivisor), backdropHeight);
    camera.NearBackdropY = WrapOffset(
        camera.NearBackdropY + world.ScrollVY / div(stageDisplay.Mapb2Divisor), backdropHeight);
  }
  // The tile layer moves only along the axes the map wraps, at the full scroll speed, with the
  // whole map as its period.
  if (wrapX) camera.TileX = WrapOffset(camera.TileX + world.ScrollVX, MapWidthPixels());
  if (wrapY) camera.TileY = WrapOffset(camera.TileY + world.ScrollVY, MapHeightPixels());
}

// Stages with a machine hum or wind start their loop on the first frame.
void StartStageLoop() {
  constexpr int LOOP_STAGES[] = {1, 12, 13, 19, 24, 25, 29, 30, 36, 37};
  constexpr int STAGE_LOOP_SOUND = 49;
  // The loop is started only on the stage's first frame and only for the listed stages.
  if (game.stageFrames != 1) return;
  for (int stage : LOOP_STAGES) {
    if (stage == game.Stage) SetLoopingSound(STAGE_LOOP_SOUND, true);
  }
}

}  // namespace

bool InsideZone(const MapRect& zone, double x, double y) {
  // Left and right are inclusive after the inset, top and bottom are exclusive. For a zone from
  // 100 to 300, x may run from 116 to 284; a zone narrower than 32 pixels holds no point.
  return zone.left + ZONE_INSET <= x && x <= zone.right - ZONE_INSET && zone.top < y &&
         y < zone.bottom;
}

int WaveGroupDue(int previousCounter, int counter, int hp) {
  // Only a change of the counter spawns anything. Example: previous 0 and counter 3 with hp above
  // 0 give group 2, and on the next frame the same counter gives -1.
  if (hp <= 0 || counter == previousCounter || counter < 1 || counter > WAVE_GROUP_COUNT) return -1;
  return counter - 1;
}

int WaveSpawns(int group, WaveSpawn* out, int capacity) {
  if (group < 0 || group >= WAVE_GROUP_COUNT) return 0;
  int count = 0;
  for (const WaveCell& cell : stageMap.WaveCells[group]) {
    // A negative column ends the list. Cells outside the map, and any cells after the buffer is
    // full, are skipped without ending the loop.
    if (cell.column < 0) break;
    if (!CellInsideMap(cell.column, cell.row) || count >= capacity) continue;
    int a = stageMap.CellAttributes[cell.row][cell.column];
    int type = stageMap.SpawnTypes[cell.row][cell.column];
    if (a <= 0 || type < 0) continue;
    // The attribute packs several values. Example: 2112 gives code 12 (emerges vertically), 112 of
    // 100 or more (required) and param 2. 17027 gives code 27 (dormant), not required, and param
    // 17, which is 16 or more, so it becomes the alternate band with param 1.
    int code = a % 100;
    WaveSpawn& s = out[count++];
    s.type = type;
    // Each spawn sits at the centre of its cell.
    s.x = cell.column * TILE_SIZE + TILE_SIZE / 2;
    s.y = cell.row * TILE_SIZE + TILE_SIZE / 2;
    s.column = cell.column;
    s.row = cell.row;
    s.required = a % 1000 >= 100;
    s.emergeVertical = code >= 9 && code <= 14;
    s.dormant = code >= 25 && code <= 30;
    s.param = a >= 1000 ? a / 1000 : 0;
    s.alternateBand = s.param >= 16;
    if (s.alternateBand) s.param -= 16;
  }
  return count;
}

void OpenStageExit(int16_t direction) {
  world.ExitDirection = direction;
  world.ExitOpenedByBoss = true;
  world.ExitPending = true;
  world.ExitSweep = true;
}

void CheckStageExit() {
  // The exit waits for a pending opening and for RequiredKills to reach 0. Clearing ExitPending
  // makes the rest run once per opening.
  if (world.RequiredKills > 0 || !world.ExitPending) return;
  world.ExitPending = false;
  // A negative direction clears the stage at once, with no walk-out.
  if (world.ExitDirection < 0) {
    game.stageCleared = true;
    return;
  }
  stageMap.DirectedZone.left = 0;
  stageMap.DirectedZone.top = 0;
  stageMap.DirectedZone.right = MapWidthPixels();
  stageMap.DirectedZone.bottom = MapHeightPixels();
  // The view stops where it is while the mech walks out of it.
  switch (world.ExitDirection) {
    case ANGLE_LEFT:
      camera.LimitLeft = camera.TargetLeft = int(-camera.ScrollX);
      break;
    case ANGLE_RIGHT:
      camera.LimitRight = camera.TargetRight = int(PLAY_WIDTH - camera.ScrollX);
      break;
    case ANGLE_UP:
      camera.LimitTop = int(-camera.ScrollY);
      break;
    case ANGLE_DOWN:
      camera.LimitBottom = int(PLAY_HEIGHT - camera.ScrollY);
      break;
    default:
      break;
  }
}

void StageEvents() {
  // Scroll limits are eased first, before the scripts below change their limits and targets for
  // this frame.
  EaseScrollLimits();
  if (ControlMode != CONTROL_NORMAL && !inputState.PadMode) platform::SetMousePosition(inputState.MouseX, inputState.MouseY);
  if (FlightMode) {
    // A negative counter becomes 1 in flight mode, and WaveGroupDue then spawns group 0 on this
    // frame.
    if (world.WaveCounter < 0) world.WaveCounter = 1;
  } else if (game.hp > 0) {
    // Zone tests and stage clearing happen only outside flight mode and only while the player has
    // hp.
    if (InsideZone({stageMap.DirectedZone.left, stageMap.DirectedZone.right,
                    stageMap.DirectedZone.top, stageMap.DirectedZone.bottom},
                   player.X, player.Y)) {
      game.stageCleared = true;
    }
    FireTriggerZones(player.X, player.Y);
  }
  StartStageLoop();
  // The script runs before the wave check, so a WaveCounter raised by a script (stages 14 and 25)
  // spawns its wave on the same frame.
  RunStageScript();
  int group = WaveGroupDue(world.PreviousWaveCounter, world.WaveCounter, game.hp);
  if (group >= 0) SpawnWave(group);
  // The previous value is stored after the check, so each change spawns one group only. A jump
  // from 1 to 3 spawns group 2 and never group 1.
  world.PreviousWaveCounter = world.WaveCounter;
  // Drift and scroll come last so they use any speed the script set this frame.
  DriftSmoke();
  ScrollLayers();
}
