#include "shell/run_game.h"

int RunGame() { return 0; }
