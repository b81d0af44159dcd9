#include "reach_check.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <unordered_set>

#include "terrain_shapes.h"

namespace mapc {

namespace {

// The mech's movement constants (single-precision values where the game uses them).
constexpr double JUMP_SPEED = 6.800000190734863;
constexpr double RISE_STEP_HELD = 0.23999999463558197;
constexpr double RISE_STEP_RELEASED = 1.1999999284744263;
constexpr double GRAVITY = 0.23999999463558197;
constexpr double THRUST_STEP = 0.12;
constexpr double THRUST_SPEED = -2.4;
constexpr int THRUST_FRAMES = 48;
constexpr double WALK_SPEED = 3.0;
constexpr int HALF_WIDTH = 2;
constexpr int TOP_EXTENT = 24;
constexpr int BOTTOM_EXTENT = 32;
constexpr int CELL = 32;
constexpr int MAX_FRAMES = 360;

double Approach(double value, double step, double target) {
  if (value < target) return std::min(value + step, target);
  if (value > target) return std::max(value - step, target);
  return value;
}

struct Terrain {
  const ReachInput& in;

  int CodeAt(double x, double y) const {
    if (x < 0 || y < 0) return 0;
    int c = int(x) / CELL, r = int(y) / CELL;
    if (c >= in.width || r >= in.height) return 0;
    int code = in.codes[size_t(r) * in.width + c];
    return code >= 1000 ? code - 1000 : code;
  }
  int CodeAtCell(int c, int r) const {
    if (c < 0 || r < 0 || c >= in.width || r >= in.height) return 0;
    int code = in.codes[size_t(r) * in.width + c];
    return code >= 1000 ? code - 1000 : code;
  }
  bool IsBlockAt(int dx, double x, double y) const { return dx != 0 && CodeAt(x, y) == 1; }
  bool IsBlockWhileRising(int dx, double x, double y) const {
    if (dx == 0) return false;
    int k = CodeAt(x, y);
    if (k == 1) return true;
    if (dx > 0) return k == 3 || k == 6 || k == 12;
    return k == 2 || k == 5 || k == 11;
  }
};

bool HasShape(int code) { return code >= 1 && code <= 47 && code % 16 != 0 && code != 17; }

double LineAt(int left, int right, double x, int cellLeft) {
  double t = (x - cellLeft) / CELL;
  t = std::max(0.0, std::min(1.0, t));
  return left + (right - left) * t;
}

double Slowdown(int fl, int fr) {
  int d = std::abs(fr - fl);
  if (d == 32) return 0.7;
  if (d == 16) return 0.9;
  if (d == 8) return 0.96;
  return 1.0;
}

struct Mech {
  double x, y, vx = 0, vy = 0;
  int airState = 0;  // 0 grounded, 1 rising (jump held), 2 rising (released), 3 airborne
  int boostFrames = 0;
  double slopeFactor = 1.0;
  int landingSquat = 0;
  bool dead = false;
};

struct ProbeResult {
  int result = 0;
  double y = 0;
};

// The terrain box mover for the mech (normal orientation). side: -1 blocked on the right,
// +1 on the left.
int MoveAgainstTerrain(const Terrain& t, double* x, double* y, bool rising, double prevX, double prevY,
                       double* factor, int* sideOut) {
  int& side = *sideOut;
  side = 0;
  bool wallRemembered = false;
  double wallX = 0;
  if (*x != prevX) {
    int d = *x > prevX ? HALF_WIDTH : -HALF_WIDTH;
    double px = *x + d;
    bool blocked = rising ? (t.IsBlockWhileRising(d, px, *y - TOP_EXTENT + 16) || t.IsBlockWhileRising(d, px, *y) ||
                             t.IsBlockWhileRising(d, px, *y + BOTTOM_EXTENT))
                          : (t.IsBlockAt(d, px, *y - TOP_EXTENT) || t.IsBlockAt(d, px, *y) ||
                             t.IsBlockAt(d, px, *y + BOTTOM_EXTENT - 16));
    if (blocked) {
      wallX = *x;
      *x = prevX;
      if (rising) wallRemembered = true;
      else side = d > 0 ? -1 : 1;
    }
  }
  ProbeResult probes[2];
  for (int i = 0; i < 2; ++i) {
    double px = *x + (i == 0 ? -HALF_WIDTH : HALF_WIDTH);
    double ppx = prevX + (i == 0 ? -HALF_WIDTH : HALF_WIDTH);
    int column = int(std::floor(px / CELL));
    ProbeResult& p = probes[i];
    p.y = *y;
    if (!rising) {
      int r0 = int(std::floor((*y + BOTTOM_EXTENT - 16) / CELL));
      for (int r = r0; r <= r0 + 2; ++r) {
        int code = t.CodeAtCell(column, r);
        if (!HasShape(code)) continue;
        TileShapeLines s = ShapeOf(code);
        double f = r * CELL + LineAt(s.fl, s.fr, px, column * CELL) - BOTTOM_EXTENT;
        if (std::fabs(f - *y) < 16) {
          p.y = f;
          p.result = 1;
          *factor *= Slowdown(s.fl, s.fr);
        } else if (f < *y) {
          p.y = prevY;
          p.result = 1;
        }
        break;
      }
    } else {
      int r0 = int(std::floor((*y - TOP_EXTENT + 16) / CELL));
      for (int r = r0 + 2; r >= r0 - 1; --r) {
        int code = t.CodeAtCell(column, r);
        if (!HasShape(code)) continue;
        TileShapeLines s = ShapeOf(code);
        double f = r * CELL + LineAt(s.fl, s.fr, px, column * CELL) - BOTTOM_EXTENT;
        double fp = r * CELL + LineAt(s.fl, s.fr, ppx, column * CELL) - BOTTOM_EXTENT;
        if (prevY <= *y) {
          if (*y >= f && prevY <= fp + 5) {
            p.y = f;
            p.result = 1;
            break;
          }
        } else if (code < 32 && s.hasCeiling) {
          double h = r * CELL + LineAt(s.cl, s.cr, px, column * CELL) + TOP_EXTENT;
          double hp = r * CELL + LineAt(s.cl, s.cr, ppx, column * CELL) + TOP_EXTENT;
          if (*y <= h && prevY >= hp - 5) {
            p.y = h;
            p.result = -1;
            break;
          }
        }
      }
    }
  }
  bool landed = probes[0].result == 1 || probes[1].result == 1;
  if (landed && wallRemembered) {
    int d = wallX > prevX ? HALF_WIDTH : -HALF_WIDTH;
    double px = wallX + d;
    if (t.IsBlockAt(d, px, *y - TOP_EXTENT) || t.IsBlockAt(d, px, *y) || t.IsBlockAt(d, px, *y + BOTTOM_EXTENT - 16)) {
      side = d > 0 ? -1 : 1;
    }
  }
  int a = probes[0].result, b = probes[1].result;
  if (a != 0 && b == 0) {
    *y = probes[0].y;
    return a;
  }
  if (b != 0 && a == 0) {
    *y = probes[1].y;
    return b;
  }
  if (a == 1 && b == 1) {
    *y = std::min(probes[0].y, probes[1].y);
    return 1;
  }
  if (a == -1 && b == -1) {
    *y = std::max(probes[0].y, probes[1].y);
    return -1;
  }
  if (a != 0 && b != 0) {
    *y = a == 1 ? probes[0].y : probes[1].y;
    return 1;
  }
  return 0;
}

struct Limits {
  double left, right, bottom;
};

// One frame of the mech's movement with direction dir held (or not) and jump held.
void Step(const Terrain& t, const Limits& limits, Mech& m, int dir, bool jumpHeld, bool jumpPressed,
          bool dirPressed) {
  if (jumpPressed && m.airState == 0 && m.landingSquat < 18) {
    m.airState = 1;
    m.boostFrames = 0;
    m.vy = -JUMP_SPEED;
  }
  double f = m.slopeFactor;
  m.slopeFactor = 1.0;
  double tx = 0;
  if (dir != 0) {
    tx = WALK_SPEED * dir;
    if (dirPressed && m.airState == 0) m.vx = 0;
  } else {
    m.slopeFactor = 0;
    if (m.airState == 0) m.vx = 0;
  }
  if (m.airState != 0) m.vx = Approach(m.vx, 0.4, tx);
  else if (tx != 0) m.vx = Approach(m.vx, 0.8, tx);
  double s = m.vx * f;
  s = std::max(-WALK_SPEED, std::min(WALK_SPEED, s));
  double nx = m.x + s, ny = m.y + m.vy;
  nx = std::max(limits.left + HALF_WIDTH, std::min(limits.right - HALF_WIDTH, nx));
  if (ny >= limits.bottom + TOP_EXTENT) {
    m.dead = true;
    return;
  }
  bool rising = ny < m.y || m.airState > 0;
  bool wasAir = m.airState != 0;
  int side = 0;
  int result = MoveAgainstTerrain(t, &nx, &ny, rising, m.x, m.y, &m.slopeFactor, &side);
  if ((side < 0 && m.vx > 0) || (side > 0 && m.vx < 0)) m.vx = 0;
  if (result == 1) {
    m.vy = 0;
    if (wasAir) {
      m.landingSquat = 20;
      m.boostFrames = 0;
    } else if (m.landingSquat > 0) {
      --m.landingSquat;
    }
    m.airState = 0;
  } else if (result == -1) {
    if (m.vy < 0) m.vy = 0;
    m.airState = 3;
  } else if (m.vy >= 0) {
    m.airState = 3;
  }
  m.x = nx;
  m.y = ny;
  if (m.vy < 0 && m.airState < 3) {
    if (m.airState == 1 && !jumpHeld) m.airState = 2;
    m.vy = Approach(m.vy, m.airState == 1 ? RISE_STEP_HELD : RISE_STEP_RELEASED, 0);
    if (m.vy == 0) m.airState = 3;
  } else if (m.airState == 3) {
    if (!jumpHeld || m.boostFrames > THRUST_FRAMES - 1) {
      m.vy += GRAVITY;
    } else {
      ++m.boostFrames;
      m.vy = Approach(m.vy, THRUST_STEP, THRUST_SPEED);
    }
  }
}

// A way of moving from a standing spot: the jump held for `hold` frames (0 = walk),
// direction `first` for `switchAt` frames, then `then`.
struct Plan {
  int hold;
  int first, switchAt, then;
};

std::vector<Plan> Plans() {
  std::vector<Plan> plans;
  for (int dir : {-1, 1}) {
    plans.push_back({0, dir, 12, 0});   // walk about a cell, then stand
    plans.push_back({0, dir, 40, dir}); // walk on and off any ledge
  }
  for (int hold : {8, 16, 29, 29 + 24, 29 + THRUST_FRAMES}) {
    for (int dir : {-1, 1}) {
      plans.push_back({hold, dir, MAX_FRAMES, dir});
      plans.push_back({hold, 0, 30, dir});
      plans.push_back({hold, 0, 60, dir});
      for (int stop : {8, 20, 40, 70}) plans.push_back({hold, dir, stop, 0});
    }
    plans.push_back({hold, 0, MAX_FRAMES, 0});
  }
  return plans;
}

struct Search {
  explicit Search(const ReachInput& input) : in(input), terrain{input}, limits{0, 0, 0} {}

