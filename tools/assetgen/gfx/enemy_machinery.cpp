// Stage machinery of the industrial base: the carrier and dropship of the opening, landing
// legs, lifts and elevators, the tracked carrier and its wheels, barrier walls, the
// falling ceiling block, bridges and their supports, scaffolds, the cliff, and the chunks
// these leave when they break. Steel grey with hazard orange; machines the enemy drives are
// olive. Platforms the player stands on have a flat, lit top edge.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "gfx/enemy_kit.h"
#include "gfx/recipes.h"

namespace gfx {

namespace {

using assetgen::ManifestEntry;

const Color DECK = Hex(0x6E757D);
const Color DECK_DARK = Hex(0x454B52);

// A deck: a lit steel top plate over a darker frame, hazard stripes along the edge.
void Deck(cairo_t* cr, double x, double y, double w, double h, double stripe) {
  cairo_rectangle(cr, x, y, w, h);
  Plate(cr, DECK_DARK, 1.0, 0.2);
  cairo_rectangle(cr, x, y, w, std::min(h, 10.0));
  Plate(cr, DECK, 1.0, 0.25);
  Band(cr, x + 1, y + 1, w - 2, 1, Hex(0xC0C8D0));
  if (stripe > 0) HazardStripes(cr, x + 2, y + 10, w - 4, stripe, stripe * 0.8, epal::HAZARD, epal::BLACKISH);
}

// A heavy lift: a girder deck on two hydraulic rams, lamps at the ends.
void DrawLift(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  bool cage = assetgen::ArgInt(e, "cage", 0) != 0;
  Deck(cr, 0, 0, w, 18, 6);
  Girder(cr, 4, 18, w - 8, h * 0.3, DECK_DARK);
  for (double x : {w * 0.22, w * 0.78}) {
    cairo_rectangle(cr, x - 7, h * 0.3 + 18, 14, h - h * 0.3 - 18);
    Plate(cr, epal::STEEL_DARK);
    cairo_rectangle(cr, x - 4, h * 0.3 + 18, 8, h - h * 0.3 - 18);
    Plate(cr, epal::STEEL_LIGHT, 0.8);
  }
  if (cage) {
    for (double x = 16; x < w - 8; x += 32) {
      Band(cr, x, 20, 3, h - 24, Hex(0x3A3F45));
    }
  }
  Glow(cr, 6, 6, 6, WithAlpha(epal::HAZARD, 0.9));
  Glow(cr, w - 6, 6, 6, WithAlpha(epal::HAZARD, 0.9));
}

// An elevator platform 384 wide: a thick deck over a machinery bay with gears, drive
// lights and hazard fringes; variant 1 is the caged freight elevator.
void DrawElevator(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  int variant = assetgen::ArgInt(e, "variant", 0);
  Deck(cr, 0, 0, w, 22, 8);
  ArmorPoly(cr, {{8, 22}, {w - 8, 22}, {w - 30, h - 2}, {30, h - 2}}, DECK_DARK, 0.2);
  for (int i = 0; i < 5; ++i) {
    double cx = w * (0.2 + 0.15 * i);
    Wheel(cr, cx, 42, 12, i * 0.7, variant ? epal::STEEL : epal::OLIVE_DARK);
  }
  for (double x = 40; x < w - 40; x += 48) Rivet(cr, x, 28, 1.6);
  if (variant == 1) {
    Girder(cr, 20, 22, w - 40, 14, Hex(0x5A6068));
  }
  for (double x : {16.0, w - 16}) {
    Glow(cr, x, 12, 8, WithAlpha(pal::FIRE_ORANGE, 0.8));
    Disc(cr, x, 12, 2.5, Hex(0xFFE0A0));
  }
}

// The carrier's landing leg: 0 folded up against the hull .. 3 fully down on its pad.
void DrawLandingLeg(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double ext = i / 3.0;
    double footY = 14 + ext * (h - 22);
    ArmorBox(c, w * 0.3, 0, w * 0.4, 14, 3, epal::OLIVE_DARK);
    cairo_rectangle(c, w * 0.42, 10, w * 0.16, footY - 10);
    Plate(c, epal::STEEL_LIGHT, 1.0);
    cairo_rectangle(c, w * 0.38, 10, w * 0.24, std::max(6.0, (footY - 10) * 0.45));
    Plate(c, epal::OLIVE, 1.0);
    HazardStripes(c, w * 0.39, 12, w * 0.22, 4, 2, epal::HAZARD, epal::BLACKISH);
    ArmorPoly(c, {{w * 0.18, footY + 8}, {w * 0.3, footY}, {w * 0.7, footY}, {w * 0.82, footY + 8}},
              epal::OLIVE_DARK);
    if (i == 3) {
      for (double x : {w * 0.15, w * 0.85}) Glow(c, x, h - 3, 6, WithAlpha(Hex(0xB0A080), 0.5));
    }
  });
}

