// The mech drawn part by part, back to front: far hand and leg, body, head, jets, near leg
// and hand, with the laser sight from the muzzle to the first obstacle.
#include "player/player_draw.h"

#include <cmath>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/input.h"
#include "base/play_modes.h"
#include "core/camera.h"
#include "core/collision.h"
#include "media/asset_catalog.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/weapons.h"

namespace {

// Brightness applied to each colour channel while the far leg is drawn, so it reads as farther
// away; DrawFarLeg puts all three back to 255 afterwards.
constexpr int FAR_LEG_BRIGHTNESS = 192;
// The laser quad is offset this far to each side of the beam, along the normal to the aim, so the
// sight is twice this wide.
constexpr double SIGHT_HALF_WIDTH = 4;
// Indices into G.hands: DrawFreeHand picks the blade-holding sprite while a blade is out.
constexpr int16_t HAND_FREE = 0, HAND_BLADE = 1;
constexpr int WALK_LEG_FRAMES = 16;  // then the flying poses
// Frames 0–15 come from mechLegs and 16–25 from mechLegsFlying, so frame 18 maps to
// mechLegsFlying[2].
constexpr int LEG_FRAMES = 26;

const CommonGraphics& G = commonGraphics;

// Any frame outside 0..LEG_FRAMES-1 gets handle 0 instead of reading past either sheet.
int LegSprite(int frame) {
  if (frame < 0 || frame >= LEG_FRAMES) return 0;
  return frame < WALK_LEG_FRAMES ? G.mechLegs[frame] : G.mechLegsFlying[frame - WALK_LEG_FRAMES];
}

// TurnUpdate derives Facing from a counter, and values 1 and 2 are the in-between poses while the
// mech turns round; most drawing steps are skipped or replaced in these poses.
bool Turning() { return player.Facing == 1 || player.Facing == 2; }
bool FacingRight() { return player.Facing == FACING_RIGHT; }

// A sprite centred on a world point, rotated and mirrored.
void DrawAt(double x, double y, int angle, int handle, bool mirror) {
  platform::DrawImageRotated(WorldToScreenX(x), WorldToScreenY(y), 1.0, AngleToRadians(angle),
                             handle, true, mirror);
}

// The hip point is moved 3 units along the leg's swing angle, so the foot shifts with the stride;
// its height adds the slope lift from BodyUpdate.
void DrawLeg(int16_t legAngle, int16_t frame) {
  double x = RotateOffsetX(player.X, 3, 0, legAngle);
  double y = player.Y + 8 + player.LegLift;
  if (player.VX != 0) {
    // The stepping foot lifts off the ground through the back of its swing.
    if (legAngle > ANGLE_LEFT) y -= 1;
    // The checks stack, so a moving foot rises by up to 3 units. For example, an angle of 700 lies
    // in both 576–960 and 640–896.
    if (legAngle > 576 && legAngle < 960) y -= 1;
    if (legAngle > 640 && legAngle < 896) y -= 1;
  }
  // Any flight or airborne pose drops the legs 5 units.
  if (player.FlightPose > 0) y += 5;
  DrawAt(x, y, 0, LegSprite(frame), FacingRight());
}

void DrawFarLeg() {
  // Brightness is global draw state, so it must be reset right after this leg, or every later part
  // of the mech would be dimmed too.
  platform::SetBrightness(FAR_LEG_BRIGHTNESS, FAR_LEG_BRIGHTNESS, FAR_LEG_BRIGHTNESS);
  DrawLeg(player.LegAngleB, player.LegFrameB);
  platform::SetBrightness(255, 255, 255);
}

void DrawFreeHand() {
  const WeaponState& w = weaponState;
  // A BladeState of 0 or more means a blade is out. The hand then sits at the blade origin, not at
  // the gun's base point, and shows the blade sprite.
  bool blade = w.BladeState >= 0;
  double x = blade ? w.BladeOriginX : w.MuzzleBaseX;
  double y = blade ? w.BladeOriginY : w.MuzzleBaseY;
  int angle = player.Facing == FACING_LEFT ? w.BladeAngle + ANGLE_HALF : w.BladeAngle;
  DrawAt(x, y, angle, G.hands[blade ? HAND_BLADE : HAND_FREE], FacingRight());
}

// The arm pointing along the aim: the gun arm, or seen end-on while turning.
void DrawArm(const int* sheet, int16_t code, bool leftPose, bool mirror) {
  // A weapon code outside the arm sheets draws nothing.
  if (code < 0 || code >= WEAPON_CODE_COUNT) return;
  const WeaponState& w = weaponState;
  // Poses facing left add a half turn, because their sprite is rotated by the aim.
  int angle = leftPose ? player.Aim + ANGLE_HALF : player.Aim;
  DrawAt(w.MuzzleX, w.MuzzleY, angle, sheet[code], mirror);
}

void DrawSight() {
  const WeaponState& w = weaponState;
  // The sight needs the bob to have settled at its rest value of 3, the barrel to be clear, no
  // blade, and no weapon switch in progress. It also needs a sight sprite to be loaded.
  bool clearShot = player.Bob == 3 && w.MuzzleClear && w.BladeState < 0 &&
                   w.SwitchState == SWITCH_READY;
  if (!clearShot || G.laserSight == 0) return;
  // The barrel's sideways offset is mirrored with the aim, so the tip stays on the same side of
  // the gun arm.
  double side = AimPointsRight() ? w.BarrelSide : -w.BarrelSide;
  double tipX = RotateOffsetX(w.MuzzleX, w.BarrelLength, side, player.Aim);
  double tipY = RotateOffsetY(w.MuzzleY, w.BarrelLength, side, player.Aim);
  // The aim plus a quarter turn is the normal to the beam. The quad's corners are the tip and the
  // LaserEnd point from MuzzleTest, each pushed both ways along this normal.
  double nx = SIGHT_HALF_WIDTH * CosineTable[NormalizeAngle(player.Aim + ANGLE_QUARTER)];
  double ny = SIGHT_HALF_WIDTH * SineTable[NormalizeAngle(player.Aim + ANGLE_QUARTER)];
  platform::SetBlend(platform::BLEND_ADD, 255);
  DrawQuad(tipX - nx, tipY - ny, w.LaserEndX - nx, w.LaserEndY - ny, w.LaserEndX + nx,
           w.LaserEndY + ny, tipX + nx, tipY + ny, G.laserSight, true);
  platform::SetBlend(platform::BLEND_NONE, 255);
}

void DrawGunArm() {
  const WeaponState& w = weaponState;
  // The sight is drawn before the arm so that the arm covers the beam's start.
  if (game.DeathCounter <= 1 && game.clearCounter == 0 && ControlMode == CONTROL_NORMAL) DrawSight();
  bool left = player.Facing == FACING_LEFT;
  // While the old weapon is lowered, only it is drawn, and no flash is shown.
  if (w.SwitchState == SWITCH_LOWERING) {
    DrawArm(G.armWeapons, w.PreviousCode, left, FacingRight());
    return;
  }
  int16_t code = CurrentWeaponCode();
  DrawArm(G.armWeapons, code, left, FacingRight());
  // The flash redraws the same arm additively, with WeaponFlash as its strength;
  // PlayerFrameControl fades it by 8 per frame.
  if (player.WeaponFlash > 0) {
    platform::SetBlend(platform::BLEND_ADD, player.WeaponFlash);
    DrawArm(G.armWeapons, code, left, FacingRight());
    platform::SetBlend(platform::BLEND_NONE, 255);
  }
}

void DrawTurningArm() {
  const WeaponState& w = weaponState;
  int16_t code = w.SwitchState == SWITCH_LOWERING ? w.PreviousCode : CurrentWeaponCode();
  // Facing 1 uses the left pose and Facing 2 the mirrored sprite.
  DrawArm(G.weaponTurning, code, player.Facing == 1, player.Facing == 2);
}

void DrawJetFlame(int frame) {
  // Only four flame frames exist.
  if (frame < 0 || frame > 3) return;
  bool notLeft = player.Facing != FACING_LEFT;
  double x = player.X + (notLeft ? -10 : 10);
  double y = player.Y + PlayerSink() - 12;
  platform::SetBlend(platform::BLEND_ADD, 255);
  DrawAt(x, y, notLeft ? 320 : 192, G.mechJet[frame], false);
  platform::SetBlend(platform::BLEND_NONE, 255);
}

void DrawFlightPod() {
  int sink = PlayerSink();
  bool stage42 = game.Stage == 42;
  if (player.Flame >= 0) {
    // A tilt past ANGLE_UP is treated as level for the flame.
    int tilt = player.Tilt > ANGLE_UP ? 0 : player.Tilt;
    double x = player.X + (stage42 ? -12 : -14);
    double y = player.Y + sink + (stage42 ? -9 : -1);
    int frame = player.Flame / 2;
    platform::SetBlend(platform::BLEND_ADD, 255);
    // Flame runs up to 7 while thrusting, so frames 0–3. Larger values skip the flame, but the
    // blend is still reset.
    if (frame < 4) {
      DrawAt(x, y, tilt + ANGLE_HALF + (stage42 ? 320 : 0), G.boosterJet[frame], false);
    }
    platform::SetBlend(platform::BLEND_NONE, 255);
  }
  // The pod is drawn after its flame, so it covers the flame's root.
  DrawAt(player.X, player.Y + sink, player.Tilt, G.booster, false);
}

void DrawJets() {
  if (FlightMode) {
    DrawFlightPod();
    return;
  }
  bool thrusting = ActionHold(PAD_JUMP) > 0 || ActionCount(PAD_UP) > 0;
  // Flame 1–7 gives frames 0–3 while the jump or up input is active and the mech is not turning.
  if (player.Flame >= 1 && player.Flame <= 7 && !Turning() && thrusting) {
    DrawJetFlame(player.Flame / 2);
  } else if (player.JumpAnim > 0 && (player.JumpAnim - 1) / 4 <= 2) {
    DrawJetFlame((player.JumpAnim - 1) / 4);
  }
}

}  // namespace

