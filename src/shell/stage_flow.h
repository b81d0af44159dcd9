// The decisions of the stage loop, kept apart from the loops so they can be checked alone.
#pragma once

#include <cstdint>

// Area start (stages 1, 13, 25, 37): hit points at the very start, area counters zeroed.
void BeginAreaIfFirstStage();
// Whether entering the current stage writes the autosave.
bool ShouldAutoSave();
// Whether the current stage begins with its scene.
bool ShouldPlayDemo();
// One frame of the clear countdown; true when it just reached 160 (the stage's time is
// added to the play times then).
bool AdvanceClearCountdown(bool heldByBossShells);
// What a cleared stage leads to once the countdown has run out: the next stage, the
// title, or the end of the game.
void AdvanceToNextStage();
// After the frame loop: turns a retry, restart or load into the flags of the next stage
// start (assets kept, snapshot restored).
void ApplyStageExit(int16_t stageAtStart);
// New game values: score, play times, hit points, weapons and both snapshots.
void NewGameReset();
