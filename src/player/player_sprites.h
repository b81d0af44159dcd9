// The pictures of the mech, its shots and the pick-ups: handle tables the drawing code
// reads, loaded with the common graphics.
#pragma once

#include "player/player_shot.h"

constexpr int LEG_FRAMES = 26;  // 16 walking and crouching poses, then 10 flying poses
constexpr int SHOT_SHEET_FRAMES = 12;  // 0..3 muzzle flash, 4..7 flight, 8..11 impact

struct PlayerSprites {
  int legs[LEG_FRAMES];
  int body[4];        // by Facing
  int head[2];        // facing left, facing right
  int gunArm[24];     // by weapon code
  int turnArm[24];    // by weapon code, seen end-on while turning
  int hands[2];       // free hand, blade hand
  int jet[4];
  int boosterJet[4];  // flight thruster flames
  int boosterPod;
  int laserSight;
  int shotSheets[SHOT_TYPE_COUNT][SHOT_SHEET_FRAMES];
  int beamBody;       // the lightning beam, stretched from the muzzle to its end
  int itemWeapons[24];  // the weapon on a weapon pick-up, by weapon code
  int itemRepair[3];
  int itemStand;
};

extern PlayerSprites playerSprites;

void LoadPlayerSprites();
void FreePlayerSprites();

// Every picture file the tables load, for checks against the content manifest.
struct SpriteFile {
  const char* path;
  int count, cols, rows, width, height;  // count 1, 1 x 1 for a whole picture
};
int PlayerSpriteFiles(const SpriteFile** files);
