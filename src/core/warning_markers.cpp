// The warning markers: arrows toward threats off screen, signs beside walls, and the marker
// that follows a boss.
#include "core/warning_markers.h"
#include "media/asset_catalog.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/angles.h"
#include "core/camera.h"
#include "platform/platform.h"
#include "player/player.h"

// The marker pool. SpawnWarningMarker hands out free slots, and a freed slot can be reused.
WarningMarker WarningMarkers[WARNING_MARKER_COUNT];

namespace {

// A marker goes from free to spawned, becomes active on its first update, and is freed again when
// its kind's rule ends it.
constexpr int16_t STATE_FREE = 0;
constexpr int16_t STATE_SPAWNED = 1;
constexpr int16_t STATE_ACTIVE = 2;
// An arrow is released once the player's first hit circle comes within this distance of its
// origin.
constexpr double ARROW_RELEASE_DISTANCE = 128;
constexpr int SIGN_LIFETIME = 60;
constexpr int BOSS_MARKER_LIFETIME = 280;
constexpr int COMPANION_SPACING = 28;

// Pictures: arrows, the boss marker (frames 4..7 face the other way), the two signs.
// The marker pictures come from the common graphics catalog.
const int* const arrowFrames = commonGraphics.bossCursor;
const int* const bossFrames = commonGraphics.target;
const int* const dangerFrames = commonGraphics.danger;

// What the marker follows. The enemy pools are not in the game yet, so an owner is never
// found and the marker keeps to where it was spawned.
bool LookUpOwner(const WarningMarker& m, MarkerOwnerView* view) { return false; }

// Where the line from (px, py) along the angle leaves the view.
void EdgePoint(double px, double py, int angle, double* ex, double* ey) {
  // Finds the smallest t at which the ray reaches an edge of the play area, from 0 to PLAY_WIDTH
  // and 0 to PLAY_HEIGHT. Example: aiming straight right from px 100 gives t = PLAY_WIDTH - 100.
  double dx = CosA(angle), dy = SinA(angle);
  double t = 1e9;
  if (dx > 0) t = std::min(t, (PLAY_WIDTH - px) / dx);
  if (dx < 0) t = std::min(t, -px / dx);
  if (dy > 0) t = std::min(t, (PLAY_HEIGHT - py) / dy);
  if (dy < 0) t = std::min(t, -py / dy);
  // A point already past an edge gives a negative t. The clamp then keeps the point where it is.
  t = std::max(t, 0.0);
  *ex = px + t * dx;
  *ey = py + t * dy;
}

void DrawCentred(double sx, double sy, int angle, int handle) {
  platform::DrawImageRotated(sx, sy, 1.0, AngleToRadians(angle), handle, true);
}

// Points from the player toward the origin, which is the spawn position while no owner is found.
// The ray runs in screen coordinates and the arrow sits back from where it leaves the view.
void RunArrow(WarningMarker& m) {
  double ox = m.OffsetX, oy = m.OffsetY;
  MarkerOwnerView owner;
  if (LookUpOwner(m, &owner)) {
    ox = owner.x;
    oy = owner.y;
  }
  double px = HitCircleX(0), py = HitCircleY(0);
  // A freed arrow is not drawn this frame, because DrawMarker draws only active markers.
  if (Distance(px, py, ox, oy) < ARROW_RELEASE_DISTANCE) {
    m.State = STATE_FREE;
    return;
  }
  int angle = AngleTo(px, py, ox, oy);
  double sx = WorldToScreenX(px), sy = WorldToScreenY(py);
  double ex, ey;
  EdgePoint(sx, sy, angle, &ex, &ey);
  double back = m.Kind == WARNING_ARROW_NEAR ? 32 : 64;
  m.X = ex - back * CosA(angle);
  m.Y = ey - back * SinA(angle);
  m.DrawAngle = int16_t(angle);
  // The frame steps every 4 ages through 4 pictures. Age 13 gives 3, and Age 16 gives 0.
  m.Frame = int16_t((m.Age / 4) % 4);
}

// Signs hold their place on screen (or follow their owner) on the flagged axes.
void FollowForSign(WarningMarker& m) {
  MarkerOwnerView owner;
  bool owned = LookUpOwner(m, &owner);
  // Without an owner, a flagged axis sets X to OffsetX - ScrollX. If the scroll has not moved
  // since SetUpSign, X is back at its spawned value, and each pixel of scroll shifts X the
  // opposite way.
  if (m.FollowX) m.X = owned ? owner.x + m.OffsetX : m.OffsetX - camera.ScrollX;
  if (m.FollowY) m.Y = owned ? owner.y + m.OffsetY : m.OffsetY - camera.ScrollY;
}

void SetUpSign(WarningMarker& m) {
  MarkerOwnerView owner;
  bool owned = LookUpOwner(m, &owner);
  // The offsets are taken once, when the marker activates, and FollowForSign inverts them.
  m.OffsetX = owned ? m.X - owner.x : m.X + camera.ScrollX;
  m.OffsetY = owned ? m.Y - owner.y : m.Y + camera.ScrollY;
  if (m.Kind != WARNING_SIGN) return;
  struct Side {
    int16_t direction;
    int dx, dy;
  };
  static constexpr Side SIDES[] = {{ANGLE_RIGHT, -COMPANION_SPACING, 0},
                                   {ANGLE_LEFT, COMPANION_SPACING, 0},
                                   {ANGLE_DOWN, 0, -4},
                                   {ANGLE_UP, 0, 4}};
  // Only WARNING_SIGN brings a companion, placed away from the side it faces. Facing right puts
  // the companion COMPANION_SPACING to the left, and facing down puts it 4 above. A direction
  // outside the four spawns no companion.
  for (const Side& side : SIDES) {
    if (side.direction != m.Direction) continue;
    // The companion copies the owner and the follow flags. If its slot comes after this one, it
    // activates and runs in the same update loop; an earlier slot waits for the next frame.
    SpawnWarningMarker(WARNING_SIGN_PLAIN, m.X + side.dx, m.Y + side.dy, m.Direction, m.Owner,
                       m.OwnerPart, m.FollowX, m.FollowY);
  }
}

void RunSign(WarningMarker& m) {
  // Age is already 1 at the first run, so a sign runs for Age 1 to 60 and is freed at 61.
  if (m.Age > SIGN_LIFETIME) {
    m.State = STATE_FREE;
    return;
  }
  FollowForSign(m);
  m.Frame = int16_t((m.Age / 4) % 4);
}

// Timer 0 means waiting. The timer starts once the owner has been active for more than 2 frames
// (or there is no owner) and the marker stands within the screen margins of 128 and 32.
void RunBossMarker(WarningMarker& m) {
  MarkerOwnerView owner;
  bool owned = LookUpOwner(m, &owner);
  if (owned && owner.dying) {
    m.State = STATE_FREE;
    return;
  }
  if (owned) {
    m.X = owner.x + m.OffsetX;
    m.Y = owner.y + m.OffsetY;
  }
  bool ownerSettled = !owned || owner.activeFrames > 2;
  if (m.Timer == 0 && ownerSettled && !IsOffScreenXY(m.X, m.Y, 128, 32)) m.Timer = 1;
  if (m.Timer == 0) return;
  // Timer is set to 1 and raised to 2 in the same frame, so the marker is drawn for Timer values 2
  // to 280 and freed at 281.
  if (++m.Timer > BOSS_MARKER_LIFETIME) {
    m.State = STATE_FREE;
    return;
  }
  // Frames 4 to 7 are used on the right half of the screen. Example: Timer 10 on the right gives
  // (10/4)%4 + 4 = 6.
  m.Frame = int16_t((m.Timer / 4) % 4 + (WorldToScreenX(m.X) > PLAY_WIDTH / 2 ? 4 : 0));
}

// Arrows keep screen coordinates; the others are drawn where they stand in the world.
void DrawMarker(const WarningMarker& m) {
  if (m.State != STATE_ACTIVE) return;
  // Masking with 7 keeps the index within the 8 boss frames. Arrows and plain signs mask further
  // with 3.
  int frame = m.Frame & 7;
  switch (m.Kind) {
    case WARNING_ARROW_NEAR:
    case WARNING_ARROW_FAR: DrawCentred(m.X, m.Y, m.DrawAngle, arrowFrames[frame & 3]); break;
    case WARNING_SIGN: DrawCentred(WorldToScreenX(m.X), WorldToScreenY(m.Y), 0, commonGraphics.warning); break;
    case WARNING_SIGN_PLAIN:
      DrawCentred(WorldToScreenX(m.X), WorldToScreenY(m.Y), 0, dangerFrames[frame & 3]);
      break;
    case WARNING_BOSS:
      if (m.Timer > 0) DrawCentred(WorldToScreenX(m.X), WorldToScreenY(m.Y), 0, bossFrames[frame]);
      break;
    default: break;
  }
}

}  // namespace

