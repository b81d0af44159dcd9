#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "base/play_modes.h"
#include "core/camera.h"
#include "media/asset_catalog.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/player_draw.h"
#include "player/player_fixture.h"
#include "player/player_shot.h"
#include "player/shot_draw.h"
#include "player/weapons.h"

namespace {

// Each part of the mech drawn as a plain block of its own colour, onto a canvas of the view.
enum Part { LEGS, BODY, HEAD, GUN_ARM, TURN_ARM, HAND, POD };
const uint32_t PART_COLOURS[] = {0xE0E000, 0xE00000, 0x00E0E0, 0x00E000, 0xE08000, 0x0000E0, 0x808080};
const char* PART_NAMES[] = {"legs", "body", "head", "gun arm", "turning arm", "hand", "pod"};

class DrawTest : public test::PlayerField {
 protected:
  void SetUp() override {
    PlayerField::SetUp();
    target = platform::CreateCanvas(640, 400);
    CommonGraphics& g = commonGraphics;
    g = CommonGraphics{};
    int legs = Block(16, 16, LEGS);
    for (int& h : g.mechLegs) h = legs;
    for (int& h : g.mechLegsFlying) h = legs;
    for (int& h : g.mechBody) h = Block(32, 32, BODY);
    for (int& h : g.mechHead) h = Block(16, 16, HEAD);
    for (int& h : g.armWeapons) h = Block(96, 12, GUN_ARM);
    for (int& h : g.weaponTurning) h = Block(96, 12, TURN_ARM);
    for (int& h : g.hands) h = Block(8, 8, HAND);
    g.booster = Block(64, 24, POD);
    PointAt(600, 200);
    Frames(3);
  }
  void TearDown() override {
    for (int h : blocks) platform::FreeImage(h);
    platform::FreeImage(target);
    commonGraphics = CommonGraphics{};
  }
  int Block(int w, int h, Part part) {
    int handle = platform::CreateCanvas(w, h);
    platform::SetDrawTarget(handle);
    platform::FillTarget(PART_COLOURS[part]);
    platform::SetDrawTarget(0);
    blocks.push_back(handle);
    return handle;
  }
  void DrawOnce() {
    MuzzleUpdate();
    platform::SetDrawTarget(target);
    platform::FillTarget(0);
    DrawPlayer();
    platform::SetDrawTarget(0);
    int w = 0, h = 0;
    platform::ReadTargetPixels(target, &pixels, &w, &h);
  }
  uint32_t At(double worldX, double worldY) const {
    int x = WorldToScreenX(worldX), y = WorldToScreenY(worldY);
    return pixels[y * 640 + x] & 0xFFFFFF;
  }
  std::set<std::string> PartsSeen() const {
    std::set<std::string> seen;
    for (uint32_t p : pixels) {
      for (int part = 0; part <= POD; ++part) {
        if ((p & 0xFFFFFF) == PART_COLOURS[part]) seen.insert(PART_NAMES[part]);
      }
    }
    return seen;
  }

