#include "player/shot_draw.h"

#include <algorithm>

#include "base/angles.h"
#include "core/camera.h"
#include "media/asset_catalog.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/player_shot.h"
#include "player/weapons.h"
#include "stage/stage_sprites.h"

namespace {

constexpr int MUZZLE_FLASH_STEPS = 4;

// A frame of the type's sheet: muzzle flash 0..3, flight 4..7, impact 8..11. The sparks
// riding the lightning beam show its tip; the blasts enemies set off show the area's own
// explosion when it has one.
int SheetFrame(int type, int frame) {
  if (type < 0 || type >= SHOT_TYPES || frame < 0 || frame >= SPRITE_ROW) return 0;
  if (type == SHOT_BEAM_CARRIER) return frame < 4 ? shotSprites[SHOT_LIGHTNING][4 + frame] : 0;
  if (type == SHOT_BLAST || type == SHOT_BLAST_ALT) {
    int areaSheet = type == SHOT_BLAST_ALT && BlastSprites[1][0] != 0 ? 1 : 0;
    if (BlastSprites[areaSheet][frame] != 0) return BlastSprites[areaSheet][frame];
  }
  return shotSprites[type][frame];
}

void SetShotBlend(const PlayerShot& shot, int alpha) {
  alpha = std::clamp(alpha, 0, 255);
  if (shot.BlendMode == 1) {
    platform::SetBlend(platform::BLEND_ADD, alpha);
  } else if (shot.BlendMode == 2) {
    platform::SetBlend(platform::BLEND_ALPHA, alpha);
  } else {
    platform::SetBlend(platform::BLEND_NONE, 255);
  }
}

void DrawSprite(double x, double y, double scale, int angle, int handle) {
  if (handle == 0 || scale <= 0) return;
  platform::DrawImageRotated(WorldToScreenX(x), WorldToScreenY(y), scale, AngleToRadians(angle),
                             handle, true);
}

// The beam: a strip from the muzzle to its far end, and a glowing tip there.
void DrawBeam(const PlayerShot& shot) {
  double nx = shot.BeamWidth * CosineTable[NormalizeAngle(shot.DrawAngle + ANGLE_QUARTER)];
  double ny = shot.BeamWidth * SineTable[NormalizeAngle(shot.DrawAngle + ANGLE_QUARTER)];
  SetShotBlend(shot, std::min<int>(255, shot.Alpha));
  DrawQuad(shot.BeamEndX - nx, shot.BeamEndY - ny, shot.X - nx, shot.Y - ny, shot.X + nx, shot.Y + ny,
           shot.BeamEndX + nx, shot.BeamEndY + ny, commonGraphics.laserBeam, true);
  DrawSprite(shot.BeamEndX, shot.BeamEndY, shot.BeamWidth / 24.0, shot.DrawAngle,
             SheetFrame(shot.Type, shot.AnimFrame + 4));
}

// Blended rather than added: the ten pellets of a shotgun blast flash at once, and added
// together they would burn into a white blot. The lightning's flash is painted on black, as
// light to be added; blended, its black would show as a box over the mech.
void DrawMuzzleFlash(const PlayerShot& shot) {
  const WeaponState& w = weaponState;
  double x = RotateOffsetX(w.MuzzleX, shot.SpawnAlong, shot.SpawnSide, player.Aim);
  double y = RotateOffsetY(w.MuzzleY, shot.SpawnAlong, shot.SpawnSide, player.Aim);
  platform::SetBlend(shot.Type == SHOT_LIGHTNING ? platform::BLEND_ADD : platform::BLEND_ALPHA, 255);
  DrawSprite(x, y, shot.ScaleTarget / 100, player.Aim + shot.AngleOffset,
             SheetFrame(shot.Type, shot.HalfAge));
}

}  // namespace

void DrawPlayerShot(int slot) {
  const PlayerShot& shot = playerShots[slot];
  if (shot.State < SHOT_FLYING || (shot.State == SHOT_FADING && shot.Type == SHOT_RAIL)) return;
  if (shot.BeamWidth > 0) {
    DrawBeam(shot);
  } else if (!IsOffScreen(shot.X, shot.Y, shot.DrawMargin) && shot.AnimFrame >= 0) {
    SetShotBlend(shot, shot.Alpha);
    DrawSprite(shot.X, shot.Y, shot.Scale / 100, shot.DrawAngle, SheetFrame(shot.Type, shot.AnimFrame));
  }
  if (shot.FromMuzzle && shot.HalfAge < MUZZLE_FLASH_STEPS) DrawMuzzleFlash(shot);
  platform::SetBlend(platform::BLEND_NONE, 255);
}
