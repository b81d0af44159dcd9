// The spine of the program: start-up, then the outer loop (one pass per display build),
// the title loop and the stage loop. The frame loop of a stage is in frame_loop.cpp.
#include "shell/run_game.h"

#include <cstring>
#include <string>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/input.h"
#include "base/settings.h"
#include "core/stage_load.h"
#include "core/stage_start.h"
#include "frontend/save_slots.h"
#include "frontend/title_menu.h"
#include "media/asset_catalog.h"
#include "media/frame.h"
#include "media/sound.h"
#include "media/sound_catalog.h"
#include "platform/platform.h"
#include "presentation/demo_scenes.h"
#include "presentation/ending.h"
#include "presentation/records.h"
#include "presentation/results.h"
#include "shell/frame_loop.h"
#include "shell/session.h"
#include "shell/stage_flow.h"
#include "stage/stage_assets.h"

namespace {

constexpr const char* MISSING_FILE_TITLE = "GRAVEL_TITAN - missing file";
constexpr const char* READ_ONLY_TITLE = "GRAVEL_TITAN - nothing can be saved";
constexpr const char* READ_ONLY_TEXT =
    "The game cannot write into its own folder, so settings, best scores, saves and screenshots "
    "will not be kept. Move the whole game folder to a place where you may write (not Program "
    "Files) and start it from there.";

// Why the game had to stop: empty while all is well. A player sees it in a message box,
// and the program ends with a failure status.
std::string fatalProblem;

void StopWithProblem(const std::string& problem) {
  fatalProblem = problem;
  game.running = false;
}

// The folders without which nothing can be drawn, played or loaded: a game unpacked
// without its data stops at once and says what is missing.
const char* const REQUIRED_FOLDERS[] = {"data", "data_noenc"};

bool RequiredFilesPresent() {
  for (const char* folder : REQUIRED_FOLDERS) {
    if (!platform::FileExists(folder)) {
      fatalProblem = std::string("The game's folder \"") + folder +
                     "\" is missing beside the program. Unpack the whole game again.";
      return false;
    }
  }
  return true;
}

}  // namespace

// Builds the display for one pass of the outer loop and loads what every screen needs.
bool BuildDisplay() {
  if (!platform::OpenDisplay(settings.windowMode, settings.highResolution)) return false;
  platform::SetWindowTitle("GRAVEL_TITAN");
  LoadHighScores();
  LoadBestTimes();
  LoadScreenshotCounter();
  LoadBalance();
  LoadCommonSounds();
  ClearSoundRequests();
  LoadCommonGraphics();
  platform::ShowMouseCursor(false);
  CreateCanvas();
  platform::SetDrawTarget(0);
  PrepareCanvas();
  return true;
}

void TearDownDisplay() {
  ReleaseCanvas();
  FreeBackdropSet();
  SaveSettings();
  SaveScreenshotCounter();
  FreeCommonGraphics();
  FreeSounds();
  platform::CloseDisplay();
}

void RunStageLoop() {
  while (game.Stage > 0) {
    game.leaveStage = 0;
    BeginAreaIfFirstStage();
    if (ShouldAutoSave()) AutoSave();
    if (ShouldPlayDemo()) {
      game.running = PlayDemo(game.Stage, true);
      if (!game.running) return;
      // The player left the scene with RESET or Escape: back to the title.
      if (game.leaveStage) {
        game.Stage = 0;
        return;
      }
    }
    ResetStageForPlay();
    std::string failedFile;
    if (!LoadStage(game.Stage, &failedFile)) {
      StopWithProblem("Stage " + std::to_string(game.Stage) + " cannot be played: its map \"" + failedFile +
                      "\" is missing or damaged.");
      return;
    }
    ClearPlayerMotion();
    PlaceStageStart();
    int16_t stageAtStart = game.Stage;
    platform::ConfineMouse(true);
    RunFrameLoop();
    HandleStageExit(stageAtStart);
  }
}

namespace {

// The closing sequence after stage 43: final scene, ending, last area result, total.
void PlayAllClear() {
  if (game.running && !game.leaveStage) game.running = PlayDemo(43, false);
  if (game.running && !game.leaveStage) game.running = Ending();
  if (game.running && !game.leaveStage) game.running = AreaResult(3);
  if (game.running && !game.leaveStage) game.running = TotalResult();
}

void RunTitleLoop() {
  while (game.running) {
    BeginTitleVisit();
    FreeStageAssets(true);
    NewGameReset();
    StopMusic();
    if (game.displayRestart == 0) {
      game.running = ShowLogo();
      if (!game.running) return;
    }
    FreeAreaEnemyGraphics();
    game.running = TitleMenu();
    if (!game.running) return;
    // Every run from the title draws the same gameplay random sequence.
    SeedRandom15(1);
    game.stageFrames = 0;
    game.previousStage = 0;
    RunStageLoop();
    game.leaveStage = 0;
    StopAllSoundEffects();
    frame.framePeriodMs = FRAME_PERIOD_MS;
    if (!game.running) return;
    if (game.exitReason == STAGE_EXIT_ALL_CLEAR) PlayAllClear();
  }
}

}  // namespace

int RunGame() {
  game.displayRestart = 0;
  fatalProblem.clear();
  platform::EnterGameDirectory();
  if (!RequiredFilesPresent()) {
    platform::ShowErrorMessage(MISSING_FILE_TITLE, fatalProblem.c_str());
    return 1;
  }
  // The game still plays; the player learns at once why nothing will be kept.
  if (!platform::GameDirectoryWritable()) platform::ShowErrorMessage(READ_ONLY_TITLE, READ_ONLY_TEXT);
  LoadSettings();
  if (!platform::Init()) return -1;
  for (bool firstPass = true;; firstPass = false) {
    if (!firstPass) LoadSettings();
    ResetSession();
    if (!BuildDisplay()) {
      platform::Shutdown();
      return -1;
    }
    RunTitleLoop();
    // The message box opens over the window the game was shown in, before it closes.
    if (!fatalProblem.empty()) platform::ShowErrorMessage(MISSING_FILE_TITLE, fatalProblem.c_str());
    TearDownDisplay();
    if (!fatalProblem.empty()) break;
    if (game.displayRestart == 1) {
      game.displayRestart = 2;
      game.running = true;
      continue;
    }
    break;
  }
  platform::Shutdown();
  return fatalProblem.empty() ? 0 : 1;
}

void BeginNewGameAt(int stage, int difficulty) {
  BeginTitleVisit();
  FreeStageAssets(true);
  NewGameReset();
  StopMusic();
  game.running = true;
  game.Difficulty = int16_t(difficulty);
  game.Stage = int16_t(stage);
  SeedRandom15(1);
  game.stageFrames = 0;
  game.previousStage = 0;
}
