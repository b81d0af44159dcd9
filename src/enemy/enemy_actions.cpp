/*
 * Damage, and the switch between engaged and unaware, for a behaviour to call on its own record.
 */
#include "enemy/enemy_actions.h"

#include "base/angles.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "player/player.h"

namespace {

constexpr int16_t HIT_FLASH = 128;
constexpr int16_t AWARE_FRAMES = 1600;  // how long a sighting keeps an enemy searching

}  // namespace

void DamageEnemy(Enemy& enemy, int amount) {
  if (enemy.Hp < 0 || amount <= 0) return;
  enemy.Hp -= amount;
  PlaySoundEffect(SE_PART_HIT);
  // Example: Hp 10 hit for 12 ends at -2 and is destroyed, and the negative Hp makes later hits
  // return early, so the score is added once.
  if (enemy.Hp > 0) {
    enemy.Flash = HIT_FLASH;
  } else {
    enemy.State = ENEMY_DESTROYED;
    AddScore(enemy.Score);
  }
}

void Notice(Enemy& enemy) {
  // Only a fresh sighting clears the refused direction.
  if (enemy.Awareness == AWARENESS_UNAWARE) enemy.BlockedDirection = 0;
  enemy.Awareness = AWARENESS_ENGAGED;
  enemy.AwarenessTimer = AWARE_FRAMES;
  enemy.LastSeenX = player.X;
  enemy.LastSeenY = player.Y;
  enemy.Dormant = 0;
}

void GiveUp(Enemy& enemy) {
  if (enemy.Awareness == AWARENESS_UNAWARE) return;
  enemy.Awareness = AWARENESS_UNAWARE;
  enemy.FacingX = player.X < enemy.X ? -1 : 1;
}
