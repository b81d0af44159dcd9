/*
 * Shared helpers for gun parts. FireRound spawns one on-screen bullet credited to the part's owner
 * slot, and Glint puts a front-band spark at a muzzle. MountGun does a gun's setup and follows its
 * owner; it must run first each frame, and a null result means the part was freed or ownerless.
 */
#include "parts/gun_mounts.h"

#include "bullets/bullet_pool.h"
#include "core/effects.h"
#include "parts/mounts.h"
#include "parts/part_pool.h"

void FireRound(const EnemyPart& part, int type, double x, double y, double angle, double speed, double margin) {
  BulletSpawn shot;
  shot.x = x;
  shot.y = y;
  shot.speed = speed;
  shot.angle = angle;
  shot.type = type;
  shot.shooterSlot = part.OwnerSlot;
  shot.margin = margin;
  shot.onScreenOnly = true;
  SpawnBullet(shot);
}

void Glint(double muzzleX, double muzzleY) {
  SpawnEffect(EFFECT_SPARK, muzzleX, muzzleY, 0, 0, 0, EFFECT_BAND_FRONT, 1.0);
}

const Enemy* MountGun(EnemyPart& part, int firstFrame, double pull) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.Frame = firstFrame;
    part.VisibleMargin = 48;
  }
  if (part.State >= PART_DESTROYED) {
    part.State = PART_FREE;
    return nullptr;
  }
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return nullptr;
  part.Facing = owner->Facing4;
  FollowOwnerMirrored(part);
  MountAdjust(pull, part, false);
  return owner;
}
