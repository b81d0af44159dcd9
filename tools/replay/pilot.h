// The pilot: a bot at the controls that plays stages through the input a player gives and
// nothing else (keys, pointer, buttons; the mech can be hurt and is never moved by hand). It
// reads the game to decide, walks and jumps its way along the stage's route by trying its
// moves with the mech's own motion rules, shoots what it sees and jumps over shells. Its
// input, kept as a recording, is a replay of the stages played as a player would play them.
#pragma once

#include <cstdint>
#include <string>

#include "replay_file.h"

namespace replay {

struct PilotRun {
  int stage = 1;
  int difficulty = 1;
  int stages = 1;         // how many stages to clear in a row
  uint64_t variant = 0;   // one of many ways to play: its restless choices differ
};

struct PilotOutcome {
  bool cleared = false;   // every stage asked for was cleared
  int stagesCleared = 0;
  int frames = 0;
  std::string failure;    // how the try ended when it did not clear
};

// Plays the run once with the given variant, headless, writing its input into `recording`
// (which starts the new game at the stage on the difficulty). The recording ends a little
// after the next stage's scene has begun.
PilotOutcome FlyPilot(const std::string& gameDir, const PilotRun& run, Recording* recording);

// "stage 4 difficulty 1 variant 3: cleared 1 stage in 2210 frames", or how it failed.
std::string PilotReportLine(const PilotRun& run, const PilotOutcome& outcome);

}  // namespace replay
