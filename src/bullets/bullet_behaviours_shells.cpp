// The shells every area shares: they do no harm themselves (damage 0) and end in a blast
// that hurts the mech where it bursts, so a near miss still costs armour.
#include "base/angles.h"
#include "bullets/bullet_behaviours.h"
#include "bullets/bullet_pool.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "player/player_shot.h"

namespace {

constexpr int SHELL_RADIUS = 4;
constexpr int BLAST_TYPE = 3;  // the enemies' explosion: hurts the mech in its rings
constexpr double GRENADE_BLAST_SCALE = 1.2;
constexpr double CANNON_BLAST_SCALE = 0.8;  // a smaller burst than the grenade's

void LaunchShell(EnemyBullet& b, int sound) {
  b.State = BULLET_ACTIVE;
  PlaySoundEffect(sound);
  SetBulletHitCircle(b, 0, SHELL_RADIUS, 0, 0);
  b.Damage = 0;
}

// The impact frames play out; the blast goes off once, on the first of them.
void Burst(EnemyBullet& b, double scale) {
  if (b.AuxCounter == 0) {
    SpawnBlast(BLAST_TYPE, b.X, b.Y, 0, scale);
    b.AuxCounter = 1;
  }
  AnimateBulletDeath(b);
}

}  // namespace

void BulletT4A0(EnemyBullet& b) {
  switch (b.State) {
    case BULLET_NEW: LaunchShell(b, SE_ENEMY_SHOT_MEDIUM); break;
    case BULLET_ACTIVE:
      b.X += b.VX;
      b.Y += b.VY;
      AnimateBullet(b);
      break;
    case BULLET_ENDING: Burst(b, CANNON_BLAST_SCALE); break;
    default: break;
  }
}

void BulletT6(EnemyBullet& b) {
  switch (b.State) {
    case BULLET_NEW: LaunchShell(b, SE_GRENADE_LAUNCH); break;
    case BULLET_ACTIVE:
      b.VY += LobGravity();
      b.X += b.VX;
      b.Y += b.VY;
      b.DrawAngle = AngleTo(0, 0, b.VX, b.VY);  // the grenade points along its arc
      AnimateBullet(b);
      break;
    case BULLET_ENDING: Burst(b, GRENADE_BLAST_SCALE); break;
    default: break;
  }
}
