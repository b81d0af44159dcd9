// Stage loading: the maps, the per-stage world state, the display parameters, the music
// choice and the graphics the stage needs.
#include "base/game_state.h"
#include "base/input.h"
#include "bullets/bullet_pool.h"
#include "bullets/missile_pool.h"
#include "core/camera.h"
#include "core/solids.h"
#include "core/stage_display.h"
#include "core/stage_events.h"
#include "core/stage_load.h"
#include "core/warning_markers.h"
#include "core/world_state.h"
#include "enemy/enemy_pool.h"
#include "parts/part_pool.h"
#include "media/bitmap_text.h"
#include "media/frame.h"
#include "media/sound.h"
#include "media/sound_catalog.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/player_frame.h"
#include "stage/stage_assets.h"
#include "stage/stage_map.h"

namespace {

// The stage's track: loaded when it is not the one already loaded, every slot's level back
// to full. Track -1 is silence.
void LoadStageTrack(int16_t track) {
  if (soundState.currentTrack != track) PlayMusic(track);
  for (int16_t slot = 0; slot < MUSIC_SLOT_COUNT; ++slot) RefreshMusicSlotVolume(slot);
}

// The loading screen: NOW LOADING on black, with the pointer put in the middle.
void ShowLoadingScreen() {
  platform::SetMousePosition(320, 240);
  inputState.MouseX = 320;
  inputState.MouseY = 240;
  platform::FillTarget(platform::Rgb(0, 0, 0));
  DrawText(233, 231, "NOW LOADING", 1);
  EndFrame(false);
}

// Everything of the world that lives for one stage goes back to its start value.
void ResetStageWorld(int16_t stage) {
  ResetWorldState();
  world.StageCounter = StageCounterAtStart(stage);
  world.ExitDirection = stageMap.DirectedZone.direction;
  camera = Camera{};
  const MapRect& bounds = stageMap.StageBounds;
  SetCameraLimits(bounds.left, bounds.right, bounds.top, bounds.bottom);
  ResetPlatformTable();
  ResetWarningMarkers();
}

}  // namespace

bool LoadStage(int16_t stage, std::string* failedFile) {
  ResetPlayerForStage(stage);
  if (!LoadStageMaps(stage, failedFile)) return false;
  ShowLoadingScreen();
  ResetStageWorld(stage);

  int16_t backdropSet = ChooseStageDisplay(stage);
  ResetEnemyPool();  // its bands follow the stage's display
  ResetPartPool();
  ResetBulletPool();
  ResetMissilePool();
  StageMusicChoice music = StageMusic(stage);
  stageAssets.StageMusicTrack = music.track;
  soundState.MusicRestart = music.musicRestart;
  if (soundState.MusicRestart < 0 || stageAssets.StageMusicTrack < 0) StopMusic();
  StopAllSoundEffects();

  if (!game.KeepAssets) {
    if (backdropSet < 0 || backdropSet != stageAssets.LoadedBackdropSet) {
      FreeBackdropSet();
    }
    LoadBackdropSet(backdropSet);
    LoadSpecialBackdrop(stage);
    LoadAreaEnemyAssets(stage);
    LoadStageEnemyAssets(stage);
    LoadStageSounds(stage);
  }
  // A restart that kept its assets still changes the track when another one is playing.
  LoadStageTrack(stageAssets.StageMusicTrack);

  RecomputeSmokeDrift();
  ClearRestartFlags();
  if (stageMap.InitialAim >= 0) player.Aim = stageMap.InitialAim;
  player.HeldAim = player.Aim;
  return true;
}

void FreeStageAssets(bool withBackdrop) {
  if (withBackdrop) FreeBackdropSet();
  if (stageAssets.LoadedEnemyStage > 0) {
    FreeStageEnemyGraphics();
    FreeStageSounds();
  }
}

// A new display build starts with nothing of any stage loaded.
void ResetLoadedAssetMarks() {
  stageAssets.LoadedBackdropSet = -1;
  stageAssets.BackdropLoaded = 0;
  stageAssets.LoadedEnemyArea = -1;
  stageAssets.LoadedEnemyStage = 0;
}
