#pragma once

// The entry point of the game: runs until the window is closed or the player quits.
// Returns 0 on a normal end, -1 when the machine cannot start the game.
int RunGame();
