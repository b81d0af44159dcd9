/*
 * Brings the game up headless once and plays frames in it for the benchmarks. StartBenchGame keeps
 * its first result in statics, so a failed start is never retried and later calls just return it.
 * StartBenchStage starts the game through it and reloads only when a different stage number is
 * asked for. A benchmark calls StartBenchStage, empties the field with QuietTheField, then calls
 * PlayBenchFrame once per frame.
 */
#include "bench_game.h"

#include <cstdlib>
#include <filesystem>

#include "base/game_state.h"
#include "base/input.h"
#include "bullets/bullet_pool.h"
#include "bullets/missile_pool.h"
#include "core/camera.h"
#include "core/effects.h"
#include "core/world_update.h"
#include "enemy/enemy_pool.h"
#include "media/frame.h"
#include "parts/part_pool.h"
#include "player/player.h"
#include "player/player_shot.h"
#include "presentation/hud.h"
#include "base/settings.h"
#include "core/stage_load.h"
#include "core/stage_start.h"
#include "media/asset_catalog.h"
#include "platform/platform.h"
#include "shell/session.h"
#include "shell/stage_flow.h"

bool StartBenchGame() {
  static bool started = false, ok = false;
  if (started) return ok;
  started = true;
  // With 0 as the overwrite flag, a driver already set in the environment wins over these.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  std::error_code error;
  std::filesystem::current_path(GT_GAME_DIR, error);
  if (error || !platform::Init()) return false;
  ResetSession();
  if (!platform::OpenDisplay(true, false)) return false;
  platform::UseVirtualClock(true);
  // Each frame handed to the provider is cleared, so no key or button is ever down; only the mouse
  // is placed.
  platform::SetInputProvider([](platform::InputFrame* frame) {
    *frame = platform::InputFrame{};
    frame->mouseX = 560;
    frame->mouseY = 200;
  });
  // Sounds and music load only when they can be heard.
  settings.seVolume = 60;
  settings.musicVolume = 60;
  LoadBalance();
  LoadCommonGraphics();
  ok = true;
  return ok;
}

bool StartBenchStage(int stage) {
  // -1 matches no stage, so the first call always loads; asking for the same stage again returns
  // the remembered result, even a failed one.
  static int started = -1;
  static bool loaded = false;
  if (started == stage) return loaded;
  started = stage;
  if (!StartBenchGame()) return false;
  game.Stage = int16_t(stage);
  NewGameReset();
  ResetStageForPlay();
  loaded = LoadStage(stage);
  ClearPlayerMotion();
  PlaceStageStart();
  game.stageFrames = 100;
  return loaded;
}

void QuietTheField() {
  ResetEnemyPool();
  ResetPartPool();
  ResetBulletPool();
  ResetMissilePool();
  ResetPlayerShots();
  ResetEffects();
}

// Without drawing the frame is the world's logic alone: the HUD and the present are drawing.
void PlayBenchFrame(bool drawing) {
  UpdateInput(true);
  game.stageFrames = (game.stageFrames + 1) % STAGE_FRAMES_WRAP;
  platform::SetDrawArea(0, 0, PLAY_WIDTH, PLAY_HEIGHT);
  WorldUpdate();
  if (drawing) {
    DrawHud();
    EndFrame(false);
  }
  // Restored after the update, so no frame's damage can carry the mech towards death across the
  // run.
  game.hp = 200;
  player.Invulnerable = 2;
}
