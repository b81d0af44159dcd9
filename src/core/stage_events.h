// The stage's event logic, run last in every world frame: scroll-limit easing, trigger zones,
// wave spawning, the exit, the scripted sequences of single stages, auto-scroll and the
// drift of the background layers. Also the opening of the exit when a boss falls.
#pragma once

#include <cstdint>

#include "stage/stage_map.h"

void StageEvents();
// A boss or stage machine has won the stage: the exit opens toward direction (-1: at once).
void OpenStageExit(int16_t direction);
// Opens the pending exit once no required enemy is left.
void CheckStageExit();

// Whether a point stands in a zone: at least 16 pixels inside its sides, strictly between
// its top and bottom.
bool InsideZone(const MapRect& zone, double x, double y);

// One enemy a wave group puts on the map.
struct WaveSpawn {
  int type;
  double x, y;
  int column, row;
  bool required;
  int param;
  bool emergeVertical;
  bool dormant;
  bool alternateBand;
};
// The wave group (0..5) to spawn this frame, or -1: a counter that changed to 1..6 while the
// player lives.
int WaveGroupDue(int previousCounter, int counter, int hp);
// The enemies of wave group 0..5, in map order; returns how many were written.
int WaveSpawns(int group, WaveSpawn* out, int capacity);

// The stage's scripted sequences (one frame).
void RunStageScript();
// The script counter's value when the stage starts.
int16_t StageCounterAtStart(int stage);
// First-frame setup of the auto-scrolling stages.
void StartAutoScroll();