// The mother carrier, 512 x 256: a long armoured hull with a bridge tower, engine pods,
// a hangar bay in the belly and running lights.
void DrawCarrier(cairo_t* cr, const ManifestEntry& e) {
  double s = e.cut.width / 512.0;
  cairo_scale(cr, s, s);
  // Engines at the stern.
  for (double y : {70.0, 150.0}) {
    ThrusterFlame(cr, 488, y + 14, 0, 22, 18, 1);
    ArmorBox(cr, 420, y, 70, 30, 8, epal::OLIVE_DARK);
    Vents(cr, 430, y + 6, 40, 18, 4, epal::OLIVE_DARK);
  }
  // Bridge tower.
  ArmorPoly(cr, {{250, 64}, {266, 26}, {330, 20}, {352, 36}, {348, 70}}, epal::OLIVE);
  Band(cr, 270, 36, 64, 6, Hex(0x2A1815));
  for (double x = 274; x < 330; x += 9) Band(cr, x, 37, 5, 3, WithAlpha(epal::EYE, 0.85));
  Line(cr, 300, 22, 300, 4, epal::JOINT, 2);
  Line(cr, 320, 22, 326, 8, epal::JOINT, 1.5);
  Disc(cr, 300, 4, 2.5, epal::EYE);
  // Hull.
  ArmorPoly(cr, {{10, 130}, {40, 78}, {120, 62}, {420, 60}, {440, 90}, {436, 190}, {400, 220},
                 {90, 222}, {30, 184}},
            epal::OLIVE);
  ArmorPoly(cr, {{14, 130}, {42, 82}, {118, 68}, {150, 68}, {150, 200}, {92, 214}, {34, 180}},
            epal::KHAKI);
  for (double x = 170; x < 420; x += 40) Line(cr, x, 64, x, 218, Darken(epal::OLIVE, 0.3), 1);
  Line(cr, 150, 120, 432, 120, Darken(epal::OLIVE, 0.3), 1);
  for (double x = 180; x < 420; x += 20) Rivet(cr, x, 70, 1.5);
  HazardStripes(cr, 160, 196, 250, 12, 8, epal::HAZARD, epal::BLACKISH);
  // Hangar bay in the belly, lit from inside.
  cairo_rectangle(cr, 200, 140, 150, 48);
  Plate(cr, Hex(0x1E2024), 1.0, 0.1);
  Glow(cr, 275, 170, 60, WithAlpha(Hex(0xFFB060), 0.35));
  for (double x = 204; x < 350; x += 12) Band(cr, x, 142, 6, 3, Hex(0x5A5E64));
  // Prow sensors and guns.
  VisorSlit(cr, 30, 70, 118, 8);
  BarrelLeft(cr, 70, 150, 40, 6, epal::STEEL);
  BarrelLeft(cr, 90, 164, 40, 6, epal::STEEL);
  for (double x : {60.0, 230.0, 400.0}) SensorEye(cr, x, 206, 3, 0.9);
}

// The dropship, 256 x 128: a blunt transport with a cargo clamp under its belly.
void DrawDropship(cairo_t* cr, const ManifestEntry& e) {
  double s = e.cut.width / 256.0;
  cairo_scale(cr, s, s);
  ThrusterFlame(cr, 236, 56, 0, 16, 14, 2);
  ArmorPoly(cr, {{180, 30}, {236, 36}, {240, 76}, {190, 84}}, epal::OLIVE_DARK);
  ArmorPoly(cr, {{8, 62}, {30, 30}, {110, 20}, {200, 26}, {210, 80}, {180, 96}, {40, 96}},
            epal::OLIVE);
  ArmorPoly(cr, {{10, 62}, {30, 34}, {70, 28}, {70, 90}, {40, 92}}, epal::KHAKI);
  Band(cr, 26, 44, 36, 6, Hex(0x2A1815));
  Glow(cr, 36, 47, 10, WithAlpha(epal::EYE, 0.6));
  HazardStripes(cr, 80, 84, 100, 8, 6, epal::HAZARD, epal::BLACKISH);
  Vents(cr, 120, 38, 60, 20, 5, epal::OLIVE);
  // Cargo clamp.
  ArmorBox(cr, 90, 96, 80, 14, 3, epal::OLIVE_DARK);
  for (double x : {96.0, 164.0}) {
    cairo_rectangle(cr, x - 4, 108, 8, 16);
    Plate(cr, epal::STEEL_DARK);
  }
  for (double x : {60.0, 150.0}) SensorEye(cr, x, 92, 2.4, 0.8);
}