// Marches a ray from the barrel's base along the aim to the first contact, which the laser sight
// then ends at. The barrel counts as clear when that contact lies farther from the base than the
// barrel tip.
void MuzzleTest() {
  WeaponState& w = weaponState;
  double side = AimPointsRight() ? w.BarrelSide : -w.BarrelSide;
  double tipX = RotateOffsetX(w.MuzzleX, w.BarrelLength, side, player.Aim);
  double tipY = RotateOffsetY(w.MuzzleY, w.BarrelLength, side, player.Aim);
  double baseX = RotateOffsetX(w.MuzzleX, 0, side, player.Aim);
  double baseY = RotateOffsetY(w.MuzzleY, 0, side, player.Aim);
  // LaserEnd starts at the base because MarchToContact moves the point it is given.
  w.LaserEndX = baseX;
  w.LaserEndY = baseY;
  int result = MarchToContact(player.Aim, &w.LaserEndX, &w.LaserEndY, true, true);
  w.MuzzleClear = result >= 1000 || DistanceSquared(tipX, tipY, baseX, baseY) <
                                        DistanceSquared(w.LaserEndX, w.LaserEndY, baseX, baseY);
}

// The torso lean is chosen by case. In flight it follows the leg pose. Aiming with no blade and no
// crouch, it is a quarter of the aim. Crouching, it leans toward 64 or 960. A swing snaps it back.
void TiltUpdate() {
  const WeaponState& w = weaponState;
  bool right = FacingRight();
  int tilt = player.Tilt;
  if (FlightMode) {
    int frame = player.LegFrameA;
    // Flight leg frames 16–25 give leans of 0–64 in steps of 16. For example, frame 23 gives 16*2
    // = 32, and the tilt turns toward it by 16 per frame.
    int target = frame >= 16 && frame <= 25 ? 16 * ((frame - 16) % 5) : 0;
    tilt = int(TurnToward(target, tilt, 16));
  } else if (w.BladeState < 0 && player.Crouch < 1) {
    // The torso leans a quarter of the aim's elevation.
    int aim = player.Aim;
    tilt = 0;
    // Facing right, aim 100 gives a lean of 25. Aims within a few steps of level fit neither range
    // and leave the tilt at 0.
    if (aim >= 5 && aim <= 507) tilt = right ? aim / 4 : ANGLE_STEPS - (ANGLE_HALF - aim) / 4;
    if (aim >= 517 && aim <= 1019) {
      tilt = right ? ANGLE_STEPS - (ANGLE_STEPS - aim) / 4 : ANGLE_STEPS + (aim - ANGLE_HALF) / 4;
    }
  } else if (w.BladeState < 0) {
    tilt = int(TurnToward(right ? 64 : 960, tilt, 16));
  } else if (w.BladeTimer >= 23) {
    tilt = right ? 960 : 64;  // thrown back as the swing begins
  } else {
    tilt = int(TurnToward(right ? 64 : 960, tilt, 16));
  }
  // A turning pose is never tilted, whatever the case above chose.
  if (Turning()) tilt = 0;
  player.Tilt = NormalizeAngle(tilt);
}

