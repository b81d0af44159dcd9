/*
 * Loads the pictures of the mech, its shots and its pick-ups into the handle tables of
 * playerSprites from one list of files, each file whole or cut into frames, then copies handles
 * into sheets that reuse another sheet's frames. Loading frees the old handles first, and freeing
 * walks the same list, so each loaded handle is released once. The same list is also handed out
 * for checks against the picture files.
 */
#include "player/player_sprites.h"

#include <iterator>

#include "platform/platform.h"

PlayerSprites playerSprites;

namespace {

// LOADS and SHARES point into the global through this alias, so they fill the one table the
// drawing code reads.
PlayerSprites& S = playerSprites;

// One picture file cut into frames, and where its handles go.
struct SpriteLoad {
  SpriteFile file;
  // The first of file.count consecutive handles, and it must have room for all of them: the 16 and
  // 10 leg frames fill legs 0..15 and 16..25.
  int* dest;
};

// Each shot sheet holds a muzzle flash (0..3), the flight (4..7) and the impact (8..11);
// the impact sparks are one picture loaded once per sheet that shows them.
const SpriteLoad LOADS[] = {
    {{"data/jiki/jiki_reg.bmp", 16, 4, 4, 64, 48}, S.legs},
    {{"data/jiki/jiki_reg_fly.bmp", 10, 5, 2, 64, 48}, S.legs + 16},
    {{"data/jiki/jiki.bmp", 4, 4, 1, 64, 64}, S.body},
    {{"data/jiki/head.bmp", 2, 1, 2, 32, 32}, S.head},
    {{"data_noenc/arm_weapons.bmp", 24, 2, 12, 96, 32}, S.gunArm},
    {{"data/jiki/jiki_weapon/weapon.bmp", 24, 2, 12, 128, 16}, S.turnArm},
    {{"data/jiki/ude.bmp", 2, 1, 2, 64, 32}, S.hands},
    {{"data/jiki/jiki_jet.bmp", 4, 2, 2, 96, 64}, S.jet},
    {{"data/jiki/booster_jet.bmp", 4, 2, 2, 128, 96}, S.boosterJet},
    {{"data/jiki/booster.bmp", 1, 1, 1, 96, 64}, &S.boosterPod},
    {{"data/jiki/direct1.png", 1, 1, 1, 32, 8}, &S.laserSight},
    {{"data/weapon/mainShot.png", 8, 4, 2, 96, 96}, S.shotSheets[SHOT_RIFLE]},
    {{"data/weapon/mainShot.png", 8, 4, 2, 96, 96}, S.shotSheets[SHOT_HANDGUN]},
    {{"data/weapon/mainShot04.png", 8, 4, 2, 48, 96}, S.shotSheets[SHOT_PELLET]},
    {{"data/weapon/napalm.png", 4, 4, 1, 80, 96}, S.shotSheets[SHOT_GRENADE]},
    {{"data/weapon/napalmdan.png", 1, 1, 1, 32, 32}, S.shotSheets[SHOT_GRENADE] + 4},
    {{"data/weapon/rocket.png", 8, 4, 2, 96, 96}, S.shotSheets[SHOT_ROCKET]},
    {{"data/weapon/railShot.png", 8, 4, 2, 96, 96}, S.shotSheets[SHOT_RAIL]},
    {{"data/weapon/parti.png", 4, 2, 2, 40, 40}, S.shotSheets[SHOT_RIFLE] + 8},
    {{"data/weapon/parti.png", 4, 2, 2, 40, 40}, S.shotSheets[SHOT_HANDGUN] + 8},
    {{"data/weapon/parti.png", 4, 2, 2, 40, 40}, S.shotSheets[SHOT_PELLET] + 8},
    {{"data/weapon/parti.png", 4, 2, 2, 40, 40}, S.shotSheets[SHOT_GRENADE] + 8},
    {{"data/weapon/parti.png", 4, 2, 2, 40, 40}, S.shotSheets[SHOT_ROCKET] + 8},
    {{"data/weapon/parti.png", 4, 2, 2, 40, 40}, S.shotSheets[SHOT_RAIL] + 8},
    {{"data/weapon/exp02.bmp", 8, 4, 2, 192, 192}, S.shotSheets[SHOT_LOBBED_BLAST]},
    {{"data/weapon/lasermaz.bmp", 4, 2, 2, 96, 96}, S.shotSheets[SHOT_LIGHTNING]},
    {{"data/weapon/lasereff.bmp", 4, 2, 2, 96, 96}, S.shotSheets[SHOT_LIGHTNING] + 4},
    {{"data/weapon/laserhit.bmp", 4, 2, 2, 192, 96}, S.shotSheets[SHOT_LIGHTNING] + 8},
    {{"data/weapon/laser.bmp", 1, 1, 1, 128, 32}, &S.beamBody},
    {{"data/weapon/raileff.bmp", 5, 1, 5, 160, 32}, S.shotSheets[SHOT_RAIL_TRAIL]},
    {{"data/weapon/railEff_.bmp", 1, 1, 1, 160, 32}, S.shotSheets[SHOT_RAIL_TRAIL] + 5},
    {{"data/weapon/bladeL.bmp", 6, 2, 3, 192, 96}, S.shotSheets[SHOT_BLADE_LEFT]},
    {{"data/weapon/bladeR.bmp", 6, 2, 3, 192, 96}, S.shotSheets[SHOT_BLADE_RIGHT]},
    {{"data/weapon/homing.png", 12, 4, 3, 40, 40}, S.shotSheets[SHOT_MISSILE]},
    {{"data/weapon/fire.bmp", 8, 2, 4, 32, 32}, S.shotSheets[SHOT_FIRE]},
    {{"data/jiki/jiki_weapon/item_weapons.bmp", 24, 2, 12, 96, 32}, S.itemWeapons},
    {{"data/item/life1.bmp", 1, 1, 1, 32, 32}, S.itemRepair},
    {{"data/item/life2.bmp", 1, 1, 1, 32, 32}, S.itemRepair + 1},
    {{"data/item/life3.bmp", 1, 1, 1, 32, 32}, S.itemRepair + 2},
    {{"data/jiki/jiki_weapon/stand.bmp", 1, 1, 1, 64, 32}, &S.itemStand},
};
constexpr int LOAD_COUNT = int(std::size(LOADS));

// Sheets that show frames of another: (destination, source, count).
struct SpriteShare {
  int* dest;
  const int* source;
  int count;
};
// These run after every load, as plain handle copies. In the grenade sheet, the napalm picture
// fills 0..3, the shell picture fills 4 and the sparks fill 8..11; copying upward through the
// overlapping range then spreads handle 4 into 5, 6 and 7.
const SpriteShare SHARES[] = {
    {S.shotSheets[SHOT_GRENADE] + 5, S.shotSheets[SHOT_GRENADE] + 4, 3},  // the shell tumbles
    {S.shotSheets[SHOT_BLAST], S.shotSheets[SHOT_LOBBED_BLAST], 8},
    {S.shotSheets[SHOT_BLAST_ALT], S.shotSheets[SHOT_LOBBED_BLAST], 8},
    {S.shotSheets[SHOT_BEAM_CARRIER], S.shotSheets[SHOT_LIGHTNING] + 4, 4},
};

// Filled by PlayerSpriteFiles; it is static, so the pointer it hands out stays valid.
SpriteFile FILES[LOAD_COUNT];

}  // namespace