// The tracked carrier, 192 x 96: a flat-topped armoured hull (the player rides on it) on a
// tread; the frames run the tread and blink the running lights.
void DrawTrackedCarrier(cairo_t* cr, const ManifestEntry& e) {
  double s = e.cut.width / 192.0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    cairo_scale(c, s, s);
    Tread(c, 6, 62, 180, 30, i / 4.0);
    ArmorPoly(c, {{4, 58}, {14, 16}, {180, 16}, {190, 40}, {188, 64}, {8, 64}}, epal::OLIVE);
    Band(c, 14, 16, 166, 4, DECK);  // the deck the player stands on
    Band(c, 15, 16, 164, 1, Hex(0xC0C8D0));
    ArmorPoly(c, {{6, 56}, {15, 22}, {60, 22}, {60, 60}}, epal::KHAKI);
    Vents(c, 120, 28, 50, 20, 5, epal::OLIVE);
    HazardStripes(c, 66, 46, 50, 8, 5, epal::HAZARD, epal::BLACKISH);
    VisorSlit(c, 10, 30, 34, 6);
    double lamp = i % 2 == 0 ? 1.0 : 0.3;
    Glow(c, 184, 30, 6, WithAlpha(epal::HAZARD, 0.9 * lamp));
    Disc(c, 184, 30, 2, Mix(Hex(0x5A3A10), Hex(0xFFE0A0), lamp));
  });
}

// A road wheel turning a sixteenth of a turn per frame (the spokes repeat every fifth of
// a turn, so eight frames read as a steady roll).
void DrawWheelSheet(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    Wheel(c, w / 2, w / 2, w / 2 - 1.5, -i * 2 * M_PI / 40, epal::OLIVE_DARK);
    Rivet(c, w / 2 + std::cos(-i * M_PI / 4) * w * 0.38, w / 2 + std::sin(-i * M_PI / 4) * w * 0.38, 1.2);
  });
}

// A barrier wall, 64 x 128: armoured slabs with warning lamps and a shot-scarred face.
void DrawBarrierWall(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  cairo_rectangle(cr, 4, 0, w - 8, h);
  Plate(cr, epal::OLIVE_DARK, 1.0, 0.2);
  for (double y = 4; y < h - 8; y += 30) {
    ArmorBox(cr, 8, y, w - 16, 26, 4, epal::OLIVE);
    Rivet(cr, 13, y + 5, 1.3);
    Rivet(cr, w - 13, y + 5, 1.3);
  }
  HazardStripes(cr, 6, h - 14, w - 12, 12, 5, epal::HAZARD, epal::BLACKISH);
  for (double y : {20.0, 80.0}) SensorEye(cr, w / 2, y, 3, 1.0);
}

// The falling ceiling block, 128 x 64: a crusher with teeth underneath.
void DrawCeilingBlock(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  cairo_rectangle(cr, w / 2 - 6, 0, 12, 12);
  Plate(cr, epal::STEEL_DARK);
  ArmorBox(cr, 2, 8, w - 4, h - 24, 6, Hex(0x5E646A));
  HazardStripes(cr, 8, 14, w - 16, 10, 6, epal::HAZARD, epal::BLACKISH);
  for (double x = 16; x < w - 10; x += 24) Rivet(cr, x, 32, 1.6);
  for (double x = 6; x < w - 6; x += 14) {
    ArmorPoly(cr, {{x, h - 16}, {x + 14, h - 16}, {x + 7, h - 1}}, epal::STEEL_LIGHT, 0.3);
  }
}

