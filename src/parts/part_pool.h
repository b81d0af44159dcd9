// The pool of 2048 enemy parts. Parts are spawned by their owning enemy into one of its two
// lists (A is drawn behind the body, B in front), updated right after it, and die with it.
// The helpers here are what every part behaviour uses: hit circles, hit points, damage,
// following the owner or a parent, and the firing gate.
#pragma once

#include <cstdint>

#include "enemy/enemy.h"
#include "parts/enemy_part.h"

constexpr int PART_POOL_SIZE = 2048;

extern EnemyPart PartPool[PART_POOL_SIZE];

struct PartPoolCounters {
  uint32_t lastSerial = 0;  // the serial of the latest spawn; serials are never reused
};
extern PartPoolCounters partPoolCounters;

template <typename V>
void VisitFields(V& v, const PartPoolCounters& c) {
  v("lastSerial", c.lastSerial);
}

// A fresh part in the first free slot, at its owner's position; -1 when the pool is full.
int SpawnPart(int listIndex, int type, double offsetAlong, double offsetSide, double angle, const Enemy* owner,
              const EnemyPart* parent, int frame);
// The same, listed in the owner's list A (behind the body, dimmed) or B (in front). An index
// past the list spawns nothing; a full pool removes the owner, so that no enemy runs with
// parts missing. The new part, or null.
EnemyPart* AttachPartA(Enemy& owner, int listIndex, int type, double offsetAlong, double offsetSide, double angle,
                       const EnemyPart* parent, int frame);
EnemyPart* AttachPartB(Enemy& owner, int listIndex, int type, double offsetAlong, double offsetSide, double angle,
                       const EnemyPart* parent, int frame);

// The record back to a fresh part; its firing cooldown carries over.
void ResetPart(EnemyPart& part);
// A new stage: every part free.
void ResetPartPool();
// The parts an enemy lists as its own go with it (a stale entry naming another enemy's part
// is left alone).
void FreePartsOf(const Enemy& owner);

// The owner and parent as they are now: null when there is none or that spawn is gone.
Enemy* PartOwner(const EnemyPart& part);
EnemyPart* PartParent(const EnemyPart& part);
SlotRef RefTo(const EnemyPart& part);
// The part an owner lists at index of list A or B, while it is still that owner's; else null.
EnemyPart* ListedPartA(const Enemy& owner, int index);
EnemyPart* ListedPartB(const Enemy& owner, int index);

void SetPartHitCircle(EnemyPart& part, int index, int radius, int offsetX, int offsetY);
// The centre of hit circle i: turned with the part, mirrored when it faces right, raised by
// its hit offset.
double PartCircleX(const EnemyPart& part, int i);
double PartCircleY(const EnemyPart& part, int i);
// Hit points, and the score of destroying it: 100 points per whole unit of the square root
// of its hit points, at least 100.
void SetPartHp(EnemyPart& part, int hp, bool scored);
// Damage from the mech: an invulnerable part shrugs it off; a part that survives flashes,
// one that does not is destroyed and scores.
void DamagePart(EnemyPart& part, int amount);

// Position from the owner's (or parent's) position, angle and scale; the mirrored forms flip
// the anchor when the owner (or parent) faces right; the eased forms close 1/n of the way
// each frame after the first.
void FollowOwner(EnemyPart& part);
void FollowOwnerMirrored(EnemyPart& part);
void FollowOwnerMirroredEased(EnemyPart& part, double n);
void FollowParent(EnemyPart& part);
void FollowParentMirrored(EnemyPart& part);
void FollowParentMirroredEased(EnemyPart& part, double n);

// The firing gate: true (and the cooldown set) once the interval for the difficulty has
// passed since the last firing reset, the cooldown is over and the owner is not turning.
bool PartFireReady(EnemyPart& part, int frames, int16_t index);
bool PartFireReady2(EnemyPart& part, int firstFrames, int nextFrames, int16_t index);

// A part dies with its owner or parent: removed with them, destroyed when they start dying.
void ApplyPartDeathRules(EnemyPart& part);
