// What the common graphics are: file, frame cut and the handle table each load fills.
#include "media/asset_catalog.h"

#include <algorithm>

// LoadCommonGraphics fills these handle tables through the handles pointers in
// COMMON_GRAPHICS_LOADS, and FreeCommonGraphics sets them back to 0. As a namespace-scope object
// it starts zero-initialised, so every handle is 0 until its load runs.
CommonGraphics commonGraphics;
// Rows hold copies of handles from commonGraphics, so ComposeSpriteRows must run after every load
// and every free; otherwise the rows would keep handles that were replaced or released.
int shotSprites[SHOT_TYPE_COUNT][SPRITE_ROW];

namespace {

// Short alias for the initialisers below. Each entry stores the address of an array inside
// commonGraphics (g.cursor decays to int*), so loading writes straight into the live tables.
CommonGraphics& g = commonGraphics;

}  // namespace

// Each entry's count must equal the length of the array its handles point at, because loading
// writes count handles there and freeing walks count of them. For example, mechLegs has 16 slots,
// and its entry cuts a 4 x 4 grid of 64 x 48 frames. Entries with count, cols and rows all 1 go
// through LoadImage, which gets only the path, so their width and height are not used. Repeated
// files, such as mainShot.png twice and weapon/parti.png six times, are loaded once per entry into
// separate handle tables.
const GraphicsLoad COMMON_GRAPHICS_LOADS[] = {
    {"data/cursor.png", 4, 2, 2, 64, 64, g.cursor},
    {"data/jiki/jiki.bmp", 4, 4, 1, 64, 64, g.mechBody},
    {"data/jiki/head.bmp", 2, 1, 2, 32, 32, g.mechHead},
    {"data/jiki/jiki_jet.bmp", 4, 2, 2, 96, 64, g.mechJet},
    {"data/jiki/booster_jet.bmp", 4, 2, 2, 128, 96, g.boosterJet},
    {"data_noenc/arm_weapons.bmp", 24, 2, 12, 96, 32, g.armWeapons},
    {"data/jiki/ude.bmp", 2, 1, 2, 64, 32, g.hands},
    {"data/jiki/jiki_reg.bmp", 16, 4, 4, 64, 48, g.mechLegs},
    {"data/jiki/jiki_reg_fly.bmp", 10, 5, 2, 64, 48, g.mechLegsFlying},
    {"data/font.png", 96, 16, 6, 20, 20, g.font},
    {"data/font2.png", 96, 16, 6, 20, 20, g.font2},
    {"data/font_small2.png", 96, 16, 6, 20, 20, g.fontSmall2},
    {"data/font_small.png", 96, 16, 6, 16, 16, g.fontSmall},
    {"data/font_mini.bmp", 96, 16, 6, 8, 8, g.fontMini},
    {"data/weapon/mainShot.png", 8, 4, 2, 96, 96, g.mainShot[0]},
    {"data/weapon/mainShot.png", 8, 4, 2, 96, 96, g.mainShot[1]},
    {"data/weapon/parti.png", 4, 2, 2, 40, 40, g.shotSparks[0]},
    {"data/weapon/parti.png", 4, 2, 2, 40, 40, g.shotSparks[1]},
    {"data/weapon/parti.png", 4, 2, 2, 40, 40, g.shotSparks[2]},
    {"data/weapon/parti.png", 4, 2, 2, 40, 40, g.shotSparks[3]},
    {"data/weapon/parti.png", 4, 2, 2, 40, 40, g.shotSparks[4]},
    {"data/weapon/parti.png", 4, 2, 2, 40, 40, g.shotSparks[5]},
    {"data/weapon/napalm.png", 4, 4, 1, 80, 96, g.napalm},
    {"data/weapon/exp02.bmp", 8, 4, 2, 192, 192, g.exp02},
    {"data/weapon/mainShot04.png", 8, 4, 2, 48, 96, g.mainShot04},
    {"data/weapon/lasermaz.bmp", 4, 2, 2, 96, 96, g.laserMuzzle},
    {"data/weapon/lasereff.bmp", 4, 2, 2, 96, 96, g.laserTip},
    {"data/weapon/laserhit.bmp", 4, 2, 2, 192, 96, g.laserHit},
    {"data/weapon/rocket.png", 8, 4, 2, 96, 96, g.rocket},
    {"data/weapon/railShot.png", 8, 4, 2, 96, 96, g.railShot},
    {"data/weapon/raileff.bmp", 5, 1, 5, 160, 32, g.railTrail},
    {"data/weapon/bladeL.bmp", 6, 2, 3, 192, 96, g.bladeL},
    {"data/weapon/bladeR.bmp", 6, 2, 3, 192, 96, g.bladeR},
    {"data/weapon/homing.png", 12, 4, 3, 40, 40, g.homing},
    {"data/weapon/fire.bmp", 8, 2, 4, 32, 32, g.fire},
    {"data/effect/bak0.png", 12, 3, 4, 200, 200, g.explosions[0]},
    {"data/effect/bak1.png", 12, 3, 4, 128, 128, g.explosions[1]},
    {"data/effect/bak2.png", 12, 3, 4, 80, 80, g.explosions[2]},
    {"data/effect/bak3.png", 12, 3, 4, 48, 48, g.explosions[3]},
    {"data/effect/bak5.bmp", 6, 1, 6, 39, 39, g.smokePuffs[0]},
    {"data/effect/bak6.bmp", 6, 1, 6, 24, 24, g.smokePuffs[1]},
    {"data/effect/bak7.bmp", 6, 1, 6, 24, 24, g.smokePuffs[2]},
    {"data/effect/hibana.png", 12, 2, 6, 51, 26, g.fallingSpark},
    {"data/effect/bakkaabe.png", 12, 3, 4, 256, 256, g.structureBlasts[0]},
    {"data/effect/bakkaabe2.png", 12, 3, 4, 128, 128, g.structureBlasts[1]},
    {"data/effect/bakkaabe3.png", 12, 3, 4, 64, 64, g.structureBlasts[2]},
    {"data/effect/bak13.bmp", 6, 3, 2, 96, 96, g.burningDebris[0]},
    {"data/effect/bak14.bmp", 6, 3, 2, 64, 64, g.burningDebris[1]},
    {"data/effect/bak15.bmp", 6, 3, 2, 48, 48, g.burningDebris[2]},
    {"data/effect/bak18.png", 6, 3, 2, 32, 32, g.impacts[0]},
    {"data/effect/bak19.png", 6, 3, 2, 64, 64, g.impacts[1]},
    {"data/effect/bak20.png", 6, 3, 2, 48, 48, g.impacts[2]},
    {"data/effect/ver.png", 6, 3, 2, 80, 80, g.thrusterWash},
    {"data/effect/houkai0.bmp", 4, 4, 1, 64, 64, g.fragments[0]},
    {"data/effect/houkai1.bmp", 4, 4, 1, 48, 48, g.fragments[1]},
    {"data/effect/houkai2.bmp", 4, 4, 1, 24, 24, g.fragments[2]},
    {"data/effect/biteff.bmp", 6, 3, 2, 64, 32, g.energyBursts},
    {"data/effect/biteff2.bmp", 6, 3, 2, 64, 32, g.movingEnergyBursts},
    {"data/effect/homing_k.png", 8, 4, 2, 32, 32, g.homingSmoke},
    {"data/effect/parti.png", 9, 3, 3, 200, 200, g.blastFlash},
    {"data/effect/hiteff_b.bmp", 6, 3, 2, 64, 64, g.hitShielded},
    {"data/effect/hiteff.bmp", 6, 3, 2, 64, 64, g.hitVulnerable},
    {"data/effect/bladeeff.png", 6, 3, 2, 128, 64, g.bladeEff},
    {"data/info/bosscursor.png", 4, 2, 2, 48, 48, g.bossCursor},
    {"data/info/go.png", 4, 2, 2, 40, 20, g.go},
    {"data/info/danger.png", 4, 1, 4, 64, 16, g.danger},
    {"data/info/target.png", 8, 2, 4, 256, 64, g.target},
    {"data/jiki/jiki_weapon/item_weapons.bmp", 24, 2, 12, 96, 32, g.itemWeapons},
    {"data/jiki/jiki_weapon/item_weapons_status.bmp", 24, 2, 12, 61, 36, g.weaponStatus},
    {"data/jiki/jiki_weapon/weapon.bmp", 24, 2, 12, 128, 16, g.weaponTurning},
    // Whole images.
    {"data/jiki/site.png", 1, 1, 1, 40, 40, &g.aimSight},
    {"data/jiki/booster.bmp", 1, 1, 1, 96, 64, &g.booster},
    {"data/jiki/direct1.png", 1, 1, 1, 32, 8, &g.laserSight},
    {"data/save_select.bmp", 1, 1, 1, 612, 34, &g.saveSelect},
    {"data/weapon/napalmdan.png", 1, 1, 1, 32, 32, &g.grenadeShell},
    {"data/weapon/laser.bmp", 1, 1, 1, 128, 32, &g.laserBeam},
    {"data/weapon/railEff_.bmp", 1, 1, 1, 160, 32, &g.railTrailLast},
    {"data/effect/boss_death.png", 1, 1, 1, 320, 320, &g.bossDeath},
    {"data/effect/yakkyou1.bmp", 1, 1, 1, 12, 12, &g.cartridges[0]},
    {"data/effect/yakkyou2.bmp", 1, 1, 1, 16, 16, &g.cartridges[1]},
    {"data/effect/yakkyou3.bmp", 1, 1, 1, 16, 16, &g.cartridges[2]},
    {"data/effect/yakkyou4.bmp", 1, 1, 1, 20, 20, &g.cartridges[3]},
    {"data/info/warning.bmp", 1, 1, 1, 320, 64, &g.warning},
    {"data/item/life1.bmp", 1, 1, 1, 32, 32, &g.life[0]},
    {"data/item/life2.bmp", 1, 1, 1, 32, 32, &g.life[1]},
    {"data/item/life3.bmp", 1, 1, 1, 32, 32, &g.life[2]},
    {"data/waku.bmp", 1, 1, 1, 640, 80, &g.panelFrame},
    {"data/waku1_.png", 1, 1, 1, 640, 80, &g.panelGlass},
    {"data/waku_cursor.bmp", 1, 1, 1, 64, 40, &g.panelCursor},
    {"data/bossgeji.png", 1, 1, 1, 80, 18, &g.bossGauge},
    {"data/bossgeji_frame.bmp", 1, 1, 1, 244, 22, &g.bossGaugeFrame},
    {"data/demo/window03.bmp", 1, 1, 1, 640, 140, &g.trappedWindow},
};
// Derived from the array size, so adding or removing an entry needs no other change to the load or
// free loops.
const int COMMON_GRAPHICS_LOAD_COUNT = int(sizeof COMMON_GRAPHICS_LOADS / sizeof COMMON_GRAPHICS_LOADS[0]);