void ResetWarningMarkers() {
  // Default records have State 0, which is free, and Owner -1.
  std::fill(std::begin(WarningMarkers), std::end(WarningMarkers), WarningMarker{});
}

int SpawnWarningMarker(int kind, double x, double y, int direction, int owner, int ownerPart,
                       bool followX, bool followY) {
  // Any kind outside 0 to WARNING_SIGN_PLAIN returns -1 without taking a slot.
  if (kind < 0 || kind > WARNING_SIGN_PLAIN) return -1;
  for (int slot = 0; slot < WARNING_MARKER_COUNT; ++slot) {
    WarningMarker& m = WarningMarkers[slot];
    if (m.State != STATE_FREE) continue;
    // Clears Age, Timer and Frame left behind by the slot's previous occupant.
    m = WarningMarker{};
    m.State = STATE_SPAWNED;
    m.Kind = int16_t(kind);
    // The spawn point also starts as the offset, which is what an unowned arrow points at.
    m.X = m.OffsetX = x;
    m.Y = m.OffsetY = y;
    // The direction is normalized because SetUpSign matches it against the ANGLE constants.
    m.Direction = NormalizeAngle(direction);
    m.Owner = int16_t(owner);
    m.OwnerPart = int16_t(ownerPart);
    m.FollowX = followX;
    m.FollowY = followY;
    return slot;
  }
  return -1;
}