// Debris chunks: four different broken pieces, one per frame (steel=1 for machinery, else
// concrete and rock).
void DrawChunks(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  bool steel = assetgen::ArgInt(e, "steel", 0) != 0;
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    Rng rng(SeedOf(e, i));
    std::vector<Point> pts;
    int n = 6 + i % 3;
    for (int k = 0; k < n; ++k) {
      double a = k * 2 * M_PI / n + rng.Range(-0.3, 0.3);
      double r = rng.Range(0.55, 0.95) * std::min(w, h) / 2 - 1;
      pts.push_back({w / 2 + std::cos(a) * r * (w > h ? 1.6 : 1.0), h / 2 + std::sin(a) * r});
    }
    WithDamage(c, w, h, 0.6, SeedOf(e, i + 10), [&](cairo_t* g) {
      ArmorPoly(g, pts, steel ? Hex(0x5E646A) : Hex(0x7E776A), 0.3);
      if (steel) {
        HazardStripes(g, w * 0.3, h * 0.35, w * 0.35, h * 0.2, 3, epal::HAZARD, epal::BLACKISH);
      } else {
        Line(g, w * 0.2, h * 0.5, w * 0.8, h * 0.45, Hex(0x4A4640), 1.2);
        Line(g, w * 0.3, h * 0.7, w * 0.45, h * 0.3, Hex(0x5A5043), 1.6);  // rebar
      }
    });
  });
}

// A bridge deck, 256 x 64: a girder span with a road surface; variant 1 is the far half
// with its guard rail and lamp posts.
void DrawBridge(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  int variant = assetgen::ArgInt(e, "variant", 0);
  Girder(cr, 0, 16, w, h - 18, Hex(0x5A6068));
  cairo_rectangle(cr, 0, 8, w, 10);
  Plate(cr, Hex(0x4A4E52), 1.0, 0.2);
  Band(cr, 0, 8, w, 1, Hex(0xB0B8C0));
  for (double x = 12; x < w; x += 32) Band(cr, x, 12, 14, 2, epal::HAZARD);
  if (variant == 1) {
    Line(cr, 0, 2, w, 2, epal::STEEL_LIGHT, 1.5);
    for (double x = 16; x < w; x += 40) Line(cr, x, 2, x, 8, epal::STEEL, 1.5);
    for (double x = 60; x < w; x += 120) Glow(cr, x, 3, 5, WithAlpha(epal::HAZARD, 0.8));
  } else {
    for (double x = 0; x < w; x += 64) {
      cairo_rectangle(cr, x + 28, 16, 8, h - 16);
      Plate(cr, Hex(0x454B52));
    }
  }
}

// A bridge support, 64 x 64: a truss tower (variant 0) or a pier cap with cables (1).
void DrawBridgeSupport(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  int variant = assetgen::ArgInt(e, "variant", 0);
  if (variant == 0) {
    cairo_rectangle(cr, 10, 0, 6, h);
    Plate(cr, Hex(0x5A6068));
    cairo_rectangle(cr, w - 16, 0, 6, h);
    Plate(cr, Hex(0x5A6068));
    for (double y = 0; y < h; y += 16) {
      Line(cr, 13, y, w - 13, y + 16, Hex(0x454B52), 2.2);
      Line(cr, w - 13, y, 13, y + 16, Hex(0x454B52), 2.2);
    }
    HazardStripes(cr, 8, 2, w - 16, 6, 3, epal::HAZARD, epal::BLACKISH);
  } else {
    ArmorBox(cr, 6, h - 24, w - 12, 22, 4, Hex(0x6A6E72));
    for (double x = 12; x < w - 8; x += 10) Line(cr, x, h - 24, w / 2, 0, epal::STEEL_DARK, 1.2);
    Disc(cr, w / 2, 3, 3, epal::STEEL_LIGHT);
  }
}

// A scaffold plank 192 x 32 on a light truss; damage 1 and 2 bend and break it.
void DrawScaffold(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  int damage = assetgen::ArgInt(e, "damage", 0);
  WithDamage(cr, w, h, damage * 0.35, SeedOf(e), [&](cairo_t* g) {
    cairo_save(g);
    if (damage == 2) {
      cairo_translate(g, w / 2, h / 2);
      cairo_rotate(g, 0.04);
      cairo_translate(g, -w / 2, -h / 2);
    }
    Girder(g, 2, 8, w - 4, h - 10, Hex(0x5A6068), damage * 0.3);
    cairo_rectangle(g, 0, 2, w, 7);
    Plate(g, Hex(0x6E757D), 1.0, 0.25);
    for (double x = 10; x < w; x += 36) Band(g, x, 4, 16, 2, epal::HAZARD);
    cairo_restore(g);
  });
  if (damage == 2) {
    // A torn end: the last section hangs loose.
    Line(cr, w - 30, 6, w - 6, h - 4, Hex(0x5A6068), 3);
  }
}

