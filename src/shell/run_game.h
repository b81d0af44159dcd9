#pragma once

// The entry point of the game: runs until the window is closed or the player quits.
// Returns 0 on a normal end, -1 when the machine cannot start the game.
int RunGame();

// The pieces of RunGame that developer drivers (the soak bot) run on their own.
bool BuildDisplay();
void TearDownDisplay();
// Plays stages from game.Stage until the stage loop ends (title, game over, all clear).
void RunStageLoop();
// What the title does between its menus and the first stage of a new game, for a game begun
// straight at `stage` on `difficulty`: assets and music of the last visit gone, new game
// values, the gameplay random sequence from its start. RunStageLoop plays it.
void BeginNewGameAt(int stage, int difficulty);
