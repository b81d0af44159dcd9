// Explosion composers: two rings of flames around the centre, a centre burst, a spray of
// smoke puffs when asked, and debris pieces flung upward.
#include "base/angles.h"
#include "base/game_state.h"
#include "core/effects.h"
#include "media/sound.h"

namespace {

// Every ring except the inner one, and the centre burst, draw in this band; Compose takes the
// inner ring's band from its caller.
constexpr int FLAME_BAND = EFFECT_BAND_MIDDLE;

// Flames spawned around the centre at a random distance along a random angle.
struct Ring {
  int type;
  // How many flames SpawnRing spawns, each with its own random angle, distance and speed.
  int count;
  int distanceBase;   // distance = base + sign * (r % distanceMod), halved for the inner ring
  int distanceSign;
  // Used as a modulus, so it must not be zero.
  int distanceMod;
  // Set only on the inner rings in the tables below, so their flames sit at half the outer
  // distance.
  bool half;
  int speedMod, speedBase, speedDiv;  // speed = (r % mod + base) / div
};

// Puffs scattered within a box of plus or minus spreadX and spreadY around the centre, with a type
// from firstType to firstType + typeCount - 1.
struct Smoke {
  int count;
  int firstType, typeCount;
  int spreadX, spreadY;
  int speedMod, speedBase, speedDiv;
};

// A debris piece: angle = base + sign * (r % 33).
struct Piece {
  // With sign -1 the angle runs from base - 32 to base; with sign 1 it runs from base to base +
  // 32.
  int base;
  int sign;
  double speed;  // 0: the speed the caller gives
};

// One whole explosion recipe, read field by field by Compose.
struct Composition {
  Ring outer;
  Ring inner;
  int centreType;
  Smoke smoke;
  int debrisType;  // in the enemy bullet pool
  // Only the first pieceCount entries are read; the rest stay zero.
  Piece pieces[5];
  int pieceCount;
  // The sound id that Compose hands to PlaySoundEffect after everything has spawned.
  int sound;
};

// Its count of 0 keeps SpawnSmoke's loop from running, so the zero typeCount and speedMod are
// never used as divisors.
constexpr Smoke NO_SMOKE = {0, 0, 0, 0, 0, 0, 0, 1};
// Example: 10 puffs of types 5 to 7, dx from -60 to 60, dy from -20 to 20, and speed from 64/12,
// about 5.3, to 95/12, about 7.9.
constexpr Smoke WIDE_SMOKE = {10, 5, 3, 60, 20, 32, 64, 12};
constexpr Smoke MEDIUM_SMOKE = {8, 5, 3, 40, 20, 24, 48, 12};
constexpr Smoke LIGHT_SMOKE = {8, 6, 2, 20, 20, 18, 36, 24};
constexpr Smoke SMALL_SMOKE = {6, 6, 2, 20, 20, 18, 36, 12};
constexpr int DEBRIS_HEAVY = 15;
constexpr int DEBRIS_BRIGHT = 14;
constexpr int LARGE_DISTANCE = 20;

// Every piece speed is 0, so ExplodeLarge's debrisSpeed argument sets how fast all five pieces
// fly.
const Composition LARGE = {
    {1, 6, 0, 1, LARGE_DISTANCE, false, 40, 80, 10},
    {1, 4, 0, 1, LARGE_DISTANCE, true, 40, 80, 20},
    0, WIDE_SMOKE, DEBRIS_HEAVY,
    {{624, -1, 0}, {688, -1, 0}, {752, -1, 0}, {816, -1, 0}, {880, -1, 0}}, 5, 23};

const Composition MEDIUM_A = {
    {2, 6, 0, 1, 12, false, 30, 60, 10},
    {1, 3, 0, 1, 12, true, 30, 60, 20},
    1, MEDIUM_SMOKE, DEBRIS_HEAVY,
    {{624, -1, 9.2}, {688, -1, 9.2}, {816, 1, 9.2}, {880, 1, 9.2}}, 4, 24};

const Composition MEDIUM_B = {
    {3, 6, 0, 1, 14, false, 24, 48, 10},
    {2, 3, 0, 1, 14, true, 24, 48, 20},
    1, LIGHT_SMOKE, DEBRIS_HEAVY,
    {{624, -1, 8.6}, {752, 1, 8.6}, {880, 1, 8.6}}, 3, 25};

const Composition PLAYER_WRECK = {
    {3, 6, 0, 1, 14, false, 24, 48, 10},
    {2, 3, 0, 1, 14, true, 24, 48, 20},
    1, LIGHT_SMOKE, DEBRIS_HEAVY,
    {{624, -1, 6.4}, {688, -1, 6.4}, {752, -1, 6.4}, {816, -1, 6.4}, {880, 1, 6.4}}, 5, 9};

const Composition HIT = {
    {3, 3, 0, 1, 8, false, 18, 36, 10},
    {2, 2, 0, 1, 8, true, 18, 36, 20},
    2, SMALL_SMOKE, DEBRIS_HEAVY,
    {{624, -1, 8.0}, {880, 1, 8.0}}, 2, 25};

// Distance is 10 - (r % 3): outer flames sit 8 to 10 pixels out and inner ones 4 to 5. There is no
// smoke and no debris.
const Composition SMALL = {
    {3, 3, 10, -1, 3, false, 16, 32, 10},
    {3, 2, 10, -1, 3, true, 16, 32, 20},
    3, NO_SMOKE, -1, {}, 0, 25};

const Composition BRIGHT = {
    {11, 6, 0, 1, LARGE_DISTANCE, false, 40, 80, 10},
    {11, 4, 0, 1, LARGE_DISTANCE, true, 40, 80, 20},
    10, WIDE_SMOKE, DEBRIS_BRIGHT,
    {{624, -1, 9.2}, {688, -1, 8.0}, {752, 1, 9.2}, {816, 1, 8.0}, {880, 1, 9.2}}, 5, 44};

const Composition BRIGHT_MEDIUM = {
    {12, 6, 0, 1, 12, false, 30, 60, 10},
    {11, 3, 0, 1, 12, true, 30, 60, 20},
    11, MEDIUM_SMOKE, DEBRIS_BRIGHT,
    {{624, -1, 8.0}, {688, -1, 7.6}, {816, 1, 8.0}, {880, 1, 7.6}}, 4, 45};

const Composition BRIGHT_SMALL = {
    {12, 3, 0, 1, 8, false, 18, 36, 10},
    {12, 2, 0, 1, 8, true, 18, 36, 20},
    12, SMALL_SMOKE, DEBRIS_BRIGHT,
    {{624, -1, 7.2}, {880, 1, 7.2}}, 2, 46};

// Each flame is placed along a random angle from the centre and moves outward along that same
// angle, with a random rotation. The Random15 draws come in a fixed order: angle, distance, speed,
// rotation.
void SpawnRing(const Ring& ring, double x, double y, int band) {
  for (int i = 0; i < ring.count; ++i) {
    int angle = Random15() & 1023;
    double distance = ring.distanceBase + ring.distanceSign * (Random15() % ring.distanceMod);
    if (ring.half) distance /= 2;
    // Example for LARGE: the outer ring gives (40..119 + 80) / 10, that is 8.0 to 11.9, and the
    // inner ring's divisor of 20 gives 4.0 to 5.95.
    double speed = double(Random15() % ring.speedMod + ring.speedBase) / ring.speedDiv;
    SpawnDeceleratingEffect(ring.type, x + distance * CosA(angle), y + distance * SinA(angle),
                            Random15() & 1023, angle, speed, band);
  }
}

// Puffs always go to the middle band, whatever band the caller chose for the inner ring.
void SpawnSmoke(const Smoke& smoke, double x, double y) {
  for (int i = 0; i < smoke.count; ++i) {
    int type = smoke.firstType + Random15() % smoke.typeCount;
    double dx = Random15() % (2 * smoke.spreadX + 1) - smoke.spreadX;
    double dy = Random15() % (2 * smoke.spreadY + 1) - smoke.spreadY;
    // The angle falls in 640..896, a 257-unit arc.
    int angle = 640 + Random15() % 257;
    double speed = double(Random15() % smoke.speedMod + smoke.speedBase) / smoke.speedDiv;
    SpawnDeceleratingEffect(type, x + dx, y + dy, Random15() & 1023, angle, speed,
                            EFFECT_BAND_MIDDLE);
  }
}

// Debris pieces fly as enemy bullets; their pool joins the game later, so for now the angles
// are drawn (keeping the random sequence the same) and nothing is thrown.
void ThrowDebris(int bulletType, double x, double y, int angle, double speed) {}

// The order is outer ring, inner ring, centre burst, optional smoke, then debris, and it fixes the
// order of Random15 draws. With withSmoke false, none of the smoke's draws are taken.
void Compose(const Composition& c, double x, double y, bool withSmoke, int innerBand,
             double debrisSpeed) {
  SpawnRing(c.outer, x, y, FLAME_BAND);
  SpawnRing(c.inner, x, y, innerBand);
  // The centre burst stays still (speed 0) at scale 1.0 with a random rotation.
  SpawnEffect(c.centreType, x, y, Random15() & 1023, 0, 0, FLAME_BAND, 1.0);
  if (withSmoke) SpawnSmoke(c.smoke, x, y);
  for (int i = 0; i < c.pieceCount; ++i) {
    const Piece& piece = c.pieces[i];
    int angle = piece.base + piece.sign * (Random15() % 33);
    // Only a piece speed of 0 falls back to debrisSpeed. Only LARGE has such pieces, and only
    // ExplodeLarge passes a speed other than 0.
    ThrowDebris(c.debrisType, x, y, angle, piece.speed > 0 ? piece.speed : debrisSpeed);
  }
  PlaySoundEffect(c.sound);
}

}  // namespace

