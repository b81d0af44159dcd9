// The clear check: one stage on one difficulty, played headless from its start with a mech
// that cannot be hurt, steered zone by zone to the exit. Every required enemy, every other
// enemy that comes into view and every vulnerable part is destroyed as it can be hit,
// through the game's own damage rules, so score, deaths and the required-kill count run as
// in play. The stage must then clear: its gates
// shut while their enemies live, open once they are down and shut again behind the mech;
// the required kills count back to 0; the mech reaches the exit and the clear countdown
// runs out. GT_CLEAR_TRACE=1 prints where the mech is and where it heads once a second.
// GT_CLEAR_WATCH=DIR leaves each enemy 150 frames to fight before it is destroyed and writes
// a picture every 15 frames into DIR, to look at a stage's enemies at work.
#pragma once

#include <cstdint>
#include <string>

namespace replay {

struct ClearOutcome {
  bool cleared = false;
  int frame = 0;       // frames of play until the clear, or until the check failed
  int32_t score = 0;
  std::string failure;  // why the stage did not clear; empty when it did
};

ClearOutcome CheckStageClear(const std::string& gameDir, int stage, int difficulty);

// "stage 3 difficulty 1: cleared in 4210 frames, score 5300", or the frame and the failure.
std::string ClearReportLine(int stage, int difficulty, const ClearOutcome& outcome);

}  // namespace replay
