// The walker: one step of a walking enemy over the terrain. The order matters and follows
// the numbered steps below: knock-back, refused directions, sliding out of walls, drive,
// ledges, the markers under the feet, collision, the marker's action, gravity, hazards.
#include "enemy/walker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/angles.h"
#include "core/collision.h"
#include "core/solids.h"
#include "core/world_state.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_pool.h"
#include "player/player.h"
#include "stage/stage_map.h"

namespace {

// ---- Constants of the walk ----

constexpr double KNOCKBACK_RATE = 0.1;       // speed change while thrown back
constexpr double KNOCKBACK_HOLD_RATE = 0.25;  // ... while a marker holds it
constexpr int16_t HEAVY_AREA = 3;             // the fortress's type-0 walkers recover faster
constexpr double WALL_HOP_SCALE = 0.6;        // an aware walker hops a wall it runs into
constexpr double MIN_JUMP_SPEED = 0.1;        // a take-off speed up to this is no jump at all
constexpr int MARKER_SET_SPAN = 16;           // marker codes of kind k are kind 1's + 16(k - 1)
constexpr int HAZARD_LANDING_MARGIN = 16;
constexpr int MECH_ABOVE_MARGIN = 32;
constexpr int AXIS_VERTICAL = ANGLE_DOWN;     // the hazard rises from below
constexpr int AXIS_HORIZONTAL = ANGLE_LEFT;   // the hazard advances from the left

// Marker codes, for kind 1.
constexpr int MARKER_HOLD_FIRST = 33, MARKER_HOLD_LAST = 37;  // knock-back is held on these
constexpr int MARKER_HOP = 34, MARKER_TURN_OR_STOP = 35, MARKER_GAP = 36, MARKER_DROP = 37;
constexpr int MARKER_WALK_RIGHT = 38, MARKER_WALK_LEFT = 39;
constexpr int MARKER_NO_LEFT = 40, MARKER_NO_RIGHT = 41;
constexpr int MARKER_CHASE_DROP = 42, MARKER_CHASE = 43, MARKER_SEARCH_JUMP = 44, MARKER_JUMP = 45;

// Markers 65..71 and 72..78 repeat seven of the markers with a weaker jump.
struct SpeedTier {
  int first;
  double jumpScale;
};
constexpr SpeedTier SPEED_TIERS[] = {{65, 0.8}, {72, 0.6}};
constexpr int TIER_MARKERS[] = {MARKER_HOP, MARKER_GAP, MARKER_DROP, MARKER_CHASE_DROP,
                                MARKER_CHASE, MARKER_SEARCH_JUMP, MARKER_JUMP};
constexpr int TIER_SIZE = int(std::size(TIER_MARKERS));

// ---- Marker decisions ----

enum WalkerAction { ACT_NONE = 0, ACT_STOP = 1, ACT_JUMP = 2, ACT_TURN_BACK = 3 };

struct Decision {
  int action = ACT_NONE;
  bool chasing = false;   // a jump after the mech above; noChaseJump forbids it
  bool dropping = false;  // it chose to leave the ground
  double jumpScale = 1.0;
};

constexpr Decision NOTHING{};
constexpr Decision STOP{ACT_STOP};
constexpr Decision TURN_BACK{ACT_TURN_BACK};
constexpr Decision JUMP{ACT_JUMP};

// What the marker rules look at.
struct Situation {
  Enemy& enemy;
  int motion;        // the side it is moving to: -1, 0, +1
  bool ledgeAhead;   // a ledge on the side of motion
  bool ledgeBehind;  // a ledge on the other side (it just started away from it)
  bool wallHit;      // a wall on the side of motion
  bool canJump;
  bool cautious;
  bool mechAbove;    // the mech stands on ground well above it