// This is the only composer that lets the caller pick the inner ring's band and the debris speed.
void ExplodeLarge(double x, double y, bool withSmoke, int band, double debrisSpeed) {
  Compose(LARGE, x, y, withSmoke, band, debrisSpeed);
}

void ExplodeMediumA(double x, double y, bool withSmoke) {
  Compose(MEDIUM_A, x, y, withSmoke, FLAME_BAND, 0);
}

void ExplodeMediumB(double x, double y, bool withSmoke) {
  Compose(MEDIUM_B, x, y, withSmoke, FLAME_BAND, 0);
}

void ExplodePlayerWreck(double x, double y, bool withSmoke) {
  Compose(PLAYER_WRECK, x, y, withSmoke, FLAME_BAND, 0);
}

void ExplodeHit(double x, double y, bool withSmoke) { Compose(HIT, x, y, withSmoke, FLAME_BAND, 0); }

// Smoke is always off, and SMALL's own table has none anyway.
void ExplodeSmall(double x, double y) { Compose(SMALL, x, y, false, FLAME_BAND, 0); }

void ExplodeBright(double x, double y, bool withSmoke) {
  // The train stage's big blasts sound like its smaller ones.
  Composition c = BRIGHT;
  // The copy keeps the shared BRIGHT table unchanged; stage 19 gets sound 45 in place of 44.
  if (game.Stage == 19) c.sound = BRIGHT_MEDIUM.sound;
  Compose(c, x, y, withSmoke, FLAME_BAND, 0);
}

void ExplodeBrightMedium(double x, double y, bool withSmoke) {
  Compose(BRIGHT_MEDIUM, x, y, withSmoke, FLAME_BAND, 0);
}

void ExplodeBrightSmall(double x, double y, bool withSmoke) {
  Compose(BRIGHT_SMALL, x, y, withSmoke, FLAME_BAND, 0);
}
