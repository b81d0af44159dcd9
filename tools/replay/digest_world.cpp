// Digest of the world: camera and shake, the stage's world values and display modes, the
// overlay's variables, the loaded-asset marks, and the effect, warning marker and platform
// pools slot by slot.
#include "core/camera.h"
#include "core/effects.h"
#include "core/solids.h"
#include "core/stage_display.h"
#include "core/stage_load.h"
#include "core/warning_markers.h"
#include "core/world_state.h"
#include "digest_parts.h"
#include "presentation/hud_state.h"
#include "stage/stage_assets.h"

namespace replay {

// The name strings, under the "camera." prefix, are the entry names a comparison reports, so
// renaming one changes what a mismatch is called.
template <typename V>
void VisitFields(V& v, const Camera& c) {
  v("ScrollX", c.ScrollX);
  v("ScrollY", c.ScrollY);
  v("LimitLeft", c.LimitLeft);
  v("LimitRight", c.LimitRight);
  v("LimitTop", c.LimitTop);
  v("LimitBottom", c.LimitBottom);
  v("TargetLeft", c.TargetLeft);
  v("TargetRight", c.TargetRight);
  v("SavedLeft", c.SavedLeft);
  v("SavedRight", c.SavedRight);
  v("SavedBottom", c.SavedBottom);
  v("MapbX", c.MapbX);
  v("MapbY", c.MapbY);
  v("Mapb2X", c.Mapb2X);
  v("Mapb2Y", c.Mapb2Y);
  v("SmokeX", c.SmokeX);
  v("SmokeY", c.SmokeY);
  v("TileX", c.TileX);
  v("TileY", c.TileY);
}

// Both the shake's counters and its current offset are listed, each as a "shake." entry.
template <typename V>
void VisitFields(V& v, const Shake& s) {
  v("ShakeActive", s.ShakeActive);
  v("ShakeFrames", s.ShakeFrames);
  v("ShakeDuration", s.ShakeDuration);
  v("ShakeAmplitude", s.ShakeAmplitude);
  v("ShakeX", s.ShakeX);
  v("ShakeY", s.ShakeY);
}

// Per-stage world values under "world.", from the wave and kill counters through the exit, scroll,
// drift and hazard values. A field of WorldState not listed here is left out of the digest, so a
// new field needs its own line to be compared.
template <typename V>
void VisitFields(V& v, const WorldState& w) {
  v("WaveCounter", w.WaveCounter);
  v("PreviousWaveCounter", w.PreviousWaveCounter);
  v("WakeSignal", w.WakeSignal);
  v("RetireLevel", w.RetireLevel);
  v("CombatRetireLevel", w.CombatRetireLevel);
  v("RequiredKills", w.RequiredKills);
  v("KillRegistered", w.KillRegistered);
  v("ExitDirection", w.ExitDirection);
  v("ExitPending", w.ExitPending);
  v("ExitSweep", w.ExitSweep);
  v("ExitOpenedByBoss", w.ExitOpenedByBoss);
  v("BulletClearTimer", w.BulletClearTimer);
  v("CountedShells", w.CountedShells);
  v("StageCounter", w.StageCounter);
  v("StageFlag", w.StageFlag);
  v("StageValue3", w.StageValue3);
  v("StageValue4", w.StageValue4);
  v("StageProgress", w.StageProgress);
  v("StageProgressMark", w.StageProgressMark);
  v("FlightWindow", w.FlightWindow);
  v("FlightWindowSpeed", w.FlightWindowSpeed);
  v("LandingLeft", w.LandingLeft);
  v("LandingRight", w.LandingRight);
  v("LandingTop", w.LandingTop);
  v("LandingBottom", w.LandingBottom);
  v("ScrollSpeed", w.ScrollSpeed);
  v("ScrollAngle", w.ScrollAngle);
  v("ScrollVX", w.ScrollVX);
  v("ScrollVY", w.ScrollVY);
  v("DriftVX", w.DriftVX);
  v("DriftVY", w.DriftVY);
  v("EffectDriftSpeed", w.EffectDriftSpeed);
  v("EffectDriftAngle", w.EffectDriftAngle);
  v("EffectDriftX", w.EffectDriftX);
  v("EffectDriftY", w.EffectDriftY);
  v("hazardY", w.hazardY);
  v("hazardX", w.hazardX);
  v("hazardType", w.hazardType);
  v("hazardHalfSize", w.hazardHalfSize);
  v("scrollAxis", w.scrollAxis);
}

// The stage's display modes and layer settings, each as a "stageDisplay." entry.
template <typename V>
void VisitFields(V& v, const StageDisplay& s) {
  v("backdropSet", s.backdropSet);
  v("MapbDivisor", s.MapbDivisor);
  v("Mapb2Divisor", s.Mapb2Divisor);
  v("SmokeDivisor", s.SmokeDivisor);
  v("MapbShiftX", s.MapbShiftX);
  v("Mapb2ShiftX", s.Mapb2ShiftX);
  v("FrontTileThreshold", s.FrontTileThreshold);
  v("DriftSpeed", s.DriftSpeed);
  v("DriftAngle", s.DriftAngle);
  v("MapbLayerOn", s.MapbLayerOn);
  v("Mapb2LayerOn", s.Mapb2LayerOn);
  v("SmokeLayerOn", s.SmokeLayerOn);
  v("BackdropMode", s.BackdropMode);
  v("StageEffectMode", s.StageEffectMode);
  v("StageEffectFlag", s.StageEffectFlag);
  v("Class0AltStart", s.Class0AltStart);
  v("Class3AltStart", s.Class3AltStart);
}

// The overlay's variables, listed under the "hud." prefix.
template <typename V>
void VisitFields(V& v, const HudState& h) {
  v("fadeLevel", h.fadeLevel);
  v("flashLevel", h.flashLevel);
  v("flashStep", h.flashStep);
  v("alarmOn", h.alarmOn);
  v("alarmShown", h.alarmShown);
  v("alarmX", h.alarmX);
  v("alarmY", h.alarmY);
  v("hudBarFade", h.hudBarFade);
  v("bossGaugeOn", h.bossGaugeOn);
  v("bossGauge", h.bossGauge);
  v("hudCaption", h.hudCaption);
  v("trappedReveal", h.trappedReveal);
}

// Not used through EntryVisitor: DigestWorld hashes each slot of Effects into one entry, and
// DescribeWorldSlot lists these fields as text for a slot on request. The order of the calls is
// the order the fields are hashed in.
template <typename V>
void VisitFields(V& v, const Effect& e) {
  v("State", e.State);
  v("Age", e.Age);
  v("Type", e.Type);
  v("Frame", e.Frame);
  v("Phase", e.Phase);
  v("NoDrift", e.NoDrift);
  v("DrawAngle", e.DrawAngle);
  v("MoveAngle", e.MoveAngle);
  v("X", e.X);
  v("Y", e.Y);
  v("Speed", e.Speed);
  v("VX", e.VX);
  v("VY", e.VY);
  v("Accel", e.Accel);
  v("BlendMode", e.BlendMode);
  v("Alpha", e.Alpha);
  v("Scale", e.Scale);
  v("Decel", e.Decel);
  v("Decelerating", e.Decelerating);
  v("Size", e.Size);
}

// Each slot of WarningMarkers is hashed the same way and can be described through
// DescribeWorldSlot under that pool name.
template <typename V>
void VisitFields(V& v, const WarningMarker& m) {
  v("Owner", m.Owner);
  v("OwnerPart", m.OwnerPart);
  v("State", m.State);
  v("Age", m.Age);
  v("Kind", m.Kind);
  v("X", m.X);
  v("Y", m.Y);
  v("OffsetX", m.OffsetX);
  v("OffsetY", m.OffsetY);
  v("Direction", m.Direction);
  v("FollowX", m.FollowX);
  v("FollowY", m.FollowY);
  v("Timer", m.Timer);
  v("Frame", m.Frame);
  v("DrawAngle", m.DrawAngle);
}

// Each body of PlatformTable is one hashed slot; both its position and its previous position are
// included.
template <typename V>
void VisitFields(V& v, const SolidBody& b) {
  v("active", b.active);
  v("x", b.x);
  v("y", b.y);
  v("prevX", b.prevX);
  v("prevY", b.prevY);
  v("vx", b.vx);
  v("vy", b.vy);
  v("halfWidth", b.halfWidth);
  v("up", b.up);
  v("down", b.down);
}

// Each group gets its own prefix before its fields go through EntryVisitor. The prefix string and
// the field names together make each entry's name.
void DigestWorld(DigestBuilder& d) {
  EntryVisitor v{&d};
  d.prefix = "camera.";
  VisitFields(v, camera);
  d.prefix = "shake.";
  VisitFields(v, shake);
  d.prefix = "world.";
  VisitFields(v, world);
  d.prefix = "stageDisplay.";
  VisitFields(v, stageDisplay);
  d.prefix = "hud.";
  VisitFields(v, hud);
  // The loaded-asset marks are single variables, not one struct, so each is listed by hand under
  // "stageAssets.".
  d.prefix = "stageAssets.";
  v("LoadedBackdropSet", LoadedBackdropSet);
  v("BackdropLoaded", BackdropLoaded);
  v("LoadedEnemyArea", LoadedEnemyArea);
  v("LoadedEnemyStage", LoadedEnemyStage);
  v("StageMusicTrack", StageMusicTrack);
  // The table's own counters are plain entries; its bodies array is a pool and is hashed slot by
  // slot below.
  d.prefix = "PlatformTable.";
  v("entries", PlatformTable.entries);
  v("used", PlatformTable.used);
  // Cleared so the pool entries read "PlatformTable.bodies[<slot>]", "Effects[<slot>]" and
  // "WarningMarkers[<slot>]", the names DescribeWorldSlot compares against.
  d.prefix = "";
  DigestPool(d, "PlatformTable.bodies", PlatformTable.bodies);
  DigestPool(d, "Effects", Effects);
  DigestPool(d, "WarningMarkers", WarningMarkers);
}

// Matches the whole pool name, dot included, so "PlatformTable.bodies" must be passed as it
// appears in the entry. Any other name, or a slot outside the pool, gives false and leaves text
// untouched.
bool DescribeWorldSlot(const std::string& pool, int slot, std::string* text) {
  if (pool == "Effects") return DescribeSlot(Effects, slot, text);
  if (pool == "WarningMarkers") return DescribeSlot(WarningMarkers, slot, text);
  if (pool == "PlatformTable.bodies") return DescribeSlot(PlatformTable.bodies, slot, text);
  return false;
}

}  // namespace replay
