#include <gtest/gtest.h>

#include "base/game_state.h"
#include "base/input.h"
#include "base/play_modes.h"
#include "player/player.h"
#include "player/player_fixture.h"
#include "player/weapons.h"

namespace {

constexpr uint16_t PAD_BIT_DOWN = 1 << 0, PAD_BIT_LEFT = 1 << 1, PAD_BIT_RIGHT = 1 << 2,
                   PAD_BIT_UP = 1 << 3, PAD_BIT_SHOT = 1 << 4;

class AimTest : public test::PlayerField {
 protected:
  void SetUp() override {
    PlayerField::SetUp();
    inputState.PadMode = true;
    Frames(2);
  }
  void Pad(uint16_t bits) { In().padBits = bits; }
};

// The pad aims toward eight directions: the gun turns 8 a frame, and jumps straight across
// when the new direction lies on the other side.
TEST_F(AimTest, PadDirectionsSteerTheGun) {
  struct Case {
    const char* name;
    uint16_t bits;
    int frames;
    int aim;
  };
  const Case cases[] = {
      {"up and right", PAD_BIT_UP | PAD_BIT_RIGHT, 16, 896},
      {"up", PAD_BIT_UP, 40, 769},
      {"down and right on the ground stays off the feet", PAD_BIT_DOWN | PAD_BIT_RIGHT, 20, 128},
      {"down alone crouches with the gun level", PAD_BIT_DOWN, 20, 0},
      {"left mirrors at once", PAD_BIT_LEFT, 1, 512},
      {"nothing held keeps the aim", 0, 10, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    Pad(c.bits);
    Frames(c.frames);
    EXPECT_EQ(player.Aim, c.aim) << c.name;
  }
}

// Holding the pad's fire control more than 7 frames freezes the aim until it is let go.
TEST_F(AimTest, HeldFireFreezesThePadAim) {
  Pad(PAD_BIT_UP | PAD_BIT_RIGHT | PAD_BIT_SHOT);
  Frames(8);
  int16_t held = player.Aim;
  EXPECT_EQ(player.HeldAim, held);
  Pad(PAD_BIT_DOWN | PAD_BIT_RIGHT | PAD_BIT_SHOT);
  Frames(10);
  EXPECT_EQ(player.Aim, held);
  Pad(PAD_BIT_DOWN | PAD_BIT_RIGHT);
  Frames(40);
  EXPECT_EQ(player.Aim, 128);
}

// The mouse aims at the pointer, turning 32 a frame, and never straight up or down.
TEST_F(AimTest, MouseAimFollowsThePointer) {
  inputState.PadMode = false;
  Fire(true);  // a mouse button chooses the mouse
  PointAt(320, 4);
  Frames(40);
  EXPECT_EQ(player.Aim, 769);
  EXPECT_EQ(inputState.PadMode, false);
  // Crouching keeps the gun near level.
  Key(test::KEY_S, true);
  Frames(20);
  EXPECT_EQ(player.Aim, 960);
}

// In flight the mech faces right and flies freely, held inside the view's limits.
TEST_F(AimTest, FlightMovesInFourDirections) {
  FlightMode = true;
  inputState.PadMode = false;
  Key(test::KEY_W, true);
  Frames(4);
  EXPECT_EQ(player.VY, -3);
  EXPECT_EQ(player.Facing, FACING_RIGHT);
  Key(test::KEY_W, false);
  Key(test::KEY_D, true);
  Frames(2);
  EXPECT_EQ(player.VX, 3);
  EXPECT_EQ(player.VY, -1);
  Frames(200);
  EXPECT_LE(player.X, 20 * 32 - player.HalfWidth);
  EXPECT_EQ(player.Crouch, 0);
  FlightMode = false;
}

}  // namespace