  int target = 0;
  std::vector<int> blocks;
  std::vector<uint32_t> pixels;
};

// The mech is drawn whole in every pose: legs, body, head and arms where they belong.
TEST_F(DrawTest, EveryPoseDrawsTheWholeMech) {
  struct Pose {
    const char* name;
    void (*set)();
    std::set<std::string> parts;
  };
  // Facing right the free hand is behind the body, facing left in front of it.
  const std::set<std::string> standing = {"legs", "body", "head", "gun arm"};
  const Pose poses[] = {
      {"standing right", [] {}, standing},
      {"standing left", [] { player.Facing = FACING_LEFT; player.TurnCounter = 0; player.Aim = 512; },
       {"legs", "body", "head", "gun arm", "hand"}},
      {"walking", [] { player.VX = 3; player.LegFrameA = 8; player.LegFrameB = 11; }, standing},
      {"crouching", [] { player.Crouch = 21; player.LegFrameA = 13; player.LegFrameB = 15; }, standing},
      {"jumping", [] { player.AirState = AIR_AIRBORNE; player.LegFrameA = player.LegFrameB = 4; }, standing},
      // Seen from the front while turning, the body picture carries its own legs.
      {"turning", [] { player.Facing = 1; player.TurnCounter = 7; }, {"body", "head", "turning arm"}},
      {"flying", [] { FlightMode = true; player.LegFrameA = player.LegFrameB = 20; },
       {"legs", "body", "head", "gun arm", "pod"}},
      {"blade out", [] { weaponState.BladeState = 2; }, standing},
      {"wreck", [] { game.DeathCounter = 5; player.Facing = FACING_RIGHT; }, {"body"}},
  };
  for (const Pose& pose : poses) {
    SetUp();
    pose.set();
    DrawOnce();
    EXPECT_EQ(PartsSeen(), pose.parts) << pose.name;
    FlightMode = false;
  }
}

TEST_F(DrawTest, TheMechBlinksWhileImmune) {
  for (int invulnerable : {0, 1, 2, 31}) {
    player.Invulnerable = int16_t(invulnerable);
    DrawOnce();
    EXPECT_EQ(PartsSeen().empty(), invulnerable % 2 == 1) << invulnerable;
  }
}

// Facing left the gun arm is behind the body and the free hand in front; facing right the
// reverse.
TEST_F(DrawTest, ArmsSwapSidesWithTheFacing) {
  const WeaponState& w = weaponState;
  CommonGraphics& g = commonGraphics;
  // Where the gun arm and the body each lie, drawn one without the other.
  const CommonGraphics whole = g;
  std::fill(std::begin(g.mechBody), std::end(g.mechBody), 0);
  DrawOnce();
  const std::vector<uint32_t> armAlone = pixels;
  g = whole;
  std::fill(std::begin(g.armWeapons), std::end(g.armWeapons), 0);
  DrawOnce();
  const std::vector<uint32_t> bodyAlone = pixels;
  g = whole;
  DrawOnce();
  EXPECT_EQ(At(w.MuzzleX, w.MuzzleY), PART_COLOURS[GUN_ARM]);
  // Facing right the arm covers the body wherever the two overlap.
  int shared = 0, armShown = 0;
  for (size_t i = 0; i < pixels.size(); ++i) {
    if ((armAlone[i] & 0xFFFFFF) != PART_COLOURS[GUN_ARM] || (bodyAlone[i] & 0xFFFFFF) != PART_COLOURS[BODY]) continue;
    ++shared;
    armShown += (pixels[i] & 0xFFFFFF) == PART_COLOURS[GUN_ARM];
  }
  EXPECT_GT(shared, 20) << "the arm crosses the body";
  EXPECT_EQ(armShown, shared);

  player.Facing = FACING_LEFT;
  player.TurnCounter = 0;
  player.Aim = 512;
  DrawOnce();
  EXPECT_EQ(At(w.MuzzleBaseX, w.MuzzleBaseY), PART_COLOURS[HAND]);
  EXPECT_EQ(At(w.MuzzleX - 16, w.MuzzleY), PART_COLOURS[BODY]);
  EXPECT_EQ(At(w.MuzzleX - 40, w.MuzzleY), PART_COLOURS[GUN_ARM]);
}

// With the barrel pushed into a wall no sight is drawn and the shots fired end at once.
TEST_F(DrawTest, BarrelInAWallBlocksTheSight) {
  DrawOnce();
  EXPECT_TRUE(weaponState.MuzzleClear);
  player.X = 19 * 32 - 20;  // the muzzle now lies inside the right wall
  camera.ScrollX = ClampScrollX(320 - player.X);
  DrawOnce();
  EXPECT_FALSE(weaponState.MuzzleClear);
}

// Muzzle flashes painted on black are light to be added: drawn over the scene they may only
// brighten it, never cover the mech with a dark box.
TEST_F(DrawTest, FlashesPaintedOnBlackOnlyBrighten) {
  const uint32_t background = 0x606060;
  int flash = platform::CreateCanvas(96, 96);
  platform::SetDrawTarget(flash);
  platform::FillTarget(0x000000);
  platform::DrawBox(40, 40, 56, 56, 0x4080FF, true);
  platform::SetDrawTarget(0);
  blocks.push_back(flash);
  int saved[SPRITE_ROW];
  std::copy(std::begin(shotSprites[SHOT_LIGHTNING]), std::end(shotSprites[SHOT_LIGHTNING]), saved);
  for (int f = 0; f < 4; ++f) shotSprites[SHOT_LIGHTNING][f] = flash;
  FireFromMuzzle(0, SHOT_LIGHTNING, 1, 34, 6, 0);
  int slot = 0;
  while (slot < PLAYER_SHOT_SLOTS && playerShots[slot].Type != SHOT_LIGHTNING) ++slot;
  ASSERT_LT(slot, PLAYER_SHOT_SLOTS);
  PlayerShot& shot = playerShots[slot];
  shot.State = SHOT_FLYING;
  shot.HalfAge = 0;
  shot.ScaleTarget = 100;
  platform::SetDrawTarget(target);
  platform::FillTarget(background);
  DrawPlayerShot(slot);
  platform::SetDrawTarget(0);
  int w = 0, h = 0;
  platform::ReadTargetPixels(target, &pixels, &w, &h);
  std::copy(std::begin(saved), std::end(saved), shotSprites[SHOT_LIGHTNING]);
  int darker = 0, brighter = 0;
  for (uint32_t p : pixels) {
    for (int shift : {0, 8, 16}) {
      darker += int((p >> shift) & 0xFF) < 0x60;
      brighter += int((p >> shift) & 0xFF) > 0x60;
    }
  }
  EXPECT_EQ(darker, 0);
  EXPECT_GT(brighter, 0) << "the flash was drawn";
}

}  // namespace