  bool EdgeAhead() const { return ledgeAhead || wallHit; }
  bool Unaware() const { return enemy.Awareness == AWARENESS_UNAWARE; }
  bool Engaged() const { return enemy.Awareness == AWARENESS_ENGAGED; }
  bool Searching() const { return enemy.Awareness == AWARENESS_SEARCHING; }
};

// Forced directions: the walker is turned and refuses the other way, and is anchored so
// the mech cannot push it off the marker.
Decision WalkRight(Situation& s) {
  s.enemy.FacingX = 1;
  s.enemy.BlockedDirection = -1;
  s.enemy.Anchored = 1;
  return NOTHING;
}

Decision WalkLeft(Situation& s) {
  s.enemy.FacingX = -1;
  s.enemy.BlockedDirection = 1;
  s.enemy.Anchored = 1;
  return NOTHING;
}

// One-way barriers: a patrol that faces away from where the mech looks stops here; one that
// faces the same way turns back.
Decision Barrier(Situation& s, int closedSide) {
  s.enemy.BlockedDirection = int16_t(closedSide);
  if (s.motion != closedSide) return NOTHING;
  if (!s.Unaware()) return STOP;
  const int mechFacing = PlayerFacesLeft() ? -1 : 1;
  return s.enemy.FacingX == -mechFacing ? STOP : TURN_BACK;
}
Decision NoLeft(Situation& s) { return Barrier(s, -1); }
Decision NoRight(Situation& s) { return Barrier(s, 1); }

Decision ChaseDrop(Situation& s) {
  if (s.Engaged() && s.mechAbove) return Decision{ACT_JUMP, true, true};
  return NOTHING;
}
Decision Chase(Situation& s) {
  if (s.Engaged() && s.mechAbove) return Decision{ACT_JUMP, true};
  return NOTHING;
}
Decision SearchJump(Situation& s) { return s.Searching() ? JUMP : NOTHING; }
Decision AlwaysJump(Situation&) { return JUMP; }

// Edge markers act only when a ledge or wall was met this step on the side of motion.
Decision Hop(Situation& s) {
  if (!s.EdgeAhead()) return NOTHING;
  if (s.Unaware()) return s.canJump ? JUMP : TURN_BACK;
  if (s.canJump && !s.ledgeBehind) return JUMP;
  return NOTHING;
}

Decision TurnOrStop(Situation& s) {
  if (!s.EdgeAhead()) return NOTHING;
  return s.Unaware() ? TURN_BACK : STOP;
}

Decision Gap(Situation& s) {
  if (!s.EdgeAhead()) return NOTHING;
  if (s.Unaware()) return TURN_BACK;
  if (!s.ledgeAhead) return JUMP;
  if (!s.cautious && s.mechAbove) return Decision{ACT_JUMP, true};
  return NOTHING;
}

Decision Drop(Situation& s) {
  if (!s.EdgeAhead()) return NOTHING;
  if (s.Unaware()) return TURN_BACK;
  if (!s.ledgeAhead) return Decision{ACT_JUMP, false, true};
  // At a ledge a cautious walker only jumps after the mech.
  if (!s.cautious) return Decision{ACT_JUMP, false, true};
  if (s.mechAbove) return Decision{ACT_JUMP, true, true};
  return STOP;
}

// Plain ground: a patrol turns at edges; an aware walker that cannot jump stops, one that
// runs into a wall hops it.
Decision PlainGround(Situation& s) {
  if (!s.EdgeAhead()) return NOTHING;
  if (s.Unaware()) return TURN_BACK;
  if (!s.canJump) return STOP;
  if (s.wallHit) return Decision{ACT_JUMP, false, false, WALL_HOP_SCALE};
  return NOTHING;
}

using MarkerRule = Decision (*)(Situation&);
struct MarkerEntry {
  int code;  // kind 1's code
  MarkerRule rule;
};
constexpr MarkerEntry MARKER_RULES[] = {
    {MARKER_HOP, Hop},
    {MARKER_TURN_OR_STOP, TurnOrStop},
    {MARKER_GAP, Gap},
    {MARKER_DROP, Drop},
    {MARKER_WALK_RIGHT, WalkRight},
    {MARKER_WALK_LEFT, WalkLeft},
    {MARKER_NO_LEFT, NoLeft},
    {MARKER_NO_RIGHT, NoRight},
    {MARKER_CHASE_DROP, ChaseDrop},
    {MARKER_CHASE, Chase},
    {MARKER_SEARCH_JUMP, SearchJump},
    {MARKER_JUMP, AlwaysJump},
};

MarkerRule RuleFor(int code) {
  for (const MarkerEntry& entry : MARKER_RULES) {
    if (entry.code == code) return entry.rule;
  }
  return PlainGround;
}

// A tiered marker (65..78) as the marker it repeats, with its jump scale.
int UntierMarker(int code, double* jumpScale) {
  for (const SpeedTier& tier : SPEED_TIERS) {
    if (code >= tier.first && code < tier.first + TIER_SIZE) {
      *jumpScale = tier.jumpScale;
      return TIER_MARKERS[code - tier.first];
    }
  }
  return code;
}

// ---- Terrain ----

int Sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// Heights in the walker's own frame: down is toward its feet. For a ceiling walker the
// ceiling is its ground and y is mirrored, so "a drop of 32" reads the same for both.
struct Ground {
  const Enemy& enemy;
  bool probeMode;
  bool ceiling;

