// The game started once for every benchmark of the run: the platform headless with the
// software renderer and a virtual clock, the game directory entered, the session reset and
// the common graphics loaded.
#pragma once

// False when the machine or the game directory cannot run the game.
bool StartBenchGame();

// The bench game with `stage` loaded and the mech at its start, once per run (the first
// caller's stage); false when it cannot be loaded.
bool StartBenchStage(int stage);
