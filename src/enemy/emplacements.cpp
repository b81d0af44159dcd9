#include "enemy/emplacements.h"

#include "base/game_state.h"
#include "core/camera.h"
#include "core/effects.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_pool.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace {

constexpr int BUNKER_CANNON = 10;
constexpr int POD_GUN = 20;
constexpr int GUN_INDEX = 0;  // list A: the gun the housing waits for

struct Circle {
  int radius, x, y;
};

struct EmplacementKind {
  int hp;
  Circle circles[3];  // a radius of 0 ends the list
  int boxHalfWidth, boxUp, boxDown;
  double radius, activeMargin;
  int gunKind, gunX, gunY;
  int fixedOnStage;  // on this stage the housing never turns (0: none)
};

// The bunker's base sits on the cell floor 48 pixels below its centre. The gun is drawn
// behind the housing, so it sits on the gun ring at the housing's top, where the whole
// barrel shows above the armour.
constexpr EmplacementKind BUNKER{204, {{30, 2, 0}, {20, -20, 14}, {20, 22, 14}}, 8, 16, 48, 48, 96,
                                 BUNKER_CANNON, 2, -18, 6};
// The pod: a dome on a low base, 32 pixels above the floor, its gun on the crown of the dome.
constexpr EmplacementKind POD{320, {{20, 0, 4}, {14, 0, 22}, {0, 0, 0}}, 16, 8, 32, 32, 64, POD_GUN, 2, -14, 0};

constexpr int SIGHT_CONE = 192;
constexpr int TURN_EVERY = 3;
constexpr int WRECK_FRAME = 4;

void SetUp(Enemy& e, const EmplacementKind& kind) {
  e.State = ENEMY_ACTIVE;
  SetHp(e, kind.hp, true);
  for (int i = 0; i < 3 && kind.circles[i].radius > 0; ++i) {
    SetHitCircle(e, i, kind.circles[i].radius, kind.circles[i].x, kind.circles[i].y);
  }
  SetBoxes(e, kind.boxHalfWidth, kind.boxUp, kind.boxDown, -1);
  e.GroundFactor = 0;
  e.Radius = kind.radius;
  e.ActiveMargin = kind.activeMargin;
  e.PushBack = 0;  // the mech cannot shove a bunker off its base
  e.Y += 16 - e.TerrainDown;  // the base rests on the bottom of the spawn cell
  FaceTargetOnce(e);
  // Facing the mech marks a map enemy as still inside its wall, to slide out; an emplacement
  // stands in the open from the start and never slides, so it must be shootable at once.
  e.WallEmerge = 0;
  e.Frame = e.Facing4;
  AttachPartA(e, GUN_INDEX, kind.gunKind, kind.gunX, kind.gunY, 0, nullptr, 0);
}

bool GunBusy(const Enemy& e) {
  const EnemyPart* gun = ListedPartA(e, GUN_INDEX);
  return gun != nullptr && gun->Busy != 0;
}

void Watch(Enemy& e, const EmplacementKind& kind) {
  LookForPlayer(e, SIGHT_CONE, e.Facing4 < 2 ? 512 : 0);
  if (kind.fixedOnStage != 0 && game.Stage == kind.fixedOnStage) return;
  UpdateFacing4(e, !GunBusy(e), false, TURN_EVERY);
}

void Wreck(Enemy& e) {
  if (!IsOffScreen(e.X, e.Y, e.Radius)) ExplodeHit(e.X, e.Y, true);
  e.State = ENEMY_WRECK;
  e.Frame = WRECK_FRAME;
  // The gun goes with the housing: its parts are freed, not just forgotten, or they would
  // hold their pool slots for the rest of the stage.
  FreePartsOf(e);
  e.PartCountA = e.PartCountB = 0;
  // The wreck stays until it scrolls away, but a gate waiting for it opens now.
  SettleRequiredKill(e);
  PlaySoundEffect(SE_ENEMY_DEATH_MEDIUM);
}

void RunEmplacement(Enemy& e, const EmplacementKind& kind) {
  switch (e.State) {
    case ENEMY_SPAWNED: SetUp(e, kind); break;
    case ENEMY_ACTIVE: Watch(e, kind); break;
    case ENEMY_DESTROYED: Wreck(e); break;
    default: break;
  }
}

}  // namespace

void Standard6a(Enemy& e) { RunEmplacement(e, BUNKER); }

void Standard16a(Enemy& e) { RunEmplacement(e, POD); }
