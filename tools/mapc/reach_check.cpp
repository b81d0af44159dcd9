/*
 * Checks with a breadth-first search that a mech can get from the start to a goal, stepping it
 * with the game's own terrain mover over the stage's collision grid. Each standing spot is queued
 * once. From each spot, every plan from Plans is run frame by frame until the mech dies, reaches a
 * goal, or settles on the ground, and a settled spot is queued in turn. Rides move the mech
 * straight to another cell. All stepping reads the shared stageMap, so LoadTerrain must run first;
 * CheckReach, JumpPeak and TracePlan each overwrite that map.
 */
#include "reach_check.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <unordered_set>

#include "player/mech_motion.h"
#include "player/player.h"
#include "stage/stage_map.h"

namespace mapc {

namespace {

constexpr int CELL = TILE_SIZE;
constexpr int MAX_FRAMES = 360;
// Held through the rise the jump lasts 29 frames; the thrust follows while it is still held.
constexpr int RISE_FRAMES = 29;

// The mech on the search: the game's own player record, moved by the game's own rules.
struct Mech {
  Player body;
  // This is set once StepMechOnTerrain returns false. A dead mech ends its Run and stops Settle.
  bool dead = false;
};

Mech MechAt(double x, double y) {
  Mech m;
  m.body.X = x;
  m.body.Y = y;
  return m;
}

// The game's terrain queries read the stage map: the compiled cells go into its collision
// grid the way the game's loader writes them.
bool LoadTerrain(const ReachInput& in) {
  // A map larger than the fixed grid is refused, not clipped.
  if (in.width > MAP_MAX_COLUMNS || in.height > MAP_MAX_ROWS) return false;
  stageMap.Width = int16_t(in.width);
  stageMap.Height = int16_t(in.height);
  for (int r = 0; r < in.height; ++r) {
    for (int c = 0; c < in.width; ++c) {
      // Each cell is cleared before SetCollisionCell, so nothing from a previously loaded map
      // stays in the cells this map covers.
      stageMap.CollisionCodes[r][c] = 0;
      SetCollisionCell(c, r, in.codes[size_t(r) * in.width + c]);
    }
  }
  return true;
}

void Step(const MechLimits& limits, Mech& m, const MechControls& controls) {
  PlayerFrameWork frame;
  if (!StepMechOnTerrain(m.body, frame, controls, limits)) m.dead = true;
}

// The controls on one frame of a plan: the jump's hold count and the walking direction.
MechControls ControlsAt(const ReachPlan& plan, int frame) {
  MechControls controls;
  // dir is `first` before switchAt and `then` from switchAt on. prevDir does the same for the
  // previous frame, with 0 before frame 0.
  int dir = frame < plan.switchAt ? plan.first : plan.then;
  int prevDir = frame == 0 ? 0 : (frame - 1 < plan.switchAt ? plan.first : plan.then);
  // The jump value counts held frames from 1: hold 3 gives 1, 2, 3 on frames 0 to 2, then 0 from
  // frame 3 on.
  controls.jump = frame < plan.hold ? frame + 1 : 0;
  controls.direction = dir;
  // A press is reported only on the frame a nonzero direction starts or changes. That is frame 0
  // of any plan that walks, and frame switchAt when `then` is nonzero and differs from `first`.
  controls.directionPressedNow = dir != 0 && dir != prevDir;
  return controls;
}

MechLimits LimitsOf(const ReachInput& input) {
  // Cells become pixels: the left edge of bounds.left, the edge just past bounds.right, and the
  // edge just below bounds.bottom, followed by the stride.
  return {double(input.bounds.left * CELL), double((input.bounds.right + 1) * CELL),
          double((input.bounds.bottom + 1) * CELL), input.stride};
}

std::vector<ReachPlan> Plans() {
  std::vector<ReachPlan> plans;
  for (int dir : {-1, 1}) {
    plans.push_back({0, dir, 12, 0});   // walk about a cell, then stand
    plans.push_back({0, dir, 40, dir}); // walk on and off any ledge
  }
  // Each of five jump lengths, from short taps to the full rise with all the thrust, is tried in
  // both directions. For each direction it runs steered all the way, turned at frame 30 or 60
  // after a straight jump, or steered only for 8 to 70 frames. Each length is also tried once
  // straight up. With the four walks that gives 4 + 5 * (2 * 7 + 1) = 79 plans per spot.
  for (int hold : {8, 16, RISE_FRAMES, RISE_FRAMES + MECH_BOOST_LIMIT / 2, RISE_FRAMES + MECH_BOOST_LIMIT}) {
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
  // limits start at zero; Reaches sets them from the input before the first Settle.
  explicit Search(const ReachInput& input) : in(input), limits{0, 0, 0} {}

  const ReachInput& in;
  MechLimits limits;
  std::unordered_set<long long> seen;
  std::deque<Mech> queue;
  bool reached = false;
  double bestDistance = 1e18;
  double bestX = 0, bestY = 0;

  long long Key(double x, double y) const {
    // Spots in the same 16-pixel column slice and on the same rounded pixel row share a key, so
    // the search treats them as one spot.
    return (long long)(std::floor(x / 16)) * 1000003LL + (long long)std::lround(y);
  }

  bool InGoal(double x, double y) const {
    for (const ReachBox& g : in.goals) {
      // x must lie at least 16 pixels inside the box's sides, while y only has to be strictly
      // between its top and bottom pixel edges.
      if (x >= g.left * CELL + 16 && x <= (g.right + 1) * CELL - 16 && y > g.top * CELL &&
          y < (g.bottom + 1) * CELL) {
        return true;
      }
    }
    return false;
  }

  void Note(double x, double y) {
    if (InGoal(x, y)) reached = true;
  }

  // The standing spot nearest a goal names where a route that fails gets stuck.
  void NoteStanding(double x, double y) {
    for (const ReachBox& g : in.goals) {
      // Distance is measured to the centre of each goal box, and the nearest spot over all goals
      // is kept.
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
    const Player& body = m.body;
    // A spot already seen is dropped. This also ends ride loops, since a ride back to a known spot
    // adds nothing.
    if (!seen.insert(Key(body.X, body.Y)).second) return;
    NoteStanding(body.X, body.Y);
    // The queued copy is reset to stand still on the ground, so every plan starts from rest
    // whatever speed the mech landed with.
    Mech standing = m;
    standing.body.VX = standing.body.VY = 0;
    standing.body.AirState = AIR_GROUNDED;
    standing.body.LandingSquat = 0;
    standing.body.SlopeFactor = 0;  // it stood still: the first frame of a press does not move
    queue.push_back(standing);
    for (const Ride& ride : in.rides) {
      // A ride fires when the mech's column matches the ride's start column and the row holding
      // its feet (Y + BottomExtent - 1) matches its start row.
      if (int(std::floor(body.X / CELL)) == ride.fromColumn &&
          int(std::floor((body.Y + body.BottomExtent - 1) / CELL)) == ride.fromRow) {
        Mech carried = MechAt(ride.toColumn * CELL + 16, 0);
        // The carried mech is placed with its bottom 32 pixels below the top of the destination
        // row, then Settle drops it onto the ground beneath.
        carried.body.Y = ride.toRow * CELL + 32 - carried.body.BottomExtent;
        carried.body.Y = Settle(carried);
        Note(carried.body.X, carried.body.Y);
        Add(carried);
      }
    }
  }

  // Drops a placed mech onto the ground below it.
  double Settle(Mech m) {
    // The mech is forced airborne so the mover lets it fall. The drop stops at the first grounded
    // frame or after MAX_FRAMES, and a mech that dies still returns its last Y.
    m.body.AirState = AIR_AIRBORNE;
    for (int i = 0; i < MAX_FRAMES && !m.dead; ++i) {
      Step(limits, m, MechControls{});
      if (m.body.AirState == AIR_GROUNDED) break;
    }
    return m.body.Y;
  }

  void Run(const ReachPlan& plan, Mech m) {
    int groundedFrames = 0;
    bool leftGround = false;
    for (int frame = 0; frame < MAX_FRAMES; ++frame) {
      Step(limits, m, ControlsAt(plan, frame));
      if (m.dead) return;
      Note(m.body.X, m.body.Y);
      if (reached) return;
      if (m.body.AirState != AIR_GROUNDED) {
        leftGround = true;
        groundedFrames = 0;
        continue;
      }
      ++groundedFrames;
      // There are three ways to count as settled. A walk that stops steering counts from switchAt
      // on. Any jump or fall counts after two grounded frames in a row once it has been in the
      // air. A walk that keeps steering counts after more than 40 grounded frames.
      bool settled = (plan.hold == 0 && frame >= plan.switchAt && plan.then == 0) || (leftGround && groundedFrames >= 2);
      if (plan.hold == 0 && plan.then != 0 && groundedFrames > 40) settled = true;
      if (settled) {
        // Only settled spots are queued; a plan that runs all MAX_FRAMES without settling adds
        // nothing.
        Add(m);
        return;
      }
    }
  }
};

// The breadth-first search over standing spots: true when a goal is reached.
bool Reaches(const ReachInput& input, double* nearestX, double* nearestY, double* bottomExtent) {
  Search search(input);
  search.limits = LimitsOf(input);
  Mech start = MechAt(input.startColumn * CELL + 16, 0);
  start.body.Y = input.startRow * CELL + 16 + 16 - start.body.BottomExtent;
  // The start is placed with its bottom 32 pixels below the top of startRow, then settled. It is
  // noted before Add, so a start already inside a goal passes without running any plan.
  start.body.Y = search.Settle(start);
  search.Note(start.body.X, start.body.Y);
  search.Add(start);
  std::vector<ReachPlan> plans = Plans();
  // The search stops at the first goal reached, and otherwise ends when no queued spot is left.
  while (!search.queue.empty() && !search.reached) {
    Mech m = search.queue.front();
    search.queue.pop_front();
    for (const ReachPlan& plan : plans) {
      search.Run(plan, m);
      if (search.reached) break;
    }
  }
  *nearestX = search.bestX;
  *nearestY = search.bestY;
  *bottomExtent = start.body.BottomExtent;
  return search.reached;
}

// The least stride, to a percent, with which the route can be made (the full mech makes it).
int NeededStridePercent(ReachInput input) {
  // This is a bisection on whole percents. low is the stride that failed, and high is 100, taken
  // to pass. For example, 85 and 100 try 92, then 88 or 96, until the two are adjacent; high, the
  // least passing percent, is returned.
  int low = int(std::lround(input.stride * 100)), high = 100;  // fails at low, passes at high
  double x, y, extent;
  while (high - low > 1) {
    int mid = (low + high) / 2;
    input.stride = mid / 100.0;
    if (Reaches(input, &x, &y, &extent)) high = mid;
    else low = mid;
  }
  return high;
}

}  // namespace

bool CheckReach(const ReachInput& input, std::string* problem) {
  // With no goal there is nothing to check.
  if (input.goals.empty()) return true;
  if (!LoadTerrain(input)) {
    *problem = "the map is too large for the game's collision grid";
    return false;
  }
  double x = 0, y = 0, extent = 0;
  if (Reaches(input, &x, &y, &extent)) return true;
  char text[320];
  const ReachBox& g = input.goals.front();
  // The reported cell is the column of x and the row that holds the mech's feet.
  int column = int(x) / CELL, row = int(y + extent - 1) / CELL;
  ReachInput full = input;
  full.stride = 1.0;
  double fx, fy, fe;
  // The stride wording is used only when the search ran short-strided and the full mech does reach
  // the goal; otherwise the goal is called unreachable.
  if (input.stride < 1.0 && Reaches(full, &fx, &fy, &fe)) {
    // Only the first goal is named, even when several are given.
    std::snprintf(text, sizeof text,
                  "cell (%d, %d): the route to the goal at cells (%d..%d, %d..%d) needs a jump at "
                  "%d %% of the mech's height or length; a route may need at most %d %%. This is the "
                  "nearest spot reached within that margin",
                  column, row, g.left, g.right, g.top, g.bottom, NeededStridePercent(input),
                  int(std::lround(input.stride * 100)));
  } else {
    std::snprintf(text, sizeof text,
                  "cell (%d, %d): the goal at cells (%d..%d, %d..%d) cannot be reached from the start; "
                  "this is the nearest spot the mech can reach",
                  column, row, g.left, g.right, g.top, g.bottom);
  }
  *problem = text;
  return false;
}

double HighestJumpPeak() { return JumpPeak(RISE_FRAMES + MECH_BOOST_LIMIT); }

// The jump runs on a 1x1 empty map, with limits wide enough never to stop the mech. Y grows
// downwards, so the peak is the least Y reached, returned as a positive height. The loop ends once
// the mech is falling below where it started.
double JumpPeak(int holdFrames) {
  ReachInput empty;
  empty.width = 1;
  empty.height = 1;
  empty.codes = {0};
  LoadTerrain(empty);
  MechLimits limits{-1e9, 1e9, 1e9};
  Mech m = MechAt(0, 0);
  double peak = 0;
  ReachPlan straightUp{holdFrames, 0, MAX_FRAMES, 0};
  for (int frame = 0; frame < MAX_FRAMES; ++frame) {
    Step(limits, m, ControlsAt(straightUp, frame));
    peak = std::min(peak, m.body.Y);
    if (m.body.VY > 0 && m.body.Y > 0) break;
  }
  return -peak;
}

std::vector<ReachPoint> TracePlan(const ReachInput& input, double x, double y, const ReachPlan& plan,
                                  int frames) {
  std::vector<ReachPoint> points;
  // An oversized map yields an empty list.
  if (!LoadTerrain(input)) return points;
  MechLimits limits = LimitsOf(input);
  Mech m = MechAt(x, y);
  m.body.SlopeFactor = 0;  // standing still, as the search leaves a spot
  for (int frame = 0; frame < frames; ++frame) {
    Step(limits, m, ControlsAt(plan, frame));
    // The list stops when the mech dies, so it can be shorter than frames.
    if (m.dead) break;
    points.push_back({m.body.X, m.body.Y});
  }
  return points;
}

}  // namespace mapc
