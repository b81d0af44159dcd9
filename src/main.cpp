/*
 * Entry point: runs the game and returns RunGame's result as the exit status.
 */
#include "shell/run_game.h"

int main(int, char**) { return RunGame(); }
