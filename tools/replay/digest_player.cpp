// Digest of the player's mech: its record and frame work values, the gun arm and blade,
// the play modes, and the shot and item pools slot by slot.
#include "base/play_modes.h"
#include "digest_parts.h"
#include "player/items.h"
#include "player/player.h"
#include "player/player_shot.h"
#include "player/weapons.h"

namespace replay {

// Each field listed here becomes one entry named "player.<field>" when DigestPlayer runs it
// through EntryVisitor, in the order given. A field of Player left off this list never reaches the
// digest, so two runs that differ only in it compare equal; a new field needs its own line here to
// be compared.
template <typename V>
void VisitFields(V& v, const Player& p) {
  v("X", p.X);
  v("Y", p.Y);
  v("VX", p.VX);
  v("VY", p.VY);
  v("LagX8", p.LagX8);
  v("LagX32", p.LagX32);
  v("AirState", p.AirState);
  v("ScriptedJump", p.ScriptedJump);
  v("ScriptedVulnerable", p.ScriptedVulnerable);
  v("BoostFrames", p.BoostFrames);
  v("Flame", p.Flame);
  v("JumpAnim", p.JumpAnim);
  v("StandingOn", p.StandingOn);
  v("Crouch", p.Crouch);
  v("HalfWidth", p.HalfWidth);
  v("TopExtent", p.TopExtent);
  v("BottomExtent", p.BottomExtent);
  v("Invulnerable", p.Invulnerable);
  v("Aim", p.Aim);
  v("HeldAim", p.HeldAim);
  v("MouseAngle", p.MouseAngle);
  v("Tilt", p.Tilt);
  v("KnockSpeed", p.KnockSpeed);
  v("PushX", p.PushX);
  v("KnockAngle", p.KnockAngle);
  v("WreckCounter", p.WreckCounter);
  v("DeathX", p.DeathX);
  v("DeathY", p.DeathY);
  v("SlopeFactor", p.SlopeFactor);
  v("Bob", p.Bob);
  v("BobStep", p.BobStep);
  v("LegAngleA", p.LegAngleA);
  v("LegAngleB", p.LegAngleB);
  v("LegLift", p.LegLift);
  v("LegFrameA", p.LegFrameA);
  v("LegFrameB", p.LegFrameB);
  v("BodyBob", p.BodyBob);
  v("ArmSwing", p.ArmSwing);
  v("Facing", p.Facing);
  v("TurnCounter", p.TurnCounter);
  v("FlightPose", p.FlightPose);
  v("LandingSquat", p.LandingSquat);
  v("WeaponFlash", p.WeaponFlash);
  v("HitRadius", p.HitRadius);
  v("HitOffsetX", p.HitOffsetX);
  v("HitOffsetY", p.HitOffsetY);
  v("HitSink", p.HitSink);
  v("VisibilityMargin", p.VisibilityMargin);
}

// Listed under "playerFrame." apart from the Player record, so a difference in these work values
// is reported under its own entry name instead of under a player field.
template <typename V>
void VisitFields(V& v, const PlayerFrameWork& f) {
  v("newX", f.newX);
  v("newY", f.newY);
  v("prevX", f.prevX);
  v("prevY", f.prevY);
  v("wasAirborne", f.wasAirborne);
  v("knockX", f.knockX);
  v("knockY", f.knockY);
  v("previousSlopeFactor", f.previousSlopeFactor);
  v("jump", f.jump);
  v("surfaceAngle", f.surfaceAngle);
  v("carried", f.carried);
}

// The name strings are the labels a visitor passes on with each value, so they must stay distinct
// within the type.
template <typename V>
void VisitFields(V& v, const BladeCircle& c) {
  v("Radius", c.Radius);
  v("Along", c.Along);
  v("Side", c.Side);
}

// Both the weapon's timers and its computed points (shoulder, barrel, muzzle, blade origin, laser
// end) are listed, each becoming its own "weaponState." entry.
template <typename V>
void VisitFields(V& v, const WeaponState& w) {
  v("FireRequest", w.FireRequest);
  v("ShotDelay", w.ShotDelay);
  v("SwitchState", w.SwitchState);
  v("PreviousCode", w.PreviousCode);
  v("FireLockout", w.FireLockout);
  v("Recoil", w.Recoil);
  v("LightningTimer", w.LightningTimer);
  v("MissilePattern", w.MissilePattern);
  v("BladeTimer", w.BladeTimer);
  v("BladeState", w.BladeState);
  v("AimLock", w.AimLock);
  v("ShoulderAlong", w.ShoulderAlong);
  v("ShoulderSide", w.ShoulderSide);
  v("BarrelLength", w.BarrelLength);
  v("BarrelSide", w.BarrelSide);
  v("MuzzleBaseX", w.MuzzleBaseX);
  v("MuzzleBaseY", w.MuzzleBaseY);
  v("MuzzleX", w.MuzzleX);
  v("MuzzleY", w.MuzzleY);
  v("Cooldown", w.Cooldown);
  v("BurstCount", w.BurstCount);
  v("BladeOriginX", w.BladeOriginX);
  v("BladeOriginY", w.BladeOriginY);
  v("BladeAngle", w.BladeAngle);
  v("BladeCircles", w.BladeCircles);
  v("LaserEndX", w.LaserEndX);
  v("LaserEndY", w.LaserEndY);
  v("MuzzleClear", w.MuzzleClear);
}

template <typename V>
void VisitFields(V& v, const ShotPoint& p) {
  v("Radius", p.Radius);
  v("Along", p.Along);
  v("Side", p.Side);
  v("Factor", p.Factor);
}

template <typename V>
void VisitFields(V& v, const HomingOffer& h) {
  v("X", h.X);
  v("Y", h.Y);
  v("Offered", h.Offered);
}

// DigestPool calls this once per slot through HashVisitor, which folds every field into that
// slot's single hash. DescribeSlot calls it through DescribeVisitor, which writes the fields out
// as text. The order of the calls is the order the fields are hashed in, and a field missing here
// is neither hashed nor described.
template <typename V>
void VisitFields(V& v, const PlayerShot& s) {
  v("State", s.State);
  v("Type", s.Type);
  v("Level", s.Level);
  v("X", s.X);
  v("Y", s.Y);
  v("PrevX", s.PrevX);
  v("PrevY", s.PrevY);
  v("OriginX", s.OriginX);
  v("OriginY", s.OriginY);
  v("Speed", s.Speed);
  v("VX", s.VX);
  v("VY", s.VY);
  v("Angle", s.Angle);
  v("DrawAngle", s.DrawAngle);
  v("Damage", s.Damage);
  v("Points", s.Points);
  v("KillMargin", s.KillMargin);
  v("DrawMargin", s.DrawMargin);
  v("Scale", s.Scale);
  v("ScaleTarget", s.ScaleTarget);
  v("Age", s.Age);
  v("AnimFrame", s.AnimFrame);
  v("HalfAge", s.HalfAge);
  v("ImpactAge", s.ImpactAge);
  v("BlendMode", s.BlendMode);
  v("Alpha", s.Alpha);
  v("SingleHit", s.SingleHit);
  v("HitsEnemies", s.HitsEnemies);
  v("ContactSpark", s.ContactSpark);
  v("Piercing", s.Piercing);
  v("Beam", s.Beam);
  v("BeamWidth", s.BeamWidth);
  v("HurtsPlayer", s.HurtsPlayer);
  v("TerrainStops", s.TerrainStops);
  v("MuzzleClear", s.MuzzleClear);
  v("FromMuzzle", s.FromMuzzle);
  v("HitMarker", s.HitMarker);
  v("Quiet", s.Quiet);
  v("Parent", s.Parent);
  v("HomingTarget", s.HomingTarget);
  v("SpawnAlong", s.SpawnAlong);
  v("SpawnSide", s.SpawnSide);
  v("AngleOffset", s.AngleOffset);
  v("PlayerDamageFactor", s.PlayerDamageFactor);
  v("BeamEndX", s.BeamEndX);
  v("BeamEndY", s.BeamEndY);
  v("BeamLength", s.BeamLength);
  v("Pattern", s.Pattern);
  v("LaunchAngle", s.LaunchAngle);
  v("Phase", s.Phase);
  v("TurnRate", s.TurnRate);
  v("BlastScale", s.BlastScale);
  v("BlastDamage", s.BlastDamage);
}

// Items take the same path as shots: one hashed entry per slot of the items pool, and a
// field-by-field listing through DescribePlayerSlot.
template <typename V>
void VisitFields(V& v, const Item& i) {
  v("State", i.State);
  v("Age", i.Age);
  v("Type", i.Type);
  v("X", i.X);
  v("BaseY", i.BaseY);
  v("Y", i.Y);
  v("FallSpeed", i.FallSpeed);
  v("IconIndex", i.IconIndex);
  v("IconOffsetY", i.IconOffsetY);
  v("Radius", i.Radius);
  v("MarginX", i.MarginX);
  v("MarginY", i.MarginY);
  v("Wave", i.Wave);
}

// The prefix is set before each group because EntryVisitor names its entries from it. ControlMode
// and FlightMode are single variables, not fields of one struct, so they are listed by hand under
// "modes.".
void DigestPlayer(DigestBuilder& d) {
  EntryVisitor v{&d};
  d.prefix = "player.";
  VisitFields(v, player);
  d.prefix = "playerFrame.";
  VisitFields(v, playerFrame);
  d.prefix = "weaponState.";
  VisitFields(v, weaponState);
  d.prefix = "modes.";
  v("ControlMode", ControlMode);
  v("FlightMode", FlightMode);
  // Cleared before the pools so their entries read "playerShots[<slot>]" and "items[<slot>]", the
  // same pool names DescribePlayerSlot matches. Leaving "modes." in place would give names it does
  // not recognise.
  d.prefix = "";
  DigestPool(d, "playerShots", playerShots);
  DigestPool(d, "items", items);
}

// Only the two pools DigestPlayer hashes by slot are known here. Any other name returns false at
// once, and a slot outside the pool returns false from DescribeSlot before text is touched.
bool DescribePlayerSlot(const std::string& pool, int slot, std::string* text) {
  if (pool == "playerShots") return DescribeSlot(playerShots, slot, text);
  if (pool == "items") return DescribeSlot(items, slot, text);
  return false;
}

}  // namespace replay
