#include "parts/emplacement_guns.h"

#include <algorithm>
#include <cstdlib>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "bullets/bullet_pool.h"
#include "core/collision.h"
#include "enemy/enemy.h"
#include "enemy/enemy_actions.h"
#include "parts/gun_mounts.h"
#include "parts/mounts.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace {

struct Arc {
  int lo, hi;
};

struct EmplacementGun {
  double turnRate;      // Angle units per frame at the hardest balance
  bool turnGrows;       // the turn rate grows with the difficulty (else it is the same on all)
  double muzzle;        // along the barrel from the pivot
  int barrelSides[2];   // the barrels the shots leave from, in turn
  Arc left, right;      // where it can aim, facing left and facing right
  int interval, ready;  // the fire gate
  int sightFrames;      // the sight sweeps this long before the first shot
  int shots, shotSpacing;
  int bulletType;
  double bulletSpeed;
  double recoil;
  int burstEnd;
};

// The bunker sits on the ground and aims over it, up to 45 degrees either way.
constexpr EmplacementGun CANNON{2.0, false, 24, {0, 0}, {384, 640}, {896, 128}, 150, 80, 40, 1, 1, 4, 2.0, 8, 72};
// The pod sits above the route and aims down at it, from almost straight down to 45 degrees up.
constexpr EmplacementGun TWIN_GUN{3.2, true, 22, {-4, 4}, {288, 672}, {864, 224}, 110, 64, 32, 2, 8, 5, 2.4, 4, 56};

// The slowest a growing turn rate gets, so the pod still follows a mech on EASY.
constexpr double MIN_TURN = 0.5;
constexpr int AIM_TOLERANCE = 48;
constexpr double SHOT_MARGIN = 16;

// Pictures: 0 at rest, 1..3 the shot (flash, recoil, smoke), 4..7 the sight sweeping.
constexpr int SHOT_PICTURES = 3, SIGHT_FIRST = 4, SIGHT_PICTURES = 4, SIGHT_EVERY = 4;

double TurnRate(const EmplacementGun& gun) {
  if (!gun.turnGrows) return gun.turnRate;
  // Without a balance table the scaler would return a rate far too fast to dodge: it never
  // turns faster than on the hardest setting.
  return std::clamp(UnscaleInterval(gun.turnRate, 0), MIN_TURN, gun.turnRate);
}

int GunFrame(const EmplacementGun& gun, int busy) {
  if (busy <= 0) return 0;
  if (busy < gun.sightFrames) return SIGHT_FIRST + (busy / SIGHT_EVERY) % SIGHT_PICTURES;
  const int sinceShot = (busy - gun.sightFrames) % gun.shotSpacing;
  const int shot = (busy - gun.sightFrames) / gun.shotSpacing;
  if (shot < gun.shots && sinceShot < SHOT_PICTURES) return 1 + sinceShot;
  const int afterLast = busy - gun.sightFrames - (gun.shots - 1) * gun.shotSpacing;
  return afterLast < SHOT_PICTURES ? 1 + afterLast : 0;
}

// Which shot of the burst leaves on this frame of Busy, or -1.
int ShotOnFrame(const EmplacementGun& gun, int busy) {
  const int t = busy - gun.sightFrames;
  if (t < 0 || t % gun.shotSpacing != 0 || t / gun.shotSpacing >= gun.shots) return -1;
  return t / gun.shotSpacing;
}

void Fire(EnemyPart& part, const EmplacementGun& gun, int shot, double y) {
  const int barrel = int(part.TargetAngle);
  const double side = FacesLeft(part) ? -gun.barrelSides[shot % 2] : gun.barrelSides[shot % 2];
  BulletSpawn spawn;
  spawn.x = RotateOffsetX(part.X, gun.muzzle, side, barrel);
  spawn.y = RotateOffsetY(y, gun.muzzle, side, barrel);
  spawn.speed = gun.bulletSpeed;
  spawn.angle = part.TargetAngle;
  spawn.type = gun.bulletType;
  spawn.shooterSlot = part.OwnerSlot;
  spawn.margin = SHOT_MARGIN;
  spawn.onScreenOnly = true;
  SpawnBullet(spawn);
  part.Recoil = gun.recoil;
}

void RunGun(EnemyPart& part, const EmplacementGun& gun) {
  const Enemy* owner = MountGun(part, 0, 0);
  if (owner == nullptr) return;
  KeepOnFacingSide(part);
  const bool left = FacesLeft(part);
  const double y = part.Y + part.HitYOffset;
  const double turn = TurnRate(gun);
  if (owner->Awareness == AWARENESS_UNAWARE) {
    part.TargetAngle = TurnToward(left ? ANGLE_HALF : 0, part.TargetAngle, turn);
  }
  const double toMech = AngleTo(part.X, y, HitCircleX(0), HitCircleY(0));
  const Arc arc = left ? gun.left : gun.right;
  const int aim = int(ClampAngleToArc(toMech, arc.lo, arc.hi, owner->Angle));
  const bool alert = owner->Awareness == AWARENESS_ENGAGED;
  if (part.FireTimer > 0 && (!alert || PathBlocked(aim, part.X, y, HitCircleX(0), HitCircleY(0)))) {
    part.FireTimer = 0;
  }
  if (alert && part.Busy == 0) {
    const int interval = ScaleInterval(gun.interval, 0, IsOddOneOut(*owner));
    if (part.FireTimer % interval == 0 && std::abs(AngleDeltaInt(aim, int(part.TargetAngle))) < AIM_TOLERANCE &&
        PartFireReady(part, gun.ready, 0)) {
      part.Busy = 1;
      Glint(RotateOffsetX(part.X, gun.muzzle, 0, int(part.TargetAngle)),
            RotateOffsetY(y, gun.muzzle, 0, int(part.TargetAngle)));
    }
  }
  if (part.Busy > 0 && !game.stageCleared) {
    const int shot = ShotOnFrame(gun, part.Busy);
    if (shot >= 0) Fire(part, gun, shot, y);
    part.Frame = GunFrame(gun, part.Busy);
    // While the sight sweeps the gun keeps laying on the mech; once it fires it holds still.
    if (alert && part.Busy < gun.sightFrames) part.TargetAngle = TurnToward(aim, part.TargetAngle, turn);
    if (++part.Busy >= gun.burstEnd) part.Busy = 0;
  } else {
    part.Frame = 0;
    if (alert) part.TargetAngle = TurnToward(aim, part.TargetAngle, turn);
  }
  part.Angle = NormalizeAngleReal((left ? ANGLE_HALF : 0) + part.TargetAngle);
}

}  // namespace

void PartT10A0(EnemyPart& part) { RunGun(part, CANNON); }

void PartT20A0(EnemyPart& part) { RunGun(part, TWIN_GUN); }
