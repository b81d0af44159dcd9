// The game started once for every benchmark of the run: the platform headless with the
// software renderer and a virtual clock, the game directory entered, the session reset and
// the common graphics loaded.
#pragma once

// False when the machine or the game directory cannot run the game.
bool StartBenchGame();

// The bench game with `stage` loaded and the mech at its start (loaded again only when another
// stage is asked for); false when it cannot be loaded.
bool StartBenchStage(int stage);

// Every enemy, part, bullet, missile, shot and effect gone: the field as a stage starts it.
void QuietTheField();

// One frame of play in the loaded stage: input, the world's update and, with drawing, the
// HUD and the present. The mech is kept alive and unhurtable through it.
void PlayBenchFrame(bool drawing);
