// One played frame of the world.
#include "core/world_update.h"

#include "base/angles.h"
#include "base/game_state.h"
#include "base/input.h"
#include "base/play_modes.h"
#include "bullets/bullet_pool.h"
#include "bullets/bullet_update.h"
#include "bullets/missile_pool.h"
#include "bullets/missile_update.h"
#include "core/camera.h"
#include "core/effects.h"
#include "core/hazard_overlay.h"
#include "core/map_layers.h"
#include "core/stage_display.h"
#include "core/stage_events.h"
#include "core/warning_markers.h"
#include "core/world_state.h"
#include "enemy/enemy_pool.h"
#include "enemy/enemy_update.h"
#include "player/player.h"
#include "player/player_frame.h"
#include "player/shot_draw.h"
#include "presentation/hud.h"

namespace {

// The frozen draw covers shot slots 0 to 96 and 97 to 192, both ends included.
constexpr int SHOTS_SPLIT = 96;
constexpr int SHOTS_LAST = 192;

// An optional callback that RunPass tells of each pass before the pass runs. The frozen draw never
// calls it.
void (*passObserver)(WorldPass) = nullptr;

void RunStageClock() {
  // The clock stands still during a stage clear and whenever the control mode is not normal.
  if (game.clearCounter != 0 || ControlMode != CONTROL_NORMAL) return;
  // Example: a timer at 1 drops to 0 and TimeOutDrain runs in the same frame. After that it runs
  // every frame while the clock is live.
  if (game.stageTimer > 0) --game.stageTimer;
  if (game.stageTimer == 0) TimeOutDrain();
}

// The passes that only draw, the same whether the world moves or stands frozen; false for
// any other pass.
bool RunDrawingPass(WorldPass pass) {
  // RunPass and DrawPassFrozen share this, so the drawing passes look the same when paused.
  switch (pass) {
    case PASS_FAR_BACKDROP: DrawFarBackdrop(); return true;
    case PASS_SMOKE: DrawSmokeLayer(); return true;
    case PASS_NEAR_BACKDROP: DrawNearBackdrop(); return true;
    case PASS_BACK_WALLS_AND_TERRAIN_BEHIND: DrawBackWallsAndTerrainBehind(); return true;
    case PASS_TERRAIN_IN_FRONT: DrawTerrainInFront(); return true;
    case PASS_ITEMS_FRONT: DrawItemsFront(); return true;
    case PASS_PLAYER: DrawPlayer(); return true;
    case PASS_HAZARD_OVERLAY: DrawHazardOverlay(); return true;
    case PASS_WEAPON_LABEL: DrawWeaponLabel(); return true;
    default: return false;
  }
}

void RunPass(WorldPass pass) {
  // The observer sees every pass in the order, drawing passes included.
  if (passObserver) passObserver(pass);
  if (RunDrawingPass(pass)) return;
  switch (pass) {
    case PASS_ITEMS: UpdateItems(); break;
    case PASS_EFFECTS_BACK: UpdateEffects(EFFECT_BAND_BACK); break;
    case PASS_EFFECTS_MIDDLE: UpdateEffects(EFFECT_BAND_MIDDLE); break;
    case PASS_EFFECTS_FRONT: UpdateEffects(EFFECT_BAND_FRONT); break;
    case PASS_EFFECT_DRIFT:
      // The drift velocity is rebuilt from angle and speed each frame that this pass runs.
      world.EffectDriftX = CosA(world.EffectDriftAngle) * world.EffectDriftSpeed;
      world.EffectDriftY = SinA(world.EffectDriftAngle) * world.EffectDriftSpeed;
      break;
    case PASS_BULLET_CLEAR_TIMER:
      // Counts down to 0 and stays there.
      if (world.BulletClearTimer > 0) --world.BulletClearTimer;
      break;
    case PASS_SHOTS_LOW: UpdatePlayerShots(0, SHOTS_SPLIT); break;
    case PASS_SHOTS_HIGH: UpdatePlayerShots(SHOTS_SPLIT + 1, SHOTS_LAST); break;
    case PASS_STAGE_CLOCK: RunStageClock(); break;
    case PASS_WARNING_MARKERS: UpdateWarningMarkers(); break;
    // Class 0 goes through the scenery update. The other classes take the player's position.
    case PASS_CLASS0_NORMAL: UpdateSceneryRange(0, enemyBands.mainEnd[0]); break;
    // The flagged passes begin at the alternate starts that stageDisplay holds.
    case PASS_CLASS0_FLAGGED: UpdateSceneryRange(stageDisplay.Class0AltStart, enemyBands.alternateEnd[0]); break;
    case PASS_CLASS1: UpdateEnemyRange(player.X, player.Y, CLASS1_FIRST_SLOT, enemyBands.classEnd[1]); break;
    case PASS_CLASS2: UpdateEnemyRange(player.X, player.Y, CLASS2_FIRST_SLOT, enemyBands.classEnd[2]); break;
    case PASS_CLASS3_NORMAL: UpdateEnemyRange(player.X, player.Y, CLASS3_FIRST_SLOT, enemyBands.mainEnd[3]); break;
    case PASS_CLASS3_FLAGGED:
      UpdateEnemyRange(player.X, player.Y, stageDisplay.Class3AltStart, enemyBands.alternateEnd[3]);
      break;
    case PASS_MISSILES_LOW: UpdateMissiles(0, MISSILE_HALF); break;
    case PASS_MISSILES_HIGH: UpdateMissiles(MISSILE_HALF, MISSILE_POOL_SIZE); break;
    case PASS_BULLETS_LOW: UpdateEnemyBullets(0, BULLET_HALF); break;
    case PASS_BULLETS_HIGH: UpdateEnemyBullets(BULLET_HALF, BULLET_POOL_SIZE); break;
    default:
      break;
  }
}

// The drawing side of a pass, moving nothing.
void DrawPassFrozen(WorldPass pass) {
  // Passes that only update (items, drift, timer, clock) draw nothing while frozen.
  if (RunDrawingPass(pass)) return;
  switch (pass) {
    case PASS_EFFECTS_BACK:
    case PASS_EFFECTS_MIDDLE:
    case PASS_EFFECTS_FRONT: {
      // Maps the pass to its band. For example, PASS_EFFECTS_MIDDLE draws the slots from
      // EFFECT_BAND_FIRST up to EFFECT_BAND_END of EFFECT_BAND_MIDDLE.
      int band = pass == PASS_EFFECTS_BACK ? EFFECT_BAND_BACK
                 : pass == PASS_EFFECTS_MIDDLE ? EFFECT_BAND_MIDDLE : EFFECT_BAND_FRONT;
      for (int slot = EFFECT_BAND_FIRST[band]; slot < EFFECT_BAND_END[band]; ++slot) DrawEffect(slot);
      break;
    }
    case PASS_SHOTS_LOW:
      for (int slot = 0; slot <= SHOTS_SPLIT; ++slot) DrawPlayerShot(slot);
      break;
    case PASS_SHOTS_HIGH:
      for (int slot = SHOTS_SPLIT + 1; slot <= SHOTS_LAST; ++slot) DrawPlayerShot(slot);
      break;
    case PASS_WARNING_MARKERS: DrawWarningMarkers(); break;
    case PASS_MISSILES_LOW:
      for (int slot = 0; slot < MISSILE_HALF; ++slot) DrawMissile(MissilePool[slot]);
      break;
    case PASS_MISSILES_HIGH:
      for (int slot = MISSILE_HALF; slot < MISSILE_POOL_SIZE; ++slot) DrawMissile(MissilePool[slot]);
      break;
    case PASS_BULLETS_LOW:
      for (int slot = 0; slot < BULLET_HALF; ++slot) DrawBullet(EnemyBulletPool[slot]);
      break;
    case PASS_BULLETS_HIGH:
      for (int slot = BULLET_HALF; slot < BULLET_POOL_SIZE; ++slot) DrawBullet(EnemyBulletPool[slot]);
      break;
    case PASS_CLASS0_NORMAL: DrawEnemyRange(0, enemyBands.mainEnd[0]); break;
    case PASS_CLASS0_FLAGGED: DrawEnemyRange(stageDisplay.Class0AltStart, enemyBands.alternateEnd[0]); break;
    case PASS_CLASS1: DrawEnemyRange(CLASS1_FIRST_SLOT, enemyBands.classEnd[1]); break;
    case PASS_CLASS2: DrawEnemyRange(CLASS2_FIRST_SLOT, enemyBands.classEnd[2]); break;
    case PASS_CLASS3_NORMAL: DrawEnemyRange(CLASS3_FIRST_SLOT, enemyBands.mainEnd[3]); break;
    case PASS_CLASS3_FLAGGED: DrawEnemyRange(stageDisplay.Class3AltStart, enemyBands.alternateEnd[3]); break;
    default: break;
  }
}

// BuildPassOrder fills this buffer on each call, and both the update and the frozen draw use it.
WorldPass currentOrder[PASS_COUNT];

// Returns how many passes were written. The order follows the backdrop mode, the stage effect mode
// and the stage effect flag.
int CurrentOrder() {
  return BuildPassOrder(stageDisplay.BackdropMode, stageDisplay.StageEffectMode,
                        stageDisplay.StageEffectFlag != 0, currentOrder);
}

}  // namespace

void DrawFrozenWorld() {
  // Once the clear counter passes 160, the frozen world is not drawn.
  if (game.clearCounter > 160) return;
  int count = CurrentOrder();
  for (int i = 0; i < count; ++i) DrawPassFrozen(currentOrder[i]);
}

// Passing nullptr removes the observer.
void SetWorldPassObserver(void (*observer)(WorldPass)) { passObserver = observer; }

void WorldUpdate() {
  // PlayerFrameStart comes before the passes and PlayerFrameControl after them. The camera then
  // follows, and stage events run last.
  PlayerFrameStart();
  int count = CurrentOrder();
  for (int i = 0; i < count; ++i) RunPass(currentOrder[i]);
  PlayerFrameControl();
  // With no hp left, the camera is not updated and the view holds where it was.
  if (game.hp > 0) {
    // The camera gets the mouse, the player's position, and the previous position that playerFrame
    // kept.
    UpdateCamera(inputState.MouseX, inputState.MouseY, player.X, player.Y, playerFrame.prevX, playerFrame.prevY);
  }
  StageEvents();
}
