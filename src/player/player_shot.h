// Everything the mech fires, and the blasts that its grenades, rockets and also enemies
// set off, in one pool of 193 slots. Targets test the active shots themselves and mark a
// hit; the shot then plays its impact and frees its slot.
#pragma once

#include <cstdint>

constexpr int PLAYER_SHOT_SLOTS = 193;
constexpr int SHOT_POINTS = 8;

// Slot bands.
constexpr int BULLET_FIRST = 0, BULLET_LAST = 47;     // bullets, pellets, missiles, beams, rails
constexpr int LOBBED_FIRST = 48, LOBBED_LAST = 71;    // grenades and rockets
constexpr int TRAIL_FIRST = 48, TRAIL_LAST = 95;      // railgun trail pieces
constexpr int LOBBED_BLAST_OFFSET = 24;               // a grenade's blast sits 24 slots on
constexpr int BLAST_FIRST = 97, BLAST_LAST = 192;     // free-standing blasts

enum ShotStateValue : int32_t {
  SHOT_FREE = 0,
  SHOT_CREATED = 1,  // set up on its first update
  SHOT_FLYING = 2,
  SHOT_ENDING = 3,   // hit, or the impact playing
  SHOT_FADING = 4,
};

enum ShotType : int32_t {
  SHOT_RIFLE = 0, SHOT_GRENADE = 1, SHOT_LOBBED_BLAST = 2, SHOT_BLAST = 3, SHOT_PELLET = 4,
  SHOT_LIGHTNING = 5, SHOT_BEAM_CARRIER = 6, SHOT_ROCKET = 7, SHOT_RAIL = 8, SHOT_RAIL_TRAIL = 9,
  SHOT_BLADE_LEFT = 10, SHOT_MISSILE = 11, SHOT_HANDGUN = 12, SHOT_FIRE = 13,
  SHOT_BLADE_RIGHT = 14, SHOT_BLAST_ALT = 15,
  SHOT_TYPES = 16,
};

constexpr int32_t SHOT_HIT = 3;  // HitMarker value a target writes

struct ShotPoint {
  int16_t Radius;  // 0 ends the list
  double Along;
  int16_t Side;
  double Factor;  // share of the damage this point deals
};

struct HomingOffer {
  double X, Y;
  bool Offered;
};

struct PlayerShot {
  int32_t State;
  int32_t Type;
  int16_t Level;  // 1..3 for weapon shots; blasts keep their size class here
  double X, Y;
  double PrevX, PrevY;
  double OriginX, OriginY;
  double Speed, VX, VY;
  int16_t Angle;
  int16_t DrawAngle;
  int32_t Damage;
  ShotPoint Points[SHOT_POINTS];
  double KillMargin;  // ends beyond this margin off screen; -1 never
  double DrawMargin;
  double Scale, ScaleTarget;  // percent
  int32_t Age;
  int32_t AnimFrame;  // 0..11 of the type's sheet, -1 not drawn
  int16_t HalfAge;
  int32_t ImpactAge;
  int16_t BlendMode;
  int16_t Alpha;
  bool SingleHit;     // ends on its first hit, and when it leaves the screen
  bool HitsEnemies;   // deals damage to targets this frame
  bool ContactSpark;  // hits spark at the contact point (the blade)
  bool Piercing;      // passes through a target it destroys
  bool Beam;          // tested as the segment from BeamEnd to (X, Y)
  int16_t BeamWidth;
  bool HurtsPlayer;
  bool TerrainStops;
  bool MuzzleClear;  // a shot created with the barrel inside a wall ends at once
  bool FromMuzzle;   // fired by the gun: shows a muzzle flash
  int32_t HitMarker;
  bool Quiet;  // ends without an impact spark
  int16_t Parent;
  HomingOffer HomingTarget;
  double SpawnAlong, SpawnSide;
  int16_t AngleOffset;
  double PlayerDamageFactor[SHOT_POINTS];
  // Beams.
  double BeamEndX, BeamEndY;
  double BeamLength;
  // Missiles.
  int16_t Pattern;
  int16_t LaunchAngle;
  int16_t Phase;  // frames or steps of a type's own sequence
  double TurnRate;
  // Blasts: the size given at creation (1.0 = the picture's size) and the full damage.
  double BlastScale;
  int32_t BlastDamage;
};

extern PlayerShot playerShots[PLAYER_SHOT_SLOTS];

void ResetPlayerShots();
// Fills the slot with a fresh shot to be set up on its next update; nothing for a slot
// outside the pool. Returns the slot, or -1.
int SpawnPlayerShot(int slot, int type, int level, double x, double y, int angle, int parent,
                    double scale, bool muzzleClear);
// An explosion (type 3 or 15) or a fire shot (13) in the first free slot of 97..192
// (192 when all are busy).
int SpawnBlast(int type, double x, double y, int angle, double scale);
// The first free slot of first..last, or -1.
int FirstFreeShotSlot(int first, int last);
// Updates and draws slots first..last (inclusive).
void UpdatePlayerShots(int first, int last);
// The first collision point of the shot that overlaps the circle, -1 for none or while
// the player is dead.
int ShotHitsPlayerCircle(double x, double y, int radius, int slot);
// A target's position offered to a seeking shot: a shot still searching takes it, one
// with a target keeps the nearer.
void OfferHomingTarget(int slot, double x, double y);
// Whether the shot in slot would take (x, y) as its homing target: it seeks targets and has
// none nearer yet. Callers ask before they pay for a line-of-sight test.
bool WantsHomingOffer(int slot, double x, double y);
// How far the shot's hit points reach from its position, whatever its angle: a target
// farther than this plus its own reach cannot be touched by it.
double ShotExtent(const PlayerShot& shot);
// The impact: frames 8..11 of the type's sheet, then the slot is freed.
void ShotImpact(int slot, int effectType);
// Position of a shot's collision point.
double ShotPointX(const PlayerShot& shot, int point);
double ShotPointY(const PlayerShot& shot, int point);

// The fields of the records above, in the order the replays' digests list them.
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
