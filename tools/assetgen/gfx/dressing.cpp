// The dressing of the base's halls, works and yards: pieces that stand on the ground in
// front of the actors, the machinery, pipes, lights and signs of the far wall behind them,
// and the markers of a deadly drop. Pieces behind the actors stay dark and low in contrast
// (only their small lights glow), so nothing that hurts or can be shot is lost against them.
#include "gfx/dressing.h"

#include <algorithm>
#include <cmath>

#include "gfx/ground.h"
#include "gfx/paint.h"

namespace gfx {

namespace {

constexpr double T = 32;
const Color EDGE_DARK = Hex(0x1A1E24);
const Color STEEL_MID = Hex(0x5A626C);
const Color BACK = Hex(0x2C3139);
const Color BACK_HI = Hex(0x3C424B);
const Color BACK_LO = Hex(0x1E2227);
const Color BACK_HAZARD = Darken(pal::HAZARD, 0.45);
const Color BEACON_RED = Hex(0xE8403A);

// --- in front of the actors: pieces that stand on the ground or hang from the roof ----

// A steel stand that holds up what rests on it: two splayed legs and a cross brace.
void Trestle(cairo_t* cr) {
  Band(cr, 2, 0, T - 4, 4, STEEL_MID);
  Band(cr, 2, 0, T - 4, 1, pal::STEEL_LIGHT);
  Band(cr, 2, 3, T - 4, 1, EDGE_DARK);
  Line(cr, 6, 4, 3, T, pal::STEEL_DARK, 3);
  Line(cr, 26, 4, 29, T, pal::STEEL_DARK, 3);
  Line(cr, 6, 6, 26, 24, pal::STEEL_DARK, 1.5);
  Line(cr, 26, 6, 6, 24, pal::STEEL_DARK, 1.5);
  Band(cr, 0, T - 3, 8, 3, EDGE_DARK);
  Band(cr, T - 8, T - 3, 8, 3, EDGE_DARK);
}

void LampPostHead(cairo_t* cr) {
  Glow(cr, 16, 10, 16, WithAlpha(Hex(0xFFE8B0), 0.45));
  ChamferRect(cr, 6, 4, 20, 9, 2);
  Plate(cr, pal::STEEL_DARK, 1.0);
  Band(cr, 8, 11, 16, 3, Hex(0xFFF0C8));
  Band(cr, 14, 14, 4, T - 14, pal::STEEL_DARK);
  Band(cr, 14, 14, 1, T - 14, STEEL_MID);
}

void LampPost(cairo_t* cr) {
  Band(cr, 14, 0, 4, T, pal::STEEL_DARK);
  Band(cr, 14, 0, 1, T, STEEL_MID);
  HazardStripes(cr, 13, 14, 6, 10, 4, pal::HAZARD, Hex(0x1E1E1E));
  ChamferRect(cr, 9, T - 5, 14, 5, 1);
  Plate(cr, pal::STEEL_DARK, 1.0);
}

void Beacon(cairo_t* cr) {
  Glow(cr, 16, 17, 15, WithAlpha(BEACON_RED, 0.35));
  ChamferRect(cr, 9, 22, 14, 10, 2);
  Plate(cr, pal::STEEL_DARK, 1.0);
  RoundedRect(cr, 11, 13, 10, 10, 4);
  Plate(cr, BEACON_RED, 1.0, 0.35);
  Band(cr, 12, 14, 3, 3, Hex(0xFFB0A0));
  for (double y = 16; y < 23; y += 3) Band(cr, 11, y, 10, 1, EDGE_DARK);
}

void Barrier(cairo_t* cr) {
  HazardStripes(cr, 1, 12, T - 2, 7, 5, pal::HAZARD, Hex(0x1E1E1E));
  cairo_rectangle(cr, 1.5, 12.5, T - 3, 6);
  SetColor(cr, EDGE_DARK);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (double x : {5.0, 25.0}) {
    Band(cr, x, 19, 2, T - 21, pal::STEEL_DARK);
    Band(cr, x - 3, T - 2, 8, 2, EDGE_DARK);
  }
}

void HazardSign(cairo_t* cr) {
  Band(cr, 15, 16, 2, T - 16, pal::STEEL_DARK);
  Polygon(cr, {{16, 1}, {29, 21}, {3, 21}});
  SetColor(cr, pal::HAZARD);
  cairo_fill_preserve(cr);
  SetColor(cr, EDGE_DARK);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  Band(cr, 15, 8, 2, 7, EDGE_DARK);
  Band(cr, 15, 17, 2, 2, EDGE_DARK);
  Band(cr, 12, T - 2, 8, 2, EDGE_DARK);
}

void CableV(cairo_t* cr) {
  Line(cr, 14, 0, 14, T, Hex(0x1A1C20), 2.5);
  Line(cr, 19, 0, 18, T, Hex(0x24272C), 2);
}

// The concrete of a landing pad with the painted band of its edge. The paint is a worn,
// darker orange: a bright yellow edge belongs to the one-way catwalks alone.
void PadTop(cairo_t* cr) {
  GroundTile(cr, GROUND_CONCRETE, 0);
  HazardStripes(cr, 0, 9, T, 6, 6, Darken(pal::HAZARD, 0.15), Hex(0x3A3835));
  Band(cr, 0, 17, T, 2, Hex(0xC8C2B6));
}

// --- the markers of a deadly drop (laid by the compiler) ---------------------------

// Over the last ground cell: a hazard band along the walking surface and down the open face.
void PitLip(cairo_t* cr, bool dropLeft) {
  cairo_save(cr);
  if (dropLeft) {
    cairo_translate(cr, T, 0);
    cairo_scale(cr, -1, 1);
  }
  HazardStripes(cr, 0, 1, T, 4, 4, pal::HAZARD, Hex(0x1E1E1E));
  HazardStripes(cr, T - 5, 1, 4, T - 1, 4, pal::HAZARD, Hex(0x1E1E1E));
  Band(cr, 0, 0, T, 1, EDGE_DARK);
  Band(cr, 0, 5, T - 5, 1, EDGE_DARK);
  Band(cr, T - 1, 0, 1, T, EDGE_DARK);
  Band(cr, T - 6, 5, 1, T - 5, EDGE_DARK);
  cairo_restore(cr);
}

// Standing on the ground behind the mech: a post with a red beacon and a sign pointing
// down toward the drop.
void PitPost(cairo_t* cr, bool dropLeft) {
  cairo_save(cr);
  if (dropLeft) {
    cairo_translate(cr, T, 0);
    cairo_scale(cr, -1, 1);
  }
  Band(cr, 9, 6, 3, T - 6, pal::STEEL_DARK);
  Band(cr, 9, 6, 1, T - 6, STEEL_MID);
  Band(cr, 5, T - 2, 11, 2, EDGE_DARK);
  Glow(cr, 10.5, 4, 8, WithAlpha(BEACON_RED, 0.5));
  RoundedRect(cr, 7, 1, 7, 6, 2.5);
  Plate(cr, BEACON_RED, 1.0, 0.35);
  // The sign: an arrow bent down toward the drop on the right.
  ChamferRect(cr, 11, 10, 19, 12, 1.5);
  Plate(cr, pal::HAZARD, 1.0, 0.2);
  Line(cr, 14, 14, 22, 14, EDGE_DARK, 2);
  Line(cr, 22, 14, 22, 17, EDGE_DARK, 2);
  Polygon(cr, {{18.5, 17}, {25.5, 17}, {22, 21}});
  SetColor(cr, EDGE_DARK);
  cairo_fill(cr);
  cairo_restore(cr);
}

// --- behind the actors: machinery, pipes, lights and signs of the far wall -----------

void BackBox(cairo_t* cr, double x, double y, double w, double h) {
  Band(cr, x, y, w, h, BACK);
  Band(cr, x, y, w, 1, BACK_HI);
  Band(cr, x, y, 1, h, BACK_HI);
  Band(cr, x, y + h - 1, w, 1, BACK_LO);
  Band(cr, x + w - 1, y, 1, h, BACK_LO);
}

// A press, three cells tall: the head with its motor, the ram, the bed on the floor.
void PressHead(cairo_t* cr) {
  BackBox(cr, 1, 4, 30, 28);
  Disc(cr, 9, 14, 5, BACK_LO);
  Disc(cr, 9, 14, 2, BACK_HI);
  for (double y = 8; y < 28; y += 4) Band(cr, 18, y, 10, 2, BACK_LO);
  Band(cr, 1, 4, 30, 2, Hex(0x454B55));
}

void PressRam(cairo_t* cr) {
  Band(cr, 3, 0, 4, T, BACK_LO);
  Band(cr, 25, 0, 4, T, BACK_LO);
  BackBox(cr, 8, 0, 16, 20);
  HazardStripes(cr, 8, 16, 16, 4, 4, BACK_HAZARD, BACK_LO);
  Band(cr, 10, 20, 12, 12, Hex(0x17191D));
}

void PressBed(cairo_t* cr) {
  Band(cr, 3, 0, 4, 12, BACK_LO);
  Band(cr, 25, 0, 4, 12, BACK_LO);
  BackBox(cr, 0, 12, 32, 20);
  HazardStripes(cr, 0, 12, 32, 3, 4, BACK_HAZARD, BACK_LO);
  Band(cr, 6, 18, 20, 2, BACK_LO);
}

void Motor(cairo_t* cr) {
  BackBox(cr, 2, 10, 26, 18);
  for (double x = 5; x < 26; x += 3) Band(cr, x, 11, 1, 16, BACK_LO);  // cooling fins
  Band(cr, 28, 17, 4, 4, BACK_HI);  // the shaft
  Band(cr, 0, 28, 32, 4, BACK_LO);
  Disc(cr, 6, 14, 1, Hex(0x5FE890));
}

void Pump(cairo_t* cr) {
  Disc(cr, 12, 18, 11, BACK);
  Disc(cr, 12, 18, 11 - 1, BACK_LO);
  for (int i = 0; i < 4; ++i) {
    double a = i * M_PI / 2 + 0.4;
    Line(cr, 12, 18, 12 + std::cos(a) * 9, 18 + std::sin(a) * 9, BACK_HI, 2);
  }
  Disc(cr, 12, 18, 2.5, BACK_HI);
  BackBox(cr, 22, 12, 9, 16);
  Band(cr, 24, 0, 5, 12, BACK_HI);  // the riser
  Band(cr, 0, 28, 32, 4, BACK_LO);
}

void ControlPanel(cairo_t* cr) {
  Polygon(cr, {{3, 10}, {29, 10}, {31, 18}, {31, 32}, {1, 32}, {1, 18}});
  SetColor(cr, BACK);
  cairo_fill(cr);
  Band(cr, 1, 18, 30, 1, BACK_HI);
  Band(cr, 6, 12, 20, 5, Hex(0x0E1A14));
  Band(cr, 8, 14, 8, 1, Hex(0x3FA060));
  const Color LIGHTS[] = {Hex(0x5FE890), pal::HAZARD, Hex(0x5FE890), BEACON_RED};
  for (int i = 0; i < 4; ++i) Disc(cr, 6 + i * 7, 23, 1.2, LIGHTS[i]);
  for (double x = 5; x < 28; x += 6) Band(cr, x, 27, 3, 2, BACK_LO);
}

void PipeValve(cairo_t* cr) {
  Band(cr, 0, 10, T, 12, BACK_HI);
  Band(cr, 0, 10, T, 3, Hex(0x4A515B));
  Band(cr, 0, 19, T, 3, BACK_LO);
  BackBox(cr, 11, 7, 10, 18);
  cairo_new_path(cr);
  cairo_arc(cr, 16, 5, 5, 0, 2 * M_PI);
  SetColor(cr, Hex(0x6A3A30));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  Line(cr, 11, 5, 21, 5, Hex(0x6A3A30), 1);
  Band(cr, 15, 5, 2, 3, BACK_HI);
}

void WallLamp(cairo_t* cr) {
  Band(cr, 13, 6, 6, 4, BACK_LO);
  Glow(cr, 16, 15, 13, WithAlpha(Hex(0xFFD890), 0.3));
  RoundedRect(cr, 10, 10, 12, 10, 3);
  Plate(cr, Hex(0xC8B890), 1.0, 0.1);
  for (double x = 12; x < 21; x += 3) Line(cr, x, 10, x, 20, BACK_LO, 1);
}

void Floodlight(cairo_t* cr) {
  Band(cr, 15, 14, 2, 18, BACK_LO);
  Glow(cr, 16, 10, 15, WithAlpha(Hex(0xFFF0C8), 0.3));
  ChamferRect(cr, 4, 3, 24, 11, 2);
  Plate(cr, BACK, 1.0);
  for (double x = 6; x < 26; x += 6) Band(cr, x, 5, 4, 6, Hex(0xD8D0B0));
}

void WallBeacon(cairo_t* cr) {
  Glow(cr, 16, 14, 12, WithAlpha(BEACON_RED, 0.3));
  Band(cr, 10, 20, 12, 5, BACK_HI);
  RoundedRect(cr, 12, 10, 8, 10, 3.5);
  Plate(cr, Darken(BEACON_RED, 0.2), 1.0, 0.3);
}

void BackHazardSign(cairo_t* cr) {
  Polygon(cr, {{16, 4}, {29, 27}, {3, 27}});
  SetColor(cr, BACK_HAZARD);
  cairo_fill_preserve(cr);
  SetColor(cr, BACK_LO);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  Band(cr, 15, 11, 2, 9, BACK_LO);
  Band(cr, 15, 22, 2, 2, BACK_LO);
}

void BackArrow(cairo_t* cr, bool right) {
  BackBox(cr, 2, 7, 28, 18);
  cairo_save(cr);
  cairo_translate(cr, 16, 16);
  if (!right) cairo_scale(cr, -1, 1);
  Polygon(cr, {{-10, -3}, {2, -3}, {2, -7}, {10, 0}, {2, 7}, {2, 3}, {-10, 3}});
  SetColor(cr, BACK_HAZARD);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Tank(cairo_t* cr) {
  RoundedRect(cr, 3, 2, 26, 30, 8);
  SetColor(cr, BACK);
  cairo_fill(cr);
  Band(cr, 7, 4, 3, 26, BACK_HI);
  Band(cr, 3, 14, 26, 2, BACK_LO);
  Band(cr, 3, 22, 26, 2, BACK_LO);
}

void Fence(cairo_t* cr) {
  Band(cr, 1, 4, 2, 28, BACK_HI);
  Band(cr, 0, 4, T, 1, BACK_HI);
  for (double d = -T; d < T; d += 5) {
    Line(cr, d, 5, d + 27, 32, WithAlpha(BACK_HI, 0.6), 0.8);
    Line(cr, d + 27, 5, d, 32, WithAlpha(BACK_HI, 0.6), 0.8);
  }
}

// A lattice mast of the yard; its top carries the red light that warns the craft.
void Mast(cairo_t* cr, bool top) {
  double y0 = top ? 12 : 0;
  Line(cr, 10, y0, 10, T, BACK_HI, 1.5);
  Line(cr, 22, y0, 22, T, BACK_HI, 1.5);
  for (double y = y0; y < T; y += 8) {
    Line(cr, 10, y, 22, std::min(y + 8, T), BACK_HI, 1);
    Band(cr, 10, y, 12, 1, BACK_HI);
  }
  if (top) {
    Band(cr, 15, 4, 2, 8, BACK_HI);
    Glow(cr, 16, 4, 7, WithAlpha(BEACON_RED, 0.45));
    Disc(cr, 16, 4, 2, BEACON_RED);
  }
}

void Sandbags(cairo_t* cr) {
  const double ROWS[][3] = {{26, 0, 4}, {20, 4, 3}, {14, 8, 2}};  // y, x offset, bags
  for (const auto& row : ROWS) {
    for (int i = 0; i < int(row[2]); ++i) {
      RoundedRect(cr, row[1] + i * 8 - 1, row[0], 9, 6, 3);
      SetColor(cr, Hex(0x3E3A2C));
      cairo_fill_preserve(cr);
      SetColor(cr, BACK_LO);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
}

// The burnt hulk of a carrier from an earlier landing.
void Wreck(cairo_t* cr) {
  Polygon(cr, {{2, 32}, {4, 20}, {12, 16}, {24, 17}, {30, 24}, {30, 32}});
  SetColor(cr, Hex(0x26231F));
  cairo_fill(cr);
  Line(cr, 12, 16, 20, 6, Hex(0x26231F), 3);  // the broken gun
  for (double x = 6; x < 28; x += 6) Disc(cr, x, 29, 2.5, BACK_LO);
  Band(cr, 8, 19, 10, 1, BACK_HI);
}

void Windsock(cairo_t* cr) {
  Band(cr, 5, 4, 2, 28, BACK_HI);
  Polygon(cr, {{7, 5}, {28, 8}, {28, 12}, {7, 14}});
  SetColor(cr, Darken(pal::HAZARD, 0.3));
  cairo_fill(cr);
  for (double x : {12.0, 20.0}) Band(cr, x, 5, 3, 9, WithAlpha(BACK_LO, 0.7));
}

void TargetBoard(cairo_t* cr) {
  Band(cr, 6, 22, 2, 10, BACK_HI);
  Band(cr, 24, 22, 2, 10, BACK_HI);
  Disc(cr, 16, 14, 11, BACK_HI);
  Disc(cr, 16, 14, 8, BACK_LO);
  Disc(cr, 16, 14, 5, BACK_HI);
  Disc(cr, 16, 14, 2, Darken(BEACON_RED, 0.35));
}

void PadLight(cairo_t* cr) {
  Band(cr, 10, 26, 12, 6, BACK_HI);
  Glow(cr, 16, 24, 8, WithAlpha(Hex(0x9FD4FF), 0.4));
  Band(cr, 13, 22, 6, 4, Hex(0x9FD4FF));
}

void BarbedWire(cairo_t* cr) {
  for (double x : {3.0, 27.0}) Band(cr, x, 12, 2, 20, BACK_HI);
  for (double y : {14.0, 21.0}) {
    Line(cr, 0, y, T, y + 1, BACK_HI, 1);
    for (double x = 2; x < T; x += 5) Line(cr, x, y - 2, x + 2, y + 2, BACK_HI, 1);
  }
}

}  // namespace

bool DressingTile(cairo_t* cr, int index) {
  switch (index) {
    case 83: Trestle(cr); return true;
    case 84: LampPostHead(cr); return true;
    case 85: LampPost(cr); return true;
    case 86: Beacon(cr); return true;
    case 87: Barrier(cr); return true;
    case 88: HazardSign(cr); return true;
    case 89: CableV(cr); return true;
    case 90: PadTop(cr); return true;
    case 120: PitLip(cr, true); return true;
    case 121: PitLip(cr, false); return true;
    case 400: PressHead(cr); return true;
    case 401: PressRam(cr); return true;
    case 402: PressBed(cr); return true;
    case 403: Motor(cr); return true;
    case 404: Pump(cr); return true;
    case 405: ControlPanel(cr); return true;
    case 406: PipeValve(cr); return true;
    case 407: WallLamp(cr); return true;
    case 408: Floodlight(cr); return true;
    case 409: WallBeacon(cr); return true;
    case 410: BackHazardSign(cr); return true;
    case 411: BackArrow(cr, true); return true;
    case 412: BackArrow(cr, false); return true;
    case 413: Tank(cr); return true;
    case 414: Fence(cr); return true;
    case 415: Mast(cr, false); return true;
    case 416: Mast(cr, true); return true;
    case 417: Sandbags(cr); return true;
    case 418: Wreck(cr); return true;
    case 419: Windsock(cr); return true;
    case 420: TargetBoard(cr); return true;
    case 421: PadLight(cr); return true;
    case 422: BarbedWire(cr); return true;
    case 440: PitPost(cr, true); return true;
    case 441: PitPost(cr, false); return true;
    default: return false;
  }
}

}  // namespace gfx
