// Playing a recording headless, as fast as the machine allows, with the state digest of
// every presented frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/platform.h"
#include "replay_file.h"

namespace replay {

// How far a run got, for a person reading it: the highest stage reached, how many stages
// were cleared, and the score and hit points of the last frame played in a stage.
struct RunSummary {
  int stageReached = 0;
  int stagesCleared = 0;
  int32_t score = 0;
  int32_t hp = 0;
  size_t frames = 0;
};

struct RunResult {
  int exitCode = 0;      // what RunGame returned; 2 when the run could not start
  DigestLog log;         // the digests of every presented frame
  bool diverged = false;  // only when an expected log was given
  Divergence divergence;
  std::string slotFields;  // what a diverging pool slot held at that frame
  RunSummary summary;
};

// "stage 3 reached, 2 stages cleared, score 48200, hit points 150, 5120 frames"
std::string SummaryLine(const RunSummary& summary);

// Plays the recording in a scratch game directory whose data/ and data_noenc/ point at
// gameDir's, with the recording's settings, seed and start values, from the logo or, when
// it names one, from the start of its stage. With an expected log
// the run stops at the first frame that differs from it. The pointer moves only on frames
// where the recording moves it; in between it stays where the game put it. When the input
// runs out the window is closed, as it was when the session was recorded.
// A watcher sees every presented frame with its picture still on the canvas; the run then
// draws (otherwise drawing is switched off, which is faster).
using FrameWatcher = std::function<void(size_t frame)>;
RunResult PlayRecording(const std::string& gameDir, const Recording& recording, const DigestLog* expected,
                        const FrameWatcher& watcher = nullptr);

// One frame of input at a time; false when there is no more.
using FrameSource = std::function<bool(platform::InputFrame* frame)>;

// Plays the game headless with the recording's seed, settings and start values and the
// input the source gives as it goes (a bot at the controls), and writes that input into the
// recording's frames: played back, the recording runs the same game. onStageStart runs at
// every stage start, once the mech is reset and before the map loads. withDigests fills the
// result's digest log as a played recording's is (slower).
RunResult PlayLiveInput(const std::string& gameDir, Recording* recording, const FrameSource& source,
                        void (*onStageStart)() = nullptr, bool withDigests = false);

// Plays the recording at the game's own pace in whatever window the environment gives (for
// measurements): the real clock, drawing, no digests. The watcher sees every presented frame.
int PlayLive(const std::string& gameDir, const Recording& recording, const FrameWatcher& watcher);

// Plays the game from the start of one stage on one difficulty, as a new game begun there
// would (the stage's scene, then play): headless, drawing off, as fast as the machine allows,
// in a scratch game directory, with the input the provider gives every frame. onStageStart
// runs at every stage start, once the mech is reset and before the map loads. The run ends
// when the stage loop does (the provider ends it with platform::RequestQuit). Returns 0, or
// 2 when the game could not start. With onPresent the game draws, and onPresent runs when
// each finished frame is shown.
int PlayStage(const std::string& gameDir, int stage, int difficulty, const platform::InputProvider& input,
              void (*onStageStart)(), const std::function<void()>& onPresent = nullptr);

// Records a session of the real game played in a window; the recording is complete when
// the game ends.
int RecordSession(const std::string& gameDir, Recording* recording);

// The report line of a divergence: frame, entry, hashes and the slot's fields.
std::string DivergenceReport(const RunResult& result);

}  // namespace replay
