// The sky armada's craft and its storm: the lightning that strikes the decks and its
// warning glow, the armada's missiles, the fighters, missile carriers and gunships of the
// flight above the clouds, the cruiser, the transport planes the player rides and fights
// on, and the flagship. Craft face left (toward the player, who flies right); the big hulls
// are one frame each, seen from the side. Hulls are the army's plates, so they stay darker
// than the pale sky behind them.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

// ---------------------------------------------------------------------------------------
// The storm

// A lightning bolt from the cloud (top) to the deck (bottom), 64 x 256: 0 the thin leader
// feeling its way down, 1 the full strike, 2 the strike with branches, 3 the fading channel.
void DrawLightning(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  const Color GLOW = Hex(0xD9A6FF, 0.8);
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    Rng rng(SeedOf(e));  // the same channel in every frame, so the strike reads as one bolt
    double reach = i == 0 ? 0.55 : 1.0;
    double fade = i == 3 ? 0.45 : 1.0;
    Point top{w / 2, 0}, bottom{w / 2 + rng.Range(-6, 6), h * reach - 2};
    if (i == 1 || i == 2) Glow(c, w / 2, h - 8, w * 0.45, WithAlpha(GLOW, 0.5));
    Bolt(c, top, bottom, rng, 0.08, WithAlpha(pal::WHITE, fade), WithAlpha(GLOW, 0.8 * fade),
         i == 0 ? 1.2 : (i == 3 ? 1.6 : 2.6));
    if (i >= 2) {
      for (int k = 0; k < 3; ++k) {
        double y = h * (0.2 + 0.22 * k);
        Point from{w / 2 + rng.Range(-4, 4), y};
        Point to{from.x + rng.Range(-1, 1) * w * 0.4, y + rng.Range(24, 48)};
        Bolt(c, from, to, rng, 0.12, WithAlpha(pal::WHITE, 0.8 * fade), WithAlpha(GLOW, 0.6 * fade), 1.0);
      }
    }
  });
  DropFaintPixels(cr);
}

// The glow in the cloud before a strike, 64 x 64: a violet halo with a crackle at its heart.
void DrawLightningOmen(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  Rng rng(SeedOf(e));
  Glow(cr, w / 2, h / 2, w * 0.48, Hex(0xC890FF, 0.55));
  Glow(cr, w / 2, h / 2, w * 0.22, Hex(0xFFFFFF, 0.7));
  for (int k = 0; k < 4; ++k) {
    double a = k * M_PI / 2 + rng.Range(-0.4, 0.4);
    Bolt(cr, {w / 2, h / 2}, {w / 2 + std::cos(a) * w * 0.36, h / 2 + std::sin(a) * h * 0.36}, rng, 0.15,
         pal::WHITE, Hex(0xD9A6FF, 0.8), 0.8);
  }
  DropFaintPixels(cr);
}

// ---------------------------------------------------------------------------------------
// Missiles

// A missile pointing right, its flame flickering through the frames. heavy=1: the
// flagship's long-range missile with a fatter body and canards.
void DrawMissile(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height, s = w / 32.0;
  bool heavy = assetgen::ArgInt(e, "heavy", 0) != 0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    double r = heavy ? 3.6 : 2.8;
    ThrusterFlame(c, 9, 16, M_PI, 7 + (i % 4) * 1.2, r * 1.8, i);
    ArmorPoly(c, {{10, 16 - r}, {23, 16 - r}, {29, 16}, {23, 16 + r}, {10, 16 + r}}, epal::OLIVE, 0.3);
    Polygon(c, {{23, 16 - r}, {29, 16}, {23, 16 + r}});
    Plate(c, epal::EYE, 0.8);
    Polygon(c, {{10, 16 - r}, {8, 16 - r - 3}, {14, 16 - r}});
    Plate(c, epal::OLIVE_DARK, 0.8);
    Polygon(c, {{10, 16 + r}, {8, 16 + r + 3}, {14, 16 + r}});
    Plate(c, epal::OLIVE_DARK, 0.8);
    if (heavy) {
      Polygon(c, {{20, 16 - r}, {19, 16 - r - 2.5}, {22, 16 - r}});
      Plate(c, epal::OLIVE_DARK, 0.6);
    }
    Band(c, 15, 16 - r + 0.5, 1.5, r * 2 - 1, epal::HAZARD);
  });
  (void)h;
}