  const ReachInput& in;
  Terrain terrain;
  Limits limits;
  std::unordered_set<long long> seen;
  std::deque<Mech> queue;
  bool reached = false;
  double bestDistance = 1e18;
  double bestX = 0, bestY = 0;

  long long Key(double x, double y) const {
    return (long long)(std::floor(x / 16)) * 1000003LL + (long long)std::lround(y);
  }

  bool InGoal(double x, double y) const {
    for (const ReachBox& g : in.goals) {
      if (x >= g.left * CELL + 16 && x <= (g.right + 1) * CELL - 16 && y > g.top * CELL &&
          y < (g.bottom + 1) * CELL) {
        return true;
      }
    }
    return false;
  }

  void Note(double x, double y) {
    if (InGoal(x, y)) reached = true;
    for (const ReachBox& g : in.goals) {
      double gx = (g.left + g.right + 1) * CELL / 2.0, gy = (g.top + g.bottom + 1) * CELL / 2.0;
      double d = std::hypot(gx - x, gy - y);
      if (d < bestDistance) {
        bestDistance = d;
        bestX = x;
        bestY = y;
      }
    }
  }

  void Add(const Mech& m) {
    if (!seen.insert(Key(m.x, m.y)).second) return;
    Mech standing = m;
    standing.vx = standing.vy = 0;
    standing.airState = 0;
    standing.landingSquat = 0;
    standing.slopeFactor = 0;  // it stood still: the first frame of a press does not move
    queue.push_back(standing);
    for (const Ride& ride : in.rides) {
      if (int(std::floor(m.x / CELL)) == ride.fromColumn && int(std::floor((m.y + BOTTOM_EXTENT - 1) / CELL)) == ride.fromRow) {
        Mech carried;
        carried.x = ride.toColumn * CELL + 16;
        carried.y = ride.toRow * CELL + 32 - BOTTOM_EXTENT;
        carried.y = Settle(carried);
        Note(carried.x, carried.y);
        Add(carried);
      }
    }
  }

