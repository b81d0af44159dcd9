/*
 * A fixed pool of enemy parts, each tied to its owner and optionally a parent by a slot and serial
 * pair. A reused slot has a new serial, so an old reference stops resolving instead of reaching
 * the newcomer. An owner keeps the slots of its parts in lists A and B. Attach fills an entry, and
 * the Listed and FreePartsOf lookups check that the slot still belongs to that owner. Each frame a
 * behaviour places its part with the Follow helpers, and ApplyPartDeathRules ties the part's fate
 * to the owner's and parent's states.
 */
#include "parts/part_pool.h"

#include <algorithm>
#include <cmath>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "enemy/enemy_pool.h"
#include "media/sound.h"
#include "enemy/enemy_sounds.h"

EnemyPart PartPool[PART_POOL_SIZE];
PartPoolCounters partPoolCounters;

namespace {

constexpr int FRAME_COUNTER_WRAP = 268435455;  // counters stay below 2^28 - 1
// Flash value given to a part that survives a hit.
constexpr int16_t HIT_FLASH = 128;
// Below 255, so IsFarLeg treats every list A leg segment as the far leg.
constexpr int16_t DIM_BRIGHTNESS = 192;  // list A parts are drawn behind the body

// Valid only for a part that lives inside PartPool.
int SlotOf(const EnemyPart& part) { return int(&part - PartPool); }

int FreeSlot() {
  // Lowest free slot first; -1 when every slot is taken.
  for (int slot = 0; slot < PART_POOL_SIZE; ++slot) {
    if (PartPool[slot].State == PART_FREE) return slot;
  }
  return -1;
}

EnemyPart* Attach(Enemy& owner, int16_t* list, int16_t* count, int listSize, int listIndex, int type,
                  double offsetAlong, double offsetSide, double angle, const EnemyPart* parent, int frame) {
  if (listIndex < 0 || listIndex >= listSize) return nullptr;
  // A part still standing at that index is replaced: unlisted, nothing would ever update or free it.
  const int previous = list[listIndex];
  // The old part is reset only while it still resolves to this owner; a slot that has since gone
  // to another enemy is left alone.
  if (previous >= 0 && previous < PART_POOL_SIZE && PartOwner(PartPool[previous]) == &owner) {
    ResetPart(PartPool[previous]);
  }
  // The replaced part was freed first, so its slot may be the one FreeSlot returns.
  const int slot = SpawnPart(listIndex, type, offsetAlong, offsetSide, angle, &owner, parent, frame);
  // With the pool full the owner is released, so it never runs with a part missing.
  if (slot < 0) {
    ReleaseEnemy(owner);
    return nullptr;
  }
  list[listIndex] = int16_t(slot);
  // The count grows to cover the index: attaching at index 4 of an empty list makes it 5, and
  // entries 0 to 3 keep whatever slots they held.
  if (*count < listIndex + 1) *count = int16_t(listIndex + 1);
  return &PartPool[slot];
}

// Where an anchor at (along, side) from a base lands, scaled by the owner's size.
void PlaceFrom(EnemyPart& part, double baseX, double baseY, double baseAngle, double mirror, double scale) {
  // The mirror flips only the along offset, and the scale applies to both: along 10 and side 4 at
  // 150% facing right give along -15 and side 6, then turned by the base angle.
  part.X = RotateOffsetX(baseX, scale * mirror * part.OffsetAlong, scale * part.OffsetSide, baseAngle);
  part.Y = RotateOffsetY(baseY, scale * mirror * part.OffsetAlong, scale * part.OffsetSide, baseAngle);
}

double OwnerScale(const EnemyPart& part) {
  const Enemy* owner = PartOwner(part);
  // Without an owner a part keeps its own size.
  return owner == nullptr ? 1.0 : owner->ScalePercent / 100.0;
}

bool FollowOwnerAs(EnemyPart& part, bool mirrored) {
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return false;
  part.Placed = 1;
  // Facing4 of 2 or more mirrors the anchor.
  const double mirror = mirrored && owner->Facing4 >= 2 ? -1.0 : 1.0;
  PlaceFrom(part, owner->X, owner->Y, owner->Angle, mirror, owner->ScalePercent / 100.0);
  return true;
}

bool FollowParentAs(EnemyPart& part, bool mirrored) {
  const EnemyPart* parent = PartParent(part);
  // A parent whose State is still below PART_ACTIVE is not followed, and the part stays where it
  // was.
  if (parent == nullptr || parent->State < PART_ACTIVE) return false;
  part.Placed = 1;
  const double mirror = mirrored && parent->Facing >= 2 ? -1.0 : 1.0;
  // The scale comes from the part's own owner, not from the parent.
  PlaceFrom(part, parent->X, parent->Y, parent->Angle, mirror, OwnerScale(part));
  return true;
}

// After the first frame the part closes 1/n of the way to where it should be.
void Ease(EnemyPart& part, double oldX, double oldY, double n) {
  // On frames up to 1 the part snaps into place. With n = 4, an old X of 0 and a target of 40 give
  // 10 this frame, 17.5 the next.
  if (part.FrameCounter <= 1 || n <= 0) return;
  part.X = oldX + (part.X - oldX) / n;
  part.Y = oldY + (part.Y - oldY) / n;
}

bool OwnerTurning(const EnemyPart& part) {
  const Enemy* owner = PartOwner(part);
  // Facing4 0 and 3 are settled facings; 1 and 2 count as turning. Without an owner the part never
  // counts as turning.
  return owner != nullptr && owner->Facing4 % 3 != 0;
}

}  // namespace

