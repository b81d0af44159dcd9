// A small playing field for the mech: a test map, the player's frame steps in the world's
// order, a camera that keeps the mech in the middle of the view, and injected input.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"

namespace test {

// Keys of the default bindings.
constexpr int KEY_A = 30;      // LEFT
constexpr int KEY_D = 32;      // RIGHT
constexpr int KEY_W = 17;      // UP
constexpr int KEY_S = 31;      // DOWN
constexpr int KEY_SPACE = 57;  // JUMP

// Twenty cells of open floor at row 12 (its top at y = 384), walls at both ends.
std::vector<std::string> FlatGround();

class PlayerField : public ::testing::Test {
 protected:
  void SetUp() override;

  // Builds the map and stands the mech on the floor below (x, y).
  void UseMap(const std::vector<std::string>& rows, double x, double y);
  // One world frame: input, the player's frame start, the drawing passes, then control.
  void Frame();
  void Frames(int n);
  platform::InputFrame& In() { return NextInput(); }
  void Key(int key, bool down) { In().keys[key] = down ? 1 : 0; }
  void Fire(bool down);
  void Blade(bool down);
  // Points the mouse at a screen position (the mech stands at the centre of the view).
  void PointAt(int x, int y);
  // Gives a firearm at a level with full ammunition and makes it current, ready to fire.
  void Arm(int weapon, int level);

 private:
  platform::InputFrame& NextInput();
};

}  // namespace test