  double At(double x, double y, int* row = nullptr) const {
    int unusedRow;
    int* r = row != nullptr ? row : &unusedRow;
    if (ceiling) return -CeilingAbove(x, y, 0, enemy.TerrainUp, r, probeMode);
    return GroundBelow(x, y, 0, enemy.TerrainDown, r, probeMode);
  }
  double Feet(double y) const { return ceiling ? -y : y; }
};

// The walker marker in the cell of the ground under x (0 when none was found).
int MarkerUnder(double x, double y, int groundRow) {
  int column, row;
  CodeAtPoint(x, y, &column, &row);
  if (groundRow < 0 || !CellInsideMap(column, groundRow)) return 0;
  return stageMap.CellAttributes[groundRow][column];
}

struct Contact {
  int solid = 0, terrain = 0;          // 1 standing, -1 head, 0 none
  int solidSide = 0, terrainSide = 0;  // -1 blocked on the right, +1 on the left
  bool crushed = false;
  int surfaceAngle = 0;

  bool Ground() const { return solid == 1 || terrain == 1; }
  bool Head() const { return solid == -1 || terrain == -1; }
  int WallSide() const { return terrainSide != 0 ? terrainSide : solidSide; }
};

int16_t PlatformEntryStoodOn(const Enemy& enemy) {
  const Enemy* platform = EnemyOf(enemy.StandingOn);
  return platform != nullptr ? platform->PlatformEntry : int16_t(-1);
}

SlotRef PlatformRef(int16_t entry) {
  if (entry < 0 || entry >= PLATFORM_TABLE_SIZE) return SlotRef{};
  const int16_t slot = PlatformTable.entries[entry];
  return slot >= 0 && slot < ENEMY_POOL_SIZE ? RefTo(EnemyPool[slot]) : SlotRef{};
}

// Moves the terrain box from (X, Y) to (*nx, *ny) against the solid platforms (not for
// ceiling walkers) and then the terrain, as the mech is moved.
Contact MoveAgainstWorld(Enemy& enemy, double* nx, double* ny, bool probeMode, bool ceiling) {
  Contact c;
  double sx = *nx, sy = *ny;
  if (!ceiling) {
    int16_t entry = PlatformEntryStoodOn(enemy);
    bool carried = false;
    c.solid = MoveBoxAgainstSolids(&sx, &sy, enemy.Airborne != 0, enemy.TerrainHalfWidth, enemy.TerrainUp,
                                   enemy.TerrainDown, enemy.X, enemy.Y, &c.solidSide, &c.crushed, &entry,
                                   &carried);
    enemy.StandingOn = PlatformRef(entry);
  }
  double x = sx, y = sy;
  const bool rising = enemy.Airborne != 0 || (ceiling ? sy > enemy.Y : sy < enemy.Y);
  c.terrain = MoveBoxAgainstTerrain(&x, &y, rising, probeMode, enemy.TerrainHalfWidth, enemy.TerrainUp,
                                    enemy.TerrainDown, enemy.X, enemy.Y, &enemy.GroundFactor,
                                    &c.surfaceAngle, &c.terrainSide, ceiling);
  c.crushed = c.crushed || c.solid * c.terrain < 0 || c.solidSide * c.terrainSide < 0;
  if (c.solid == 1 && c.terrain == 1) {
    // Standing on both: the higher floor wins, and the terrain wins a tie.
    const bool terrainHigher = ceiling ? y >= sy : y <= sy;
    if (terrainHigher) enemy.StandingOn = SlotRef{};
    y = ceiling ? std::max(y, sy) : std::min(y, sy);
  }
  *nx = x;
  *ny = y;
  return c;
}

// ---- Hazards ----

// The stage's pursuing hazard kills walkers that land in it or that it overtakes. Only a
// hazard that is placed counts: before the stage places one its surface reads -1, and
// every landing would count as a landing in it.
bool InHazard(const Enemy& enemy, bool landed, double groundY) {
  const bool floorPlaced = world.hazardY >= 0;
  if (landed && floorPlaced && groundY > world.hazardY - HAZARD_LANDING_MARGIN) return true;
  if (world.scrollAxis == AXIS_VERTICAL && floorPlaced && groundY > world.hazardY) return true;
  if (world.scrollAxis == AXIS_HORIZONTAL && world.hazardX >= 0 && enemy.X < world.hazardX) return true;
  return false;
}

}  // namespace