// A missile pod under a carrier's wing, 32 x 32, pointing left: 0 loaded with two missiles,
// 1 the upper fired (flash), 2 one left, 3 the lower fired (flash).
void DrawMissilePod(cairo_t* cr, const ManifestEntry& e) {
  double s = e.cut.width / 32.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    ArmorPoly(c, {{8, 8}, {28, 7}, {30, 12}, {30, 22}, {28, 25}, {8, 24}, {6, 16}}, epal::OLIVE_DARK);
    bool upper = i == 0, lower = i < 3;
    for (int k = 0; k < 2; ++k) {
      double y = 12 + k * 8;
      Disc(c, 8, y, 3, epal::BLACKISH);
      if (k == 0 ? upper : lower) {
        Polygon(c, {{2, y}, {6, y - 2.4}, {14, y - 2.4}, {14, y + 2.4}, {6, y + 2.4}});
        Plate(c, epal::STEEL_LIGHT, 0.8);
        Disc(c, 3, y, 1.3, epal::EYE);
      }
    }
    Vents(c, 18, 10, 9, 12, 3, epal::OLIVE);
    // The launch: a flash at the empty tube and the missile's hot exhaust left behind.
    if (i == 1 || i == 3) {
      double y = i == 1 ? 12 : 20;
      Glow(c, 6, y, 7, WithAlpha(epal::SHOT, 0.8));
      EnemyMuzzleFlash(c, 7, y, M_PI, 8, 0);
    }
  });
}

// ---------------------------------------------------------------------------------------
// Fighters and gunships of the flight (4 frames: the turn from facing left to right)

enum class Craft { FIGHTER, DART, CARRIER, GUNSHIP };

// Side views drawn in a 64 x 64 box (gunship 128 x 96, carrier 96 x 96), facing left.
void FighterBody(cairo_t* c) {
  ThrusterFlame(c, 54, 34, 0, 10, 7, 1);
  ArmorPoly(c, {{30, 30}, {46, 14}, {54, 14}, {50, 30}}, epal::OLIVE_DARK);  // tail fin
  ArmorPoly(c, {{6, 34}, {18, 28}, {52, 28}, {56, 34}, {52, 40}, {18, 40}}, epal::OLIVE);
  ArmorPoly(c, {{20, 36}, {40, 36}, {48, 50}, {38, 50}}, epal::OLIVE_DARK);  // wing
  ArmorPoly(c, {{16, 29}, {22, 24}, {32, 24}, {34, 29}}, Hex(0x2A3440));      // canopy
  Line(c, 22, 25.5, 30, 25.5, Hex(0x8AA0B8), 1.0);
  Band(c, 36, 31, 12, 2, epal::HAZARD);
  SensorEye(c, 10, 34, 2.0);
  BarrelLeft(c, 20, 40, 10, 2.5, epal::STEEL_DARK);
}

// The small dart drone: a pointed body, two stub wings and a hot red eye.
void DartBody(cairo_t* c) {
  ThrusterFlame(c, 48, 32, 0, 10, 8, 2);
  ArmorPoly(c, {{10, 32}, {26, 24}, {46, 26}, {50, 32}, {46, 38}, {26, 40}}, epal::OLIVE);
  ArmorPoly(c, {{28, 26}, {38, 12}, {44, 12}, {42, 27}}, epal::OLIVE_DARK);
  ArmorPoly(c, {{28, 38}, {38, 52}, {44, 52}, {42, 37}}, epal::OLIVE_DARK);
  ArmorPoly(c, {{26, 28}, {36, 28}, {36, 36}, {26, 36}}, epal::KHAKI);
  SensorEye(c, 17, 32, 3.0);
}

// The missile carrier, 96 x 96: a deep hull with pods slung beneath (the pods are parts).
void CarrierBody(cairo_t* c) {
  ThrusterFlame(c, 84, 44, 0, 12, 10, 3);
  ArmorPoly(c, {{54, 40}, {72, 18}, {82, 18}, {80, 40}}, epal::OLIVE_DARK);
  ArmorPoly(c, {{8, 46}, {24, 34}, {80, 34}, {88, 44}, {82, 58}, {22, 60}}, epal::OLIVE);
  ArmorPoly(c, {{10, 46}, {24, 36}, {52, 36}, {52, 48}, {14, 50}}, epal::KHAKI);
  ArmorPoly(c, {{30, 56}, {62, 56}, {72, 74}, {38, 72}}, epal::OLIVE_DARK);  // pylon wing
  Vents(c, 58, 40, 20, 10, 4, epal::OLIVE);
  HazardStripes(c, 34, 62, 24, 5, 3, epal::HAZARD, epal::BLACKISH);
  ArmorPoly(c, {{18, 40}, {26, 34}, {38, 34}, {40, 40}}, Hex(0x2A3440));
  SensorEye(c, 13, 46, 2.6);
}