void LoadPlayerSprites() {
  // Whatever the tables hold is freed first, so loading twice releases the first set's handles.
  FreePlayerSprites();
  for (const SpriteLoad& load : LOADS) {
    const SpriteFile& f = load.file;
    // A single picture takes one handle; any other file is cut into count frames of width by
    // height, cols by rows.
    if (f.count == 1) {
      *load.dest = platform::LoadImage(f.path);
    } else {
      platform::LoadImageFrames(f.path, f.count, f.cols, f.rows, f.width, f.height, load.dest);
    }
  }
  for (const SpriteShare& share : SHARES) {
    for (int i = 0; i < share.count; ++i) share.dest[i] = share.source[i];
  }
}

void FreePlayerSprites() {
  // Shared frames are only copies: each loaded handle is freed once, through its own load.
  for (const SpriteLoad& load : LOADS) {
    for (int i = 0; i < load.file.count; ++i) platform::FreeImage(load.dest[i]);
  }
  // Clears every handle, the shared copies included.
  S = PlayerSprites{};
}

int PlayerSpriteFiles(const SpriteFile** files) {
  // Copies the file descriptions out of the load table on each call; the caller reads them through
  // *files.
  for (int i = 0; i < LOAD_COUNT; ++i) FILES[i] = LOADS[i].file;
  *files = FILES;
  return LOAD_COUNT;
}
