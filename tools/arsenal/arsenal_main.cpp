// gravel_arsenal [level 1..3] [stage 1..43]: the game, but every stage starts with all eight
// firearms at the level with full ammunition, and a new game jumps to the chosen stage.
#include <cstdio>
#include <cstdlib>

#include "player/arsenal.h"
#include "shell/game_state.h"
#include "shell/run_game.h"

namespace {

int arsenalLevel = 0;
int16_t firstStage = 1;
bool jumped = false;

void Loadout() {
  // The first stage of a new game hands over to the chosen one, as a restart would.
  if (!jumped && game.Stage != firstStage) {
    jumped = true;
    game.leaveStage = 1;
    game.exitReason = STAGE_EXIT_RESTART_AT;
    game.restartStage = firstStage;
    return;
  }
  jumped = true;
  GiveArsenal(arsenalLevel);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) arsenalLevel = std::atoi(argv[1]) - 1;
  if (argc > 2) firstStage = int16_t(std::atoi(argv[2]));
  if (arsenalLevel < 0 || arsenalLevel > 2 || firstStage < 1 || firstStage > LAST_STAGE) {
    std::fprintf(stderr, "usage: gravel_arsenal [level 1..3] [stage 1..%d]\n", LAST_STAGE);
    return 2;
  }
  stageStartLoadout = Loadout;
  return RunGame();
}