int SpawnPart(int listIndex, int type, double offsetAlong, double offsetSide, double angle, const Enemy* owner,
              const EnemyPart* parent, int frame) {
  const int slot = FreeSlot();
  if (slot < 0) return -1;
  EnemyPart& p = PartPool[slot];
  // ResetPart keeps the FireCooldown that this slot already held.
  ResetPart(p);
  p.State = PART_SPAWNED;
  // Pre-incremented, so the first spawn's serial is 1. ResetPartPool leaves this counter alone, so
  // serials keep rising across stages.
  p.Serial = ++partPoolCounters.lastSerial;
  p.Type = type;
  if (owner != nullptr) {
    p.X = owner->X;
    p.Y = owner->Y;
    p.Owner = SlotRef{owner->Slot, owner->Serial};
    p.OwnerSlot = owner->Slot;
  }
  if (parent != nullptr) p.Parent = RefTo(*parent);
  p.OffsetAlong = offsetAlong;
  p.OffsetSide = offsetSide;
  p.TargetAngle = p.Angle = angle;
  p.VisibleMargin = 32.0;
  p.ListIndex = int16_t(listIndex);
  p.Frame = int16_t(frame);
  return slot;
}

EnemyPart* AttachPartA(Enemy& owner, int listIndex, int type, double offsetAlong, double offsetSide, double angle,
                       const EnemyPart* parent, int frame) {
  EnemyPart* part = Attach(owner, owner.PartListA, &owner.PartCountA, PART_LIST_A_SIZE, listIndex, type, offsetAlong,
                           offsetSide, angle, parent, frame);
  // Only a successfully attached part is dimmed.
  if (part != nullptr) part->Brightness = DIM_BRIGHTNESS;
  return part;
}

EnemyPart* AttachPartB(Enemy& owner, int listIndex, int type, double offsetAlong, double offsetSide, double angle,
                       const EnemyPart* parent, int frame) {
  // List B angles are cut to a whole value and normalized; list A angles are passed on unchanged.
  return Attach(owner, owner.PartListB, &owner.PartCountB, PART_LIST_B_SIZE, listIndex, type, offsetAlong,
                offsetSide, NormalizeAngle(int(angle)), parent, frame);
}

void ResetPart(EnemyPart& part) {
  const int16_t cooldown = part.FireCooldown;
  part = EnemyPart{};
  part.FireCooldown = cooldown;
}

void ResetPartPool() {
  // Unlike ResetPart, this also clears every FireCooldown.
  for (EnemyPart& part : PartPool) part = EnemyPart{};
}

void FreePartsOf(const Enemy& owner) {
  const SlotRef self{owner.Slot, owner.Serial};
  // Both slot and serial must match, so a slot reused by another enemy, or already free, is
  // skipped.
  const auto freeListed = [&self](const int16_t* list, int count) {
    for (int i = 0; i < count; ++i) {
      if (list[i] < 0 || list[i] >= PART_POOL_SIZE) continue;
      EnemyPart& part = PartPool[list[i]];
      if (part.State != PART_FREE && part.Owner.slot == self.slot && part.Owner.serial == self.serial) ResetPart(part);
    }
  };
  // The stored counts are clamped to the list sizes before they are walked.
  freeListed(owner.PartListA, std::min<int>(owner.PartCountA, PART_LIST_A_SIZE));
  freeListed(owner.PartListB, std::min<int>(owner.PartCountB, PART_LIST_B_SIZE));
}

Enemy* PartOwner(const EnemyPart& part) { return EnemyOf(part.Owner); }

EnemyPart* PartParent(const EnemyPart& part) {
  return RefersTo(part.Parent, PartPool) ? &PartPool[part.Parent.slot] : nullptr;
}

namespace {

EnemyPart* Listed(const Enemy& owner, const int16_t* list, int count, int index) {
  if (index < 0 || index >= count) return nullptr;
  const int slot = list[index];
  // A slot outside the pool, or one now owned by someone else, reads as no part.
  if (slot < 0 || slot >= PART_POOL_SIZE || PartOwner(PartPool[slot]) != &owner) return nullptr;
  return &PartPool[slot];
}

}  // namespace

EnemyPart* ListedPartA(const Enemy& owner, int index) {
  return Listed(owner, owner.PartListA, std::min<int>(owner.PartCountA, PART_LIST_A_SIZE), index);
}

