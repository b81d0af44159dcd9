// Blasts: the burst of a grenade or rocket, and the explosions enemies set off. A blast
// grows, hurts what stands in its rings (less toward the edge), and fades in 32 frames.
#include "base/angles.h"
#include "base/game_state.h"
#include "core/effects.h"
#include "player/player_sound.h"
#include "player/shot_types.h"

namespace {

constexpr int BLAST_FRAMES = 32;
constexpr int BLAST_DAMAGE = 80;
constexpr int BLAST_LAST_FRAME = 7;
constexpr double RING_FACTORS[SHOT_POINTS] = {1, 0.875, 0.75, 0.625, 0.5, 0.375, 0.25, 0.125};

// The size class of a grenade or rocket burst: rockets burst at levels 4..6.
double LobbedBlastScale(int level) {
  if (level <= 3) return 0.8 + 0.2 * level;
  return 0.84 + 0.21 * (level - 3);
}

void SetupBlast(PlayerShot& shot) {
  double scale = shot.Type == SHOT_LOBBED_BLAST ? LobbedBlastScale(shot.Level) : shot.BlastScale;
  double finalScale = scale * 100;
  shot.State = SHOT_FLYING;
  shot.Damage = 0;
  shot.BlastDamage = BLAST_DAMAGE;
  shot.KillMargin = -1;
  shot.DrawMargin = 96;
  shot.Alpha = 192;
  shot.BlendMode = 1;
  shot.SingleHit = false;
  shot.HitsEnemies = true;
  // The player's own grenades and rockets never hurt the player.
  shot.HurtsPlayer = shot.Type != SHOT_LOBBED_BLAST;
  for (int k = 0; k < SHOT_POINTS; ++k) {
    shot.Points[k] = ShotPoint{int16_t(finalScale * 8 * (k + 1) / 100), 0, 0, RING_FACTORS[k]};
    shot.PlayerDamageFactor[k] = RING_FACTORS[k];
  }
  shot.Scale = scale * 10;
  shot.ScaleTarget = 0;
  shot.BlastScale = scale;
  shot.DrawAngle = int16_t(Random15() & 1023);
  shot.AnimFrame = 0;
  shot.Phase = 0;
  PlayerSound(shot.Type == SHOT_LOBBED_BLAST ? SE_GRENADE_BLAST : SE_EXPLOSION);
  SpawnEffect(EFFECT_BLAST_FLASH, shot.X, shot.Y, Random15() & 1023, 0, 0, EFFECT_BAND_MIDDLE,
              finalScale / 100);
}

}  // namespace

void UpdateBlast(int slot) {
  PlayerShot& shot = playerShots[slot];
  if (shot.State == SHOT_CREATED) SetupBlast(shot);
  int t = ++shot.Phase;
  if (t > BLAST_FRAMES) {
    FreePlayerShot(slot);
    return;
  }
  double finalScale = shot.BlastScale * 100;
  shot.Scale = ApproachValue(shot.Scale, finalScale / 10, finalScale);
  if (t % 4 == 0 && shot.AnimFrame < BLAST_LAST_FRAME) shot.AnimFrame++;
  // Damage is dealt on every other frame, weaker as the blast spreads.
  shot.Damage = shot.Age % 2 == 1 ? shot.BlastDamage * (33 - t) / 32 : 0;
}