// The gunship, 128 x 96: a heavy twin-boom hull; its turret and engine are parts.
void GunshipBody(cairo_t* c) {
  ThrusterFlame(c, 118, 36, 0, 10, 9, 0);
  ThrusterFlame(c, 118, 62, 0, 10, 9, 2);
  ArmorPoly(c, {{60, 30}, {116, 28}, {120, 36}, {116, 42}, {60, 42}}, epal::OLIVE_DARK);  // upper boom
  ArmorPoly(c, {{60, 56}, {116, 54}, {120, 62}, {116, 68}, {60, 68}}, epal::OLIVE_DARK);  // lower boom
  ArmorPoly(c, {{96, 28}, {106, 10}, {114, 10}, {112, 28}}, epal::OLIVE);
  ArmorPoly(c, {{8, 50}, {22, 32}, {70, 26}, {88, 36}, {90, 62}, {70, 74}, {24, 70}}, epal::OLIVE);
  ArmorPoly(c, {{10, 50}, {23, 34}, {56, 29}, {58, 50}, {16, 56}}, epal::KHAKI);
  ArmorPoly(c, {{20, 40}, {30, 32}, {46, 31}, {46, 40}}, Hex(0x2A3440));
  Line(c, 30, 34, 44, 33.5, Hex(0x8AA0B8), 1.0);
  Vents(c, 62, 34, 22, 14, 4, epal::OLIVE);
  HazardStripes(c, 28, 62, 40, 6, 3, epal::HAZARD, epal::BLACKISH);
  for (double x = 26; x < 84; x += 12) Rivet(c, x, 58, 1.3);
  SensorEye(c, 14, 50, 3.0);
  SensorEye(c, 19, 56, 1.8, 0.7);
}

void DrawCraft(cairo_t* cr, const ManifestEntry& e, Craft kind) {
  double w = e.cut.width, h = e.cut.height;
  struct Box {
    double w, h;
    void (*body)(cairo_t*);
  };
  Box box = kind == Craft::FIGHTER   ? Box{64, 64, FighterBody}
            : kind == Craft::DART    ? Box{64, 64, DartBody}
            : kind == Craft::CARRIER ? Box{96, 96, CarrierBody}
                                     : Box{128, 96, GunshipBody};
  double s = std::min(w / box.w, h / box.h);
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_translate(c, (w - box.w * s) / 2, (h - box.h * s) / 2);
    FacingFrame(c, box.w * s, i, e.cut.count, [&](cairo_t* g) {
      cairo_scale(g, s, s);
      box.body(g);
    });
  });
}

void DrawFighter(cairo_t* cr, const ManifestEntry& e) {
  DrawCraft(cr, e, assetgen::ArgInt(e, "dart", 0) != 0 ? Craft::DART : Craft::FIGHTER);
}
void DrawMissileCarrier(cairo_t* cr, const ManifestEntry& e) { DrawCraft(cr, e, Craft::CARRIER); }
void DrawFlightGunship(cairo_t* cr, const ManifestEntry& e) { DrawCraft(cr, e, Craft::GUNSHIP); }

// ---------------------------------------------------------------------------------------
// The big hulls (one frame each)

// Gun turret on a deck, barrels left.
void DeckTurret(cairo_t* cr, double x, double y, double s) {
  BarrelLeft(cr, x - 4 * s, y - 4 * s, 22 * s, 3.2 * s, epal::STEEL_DARK);
  BarrelLeft(cr, x - 4 * s, y + 1 * s, 22 * s, 3.2 * s, epal::STEEL_DARK);
  ArmorPoly(cr, {{x - 10 * s, y + 5 * s}, {x - 6 * s, y - 8 * s}, {x + 10 * s, y - 8 * s}, {x + 14 * s, y + 5 * s}},
            epal::OLIVE);
}

