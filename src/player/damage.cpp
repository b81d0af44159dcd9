// Hit points, immunity after a hit, death with and without a wreck, the drain once the
// stage clock has run out, and the pushes of touching enemies.
#include "player/damage.h"

#include <algorithm>
#include <cmath>

#include "base/angles.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "core/effects.h"
#include "core/world_state.h"
#include "player/player.h"
#include "player/player_sound.h"

namespace {

constexpr int16_t HIT_SHAKE_FRAMES = 16;
constexpr int32_t CLEAR_COUNTDOWN_END = 160;
constexpr int TIME_PULSE_PERIOD = 64;
constexpr int TIME_DRAIN_INTERVAL = 10;

}  // namespace

void DamagePlayer(int amount, bool silent) {
  // On stage 17 a fatal blow only trips the stage's own machinery.
  if (game.Stage == 17 && amount > MAX_HP && !silent) {
    world.StageFlag = 1;
    return;
  }
  if (game.hp <= 0 || game.DeathCounter > 0 || player.Invulnerable > 0) return;
  if (amount <= 1 && amount != TIME_DRAIN) return;
  if (!silent && amount > 0) {
    PlayerSound(SE_DAMAGE);
    StartShake(HIT_SHAKE_FRAMES);
    ExplodeHit(player.X, player.Y, true);
  }
  if (amount > 0) player.Invulnerable = HIT_IMMUNITY_FRAMES;
  int lost = amount == TIME_DRAIN ? 1 : amount;
  game.hp = std::clamp(game.hp - lost, 0, MAX_HP);
  PlayerDeath(silent);
}

void PlayerDeath(bool silent) {
  PlayerLoopSound(SE_THRUST, false);
  if (game.hp > 0) return;
  game.DeathCounter = 1;
  player.DeathX = player.X;
  player.DeathY = player.Y;
  player.WreckCounter = 0;
  player.BottomExtent = 0;
  player.AirState = AIR_AIRBORNE;
  player.Facing = player.Facing <= 1 ? FACING_LEFT : FACING_RIGHT;
  game.stageCleared = false;
  if (game.clearCounter < CLEAR_COUNTDOWN_END) game.clearCounter = 0;
  if (silent) {
    player.Facing = FACING_GONE;  // nothing is left to fall
  } else {
    ExplodePlayerWreck(player.X, player.Y, true);
  }
}

void RepairPlayer(int amount) {
  if (amount <= 0) return;
  game.hp = std::clamp(game.hp, 0, MAX_HP);
  game.hp = std::min(MAX_HP, game.hp + std::min(amount, MAX_HP));
}

void TimeOutDrain() {
  game.timeUpPulse = (game.timeUpPulse + 1) % TIME_PULSE_PERIOD;
  if (PlayerAlive() && game.stageFrames % TIME_DRAIN_INTERVAL == 0) DamagePlayer(TIME_DRAIN, false);
}

void ContactPush(double strength, int16_t direction, double enemyMotion, bool takesNoPushBack,
                 int damage, double carriedSpeed) {
  player.KnockSpeed = strength;
  if (strength > 0) {
    player.KnockAngle = direction;
    if (takesNoPushBack) player.KnockSpeed = std::max(player.KnockSpeed, enemyMotion);
    if (damage > 1) player.KnockSpeed *= 1.5;
  }
  // A carried speed that points back into the enemy does not pull the mech along.
  bool intoEnemy = carriedSpeed * CosineTable[NormalizeAngle(direction)] < 0;
  player.PushX = intoEnemy ? 0 : carriedSpeed;
}