int EmergeFromWall(Enemy& enemy, double speed, bool gravityAllowed) {
  if (enemy.Dormant || enemy.WallEmerge == 0) return 0;
  auto solid = [](double x, double y) { return SolidAtPoint(x, y) ? 1 : 0; };
  const int side = enemy.WallEmerge > 0 ? 1 : -1;
  const int inside = enemy.EmergeVertical
                         ? solid(enemy.X, enemy.Y - enemy.TerrainUp) + solid(enemy.X, enemy.Y + enemy.TerrainDown)
                         : solid(enemy.X - enemy.TerrainHalfWidth, enemy.Y) + solid(enemy.X + enemy.TerrainHalfWidth, enemy.Y);
  enemy.WallEmerge = int16_t(side * inside);
  if (inside == 0) return 0;
  // At least a pixel a frame: a walker told to stand still inside a wall would otherwise
  // stay there for good, out of reach of every shot.
  const double slide = side * std::max(1.0, std::fabs(speed) * inside);
  if (!enemy.EmergeVertical) {
    enemy.VelX = slide;
    enemy.X += enemy.VelX;
  } else {
    if (gravityAllowed && side > 0) {
      enemy.VelY += WALKER_GRAVITY;
      enemy.Dropping = 1;
    } else {
      enemy.VelY = slide;
    }
    enemy.Y += enemy.VelY;
  }
  enemy.Awareness = AWARENESS_UNAWARE;
  return 1;
}

int FallStep(Enemy& enemy, bool probeMode, bool levelToTarget, double floorY) {
  enemy.BodyOffsetY = enemy.HeadOffsetY = 0;
  constexpr double LEVEL_RATE = 8;
  enemy.Angle = NormalizeAngle(int(TurnToward(levelToTarget ? enemy.TargetAngle : 0, enemy.Angle, LEVEL_RATE)));
  double ny = enemy.Y + enemy.VelY;
  enemy.VelY += FALL_GRAVITY;
  if (floorY >= 0) {
    if (enemy.Y < floorY) {
      enemy.Y = ny;
      enemy.Airborne = 1;
    } else {
      enemy.Airborne = 0;
      enemy.VelY = 0;
    }
    return enemy.Airborne;
  }
  double nx = enemy.X;
  const Contact c = MoveAgainstWorld(enemy, &nx, &ny, probeMode, false);
  enemy.X = nx;
  enemy.Y = ny;
  if (!c.Ground()) {
    enemy.Airborne = 1;
    return 1;
  }
  enemy.Airborne = 0;
  enemy.VelY = 0;
  return 0;
}