// The cruiser, 512 x 192: a long armoured sky-ship, prow left, with a bridge tower, deck
// turrets, a keel of engine nacelles and rows of lit ports. zangai=1: its wreck, broken at
// the waist, burning.
void DrawCruiser(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height, s = w / 512.0;
  bool wreck = assetgen::ArgInt(e, "zangai", 0) != 0;
  auto hull = [&](cairo_t* c) {
    cairo_save(c);
    cairo_scale(c, s, h / 192.0);
    // Keel nacelles.
    for (double x : {150.0, 300.0, 420.0}) {
      ArmorPoly(c, {{x - 40, 150}, {x - 30, 140}, {x + 40, 140}, {x + 46, 152}, {x + 40, 164}, {x - 30, 164}},
                epal::OLIVE_DARK);
      Disc(c, x + 44, 152, 5, Hex(0xFF8A3D, 0.9));
    }
    // The hull: a ram prow at the left, the stern high at the right.
    ArmorPoly(c, {{6, 110}, {40, 86}, {120, 76}, {470, 72}, {506, 84}, {500, 130}, {460, 146}, {60, 146}, {20, 130}},
              epal::OLIVE);
    ArmorPoly(c, {{8, 110}, {40, 88}, {120, 79}, {300, 76}, {300, 100}, {30, 108}}, epal::KHAKI, 0.2);
    Band(c, 40, 118, 440, 3, epal::OLIVE_DARK);
    for (double x = 60; x < 470; x += 14) {
      Disc(c, x, 127, 2.2, Hex(0xFFD87A, 0.9));  // lit ports
    }
    HazardStripes(c, 10, 112, 30, 8, 4, epal::HAZARD, epal::BLACKISH);
    // Deck structures: turrets fore and aft, the bridge tower amidships, a radar mast.
    DeckTurret(c, 110, 70, 1.6);
    DeckTurret(c, 170, 70, 1.6);
    DeckTurret(c, 420, 66, 1.6);
    ArmorPoly(c, {{230, 74}, {246, 40}, {290, 34}, {320, 40}, {330, 74}}, epal::OLIVE);
    ArmorPoly(c, {{250, 40}, {262, 14}, {292, 12}, {300, 36}}, epal::OLIVE_DARK);
    Band(c, 262, 22, 30, 5, Hex(0x2A3440));
    for (double x = 266; x < 290; x += 8) Disc(c, x, 24.5, 1.5, epal::EYE);
    Line(c, 300, 12, 304, -4, epal::STEEL, 2);
    Line(c, 294, 2, 314, 2, epal::STEEL, 1.5);
    Vents(c, 340, 80, 70, 16, 7, epal::OLIVE);
    SensorEye(c, 24, 104, 4);
    cairo_restore(c);
  };
  if (!wreck) {
    hull(cr);
    return;
  }
  // The wreck: the two halves sag apart and burn.
  // The break runs as a torn zigzag down the waist, the same tear on both halves.
  std::vector<Point> tear;
  Rng tearRng(SeedOf(e, 3));
  for (int k = 0; k <= 8; ++k) tear.push_back({w * 0.51 + tearRng.Range(-1, 1) * 10 * s, h * k / 8.0});
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    cairo_new_path(cr);
    double edge = half == 0 ? 0 : w;
    cairo_move_to(cr, edge, 0);
    for (const Point& p : tear) cairo_line_to(cr, p.x + (half == 0 ? -3 : 3) * s, p.y);
    cairo_line_to(cr, edge, h);
    cairo_close_path(cr);
    cairo_clip(cr);
    double pivot = half == 0 ? w * 0.5 : w * 0.52;
    cairo_translate(cr, pivot, h * 0.6);
    cairo_rotate(cr, half == 0 ? -0.12 : 0.1);
    cairo_translate(cr, -pivot, -h * 0.6 + h * 0.08);
    WithDamage(cr, w, h, 0.9, SeedOf(e, half), hull);
    cairo_restore(cr);
  }
  Rng rng(SeedOf(e, 7));
  for (int k = 0; k < 6; ++k) {
    double x = w * rng.Range(0.1, 0.9), y = h * rng.Range(0.45, 0.7);
    Glow(cr, x, y, 12 * s + rng.Range(4, 10), Hex(0xFF8A2A, 0.7));
    Disc(cr, x, y, 3 * s, pal::FIRE_YELLOW);
  }
}