EnemyPart* ListedPartB(const Enemy& owner, int index) {
  return Listed(owner, owner.PartListB, std::min<int>(owner.PartCountB, PART_LIST_B_SIZE), index);
}

SlotRef RefTo(const EnemyPart& part) { return SlotRef{int16_t(SlotOf(part)), part.Serial}; }

void SetPartHitCircle(EnemyPart& part, int index, int radius, int offsetX, int offsetY) {
  // An index past the part's hit circles is ignored; the values are stored as 16-bit.
  if (index < 0 || index >= PART_HIT_CIRCLES) return;
  part.HitRadius[index] = int16_t(radius);
  part.HitOffsetX[index] = int16_t(offsetX);
  part.HitOffsetY[index] = int16_t(offsetY);
}

double PartCircleX(const EnemyPart& part, int i) {
  // Facing 2 or more mirrors the X offset. The hit offset raises the base Y before the turn, so it
  // is not rotated with the part.
  const double along = part.Facing >= 2 ? -part.HitOffsetX[i] : part.HitOffsetX[i];
  return RotateOffsetX(part.X, along, part.HitOffsetY[i], part.Angle);
}

double PartCircleY(const EnemyPart& part, int i) {
  const double along = part.Facing >= 2 ? -part.HitOffsetX[i] : part.HitOffsetX[i];
  return RotateOffsetY(part.Y + part.HitYOffset, along, part.HitOffsetY[i], part.Angle);
}

void SetPartHp(EnemyPart& part, int hp, bool scored) {
  part.MaxHp = part.Hp = hp;
  // The square root is truncated and times ten, at least 10, then divided by ten and times 100. A
  // hit point value of 50 gives root 7, so 700; any value from 0 to 3 gives 100. A negative value
  // scores nothing.
  if (hp >= 0 && scored) part.ScoreValue = std::max(10, int(std::sqrt(double(hp))) * 10) / 10 * 100;
}

void DamagePart(EnemyPart& part, int amount) {
  // A negative Hp marks an invulnerable part: no damage and no sound.
  if (part.Hp < 0) return;
  part.Hp -= amount;
  PlaySoundEffect(SE_PART_HIT);
  // A part brought to exactly 0 is destroyed too.
  if (part.Hp > 0) {
    part.Flash = HIT_FLASH;
  } else {
    part.State = PART_DESTROYED;
    AddScore(part.ScoreValue);
  }
}

void FollowOwner(EnemyPart& part) { FollowOwnerAs(part, false); }
void FollowOwnerMirrored(EnemyPart& part) { FollowOwnerAs(part, true); }
void FollowParent(EnemyPart& part) { FollowParentAs(part, false); }
void FollowParentMirrored(EnemyPart& part) { FollowParentAs(part, true); }

void FollowOwnerMirroredEased(EnemyPart& part, double n) {
  const double oldX = part.X, oldY = part.Y;
  // The position is taken before following, so Ease blends from last frame's place.
  if (FollowOwnerAs(part, true)) Ease(part, oldX, oldY, n);
}

void FollowParentMirroredEased(EnemyPart& part, double n) {
  const double oldX = part.X, oldY = part.Y;
  if (FollowParentAs(part, true)) Ease(part, oldX, oldY, n);
}

bool PartFireReady(EnemyPart& part, int frames, int16_t index) { return PartFireReady2(part, frames, frames, index); }

bool PartFireReady2(EnemyPart& part, int firstFrames, int nextFrames, int16_t index) {
  // FireTimer is compared with the first interval but never reset here; only the cooldown
  // restarts, with the next interval. Both are scaled through ScaleInterval for index.
  if (part.FireTimer < ScaleInterval(firstFrames, index, false) || part.FireCooldown > 0 || OwnerTurning(part)) {
    return false;
  }
  part.FireCooldown = int16_t(ScaleInterval(nextFrames, index, false));
  return true;
}

void ApplyPartDeathRules(EnemyPart& part) {
  // A slot of 0 or more means a reference was set. If it no longer resolves, that spawn is gone
  // and the part is freed at once: it is neither destroyed nor scored.
  const bool hasOwner = part.Owner.slot >= 0;
  const bool hasParent = part.Parent.slot >= 0;
  const Enemy* owner = PartOwner(part);
  const EnemyPart* parent = PartParent(part);
  // An owner or parent whose spawn is gone counts as removed.
  if (part.State != PART_FREE && ((hasOwner && owner == nullptr) || (hasParent && parent == nullptr))) {
    part.State = PART_FREE;
    return;
  }
  const bool ownerDying = owner != nullptr && owner->State > ENEMY_ACTIVE;
  const bool parentDying = parent != nullptr && parent->State > PART_ACTIVE;
  // Only spawned or active parts turn destroyed, so a part already destroyed keeps its state. A
  // child of a destroyed part follows it on its own next pass.
  if ((part.State == PART_SPAWNED || part.State == PART_ACTIVE) && (ownerDying || parentDying)) {
    part.State = PART_DESTROYED;
  }
}
