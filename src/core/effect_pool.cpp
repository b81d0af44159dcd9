// The effect pool: spawning into a band, the per-band update and the drawing of one effect.
#include <algorithm>
#include <iterator>

#include "base/angles.h"
#include "core/camera.h"
#include "core/effect_types.h"
#include "core/effects.h"
#include "platform/platform.h"

// Effects live in one fixed array split into bands of slots, and each band is spawned into,
// updated and counted only within its own slot range. Spawning claims the band's first free slot,
// clears it and stores position, angles and velocity. The effect is marked spawned, so its first
// UpdateEffects call runs the type's set-up and later calls run its mover. Each update draws an
// effect before moving it. A slot returns to free when its mover or set-up ends it.
Effect Effects[EFFECT_POOL_SIZE];

namespace {

// A slot's life runs free, then spawned, then active; only free slots are reused.
constexpr int STATE_FREE = 0;
constexpr int STATE_SPAWNED = 1;
constexpr int STATE_ACTIVE = 2;
// Age counts modulo this so the increment in UpdateEffects can never overflow.
constexpr int AGE_WRAP = 268435455;

bool ValidBand(int band) { return band >= 0 && band < EFFECT_BAND_COUNT; }

}  // namespace

void ResetEffects() { std::fill(std::begin(Effects), std::end(Effects), Effect{}); }

int SpawnEffect(int type, double x, double y, int drawAngle, int moveAngle, double speed, int band,
                double scale) {
  // Adding DECELERATING_TYPE to the type asks for a decelerating effect, so 105 spawns type 5 that
  // slows down, while 133 becomes 33 and is rejected.
  if (!ValidBand(band)) return -1;
  bool decelerating = type >= DECELERATING_TYPE;
  if (decelerating) type -= DECELERATING_TYPE;
  if (type < 0 || type >= EFFECT_TYPE_COUNT) return -1;
  for (int slot = EFFECT_BAND_FIRST[band]; slot < EFFECT_BAND_END[band]; ++slot) {
    if (Effects[slot].State != STATE_FREE) continue;
    Effect& e = Effects[slot];
    // Clears what the slot's previous effect left behind (Phase, Accel, Frame and the rest).
    e = Effect{};
    e.State = STATE_SPAWNED;
    e.Type = type;
    e.X = x;
    e.Y = y;
    e.DrawAngle = NormalizeAngle(drawAngle);
    e.MoveAngle = int16_t(moveAngle);
    e.Speed = speed;
    e.VX = speed * CosA(moveAngle);
    e.VY = speed * SinA(moveAngle);
    e.Scale = scale;
    e.Decelerating = decelerating;
    // With speed 6.4 this loses 0.2 per frame; types whose set-up row slows decay replace it with
    // speed / 96.
    if (decelerating) e.Decel = speed / 32;
    return slot;
  }
  return -1;
}

int SpawnDeceleratingEffect(int type, double x, double y, int drawAngle, int moveAngle,
                            double speed, int band) {
  return SpawnEffect(type + DECELERATING_TYPE, x, y, drawAngle, moveAngle, speed, band, 1.0);
}

int SpawnEffectNoDrift(int type, double x, double y, int drawAngle, int moveAngle, double speed,
                       int band, int noDrift) {
  int slot = SpawnEffect(type, x, y, drawAngle, moveAngle, speed, band, 1.0);
  // Set-up runs only on the next update, so a field written here can still be overwritten there.
  if (slot >= 0) Effects[slot].NoDrift = int16_t(noDrift);
  return slot;
}

int SpawnEffectAtFrame(int type, double x, double y, int drawAngle, int moveAngle, double speed,
                       int frame) {
  int slot = SpawnEffect(type, x, y, drawAngle, moveAngle, speed, EFFECT_BAND_MIDDLE, 1.0);
  if (slot >= 0) Effects[slot].Frame = int16_t(frame);
  return slot;
}

int SpawnEffectAligned(int type, double x, double y, int angle, double speed, int frame, int band) {
  int slot = SpawnEffect(type, x, y, angle, angle, speed, band, 1.0);
  // A frame of 0 or less keeps the default start frame 0.
  if (slot >= 0 && frame > 0) Effects[slot].Frame = int16_t(frame);
  return slot;
}

void DrawEffect(int slot) {
  const Effect& e = Effects[slot];
  // Spawned effects are not drawn until their set-up has made them active.
  if (e.State != STATE_ACTIVE) return;
  if (IsOffScreen(e.X, e.Y, e.Size, 1)) return;
  int handle = EffectFrameHandle(e.Type, e.Frame);
  if (handle == 0) return;
  switch (e.BlendMode) {
    // Fades can take Alpha below zero before the mover frees the effect, so it is clamped into
    // 0..255.
    case 1: platform::SetBlend(platform::BLEND_ADD, std::clamp<int>(e.Alpha, 0, 255)); break;
    case 2: platform::SetBlend(platform::BLEND_ALPHA, std::clamp<int>(e.Alpha, 0, 255)); break;
    default: platform::SetBlend(platform::BLEND_NONE, 255); break;
  }
  platform::DrawImageRotated(WorldToScreenX(e.X), WorldToScreenY(e.Y), e.Scale,
                             AngleToRadians(e.DrawAngle), handle, true);
  // Restores opaque blending so the next drawing is not tinted by this effect's mode.
  platform::SetBlend(platform::BLEND_NONE, 255);
}

void UpdateEffects(int band) {
  if (!ValidBand(band)) return;
  for (int slot = EFFECT_BAND_FIRST[band]; slot < EFFECT_BAND_END[band]; ++slot) {
    Effect& e = Effects[slot];
    if (e.State <= STATE_FREE || e.Type < 0 || e.Type >= EFFECT_TYPE_COUNT) continue;
    // Drawing comes before moving, so the picture shows the position from the end of the last
    // update.
    DrawEffect(slot);
    e.Age = (e.Age + 1) % AGE_WRAP;
    if (e.State == STATE_SPAWNED) {
      SetUpEffect(slot);
      // Set-up may free the slot, as the stage machinery types do, so only an effect still marked
      // spawned is promoted.
      if (e.State == STATE_SPAWNED) e.State = STATE_ACTIVE;
    } else {
      RunEffect(slot);
    }
  }
}

int CountLiveEffects(int band) {
  if (!ValidBand(band)) return 0;
  int count = 0;
  for (int slot = EFFECT_BAND_FIRST[band]; slot < EFFECT_BAND_END[band]; ++slot) {
    if (Effects[slot].State != STATE_FREE) ++count;
  }
  return count;
}