// The transport plane, 384 x 128, nose left: a flat-topped fuselage the player stands on
// (the walkway's yellow lip tells the player it can be stood on), a high tail, stub wings
// and engine mounts under them (the engines are parts).
void DrawTransport(cairo_t* cr, const ManifestEntry& e) {
  double sx = e.cut.width / 384.0, sy = e.cut.height / 128.0;
  cairo_scale(cr, sx, sy);
  ArmorPoly(cr, {{300, 36}, {330, 2}, {358, 2}, {352, 36}}, epal::OLIVE_DARK);  // tail fin
  ArmorPoly(cr, {{4, 70}, {22, 46}, {60, 36}, {370, 34}, {380, 46}, {372, 72}, {320, 92}, {40, 96}, {12, 86}},
            epal::OLIVE);
  ArmorPoly(cr, {{6, 70}, {22, 48}, {60, 39}, {200, 38}, {200, 60}, {14, 74}}, epal::KHAKI, 0.2);
  ArmorPoly(cr, {{16, 56}, {30, 44}, {58, 40}, {58, 54}}, Hex(0x2A3440));  // cockpit glass
  Line(cr, 30, 46, 54, 43, Hex(0x8AA0B8), 1.2);
  // Walkway on top with its lip.
  Band(cr, 60, 33, 312, 4, epal::STEEL);
  Band(cr, 60, 32, 312, 1.5, epal::HAZARD);
  // Wing root and engine pylons.
  ArmorPoly(cr, {{120, 74}, {250, 72}, {270, 92}, {140, 96}}, epal::OLIVE_DARK);
  for (double x : {150.0, 230.0}) {
    ArmorPoly(cr, {{x - 8, 90}, {x + 8, 90}, {x + 6, 104}, {x - 6, 104}}, epal::JOINT);
    JointDisc(cr, x, 102, 4);
  }
  // Cargo door, ports, markings.
  ArmorBox(cr, 260, 50, 60, 34, 4, epal::OLIVE_DARK);
  HazardStripes(cr, 262, 78, 56, 5, 3, epal::HAZARD, epal::BLACKISH);
  for (double x = 80; x < 250; x += 16) Disc(cr, x, 62, 2.4, Hex(0x2A3440));
  for (double x = 70; x < 370; x += 20) Rivet(cr, x, 40, 1.4);
  SensorEye(cr, 12, 78, 2.6);
}

// The flagship, nose left: a flying fortress of stacked armour with a command bridge,
// a ram bow, dorsal guns, and sockets for its wing engines, cannons and missile hatches
// (all parts). Sized to the cut: 256 x 192 when the player fights it, 256 x 128 when it
// passes in the distance (far=1, its lights and engine glow only).
void DrawFlagship(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  bool far = assetgen::ArgInt(e, "far", 0) != 0;
  cairo_scale(cr, w / 256.0, h / 192.0);
  // Dorsal fin and ventral keel.
  ArmorPoly(cr, {{150, 46}, {176, 6}, {204, 6}, {200, 50}}, epal::OLIVE_DARK);
  ArmorPoly(cr, {{110, 150}, {190, 150}, {176, 184}, {130, 184}}, epal::OLIVE_DARK);
  // The forked bow: two armoured prongs reaching ahead of the hull, the flagship's mark.
  ArmorPoly(cr, {{60, 66}, {2, 52}, {10, 44}, {80, 52}}, epal::OLIVE_DARK);
  ArmorPoly(cr, {{60, 136}, {2, 150}, {10, 158}, {80, 146}}, epal::OLIVE_DARK);
  HazardStripes(cr, 8, 47, 20, 5, 3, epal::HAZARD, epal::BLACKISH);
  HazardStripes(cr, 8, 150, 20, 5, 3, epal::HAZARD, epal::BLACKISH);
  // Main hull with the ram bow.
  ArmorPoly(cr, {{4, 100}, {34, 64}, {90, 44}, {220, 44}, {250, 70}, {252, 130}, {224, 156}, {70, 160}, {24, 136}},
            epal::OLIVE);
  ArmorPoly(cr, {{6, 100}, {34, 66}, {90, 47}, {150, 47}, {150, 92}, {30, 110}}, epal::KHAKI, 0.2);
  // Armour belts and the heavy plates that frame the core.
  Band(cr, 30, 112, 210, 4, epal::OLIVE_DARK);
  ArmorBox(cr, 96, 84, 72, 52, 8, epal::OLIVE_DARK);
  cairo_new_path(cr);
  cairo_arc(cr, 132, 110, 16, 0, 2 * M_PI);
  Plate(cr, epal::JOINT, 1.0, 0.2);
  Glow(cr, 132, 110, 18, Hex(0xFF4F9A, far ? 0.5 : 0.8));
  // Bridge.
  ArmorPoly(cr, {{70, 48}, {80, 26}, {126, 22}, {136, 46}}, epal::OLIVE);
  Band(cr, 84, 30, 40, 6, Hex(0x2A3440));
  for (double x = 88; x < 122; x += 8) Disc(cr, x, 33, 1.6, epal::EYE);
  // Ram bow with hazard teeth, the big eye.
  HazardStripes(cr, 8, 96, 36, 8, 4, epal::HAZARD, epal::BLACKISH);
  SensorEye(cr, 26, 88, 5);
  // Engine sockets at the stern and the gun sockets below.
  for (double y : {72.0, 128.0}) {
    ArmorPoly(cr, {{226, y - 14}, {254, y - 10}, {254, y + 10}, {226, y + 14}}, epal::JOINT);
    Glow(cr, 254, y, 10, Hex(0xFF8A3D, 0.8));
  }
  for (double x : {60.0, 190.0}) JointDisc(cr, x, 144, 7);
  Vents(cr, 176, 60, 44, 22, 6, epal::OLIVE);
  for (double x = 40; x < 230; x += 14) Rivet(cr, x, 52, 1.4);
  if (far) {
    for (double x = 40; x < 220; x += 12) Disc(cr, x, 122, 1.8, Hex(0xFFD87A, 0.9));
  }
}

