// The graphics the game loads once per display build, the sprite rows the effect and shot
// drawing uses, and the text tables of the pause help and the trapped message.
// Handles are 0 when a file is missing; drawing handle 0 does nothing.
#pragma once

#include <cstdint>

constexpr int FONT_GLYPHS = 96;
constexpr int WEAPON_CODES = 24;  // weapon + 8 x level
constexpr int SPRITE_ROW = 12;    // frames of a shot type
constexpr int SHOT_TYPE_COUNT = 16;
constexpr int TEXT_LINE_BYTES = 64;  // 63 bytes and the terminating zero
constexpr int PAUSE_HELP_FILES = 6;
constexpr int PAUSE_HELP_LINES = 4;
constexpr int TRAPPED_LINES = 3;

// Handle tables of the common graphics, named after what they show. Sheets are cut into
// frames numbered row by row. Side views face left; the game mirrors them for the right.
struct CommonGraphics {
  int cursor[4];            // mouse cursor, centred on the pointer, 4-frame spin
  // The player's mech.
  int mechBody[4];          // by Facing: 0 left, 1 and 2 turning (whole mech), 3 right
  int mechHead[2];          // by Facing / 3
  int mechLegs[16];         // by LegFrame 0..15 (0..4 air, 6..11 walk, 12..15 crouch)
  int mechLegsFlying[10];   // by LegFrame 16..25
  int mechJet[4];           // jet flame, additive, pointing right from its centre
  int boosterJet[4];        // flight unit's thruster flame, additive
  int booster;              // flight unit, nose to the right
  int hands[2];             // 0 free hand, 1 blade hand; shoulder pivot at the centre
  int armWeapons[WEAPON_CODES];    // gun arm by weapon code; shoulder pivot at the centre
  int weaponTurning[WEAPON_CODES]; // gun arm seen edge-on while turning
  int aimSight;             // aiming sight, rotated by the mouse angle
  int laserSight;           // laser sight strip, stretched from muzzle to target
  // Bitmap fonts.
  int font[FONT_GLYPHS], font2[FONT_GLYPHS], fontSmall[FONT_GLYPHS], fontSmall2[FONT_GLYPHS];
  int fontMini[FONT_GLYPHS];
  // The player's shots (sheets point right: 0..3 muzzle flash, 4..7 in flight).
  int mainShot[2][8];       // 0 handgun, 1 rifle: the same sheet loaded twice
  int shotSparks[6][4];     // weapon/parti: impact sparks, one set per shot kind
  int mainShot04[8];        // shotgun
  int napalm[4];            // grenade launch
  int grenadeShell;         // napalmdan: grenade shell
  int exp02[8];             // grenade, rocket and enemy blasts, additive
  int laserMuzzle[4];       // lasermaz: lightning gun muzzle
  int laserTip[4];          // lasereff: the beam's far end
  int laserHit[4];          // laserhit: the beam's impact
  int laserBeam;            // laser.bmp: texture of the beam quad
  int rocket[8];
  int railShot[8];
  int railTrail[5];         // raileff: trail pieces, brightest first
  int railTrailLast;        // railEff_: the faintest trail piece
  int bladeL[6], bladeR[6]; // blade sweep, additive, around the blade origin
  int homing[12];           // missile: launch 0..3, flight 4..7, blast 8..11
  int fire[8];              // fire spat by enemies
  // Effects.
  int explosions[4][12];    // bak0..bak3: large, medium, small explosion, spark burst
  int smokePuffs[3][6];     // bak5..bak7: smoke puffs, looping
  int fallingSpark[12];     // hibana: falling spark: even frames moving right, odd moving left
  int structureBlasts[3][12]; // bakkaabe: structure blasts, large to small
  int burningDebris[3][6];  // bak13..bak15: burning debris, looping
  int impacts[3][6];        // bak18..bak20: shot impacts
  int thrusterWash[6];      // ver: thruster wash sliding on the ground
  int fragments[3][4];      // houkai0..houkai2: metal fragments, four shapes, large to small
  int energyBursts[6];      // biteff: energy pops, additive, standing still
  int movingEnergyBursts[6];  // biteff2: the same pops, moving
  int homingSmoke[8];       // homing_k: trail smoke
  int blastFlash[9];        // effect/parti: blast flash, additive
  int hitShielded[6];       // hiteff_b: a hit that did no harm
  int hitVulnerable[6];     // a hit that hurt
  int bladeEff[6];          // blade contact spark
  int bossDeath;            // boss_death: huge flash, scaled up from a point
  int cartridges[4];        // yakkyou1..yakkyou4: spent cartridges
  // Markers.
  int bossCursor[4];        // chevrons pointing right
  int go[4];
  int danger[4];
  int target[8];            // 0..3 tag on the right, 4..7 tag on the left
  int warning;
  // Items and HUD.
  int itemWeapons[WEAPON_CODES];   // icon over a weapon pick-up
  int weaponStatus[WEAPON_CODES];  // panel icon, index level x 8 + weapon
  int life[3];              // repair items: life1 50, life2 100, life3 25 hit points
  int panelFrame;           // waku: panel frame, bars show through its windows
  int panelGlass;           // waku1_: panel glass, drawn last
  int panelCursor;          // waku_cursor: weapon cursor
  int bossGauge;            // bossgeji: label
  int bossGaugeFrame;       // bossgeji_frame
  int trappedWindow;        // window03: the trapped message's window
  int saveSelect;           // slot highlight of the save and load lists
};

extern CommonGraphics commonGraphics;

// Twelve frames per player shot type (AnimFrame), put together from the sheets above when
// they load. (The effect pool maps its types onto the sheets itself.)
extern int shotSprites[SHOT_TYPE_COUNT][SPRITE_ROW];

// Pause help (file n+1 for pause item n) and the trapped message; an unused line is empty.
extern char pauseHelp[PAUSE_HELP_FILES][PAUSE_HELP_LINES][TEXT_LINE_BYTES];
extern char trappedLines[TRAPPED_LINES][TEXT_LINE_BYTES];
extern int32_t trappedLength;  // lines read x 64

// One load of the common graphics: a whole image (1,1,1,w,h) or a grid cut.
struct GraphicsLoad {
  const char* path;
  int count, cols, rows, width, height;
  int* handles;  // count handles in commonGraphics
};
extern const GraphicsLoad COMMON_GRAPHICS_LOADS[];
extern const int COMMON_GRAPHICS_LOAD_COUNT;

// Pictures the screens load for themselves (title, menus, save and load, scenes, results,
// ending) with the cut they are drawn with; a whole image is 1,1,1,w,h. Two-frame buttons
// hold the normal frame first, then the hovered one.
struct PictureCut {
  const char* path;
  int count, cols, rows, width, height;
};
extern const PictureCut SCREEN_PICTURES[];
extern const int SCREEN_PICTURE_COUNT;

// Loads every common graphic and the text tables. A missing file leaves its handles 0 and
// its lines empty; the game runs without it.
void LoadCommonGraphics();
void FreeCommonGraphics();

// Fills shotSprites from commonGraphics.
void ComposeSpriteRows();