// The cliff, 256 x 256: a rock face with strata, ledges and scrub; variant 1 is its
// lower half, darker with a cave mouth.
void DrawCliff(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  int variant = assetgen::ArgInt(e, "variant", 0);
  Rng rng(SeedOf(e));
  std::vector<Point> face;
  face.push_back({w, 0});
  for (double y = 0; y <= h; y += 16) face.push_back({(variant ? 24 : 60) + rng.Range(-18, 18) + y * (variant ? 0.02 : 0.12), y});
  face.push_back({w, h});
  Color rock = variant ? Hex(0x5E5446) : Hex(0x7A6C56);
  ArmorPoly(cr, face, rock, 0.3);
  for (double y = 20; y < h; y += rng.Range(18, 30)) {
    Line(cr, 70 + rng.Range(-20, 10), y, w, y + rng.Range(-6, 6), Darken(rock, 0.3), rng.Range(1.2, 2.5));
  }
  for (int i = 0; i < 14; ++i) {
    double x = rng.Range(80, w - 20), y = rng.Range(10, h - 10);
    ArmorPoly(cr, {{x, y}, {x + 14, y - 4}, {x + 22, y + 4}, {x + 4, y + 8}}, Lighten(rock, 0.12), 0.3);
  }
  if (variant == 1) {
    cairo_new_path(cr);
    cairo_arc(cr, 140, h, 60, M_PI, 2 * M_PI);
    SetColor(cr, Hex(0x1E1A16));
    cairo_fill(cr);
  } else {
    for (int i = 0; i < 8; ++i) Disc(cr, rng.Range(90, w), rng.Range(10, 80), rng.Range(3, 6), Hex(0x4E5A36));
  }
}

// A crater blown into the cliff: four stages of the same hit, from a fresh blast hole with
// glowing rock to a cold scar.
void DrawCliffHit(cairo_t* cr, const ManifestEntry& e) {
  double w = e.cut.width, h = e.cut.height;
  int variant = assetgen::ArgInt(e, "variant", 0);
  Rng rng(SeedOf(e));
  std::vector<Point> hole;
  for (int k = 0; k < 10; ++k) {
    double a = k * 2 * M_PI / 10;
    double r = rng.Range(0.6, 0.95) * w * (variant ? 0.42 : 0.36);
    hole.push_back({w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r * 0.8});
  }
  ForEachFrame(cr, e.cut, [&](cairo_t* c, int i) {
    double heat = 1.0 - i / 3.0;
    ArmorPoly(c, hole, Hex(0x3A322A), 0.35);
    Glow(c, w / 2, h / 2, w * 0.3, WithAlpha(pal::FIRE_ORANGE, 0.8 * heat));
    Glow(c, w / 2, h / 2, w * 0.12, WithAlpha(pal::FIRE_YELLOW, 0.9 * heat * heat));
    Rng r2(SeedOf(e, 7));
    for (int k = 0; k < 6; ++k) {
      double a = r2.Range(0, 2 * M_PI);
      Line(c, w / 2 + std::cos(a) * w * 0.2, h / 2 + std::sin(a) * h * 0.2, w / 2 + std::cos(a) * w * 0.45,
           h / 2 + std::sin(a) * h * 0.45, Hex(0x2A241E), 1.4);
    }
    if (i < 2) Glow(c, w / 2, h / 2 - 8, w * 0.3, WithAlpha(Hex(0x5A5450), 0.5));
  });
}

const Recipe RECIPES[] = {
    {"stage_lift", DrawLift},
    {"stage_elevator", DrawElevator},
    {"stage_landing_leg", DrawLandingLeg},
    {"stage_carrier", DrawCarrier},
    {"stage_dropship", DrawDropship},
    {"stage_tracked_carrier", DrawTrackedCarrier},
    {"stage_wheel", DrawWheelSheet},
    {"stage_barrier_wall", DrawBarrierWall},
    {"stage_ceiling_block", DrawCeilingBlock},
    {"stage_chunks", DrawChunks},
    {"stage_bridge", DrawBridge},
    {"stage_bridge_support", DrawBridgeSupport},
    {"stage_scaffold", DrawScaffold},
    {"stage_cliff", DrawCliff},
    {"stage_cliff_hit", DrawCliffHit},
};

}  // namespace

extern const RecipeFamily STAGE_MACHINERY_FAMILY = {"stage machinery", RECIPES, int(std::size(RECIPES))};

}  // namespace gfx
