// gravel_arsenal [level 1..3] [stage 1..43] [hit points] [clock seconds]: the game, but every
// stage starts with all eight firearms at the level with full ammunition, a new game jumps to
// the chosen stage, and the mech can start weakened on a short clock (to watch it die).
#include <cstdio>
#include <cstdlib>

#include "base/game_state.h"
#include "player/arsenal.h"
#include "shell/run_game.h"

namespace {

int arsenalLevel = 0;
int16_t firstStage = 1;
int startHp = 0;         // 0: as the game has it
int clockSeconds = 0;    // 0: the full stage clock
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
  if (startHp > 0) game.hp = startHp;
  if (clockSeconds > 0) game.stageTimer = int16_t(clockSeconds * 60);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) arsenalLevel = std::atoi(argv[1]) - 1;
  if (argc > 2) firstStage = int16_t(std::atoi(argv[2]));
  if (argc > 3) startHp = std::atoi(argv[3]);
  if (argc > 4) clockSeconds = std::atoi(argv[4]);
  if (arsenalLevel < 0 || arsenalLevel > 2 || firstStage < 1 || firstStage > LAST_STAGE ||
      startHp < 0 || startHp > 200 || clockSeconds < 0 || clockSeconds > 300) {
    std::fprintf(stderr, "usage: gravel_arsenal [level 1..3] [stage 1..%d] [hit points] [seconds]\n",
                 LAST_STAGE);
    return 2;
  }
  stageStartLoadout = Loadout;
  return RunGame();
}
