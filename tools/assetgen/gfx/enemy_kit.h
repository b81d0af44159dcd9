// Shared pieces of the enemy, machinery and boss sheets: the enemy palette, armour plates,
// joints, sensor eyes, barrels, thrusters, treads, girders, the facing turn of side views
// and the scorch and cracks of wrecks. Side views face left, as the player's mech does;
// the game's facing frames run left, turning, turning, right.
#pragma once

#include <cairo.h>

#include <functional>

#include "gfx/fx.h"
#include "gfx/paint.h"
#include "manifest.h"

namespace gfx {

namespace epal {
// The army's hull colours differ by area, so a player tells the areas' machines apart at a
// glance; everything else (eyes, shots, hazard stripes, steel) is the same army everywhere.
// The generator sets them for each sheet from its army= key (UseArmyColours) before
// drawing; each drawing thread has its own.
inline thread_local Color OLIVE = pal::ENEMY_OLIVE;
inline thread_local Color KHAKI = pal::ENEMY_KHAKI;
inline thread_local Color OLIVE_DARK = Hex(0x474B2E);
inline thread_local Color JOINT = Hex(0x34362A);
inline thread_local Color JOINT_LIGHT = Hex(0x5A5C4A);
constexpr Color EYE = pal::ENEMY_EYE;
constexpr Color EYE_GLOW = Hex(0xFF9A80);
constexpr Color STEEL = pal::STEEL;
constexpr Color STEEL_LIGHT = pal::STEEL_LIGHT;
constexpr Color STEEL_DARK = pal::STEEL_DARK;
constexpr Color HAZARD = pal::HAZARD;
constexpr Color BLACKISH = Hex(0x1E1F18);
constexpr Color SHOT = pal::ENEMY_SHOT;
constexpr Color PINK = pal::ENEMY_PINK;
constexpr Color ALLY = Hex(0x8FA7BE);  // allied craft: blue-grey, never olive
}  // namespace epal

// Sets the army's hull colours of this thread for an area (0 the industrial base, 1 the
// city, 2 the sky armada, 3 the mountain fortress); other values keep area 0's.
void UseArmyColours(int area);

// A closed polygon lit from the upper left with a dark outline.
void ArmorPoly(cairo_t* cr, const std::vector<Point>& pts, Color base, double contrast = 0.25);
void ArmorBox(cairo_t* cr, double x, double y, double w, double h, double chamfer, Color base);
// A round joint with a dark hub.
void JointDisc(cairo_t* cr, double x, double y, double r);
// A red sensor eye; glow 0..1 sets how hot it burns (blinking frames lower it).
void SensorEye(cairo_t* cr, double x, double y, double r, double glow = 1.0);
// A slit visor with a red glint, from (x0, y) to (x1, y).
void VisorSlit(cairo_t* cr, double x0, double x1, double y, double h, double glow = 1.0);
// A gun barrel from (x0, y) toward smaller x (pointing left) of length and width, with a
// muzzle ring.
void BarrelLeft(cairo_t* cr, double x0, double y, double length, double width, Color c);
// A short thruster flame pointing in direction (radians) from (x, y), flicker 0..3.
void ThrusterFlame(cairo_t* cr, double x, double y, double dir, double length, double width,
                   int flicker, bool hot = true);
// A muzzle flash pointing in direction (radians) at (x, y); step 0 brightest.
void EnemyMuzzleFlash(cairo_t* cr, double x, double y, double dir, double size, int step,
                      Color glow = epal::SHOT);
// Vent slats across a box.
void Vents(cairo_t* cr, double x, double y, double w, double h, int n, Color c);
// A tank tread loop around a rounded box; phase shifts the grousers (0..1 per link).
void Tread(cairo_t* cr, double x, double y, double w, double h, double phase);
// A spoked wheel turned by angle (radians).
void Wheel(cairo_t* cr, double cx, double cy, double r, double angle, Color hub);
// A steel girder (lattice beam) box.
void Girder(cairo_t* cr, double x, double y, double w, double h, Color c, double damage = 0);

// Draws draw() into a group, then scorch marks, soot and cracks only where it painted;
// amount 0..1 (0 leaves the drawing as it is).
void WithDamage(cairo_t* cr, double w, double h, double amount, uint32_t seed,
                const std::function<void(cairo_t*)>& draw);
// Lays a colour over the pixels draw() painted (hit flash tints, heat glow), strength a.
void WithTint(cairo_t* cr, Color tint, double a, const std::function<void(cairo_t*)>& draw);

// Clears pixels so faint (alpha below 3 of 255) that their colour cannot be recovered: a
// pink glow fading out would otherwise leave specks that read back as the magenta key.
void DropFaintPixels(cairo_t* cr);

// Mirrors the drawing about the vertical centre line of a frame of width w.
void MirrorX(cairo_t* cr, double w);

// The frames of a turn from facing left to facing right: frame i of n (n = 4 or 6) draws
// the left-facing side view squeezed toward a front view in the middle frames and mirrored
// in the second half, so the body visibly swings round.
void FacingFrame(cairo_t* cr, double w, int i, int n,
                 const std::function<void(cairo_t*)>& side);

// A seed of the sheet's path, so every sheet has its own noise and sparks.
uint32_t SeedOf(const assetgen::ManifestEntry& e, int salt = 0);

}  // namespace gfx