// A warship's main cannon, 96 x 48, pointing left: a long barrel with a muzzle brake and
// cooling rings, a heavy breech and its mount at the right.
void DrawMainCannon(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  bool twin = assetgen::ArgInt(e, "twin", 0) != 0;
  cairo_scale(cr, w / 96.0, h / 48.0);
  for (double y : twin ? std::vector<double>{18, 30} : std::vector<double>{24}) {
    BarrelLeft(cr, 64, y, 58, twin ? 5 : 7, epal::STEEL_DARK);
    for (double x = 24; x < 60; x += 10) ArmorBox(cr, x, y - (twin ? 4 : 5), 4, twin ? 8 : 10, 1, epal::STEEL);
    ArmorBox(cr, 4, y - (twin ? 4 : 5), 8, twin ? 8 : 10, 2, epal::JOINT);  // muzzle brake
  }
  ArmorPoly(cr, {{60, 10}, {84, 6}, {94, 16}, {94, 34}, {84, 42}, {60, 38}}, epal::OLIVE);
  ArmorPoly(cr, {{62, 12}, {82, 8}, {82, 22}, {62, 24}}, epal::KHAKI, 0.2);
  HazardStripes(cr, 64, 32, 24, 5, 3, epal::HAZARD, epal::BLACKISH);
  JointDisc(cr, 80, 24, 6);
}

// A deck tractor, 128 x 64, cab left: the squat tug that tows craft across the flight deck.
void DrawDeckTractor(cairo_t* cr, const ManifestEntry& e) {
  cairo_scale(cr, e.cut.width / 128.0, e.cut.height / 64.0);
  ArmorPoly(cr, {{8, 46}, {14, 30}, {40, 28}, {46, 18}, {76, 18}, {82, 30}, {118, 32}, {122, 48}, {116, 52}, {12, 52}},
            epal::OLIVE);
  ArmorPoly(cr, {{48, 20}, {74, 20}, {78, 30}, {46, 30}}, Hex(0x2A3440));
  Line(cr, 52, 22, 70, 22, Hex(0x8AA0B8), 1.0);
  HazardStripes(cr, 84, 36, 32, 6, 3, epal::HAZARD, epal::BLACKISH);
  Vents(cr, 16, 34, 24, 10, 3, epal::OLIVE);
  ArmorBox(cr, 116, 40, 10, 6, 2, epal::STEEL);  // tow hitch
  Wheel(cr, 32, 52, 10, 0.3, epal::STEEL_DARK);
  Wheel(cr, 96, 52, 10, 0.9, epal::STEEL_DARK);
  Disc(cr, 10, 38, 2.2, Hex(0xFFD87A));  // head lamp
  Disc(cr, 60, 15, 2.0, epal::HAZARD);    // beacon
}

const Recipe RECIPES[] = {
    {"armada_lightning", DrawLightning},   {"armada_lightning_omen", DrawLightningOmen},
    {"armada_missile", DrawMissile},       {"armada_missile_pod", DrawMissilePod},
    {"armada_fighter", DrawFighter},       {"armada_missile_carrier", DrawMissileCarrier},
    {"armada_gunship", DrawFlightGunship}, {"armada_cruiser", DrawCruiser},
    {"armada_transport", DrawTransport},   {"armada_flagship", DrawFlagship},
    {"armada_deck_tractor", DrawDeckTractor}, {"armada_main_cannon", DrawMainCannon},
};

}  // namespace

extern const RecipeFamily ARMADA_CRAFT_FAMILY = {"armada craft", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