// Only paths and cuts are stored here, with no handle tables, and neither LoadCommonGraphics nor
// FreeCommonGraphics walks this table. For example, select.png is a 2 x 1 grid of two 32 x 32
// frames (normal, then hovered), and noise.bmp is a 2 x 2 grid of four 160 x 80 frames.
const PictureCut SCREEN_PICTURES[] = {
    {"data/titleback.bmp", 1, 1, 1, 640, 480},
    {"data/titlelogo.png", 1, 1, 1, 480, 160},
    {"data/titlelogo_b.png", 1, 1, 1, 480, 160},
    {"data/ast.bmp", 1, 1, 1, 640, 480},
    {"data/noise.bmp", 4, 2, 2, 160, 80},
    {"data/menu_bg.png", 1, 1, 1, 300, 26},
    {"data/menu_bg_.png", 1, 1, 1, 300, 26},
    {"data/select.png", 2, 2, 1, 32, 32},
    {"data/selectR.png", 2, 2, 1, 32, 32},
    {"data/selectU.bmp", 2, 2, 1, 32, 32},
    {"data/selectD.bmp", 2, 2, 1, 32, 32},
    {"data/dialog_sav.png", 1, 1, 1, 320, 120},
    {"data/demo/demoback1.bmp", 1, 1, 1, 640, 480},
    {"data/demo/demoback13.bmp", 1, 1, 1, 640, 480},
    {"data/demo/demoback25.bmp", 1, 1, 1, 640, 480},
    {"data/demo/demoback37.bmp", 1, 1, 1, 640, 480},
    {"data/demo/window.bmp", 1, 1, 1, 600, 400},
    {"data/demo/logo.bmp", 1, 1, 1, 400, 160},
    {"data/demo/alphablack.png", 1, 1, 1, 640, 256},
    {"data/demo/blind.bmp", 1, 1, 1, 640, 480},
    {"data/end/sky.bmp", 1, 1, 1, 256, 288},
    {"data/end/ED_back01_.bmp", 1, 1, 1, 256, 288},
    {"data/end/ED_back02_.bmp", 1, 1, 1, 256, 288},
    {"data/end/ED_back03_.bmp", 1, 1, 1, 256, 288},
    {"data/end/ED_back04_.bmp", 1, 1, 1, 256, 288},
};
// Same size-derived count as COMMON_GRAPHICS_LOAD_COUNT.
const int SCREEN_PICTURE_COUNT = int(sizeof SCREEN_PICTURES / sizeof SCREEN_PICTURES[0]);