  // Drops a placed mech onto the ground below it.
  double Settle(Mech m) {
    m.airState = 3;
    for (int i = 0; i < MAX_FRAMES && !m.dead; ++i) {
      Step(terrain, limits, m, 0, false, false, false);
      if (m.airState == 0) break;
    }
    return m.y;
  }

  void Run(const Plan& plan, Mech m) {
    int groundedFrames = 0;
    bool leftGround = false;
    for (int frame = 0; frame < MAX_FRAMES; ++frame) {
      int dir = frame < plan.switchAt ? plan.first : plan.then;
      int prevDir = frame == 0 ? 0 : (frame - 1 < plan.switchAt ? plan.first : plan.then);
      bool held = frame < plan.hold;
      Step(terrain, limits, m, dir, held, held && frame == 0, dir != 0 && dir != prevDir);
      if (m.dead) return;
      Note(m.x, m.y);
      if (reached) return;
      if (m.airState != 0) {
        leftGround = true;
        groundedFrames = 0;
        continue;
      }
      ++groundedFrames;
      bool settled = (plan.hold == 0 && frame >= plan.switchAt && plan.then == 0) || (leftGround && groundedFrames >= 2);
      if (plan.hold == 0 && plan.then != 0 && groundedFrames > 40) settled = true;
      if (settled) {
        Add(m);
        return;
      }
    }
  }
};

}  // namespace

bool CheckReach(const ReachInput& input, std::string* problem) {
  if (input.goals.empty()) return true;
  Search search(input);
  search.limits = {double(input.bounds.left * CELL), double((input.bounds.right + 1) * CELL),
                   double((input.bounds.bottom + 1) * CELL)};
  Mech start;
  start.x = input.startColumn * CELL + 16;
  start.y = input.startRow * CELL + 16 + 16 - BOTTOM_EXTENT;
  start.y = search.Settle(start);
  search.Note(start.x, start.y);
  search.Add(start);
  std::vector<Plan> plans = Plans();
  while (!search.queue.empty() && !search.reached) {
    Mech m = search.queue.front();
    search.queue.pop_front();
    for (const Plan& plan : plans) {
      search.Run(plan, m);
      if (search.reached) break;
    }
  }
  if (search.reached) return true;
  char text[200];
  const ReachBox& g = input.goals.front();
  std::snprintf(text, sizeof text,
                "cell (%d, %d): the goal at cells (%d..%d, %d..%d) cannot be reached from the start; "
                "this is the nearest spot the mech can reach",
                int(search.bestX) / CELL, int(search.bestY + BOTTOM_EXTENT - 1) / CELL, g.left, g.right, g.top,
                g.bottom);
  *problem = text;
  return false;
}

double JumpPeak(int holdFrames) {
  ReachInput empty;
  empty.width = 1;
  empty.height = 1;
  empty.codes = {0};
  Terrain t{empty};
  Limits limits{-1e9, 1e9, 1e9};
  Mech m;
  m.x = 0;
  m.y = 0;
  double peak = 0;
  for (int frame = 0; frame < MAX_FRAMES; ++frame) {
    bool held = frame < holdFrames;
    Step(t, limits, m, 0, held, held && frame == 0, false);
    peak = std::min(peak, m.y);
    if (m.vy > 0 && m.y > 0) break;
  }
  return -peak;
}

}  // namespace mapc