void DrawPlayer() {
  // Facing above 99 means the mech is gone; late in a clear, or when frozen, nothing is drawn.
  if (player.Facing > 99 || game.clearCounter > 160 || ControlMode == CONTROL_FROZEN) return;
  bool alive = game.DeathCounter == 0;
  // MuzzleTest runs before the blink and off-screen returns, so the barrel state and laser end
  // stay current even on frames where the mech is hidden.
  if (game.DeathCounter <= 1 && game.clearCounter == 0 && ControlMode == CONTROL_NORMAL) MuzzleTest();
  if (player.Invulnerable % 2 == 1) return;  // blinks while immune
  if (IsOffScreen(player.X, player.Y, player.VisibilityMargin)) return;
  int sink = PlayerSink();
  bool turning = Turning();
  // Far side first: facing right, the free hand is behind; facing left, the gun arm is behind.
  if (alive && !turning) {
    if (FacingRight()) {
      DrawFreeHand();
    } else {
      DrawGunArm();
    }
    DrawFarLeg();
  }
  if (player.Facing == 1) DrawTurningArm();
  DrawJets();
  // A wreck (DeathCounter not 0) shows only its body and jets, without head or limbs.
  if (alive) {
    int headAngle = weaponState.BladeState >= 0 ? 0 : player.Tilt;
    // The head sits 19 units above the body, rotated with the tilt. Facing values 0–2 use head
    // sprite 0 and Facing 3 uses head sprite 1.
    DrawAt(RotateOffsetX(player.X, 0, -19, player.Tilt), RotateOffsetY(player.Y + sink, 0, -19, player.Tilt),
           headAngle, G.mechHead[player.Facing / 3], false);
  }
  if (player.Facing >= 0 && player.Facing <= 3) {
    // The body is drawn after the head, so it overlaps the head.
    DrawAt(player.X, player.Y + sink, player.Tilt, G.mechBody[player.Facing], false);
  }
  if (alive && !turning) {
    DrawLeg(player.LegAngleA, player.LegFrameA);
    if (FacingRight()) {
      DrawGunArm();
    } else {
      DrawFreeHand();
    }
  }
  // Facing 2 draws the turning arm on top of everything; Facing 1 drew it behind.
  if (player.Facing == 2) DrawTurningArm();
}