namespace {

// Fills a row from frame `first` on with the frames of a sheet; past the sheet's end its
// last frame repeats.
void Row(int* row, int first, const int* frames, int count) {
  // The sheet index is clamped to count - 1, so a short sheet never reads past its end. For
  // example, Row(row, 0, railTrail, 5) puts frames 0..4 in slots 0..4 and repeats frame 4 in slots
  // 5..11, and Row(row, 8, sparks, 4) puts frames 0..3 in slots 8..11. count must be at least 1.
  for (int f = first; f < SPRITE_ROW; ++f) row[f] = frames[std::min(f - first, count - 1)];
}

// Sets all twelve slots of a row to one handle.
void Fill(int* row, int handle) {
  for (int f = 0; f < SPRITE_ROW; ++f) row[f] = handle;
}

}  // namespace

void ComposeSpriteRows() {
  // Blanking first leaves every type without a sheet drawing nothing; type 6 is never filled
  // below, so its row stays all 0. After FreeCommonGraphics every handle is 0, so this call also
  // empties every row.
  for (auto& row : shotSprites) Fill(row, 0);

  int (*s)[SPRITE_ROW] = shotSprites;
  // Muzzle flash 0..3, flight 4..7, impact sparks 8..11.
  auto gun = [&](int type, const int* sheet8, const int* impact4) {
    // The first call also fills slots 8..11 with frame 7; the next call overwrites them with the
    // sparks, so the two calls must stay in this order.
    Row(s[type], 0, sheet8, 8);
    Row(s[type], 8, impact4, 4);
  };
  gun(12, g.mainShot[0], g.shotSparks[0]);  // handgun
  gun(0, g.mainShot[1], g.shotSparks[1]);   // rifle
  gun(4, g.mainShot04, g.shotSparks[2]);    // shotgun pellet
  // Fills slots 0..11 with the four napalm frames, frame 3 repeating from slot 4 on. The next two
  // steps then overwrite slots 4..7 with the shell and slots 8..11 with sparks, so this call must
  // come first.
  Row(s[1], 0, g.napalm, 4);                 // grenade: launch, shell, sparks
  for (int f = 4; f < 8; ++f) s[1][f] = g.grenadeShell;
  Row(s[1], 8, g.shotSparks[3], 4);
  // Eight blast frames go in slots 0..7, and frame 7 repeats in slots 8..11.
  for (int type : {2, 3, 15}) Row(s[type], 0, g.exp02, 8);  // blasts
  // Each later Row overwrites the repeated tail of the one before it: muzzle in 0..3, tip in 4..7,
  // hit in 8..11.
  Row(s[5], 0, g.laserMuzzle, 4);            // lightning: muzzle, beam tip, hit
  Row(s[5], 4, g.laserTip, 4);
  Row(s[5], 8, g.laserHit, 4);
  gun(7, g.rocket, g.shotSparks[4]);
  gun(8, g.railShot, g.shotSparks[5]);
  Row(s[9], 0, g.railTrail, 5);              // rail trail by fading step, 5 the faintest
  // Replaces the repeated raileff frame 4 that Row put in slots 5..11 with the separate faintest
  // piece.
  for (int f = 5; f < SPRITE_ROW; ++f) s[9][f] = g.railTrailLast;
  // Six blade frames, with frame 5 held in slots 6..11; the same applies to bladeR on the next
  // line.
  Row(s[10], 0, g.bladeL, 6);
  Row(s[14], 0, g.bladeR, 6);
  // The twelve homing frames fill the row exactly, so nothing repeats.
  Row(s[11], 0, g.homing, 12);
  // Frame 7 of fire repeats in slots 8..11.
  Row(s[13], 0, g.fire, 8);
}