int WalkerStep(Enemy& enemy, const WalkerGait& gait) {
  Enemy& e = enemy;
  const bool patrol = gait.kind == 1;  // only kind 1 looks for ledges
  const int base = MARKER_SET_SPAN * (gait.kind - 1);
  double speed = gait.speed;
  int direction = gait.direction;

  // 1. Knock-back held by a marker: no drive until it has stopped.
  if (e.KnockedBack && e.KnockedBackHold) {
    speed = 0;
    if (e.VelX == 0) e.KnockedBack = e.KnockedBackHold = 0;
  }
  // 2. A patrol that met an edge takes up its wish again, briskly.
  if (!patrol) {
    e.EdgeMet = 0;
  } else if (e.EdgeMet) {
    e.FacingX = int16_t(direction);
    speed = std::max(speed, EDGE_RESUME_SPEED);
  }
  // 3. A refused direction: the refusal runs out REFUSAL_FRAMES after the walker first
  // faces either way along it, also when it keeps asking for the refused side.
  if (e.BlockedTimer == 0 && e.FacingX * e.BlockedDirection != 0) {
    e.BlockedTimer = 1;
  } else if (e.BlockedTimer > 0 && ++e.BlockedTimer > REFUSAL_FRAMES) {
    e.BlockedTimer = 0;
    e.BlockedDirection = 0;
  }
  if (e.BlockedDirection != 0 && e.FacingX == e.BlockedDirection) e.FacingX = 0;
  // 4. The wish and the jump.
  int want = e.FacingX;
  const bool noJump = gait.jumpSpeed <= 0;
  const bool neverJump = gait.jumpSpeed < 0;
  double jumpSpeed = gait.jumpSpeed <= MIN_JUMP_SPEED ? 0 : gait.jumpSpeed;
  // 5. Still in the wall it was placed in.
  if (EmergeFromWall(e, speed, !gait.ceiling)) return 1;
  // 6. Drive.
  double drive = e.StaggerTimer > 0 ? 0 : speed;
  if (!e.Airborne && (e.Facing4 == 1 || e.Facing4 == 2)) drive = 0;
  if (e.Dormant || e.Dropping) want = 0;
  // 7. Level the body toward the slope.
  if (gait.turnRate > 0) {
    e.Angle = NormalizeAngle(int(TurnToward(e.TargetAngle, e.Angle, gait.turnRate)));
    e.Angle2 = NormalizeAngle(int(TurnToward(e.TargetAngle, e.Angle2, gait.turnRate)));
  }
  // 8. The push the mech gave it.
  const double pushX = CosA(e.PushAngle) * e.PushSpeed;
  const double pushY = SinA(e.PushAngle) * e.PushSpeed;
  // 9. Horizontal speed; in the air it cannot drive against its own motion.
  const double target = std::fabs(drive) * want;
  if (!(e.Airborne && e.VelX * target < 0)) {
    double rate = WALKER_DRIVE_RATE;
    if (e.KnockedBack) rate = e.KnockedBackHold ? KNOCKBACK_HOLD_RATE : KNOCKBACK_RATE;
    if (e.KnockedBack && e.Type == 0 && CurrentArea() == HEAVY_AREA) rate = KNOCKBACK_HOLD_RATE;
    e.VelX = ApproachValue(e.VelX, rate, target);
  }
  if (pushX * e.VelX < 0) e.VelX = 0;
  // 10. The proposed position.
  double nx = e.X + e.VelX * e.GroundFactor + pushX;
  double ny = e.Y + e.VelY + pushY;
  e.WasAirborne = e.Airborne;
  if (e.ForceAirborne) e.Airborne = 1;
  e.Anchored = 0;
  e.EdgeMet = 0;
  int ledgeSide = 0;
  // 11. The ground and the marker under the feet.
  const Ground ground{e, gait.probeMode, gait.ceiling};
  int groundRow = -1;
  const double g0 = ground.At(e.X, e.Y, &groundRow);
  int marker = MarkerUnder(e.X, e.Y, groundRow) - base;
  // 12. Ledges ahead (patrols only).
  if (patrol) {
    const int p = std::max<int>(MIN_LEDGE_PROBE, e.LedgeProbe);
    if (nx != e.X) {
      const int side = nx > e.X ? 1 : -1;
      if (ground.At(nx + side * p, e.Y) - g0 >= LEDGE_DROP) ledgeSide = side;
    } else {
      const double left = ground.At(e.X - p, e.Y);
      const double right = ground.At(e.X + p, e.Y);
      const double feet = ground.Feet(e.Y);
      // A ledge beside a walker standing still sends it the other way.
      if (left - g0 >= LEDGE_DROP || (g0 - right >= LEDGE_DROP && right >= feet)) {
        ledgeSide = -1;
      } else if (right - g0 >= LEDGE_DROP || (g0 - left >= LEDGE_DROP && left >= feet)) {
        ledgeSide = 1;
      }
      if (ledgeSide != 0) {
        direction = -ledgeSide;
        e.VelX = direction;
        nx = e.X + direction;
      }
    }
    if (ledgeSide > 0) e.BlockedRight = 1;
    if (ledgeSide < 0) e.BlockedLeft = 1;
    if (ledgeSide != 0) e.EdgeMet = 1;
  }
  const int motion = nx != e.X ? Sign(nx - e.X) : want;
  // 13. Tiered markers: the same markers with a weaker jump.
  double tierScale = 1.0;
  marker = UntierMarker(marker, &tierScale);
  jumpSpeed *= tierScale;
  // 14. Edge markers hold a knock-back, and a ledge flag ahead counts as an edge met.
  bool ledgeAhead = ledgeSide != 0 && ledgeSide == motion;
  if (marker >= MARKER_HOLD_FIRST && marker <= MARKER_HOLD_LAST) {
    if (e.KnockedBack) e.KnockedBackHold = 1;
    if ((motion > 0 && e.BlockedRight) || (motion < 0 && e.BlockedLeft)) {
      e.EdgeMet = 1;
      ledgeAhead = true;
    }
  }
  // 15. Collision with solid platforms and terrain.
  e.GroundFactor = (e.VelX != 0 || want != 0) ? 1 : 0;
  e.TargetAngle = 0;
  const Contact c = MoveAgainstWorld(e, &nx, &ny, gait.probeMode, gait.ceiling);
  if (c.terrain == 1) e.TargetAngle = int16_t(c.surfaceAngle);
  // 16. Squeezed between terrain and machinery.
  if (c.crushed) {
    DamageEnemy(e, e.MaxHp + 1);
    return patrol ? ledgeSide : e.Airborne;
  }
  // 17. Walls and ground.
  const int wallSide = c.WallSide();  // -1: wall on the right
  const bool wallHit = (motion > 0 && wallSide < 0) || (motion < 0 && wallSide > 0);
  if (wallHit) {
    e.VelX = 0;
    if (motion > 0) e.BlockedRight = 1;
    else e.BlockedLeft = 1;
    e.EdgeMet = 1;
  }
  if (c.Ground()) {
    e.VelY = 0;
    e.Airborne = 0;
    e.Dropping = 0;
  } else {
    const bool goingUp = gait.ceiling ? e.VelY > 0 : e.VelY < 0;
    if (goingUp && c.Head()) e.VelY = 0;
    e.Airborne = 1;
  }
  // 18. The marker's action.
  const bool mechAbove = player.Y + MECH_ABOVE_MARGIN < e.Y && player.AirState == AIR_GROUNDED;
  Situation s{e, motion, ledgeAhead, ledgeSide != 0 && ledgeSide == -motion, wallHit, jumpSpeed > 0,
              gait.cautious, mechAbove};
  Decision d = RuleFor(marker)(s);
  if (s.Unaware() && d.action == ACT_TURN_BACK && !neverJump) {
    // A patrol with the mech ahead waits for it instead of turning its back.
    if ((player.X - e.X) * e.FacingX > 0) d.action = ACT_STOP;
  }
  if (!s.Unaware() && gait.cautious && d.action == ACT_STOP) d.action = ACT_NONE;
  // 19. What this walker may do.
  if (gait.noChaseJump) {
    e.Dropping = 0;
    if (d.chasing) d = NOTHING;
  }
  if (d.action == ACT_JUMP && (e.StaggerTimer > 0 || jumpSpeed <= 0)) d.action = ACT_NONE;
  if (noJump && e.EdgeMet && d.action != ACT_STOP && d.action != ACT_TURN_BACK) d.action = ACT_STOP;
  e.LastDirection = e.FacingX;
  // 20. Stop or turn back.
  if (d.action == ACT_STOP || d.action == ACT_TURN_BACK) {
    if (e.VelX != 0) e.BlockedDirection = int16_t(Sign(e.VelX));
    e.FacingX = int16_t(-e.FacingX);
    e.LastDirection = e.FacingX;
    if (d.action == ACT_STOP && !e.EdgeMet) e.FacingX = 0;
    e.VelX = 0;
    if (e.PushSpeed == 0) nx = e.X;
  }
  // 21. Jump, from the ground only.
  if (d.action == ACT_JUMP && !e.WasAirborne && !e.Airborne) {
    e.Airborne = 1;
    const double takeOff = jumpSpeed * d.jumpScale;
    e.VelY = gait.ceiling ? takeOff : -takeOff;
    if (d.dropping && !gait.noChaseJump) e.Dropping = 1;
  }
  // 22. Move, and fall.
  const double oldX = e.X;
  e.X = nx;
  e.Y = ny;
  const double gravity = e.ForceAirborne ? WALKER_FLOAT_GRAVITY : WALKER_GRAVITY;
  e.VelY += gait.ceiling ? -gravity : gravity;
  if (e.X == oldX) e.VelX = 0;
  // 23. The stage's hazard. A ceiling walker is judged by the ceiling it clings to.
  if (e.Hp > 0 && !e.Required) {
    const bool landed = e.WasAirborne && !e.Airborne;
    const double surface = gait.ceiling ? e.Y - e.TerrainUp : e.Y + e.TerrainDown;
    const double groundY = e.Airborne ? (gait.ceiling ? -g0 - e.TerrainUp : g0 + e.TerrainDown) : surface;
    if (InHazard(e, landed, groundY)) e.State = ENEMY_DESTROYED;
  }
  // 24. Knock-back ends once it stops or leaves the ground; in the air nothing pushes it.
  if (e.VelX == 0 || e.Airborne) e.KnockedBack = 0;
  if (e.Airborne) e.Anchored = 1;
  // 25. A patrol keeps its wish for the next step.
  if (patrol && e.FacingX == 0) e.FacingX = int16_t(direction);
  return patrol ? ledgeSide : e.Airborne;
}
