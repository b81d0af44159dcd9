// Resets of the game-wide state at the start of a display pass, a title visit and a stage.
#pragma once

// The top of every outer-loop pass: tables, labels, records, counters and flags.
void ResetSession();
// The top of every title visit.
void BeginTitleVisit();
// The stage reset before a stage loads: pools emptied, counters and modes to their start.
void ResetStageForPlay();