// Each live marker ages by one, activates on its first update, runs its kind's rule and is drawn.
// A marker freed during this frame is not drawn.
void UpdateWarningMarkers() {
  for (int slot = 0; slot < WARNING_MARKER_COUNT; ++slot) {
    WarningMarker& m = WarningMarkers[slot];
    if (m.State == STATE_FREE) continue;
    ++m.Age;
    if (m.State == STATE_SPAWNED) {
      m.State = STATE_ACTIVE;
      if (m.Kind == WARNING_SIGN || m.Kind == WARNING_SIGN_PLAIN) SetUpSign(m);
      if (m.Kind == WARNING_BOSS) {
        MarkerOwnerView owner;
        if (LookUpOwner(m, &owner)) {
          // A boss marker's offset is measured from its owner at activation.
          m.OffsetX = m.X - owner.x;
          m.OffsetY = m.Y - owner.y;
        }
      }
    }
    switch (m.Kind) {
      case WARNING_ARROW_NEAR:
      case WARNING_ARROW_FAR: RunArrow(m); break;
      case WARNING_SIGN:
      case WARNING_SIGN_PLAIN: RunSign(m); break;
      case WARNING_BOSS: RunBossMarker(m); break;
      // An unknown kind is freed as soon as it is updated.
      default: m.State = STATE_FREE; break;
    }
    DrawMarker(m);
  }
}

void DrawWarningMarkers() {
  // Draws every marker as it stands, without ageing or moving any of them.
  for (const WarningMarker& m : WarningMarkers) DrawMarker(m);
}

