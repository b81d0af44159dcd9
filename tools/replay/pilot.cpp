#include "pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/game_state.h"
#include "base/play_modes.h"
#include "bullets/bullet_pool.h"
#include "bullets/missile_pool.h"
#include "clear_route.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/solids.h"
#include "core/world_state.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_pool.h"
#include "parts/part_pool.h"
#include "platform/platform.h"
#include "player/mech_motion.h"
#include "player/player.h"
#include "replay_run.h"

namespace replay {
namespace {

constexpr int KEY_A = 30, KEY_D = 32, KEY_SPACE = 57, KEY_RETURN = 28, KEY_1 = 2;
constexpr uint8_t BUTTON_FIRE = 1;
constexpr int PLAYING_LAYER = 1;
constexpr int SOLID_CODE = 1;

constexpr int STAGE_FRAME_LIMIT = 20000;
constexpr int SCENE_LIMIT = 5000;     // frames of scenes and screens between stages
constexpr int LINGER_FRAMES = 60;     // of the next stage's scene before the recording ends
constexpr int ROUTE_EVERY = 30;       // the way is measured again (gates open and shut)
constexpr int PLAN_FRAMES = 150;      // the longest move tried
constexpr int STUCK_CHOICES = 9;  // choices with no move forward before it tries any move
constexpr int SHELL_LOOKAHEAD = 18;   // frames ahead a shell is followed
constexpr int SHELL_MARGIN = 14;      // pixels beyond the hit circles that count as a hit
constexpr int DODGE_HOLD = 12;
constexpr double UNDER_MARGIN = 40;  // beside a platform coming down, still under it
constexpr int DODGE_LOOKAHEAD = 30;  // frames of a dodge followed against the threats
constexpr size_t PLAN_AHEAD_SPOTS = 40;  // standing spots searched for a way on
constexpr double MISSILE_RANGE = 260;
constexpr int AIM_STEP = 4;  // pixels the sight is set to
constexpr int REST_LEFT_X = 140, REST_RIGHT_X = 500, REST_Y = 210;  // the sight with nothing to shoot  // mines and missiles this near are shot first
constexpr int FRUITLESS_PATIENCE = 180;  // frames of shots that hurt nothing
constexpr int FOCUS_PATIENCE = 150;      // frames one target may stay whole under fire
constexpr int IGNORE_FRAMES = 600;       // before it is tried again

// One move from where the mech stands, as the map compiler's reach check tries them: the
// jump held for `hold` frames from the first (0: walk), direction `first` (-1, 0, +1) for
// `switchAt` frames, then `then`, for at most `length` frames.
struct Move {
  int hold = 0;
  int first = 0, switchAt = 0, then = 0;
  int length = 0;
};

MechControls ControlsAt(const Move& move, int frame) {
  MechControls controls;
  const int dir = frame < move.switchAt ? move.first : move.then;
  const int previous = frame == 0 ? 0 : (frame - 1 < move.switchAt ? move.first : move.then);
  controls.jump = frame < move.hold ? frame + 1 : 0;
  controls.direction = dir;
  controls.directionPressedNow = dir != 0 && dir != previous;
  return controls;
}

std::vector<Move> Moves() {
  constexpr int RISE_FRAMES = 29;  // held through the rise, the thrust follows
  std::vector<Move> moves;
  for (int dir : {-1, 1}) {
    moves.push_back({0, dir, 10, 0, 10});
    moves.push_back({0, dir, 32, 0, 32});
    moves.push_back({0, dir, PLAN_FRAMES, dir, 60});
  }
  for (int hold : {6, 12, 20, RISE_FRAMES, RISE_FRAMES + MECH_BOOST_LIMIT / 2, RISE_FRAMES + MECH_BOOST_LIMIT}) {
    for (int dir : {-1, 1}) {
      moves.push_back({hold, dir, PLAN_FRAMES, dir, PLAN_FRAMES});
      moves.push_back({hold, 0, 24, dir, PLAN_FRAMES});
      moves.push_back({hold, 0, 48, dir, PLAN_FRAMES});
      for (int stop : {8, 20, 40, 70}) moves.push_back({hold, dir, stop, 0, PLAN_FRAMES});
    }
    moves.push_back({hold, 0, PLAN_FRAMES, 0, PLAN_FRAMES});
  }
  return moves;
}

// The platforms the mech can stand on, written into the collision grid while moves are
// tried (the motion rules the moves use see only the terrain); put back afterwards.
class PlatformStamp {
 public:
  // With standingOnToo, the moving platform the mech stands on is stamped where it is (for
  // short steps on it).
  explicit PlatformStamp(bool standingOnToo = false) {
    for (int entry = 0; entry < PlatformTable.used; ++entry) {
      const SolidBody* body = SolidOfEntry(entry);
      // Moving platforms are met where they will be (MovingPlatforms).
      const bool moving = body != nullptr && (body->vx != 0 || body->vy != 0);
      if (body == nullptr || (moving && !(standingOnToo && entry == player.StandingOn))) continue;
      const int left = int(std::floor((body->x - body->halfWidth + 4) / TILE_SIZE));
      const int right = int(std::floor((body->x + body->halfWidth - 4) / TILE_SIZE));
      const int row = int(std::floor((body->y - body->up + 4) / TILE_SIZE));
      for (int column = left; column <= right; ++column) {
        if (!CellInsideMap(column, row) || CollisionCodeAt(column, row) != 0) continue;
        saved_.push_back({column, row, stageMap.CollisionCodes[row][column]});
        SetCollisionCell(column, row, SOLID_CODE);
      }
    }
  }
  ~PlatformStamp() {
    for (const Cell& cell : saved_) stageMap.CollisionCodes[cell.row][cell.column] = cell.code;
  }

 private:
  struct Cell {
    int column, row;
    int16_t code;
  };
  std::vector<Cell> saved_;
};

// A platform on the move, to be met where it will be when the mech comes down on it.
struct MovingPlatform {
  double x, top, vx, vy;
  int halfWidth, height;
};

std::vector<MovingPlatform> MovingPlatforms() {
  std::vector<MovingPlatform> found;
  for (int entry = 0; entry < PlatformTable.used; ++entry) {
    const SolidBody* body = SolidOfEntry(entry);
    if (body == nullptr || (body->vx == 0 && body->vy == 0)) continue;
    found.push_back({body->x, body->y - body->up, body->vx, body->vy, body->halfWidth, body->up + body->down});
  }
  return found;
}

// Whether a falling mech at x whose feet went from feetBefore to feet on frame t comes down
// on the platform.
bool LandsOn(const MovingPlatform& p, int t, double x, double feetBefore, double feet) {
  const double top = p.top + p.vy * t, topBefore = p.top + p.vy * (t - 1);
  const double px = p.x + p.vx * t;
  return feetBefore <= topBefore + 2 && feet >= top && std::abs(x - px) <= p.halfWidth - 6;
}

bool InView(double x, double y) {
  const int sx = WorldToScreenX(x), sy = WorldToScreenY(y);
  return sx >= 4 && sx < PLAY_WIDTH - 4 && sy >= 4 && sy < PLAY_HEIGHT - 4;
}

struct Target {
  bool found = false;
  double x = 0, y = 0;
  uint64_t key = 0;  // which enemy, part or missile: its kind and serial
  int64_t hp = 0;
};

constexpr uint64_t ENEMY_KEY = 1ull << 32, PART_KEY = 2ull << 32, MISSILE_KEY = 3ull << 32;

// Targets the mech's shots left whole for a long while (behind cover, or hurt only
// elsewhere), passed over until `until`.
struct Ignored {
  uint64_t key;
  int until;
};

// The nearest thing in view that shots hurt (an enemy's body or a vulnerable part), or a
// mine or missile closing in, which comes first: shot down, it hurts nobody.
Target NearestTarget(const std::vector<Ignored>& ignored) {
  Target best;
  double bestDistance = 0;
  auto consider = [&](double x, double y, uint64_t key, int64_t hp) {
    if (!InView(x, y)) return;
    for (const Ignored& i : ignored) {
      if (i.key == key) return;
    }
    const double d = std::hypot(x - player.X, y - player.Y);
    if (!best.found || d < bestDistance) {
      best = {true, x, y, key, hp};
      bestDistance = d;
    }
  };
  for (const Missile& m : MissilePool) {
    if (m.State == MISSILE_FREE || m.Hp < 0 || std::hypot(m.X - player.X, m.Y - player.Y) > MISSILE_RANGE) continue;
    consider(m.X, m.Y, MISSILE_KEY | m.Serial, m.Hp);
  }
  if (best.found) return best;
  for (const Enemy& e : EnemyPool) {
    if (e.State == ENEMY_FREE || e.Layer != PLAYING_LAYER || !BodyHittable(e) || e.Hp < 0) continue;
    consider(e.X, e.Y + e.BodyOffsetY, ENEMY_KEY | e.Serial, e.Hp);
  }
  for (const EnemyPart& part : PartPool) {
    if (part.State != PART_ACTIVE || !part.Placed || part.HitRole < PART_HIT_TARGET) continue;
    const Enemy* owner = PartOwner(part);
    if (owner == nullptr || owner->State != ENEMY_ACTIVE || owner->Layer != PLAYING_LAYER) continue;
    const int32_t hp = part.HitClass == 0 ? owner->Hp : part.Hp;
    if (hp < 0) continue;
    consider(part.X, part.Y + part.HitYOffset, PART_KEY | part.Serial, hp);
  }
  return best;
}

// The hit points of everything in view that shots hurt, to see whether shots tell.
int64_t TargetHpInView() {
  int64_t total = 0;
  for (const Enemy& e : EnemyPool) {
    if (e.State == ENEMY_FREE || e.Layer != PLAYING_LAYER || !BodyHittable(e) || e.Hp < 0) continue;
    if (InView(e.X, e.Y + e.BodyOffsetY)) total += e.Hp;
  }
  for (const EnemyPart& part : PartPool) {
    if (part.State != PART_ACTIVE || !part.Placed || part.HitRole < PART_HIT_TARGET || part.HitClass == 0) continue;
    if (part.Hp >= 0 && InView(part.X, part.Y + part.HitYOffset)) total += part.Hp;
  }
  return total;
}

// A shell, bomb or missile in flight, followed in a straight line.
struct Threat {
  double x, y, vx, vy;
  int radius;
};

// Where each shell and missile was a frame ago: many fly by their angle and speed, so
// their motion is read from where they went.
struct Seen {
  bool there = false;
  double x = 0, y = 0;
};

struct ShellMemory {
  Seen shells[BULLET_POOL_SIZE];
  Seen missiles[MISSILE_POOL_SIZE];

  void Remember() {
    for (int i = 0; i < BULLET_POOL_SIZE; ++i) {
      const EnemyBullet& b = EnemyBulletPool[i];
      shells[i] = {b.State != BULLET_FREE, b.X, b.Y};
    }
    for (int i = 0; i < MISSILE_POOL_SIZE; ++i) {
      const Missile& m = MissilePool[i];
      missiles[i] = {m.State != MISSILE_FREE, m.X, m.Y};
    }
  }
};

std::vector<Threat> Threats(const ShellMemory& memory) {
  std::vector<Threat> found;
  auto add = [&](double x, double y, const Seen& before, int radius) {
    if (radius < 0 || std::abs(x - player.X) > 320 || std::abs(y - player.Y) > 320) return;
    double vx = 0, vy = 0;
    if (before.there && std::abs(x - before.x) < 64 && std::abs(y - before.y) < 64) {
      vx = x - before.x;
      vy = y - before.y;
    }
    found.push_back({x, y, vx, vy, radius});
  };
  for (int i = 0; i < BULLET_POOL_SIZE; ++i) {
    const EnemyBullet& b = EnemyBulletPool[i];
    if (b.State != BULLET_FREE && b.HitsPlayer) add(b.X, b.Y, memory.shells[i], b.HitRadius[0]);
  }
  for (int i = 0; i < MISSILE_POOL_SIZE; ++i) {
    const Missile& m = MissilePool[i];
    if (m.State != MISSILE_FREE) add(m.X, m.Y, memory.missiles[i], m.CircleRadius[0]);
  }
  return found;
}

// The first frame (1..) on which a threat meets the mech going along the path (its place
// on each frame from the next one on); past the path's end when none does.
int FirstHit(const std::vector<Threat>& threats, const std::vector<std::pair<double, double>>& path) {
  for (size_t i = 0; i < path.size(); ++i) {
    const double t = double(i + 1);
    for (const Threat& h : threats) {
      const double x = h.x + h.vx * t, y = h.y + h.vy * t;
      for (int c = 0; c < PLAYER_HIT_CIRCLES; ++c) {
        const double cx = path[i].first + player.HitOffsetX[c], cy = path[i].second + player.HitOffsetY[c];
        if (std::hypot(x - cx, y - cy) < player.HitRadius[c] + h.radius + SHELL_MARGIN) return int(i + 1);
      }
    }
  }
  return int(path.size()) + 1;
}

class Pilot {
 public:
  explicit Pilot(const PilotRun& run) : run_(run), random_(run.variant * 2654435761ull + 12345), moves_(Moves()) {}

  const PilotOutcome& Outcome() const { return outcome_; }
  void StageStarted() { starting_ = true; }

  bool Fill(platform::InputFrame* f) {
    *f = platform::InputFrame{};
    f->mouseX = mouseX_;
    f->mouseY = mouseY_;
    if (over_) return false;
    ++outcome_.frames;
    if (starting_) BeginStage();
    // The stage's clock runs while it is played; the screens after it (the area's result)
    // hold it.
    const bool playing = inStage_ && game.Stage == stage_ && game.stageFrames != lastStageFrames_;
    lastStageFrames_ = game.stageFrames;
    if ((game.DeathCounter != 0 || (playing && game.hp <= 0)) && trace_) Trace();
    if (game.DeathCounter != 0 || (playing && game.hp <= 0)) return End(HowItDied());
    if (game.stageCleared && !wasCleared_) ++outcome_.stagesCleared;
    wasCleared_ = game.stageCleared;
    const int finalStage = run_.stage + run_.stages;
    if (outcome_.stagesCleared >= run_.stages && game.Stage >= finalStage) {
      // The next stage has begun: its scene shows a little, and the recording ends.
      outcome_.cleared = true;
      return ++lingered_ <= LINGER_FRAMES;
    }
    if (!playing) {
      // Scenes, captions and results: skipped as a player would.
      if (++sceneFrames_ > SCENE_LIMIT) return End("stuck between stages");
      if (sceneFrames_ % 2 == 0) f->keys[sceneFrames_ % 4 == 0 ? KEY_SPACE : KEY_RETURN] = 1;
      return true;
    }
    sceneFrames_ = 0;
    if (++stageFrames_ > STAGE_FRAME_LIMIT) return End("frame limit in stage " + std::to_string(game.Stage));
    if (trace_ && game.hp < lastHp_) std::fprintf(stderr, "stage %d frame %d (run frame %d): hit, hit points %d -> %d\n", int(game.Stage), stageFrames_, outcome_.frames, lastHp_, int(game.hp));
    lastHp_ = game.hp;
    if (trace_ && (stageFrames_ % 60 == 0 || (std::getenv("GT_PILOT_FROM") != nullptr && stageFrames_ >= std::atoi(std::getenv("GT_PILOT_FROM"))))) Trace();
    Shoot(f);
    if (ControlMode == CONTROL_NORMAL && !game.stageCleared) Steer(f);
    shellMemory_.Remember();
    return true;
  }

 private:
  // What ended the try, and where, for the list of a stage's deaths: left below the view's
  // bottom (a fall out of the stage, or a view that rose away from it), or hits that wore it
  // down (a crush takes all its hit points at once: a last blow of over 100 is named so).
  std::string HowItDied() const {
    char text[200];
    const int column = int(player.X) / TILE_SIZE, row = int(player.Y) / TILE_SIZE;
    const char* cause = player.Y + player.TopExtent >= camera.LimitBottom ? "was left below the view's bottom"
                        : lastHp_ - game.hp > 100                          ? "was crushed or struck down at once"
                                                                           : "was shot down";
    std::snprintf(text, sizeof text, "the mech %s in stage %d at cell (%d, %d), stage frame %d", cause,
                  int(game.Stage), column, row, stageFrames_);
    return text;
  }

  void Trace() const {
    std::fprintf(stderr, "stage %d frame %d: mech (%.0f, %.0f) control %d hp %d, way %d, move hold %d dir %d/%d at %d of %d, waves %d, kills left %d\n",
                 int(game.Stage), stageFrames_, player.X, player.Y, int(ControlMode), int(game.hp),
                 distance_.empty() ? -2 : DistanceAt(player.X, player.Y), move_.hold, move_.first, move_.then,
                 moveFrame_, move_.length, int(world.WaveCounter), int(world.RequiredKills));
    for (int entry = 0; entry < PlatformTable.used; ++entry) {
      const SolidBody* body = SolidOfEntry(entry);
      if (body == nullptr) continue;
      std::fprintf(stderr, "    platform %d at (%.0f, %.0f) half width %d up %d down %d moving (%.1f, %.1f)%s\n", entry, body->x,
                   body->y, int(body->halfWidth), int(body->up), int(body->down), body->vx, body->vy,
                   entry == player.StandingOn ? " stood on" : "");
    }
    for (const Enemy& e : EnemyPool) {
      if (e.State == ENEMY_FREE || !e.Required) continue;
      for (const EnemyPart& part : PartPool) {
        if (part.State != PART_ACTIVE || PartOwner(part) != &e || part.HitRole < PART_HIT_TARGET) continue;
        std::fprintf(stderr, "      part type %d at (%.0f, %.0f) hp %d hit class %d placed %d screen (%d, %d)\n", int(part.Type), part.X,
                     part.Y + part.HitYOffset, int(part.Hp), int(part.HitClass), int(part.Placed),
                     WorldToScreenX(part.X), WorldToScreenY(part.Y + part.HitYOffset));
      }
      std::fprintf(stderr, "    required type %d slot %d at (%.0f, %.0f) hp %d state %d layer %d hittable %d\n", int(e.Type),
                   int(e.Slot), e.X, e.Y + e.BodyOffsetY, int(e.Hp), int(e.State), int(e.Layer), int(BodyHittable(e)));
    }
  }

  bool End(const std::string& why) {
    outcome_.failure = why;
    over_ = true;
    return false;
  }

  uint32_t Next() {
    random_ = random_ * 6364136223846793005ull + 1442695040888963407ull;
    return uint32_t(random_ >> 33);
  }

  void BeginStage() {
    starting_ = false;
    inStage_ = true;
    stage_ = game.Stage;
    stageFrames_ = 0;
    for (int i = 0; i < TRIGGER_ZONE_COUNT; ++i) zones_[i] = stageMap.TriggerZones[0][i];
    move_ = Move{};
    moveFrame_ = 0;
    stuck_ = 0;
    routeAge_ = ROUTE_EVERY;
  }

  void Shoot(platform::InputFrame* f) {
    ignored_.erase(std::remove_if(ignored_.begin(), ignored_.end(), [&](const Ignored& i) { return i.until <= stageFrames_; }),
                   ignored_.end());
    const Target target = NearestTarget(ignored_);
    if (target.found) {
      // A target its shots leave whole for long is passed over for a while.
      if (target.key != focusKey_ || target.hp < focusHp_) {
        focusKey_ = target.key;
        focusSince_ = stageFrames_;
      } else if (stageFrames_ - focusSince_ > FOCUS_PATIENCE) {
        ignored_.push_back({target.key, stageFrames_ + IGNORE_FRAMES});
        focusKey_ = 0;
      }
      focusHp_ = target.hp;
    }
    // Shots that hurt nothing for a long while (the target behind cover): time to move.
    const int64_t hp = TargetHpInView();
    if (!target.found || hp < lastTargetHp_) fruitless_ = 0;
    else ++fruitless_;
    lastTargetHp_ = hp;
    if (target.found) {
      // On the target to a few pixels: a steady hand keeps the recording short, as frames
      // that repeat are written once.
      mouseX_ = std::clamp(WorldToScreenX(target.x) / AIM_STEP * AIM_STEP + AIM_STEP / 2, 0, PLAY_WIDTH - 1);
      mouseY_ = std::clamp(WorldToScreenY(target.y) / AIM_STEP * AIM_STEP + AIM_STEP / 2, 0, PLAY_HEIGHT - 1);
      f->mouseButtons |= BUTTON_FIRE;
    } else {
      // Nothing to shoot: the sight rests ahead, on the side the mech faces.
      mouseX_ = player.Facing == FACING_LEFT ? REST_LEFT_X : REST_RIGHT_X;
      mouseY_ = REST_Y;
    }
    f->mouseX = mouseX_;
    f->mouseY = mouseY_;
  }

  // The next zone A to enter, in order, then the exit; null while the exit is shut.
  const MapRect* Goal() {
    for (int i = 0; i < TRIGGER_ZONE_COUNT; ++i) {
      if (zones_[i].left < 0 || zones_[i].right < 0 || world.WaveCounter >= i + 1) continue;
      return &zones_[i];
    }
    const DirectedRect& exit = stageMap.DirectedZone;
    if (exit.right <= exit.left) return nullptr;
    exitZone_ = {exit.left, exit.right, exit.top, exit.bottom};
    return &exitZone_;
  }

  int DistanceAt(double x, double y) const {
    const RouteCell cell = CellOfMech(x, y, player.BottomExtent);
    if (cell.column < 0 || cell.row < 0 || cell.column >= stageMap.Width || cell.row >= stageMap.Height) return -1;
    return distance_[size_t(cell.row) * stageMap.Width + cell.column];
  }

  void Steer(platform::InputFrame* f) {
    if (game.stageFrames < 30) return;
    const MapRect* goal = Goal();
    if (goal != nullptr && (++routeAge_ >= ROUTE_EVERY || goal != lastGoal_ || goalLeft_ != goal->left)) {
      RouteDistances(*goal, player.BottomExtent, &distance_);
      routeAge_ = 0;
      lastGoal_ = goal;
      goalLeft_ = goal->left;
    }
    const bool grounded = player.AirState == AIR_GROUNDED;
    const int clearOut = OutFromUnderDescent();
    if (clearOut != 0 && (moveFrame_ >= move_.length || move_.hold > 0)) {
      // A platform coming down over the mech would crush it: out from under it first.
      move_ = {0, clearOut, 30, 0, 30};
      moveFrame_ = 0;
      leftGround_ = false;
    }
    bool hunting = false;
    if (moveFrame_ >= move_.length && grounded) {
      if (fruitless_ > FRUITLESS_PATIENCE) {
        // Shots that tell nothing: somewhere else, anywhere it lands.
        fruitless_ = 0;
        ChooseMove(true);
      } else if (goal == nullptr || DistanceAt(player.X, player.Y) < 0) {
        // No way on (a boss's arena, a locked hall, a gate): it opens once what holds it is
        // down, so the mech goes after that.
        hunting = true;
      } else {
        ChooseMove(false);
      }
    }
    if (grounded && dodging_ == 0) Dodge();
    if (dodging_ > 0) --dodging_;
    if (!grounded && moveFrame_ < move_.length && move_.hold > 0) {
      PlatformStamp stamp;
      CheckMoveInFlight();
    }
    if (moveFrame_ >= move_.length && hunting) Hunt(f);
    if (moveFrame_ < move_.length) {
      const MechControls controls = ControlsAt(move_, moveFrame_);
      if (controls.jump > 0) f->keys[KEY_SPACE] = 1;
      if (controls.direction < 0) f->keys[KEY_A] = 1;
      if (controls.direction > 0) f->keys[KEY_D] = 1;
      ++moveFrame_;
      // A move that has brought the mech down again is over.
      if (grounded && moveFrame_ > move_.hold + 4 && leftGround_) moveFrame_ = move_.length;
      leftGround_ = leftGround_ || !grounded;
    }
  }

  // With no way on, the mech goes after the nearest required enemy it cannot see, to
  // within a fair range of it, walking and hopping along the floor.
  void Hunt(platform::InputFrame* f) {
    if (OnMovingPlatform()) return;
    const Enemy* nearest = nullptr;
    for (const Enemy& e : EnemyPool) {
      if (e.State != ENEMY_ACTIVE || !e.Required || e.Layer != PLAYING_LAYER) continue;
      if (nearest == nullptr || std::abs(e.X - player.X) < std::abs(nearest->X - player.X)) nearest = &e;
    }
    if (nearest == nullptr || InView(nearest->X, nearest->Y + nearest->BodyOffsetY)) return;
    const int dir = nearest->X < player.X ? -1 : 1;
    f->keys[dir < 0 ? KEY_A : KEY_D] = 1;
    // A wall or a step in the way: over it.
    if (player.AirState == AIR_GROUNDED && std::abs(player.VX) < 0.5 && ++huntBlocked_ > 8) {
      f->keys[KEY_SPACE] = 1;
      huntBlocked_ = 0;
    }
  }

  // Out of the way of shells, bombs and missiles about to hit where the mech is going: of a
  // few short steps and hops, the one they meet latest (or not at all).
  void Dodge() {
    const std::vector<Threat> threats = Threats(shellMemory_);
    if (threats.empty()) return;
    PlatformStamp stamp(true);
    const MechLimits limits = Limits();
    const std::vector<MovingPlatform> none;
    auto hitAlong = [&](const Move& move, int from) {
      std::vector<std::pair<double, double>> path;
      const TryResult o = Try(move, from, none, limits, player, &path);
      if (o.dead) return 0;
      while (path.size() < size_t(DODGE_LOOKAHEAD)) path.push_back(path.empty() ? std::make_pair(player.X, player.Y) : path.back());
      path.resize(DODGE_LOOKAHEAD);
      return FirstHit(threats, path);
    };
    const Move going = moveFrame_ < move_.length ? move_ : Move{0, 0, DODGE_LOOKAHEAD, 0, DODGE_LOOKAHEAD};
    const int goingHit = hitAlong(going, moveFrame_ < move_.length ? moveFrame_ : 0);
    if (goingHit > SHELL_LOOKAHEAD) return;
    static const Move STEPS[] = {
        {0, 0, DODGE_LOOKAHEAD, 0, DODGE_LOOKAHEAD},   {0, -1, DODGE_LOOKAHEAD, -1, 24}, {0, 1, DODGE_LOOKAHEAD, 1, 24},
        {DODGE_HOLD, 0, PLAN_FRAMES, 0, 40},          {DODGE_HOLD, -1, PLAN_FRAMES, -1, 40},
        {DODGE_HOLD, 1, PLAN_FRAMES, 1, 40},          {29, 0, PLAN_FRAMES, 0, 60},
        {29, -1, PLAN_FRAMES, -1, 60},                 {29, 1, PLAN_FRAMES, 1, 60},
        {0, -1, 12, 1, 24},                            {0, 1, 12, -1, 24},
    };
    int bestHit = goingHit;
    const Move* best = nullptr;
    const int start = int(Next() % std::size(STEPS));
    for (size_t i = 0; i < std::size(STEPS); ++i) {
      const Move& step = STEPS[(start + i) % std::size(STEPS)];
      const int hit = hitAlong(step, 0);
      if (hit > bestHit) {
        bestHit = hit;
        best = &step;
      }
    }
    if (best == nullptr) return;
    move_ = *best;
    moveFrame_ = 0;
    leftGround_ = false;
    dodging_ = 12;
  }

  // The way out from under a platform coming down over the mech (-1 left, +1 right), 0
  // when none is.
  static int OutFromUnderDescent(double x = player.X, double y = player.Y) {
    for (int entry = 0; entry < PlatformTable.used; ++entry) {
      const SolidBody* body = SolidOfEntry(entry);
      if (body == nullptr || body->vy <= 0 || entry == player.StandingOn) continue;
      const double bottom = body->y + body->down, head = y - player.TopExtent;
      if (std::abs(x - body->x) > body->halfWidth + UNDER_MARGIN || bottom > head + 4 || bottom < head - 260) continue;
      return x < body->x ? -1 : 1;
    }
    return 0;
  }

  static bool OnMovingPlatform() {
    const SolidBody* body = player.StandingOn >= 0 ? SolidOfEntry(player.StandingOn) : nullptr;
    return body != nullptr && (body->vx != 0 || body->vy != 0);
  }

  // Tries every move from where the mech stands with the mech's own motion rules and keeps
  // the one that ends nearest the goal along the way; stands when none gets nearer.
  struct TryResult {
    bool dead = false, landed = false, carried = false;
    double x = 0, y = 0;
    int frames = 0;
    Player mech;  // where and how it stands at the end
  };

  // The move from frame `from` on, tried with the mech's own motion rules on the terrain,
  // meeting moving platforms where they will be.
  static TryResult Try(const Move& move, int from, const std::vector<MovingPlatform>& moving, const MechLimits& limits,
                       const Player& start = player, std::vector<std::pair<double, double>>* path = nullptr) {
    TryResult o;
    Player mech = start;
    bool airborne = mech.AirState != AIR_GROUNDED;
    int grounded = 0;
    int frame = from;
    for (; frame < move.length; ++frame) {
      const int t = frame - from + 1;  // frames from now
      PlayerFrameWork work;
      const double feetBefore = mech.Y + mech.BottomExtent;
      if (!StepMechOnTerrain(mech, work, ControlsAt(move, frame), limits)) {
        o.dead = true;
        return o;
      }
      if (path != nullptr) path->emplace_back(mech.X, mech.Y);
      for (const MovingPlatform& p : moving) {
        if (mech.VY > 0 && LandsOn(p, t, mech.X, feetBefore, mech.Y + mech.BottomExtent)) {
          o.carried = true;
          mech.Y = p.top + p.vy * t - mech.BottomExtent;
          mech.AirState = AIR_GROUNDED;
          break;
        }
      }
      if (o.carried) break;
      // Into a moving platform anywhere but its top: crushed or thrown, so not this way.
      for (const MovingPlatform& p : moving) {
        const double top = p.top + p.vy * t, px = p.x + p.vx * t;
        if (std::abs(mech.X - px) < p.halfWidth + 12 && mech.Y + mech.BottomExtent > top + 2 &&
            mech.Y - mech.TopExtent < top + p.height + 8) {
          o.dead = true;
          return o;
        }
      }
      if (mech.AirState != AIR_GROUNDED) {
        airborne = true;
        grounded = 0;
      } else if (airborne && ++grounded >= 2) {
        break;
      }
    }
    o.landed = mech.AirState == AIR_GROUNDED;
    o.x = mech.X;
    o.y = mech.Y;
    o.frames = frame - from;
    o.mech = mech;
    return o;
  }

  // A few moves ahead: the first move of the shortest chain of landings that brings the
  // mech nearer than `here` (a climb that first goes sideways or back), searched spot by
  // spot from where the mech stands.
  bool PlanAhead(int here, const MechLimits& limits, Move* first) {
    struct Node {
      Player mech;
      Move first;
      int depth;
    };
    std::vector<Node> queue{{player, Move{}, 0}};
    std::vector<long long> seen;
    const std::vector<MovingPlatform> none;
    for (size_t next = 0; next < queue.size() && next < PLAN_AHEAD_SPOTS; ++next) {
      const Node node = queue[next];
      for (const Move& move : moves_) {
        const TryResult o = Try(move, 0, none, limits, node.mech);
        if (o.dead || !o.landed) continue;
        const RouteCell cell = CellOfMech(o.x, o.y, player.BottomExtent);
        const long long key = (long long)cell.column * 100000 + cell.row;
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        Move kept = move;
        kept.length = o.frames + 1;
        const Move chainStart = node.depth == 0 ? kept : node.first;
        const int d = DistanceAt(o.x, o.y);
        if (d >= 0 && d < here) {
          *first = chainStart;
          return true;
        }
        Player standing = o.mech;
        standing.VX = standing.VY = 0;
        standing.AirState = AIR_GROUNDED;
        standing.LandingSquat = 0;
        standing.BoostFrames = 0;
        queue.push_back({standing, chainStart, node.depth + 1});
      }
    }
    return false;
  }

  MechLimits Limits() const {
    return {double(camera.LimitLeft), double(camera.LimitRight), double(camera.LimitBottom)};
  }

  // In the air, the rest of the move is tried again while machinery moves about: a lift
  // that came down into its path since it began makes the mech let go and turn away.
  void CheckMoveInFlight() {
    const std::vector<MovingPlatform> moving = MovingPlatforms();
    if (moving.empty()) return;
    if (!Try(move_, moveFrame_, moving, Limits()).dead) return;
    int away = 0;
    double nearest = 1e9;
    for (const MovingPlatform& p : moving) {
      if (std::abs(p.x - player.X) < nearest) {
        nearest = std::abs(p.x - player.X);
        away = p.x < player.X ? 1 : -1;
      }
    }
    move_ = {0, away, PLAN_FRAMES, away, 40};
    moveFrame_ = 0;
    leftGround_ = true;
  }

  void ChooseMove(bool anyMove) {
    leftGround_ = false;
    moveFrame_ = 0;
    move_ = Move{};
    const int here = DistanceAt(player.X, player.Y);
    if (here == 0 && !anyMove && lastGoal_ != nullptr) {
      // In the zone's cells but not yet in it by the game's own test: on to its middle.
      const double middle = (lastGoal_->left + lastGoal_->right) / 2.0;
      if (std::abs(middle - player.X) > 8) move_ = {0, middle < player.X ? -1 : 1, 10, 0, 10};
      return;
    }
    PlatformStamp stamp;
    const MechLimits limits = Limits();
    struct Tried {
      Move move;
      int distance;
      int frames;
    };
    std::vector<Tried> tried;
    const std::vector<MovingPlatform> moving = MovingPlatforms();
    const bool onMover = OnMovingPlatform();
    for (const Move& move : moves_) {
      // Off a moving platform the mech jumps: a walk would be carried off its edge.
      if (onMover && move.hold == 0) continue;
      const TryResult o = Try(move, 0, moving, limits);
      if (o.dead || !o.landed || OutFromUnderDescent(o.x, o.y) != 0) continue;
      // From one moving platform to another is a leap of faith: it rides instead.
      if (onMover && o.carried) continue;
      // On a platform the cell is taken a little above its top: the platform is no terrain.
      const int d = o.carried ? DistanceAt(o.x, o.y - 8) : DistanceAt(o.x, o.y);
      if (d < 0 && !anyMove) continue;
      Move kept = move;
      kept.length = o.frames + 1;
      tried.push_back({kept, d, o.frames});
    }
    const Tried* best = nullptr;
    for (const Tried& t : tried) {
      if (anyMove || t.distance < 0 || (here >= 0 && t.distance >= here)) continue;
      if (best == nullptr || t.distance < best->distance || (t.distance == best->distance && t.frames < best->frames)) {
        best = &t;
      }
    }
    if (best != nullptr) {
      stuck_ = 0;
      move_ = best->move;
      return;
    }
    // Nothing gets nearer in one move: a few moves ahead, then, waiting a while (a gate, a
    // lift), anything that lands.
    Move ahead;
    if (!anyMove && here > 0 && !onMover && PlanAhead(here, limits, &ahead)) {
      stuck_ = 0;
      move_ = ahead;
      return;
    }
    if (anyMove || (++stuck_ > STUCK_CHOICES && !tried.empty() && Next() % 8 == 0)) {
      if (tried.empty()) return;
      move_ = tried[Next() % tried.size()].move;
      stuck_ = 0;
      return;
    }
    move_ = {0, 0, 10, 0, 10};
  }

  PilotRun run_;
  bool trace_ = std::getenv("GT_PILOT_TRACE") != nullptr;
  uint64_t random_;
  std::vector<Move> moves_;
  PilotOutcome outcome_;
  bool over_ = false;
  bool wasCleared_ = false;
  int lingered_ = 0;
  bool starting_ = false, inStage_ = false;
  int32_t lastStageFrames_ = -1;
  int stage_ = 0;
  int stageFrames_ = 0;
  int sceneFrames_ = 0;
  int mouseX_ = 400, mouseY_ = 200;
  MapRect zones_[TRIGGER_ZONE_COUNT] = {};
  MapRect exitZone_ = {};
  const MapRect* lastGoal_ = nullptr;
  int goalLeft_ = 0;
  int routeAge_ = 0;
  std::vector<int> distance_;
  Move move_;
  int moveFrame_ = 0;
  bool leftGround_ = false;
  int stuck_ = 0;
  int dodging_ = 0;
  int64_t lastTargetHp_ = 0;
  int lastHp_ = 0;
  ShellMemory shellMemory_;
  std::vector<Ignored> ignored_;
  uint64_t focusKey_ = 0;
  int64_t focusHp_ = 0;
  int focusSince_ = 0;
  int fruitless_ = 0;
  int huntBlocked_ = 0;
};

Pilot* flying = nullptr;

void NoteStageStart() {
  if (flying != nullptr) flying->StageStarted();
}

}  // namespace

PilotOutcome FlyPilot(const std::string& gameDir, const PilotRun& run, Recording* recording) {
  *recording = Recording{};
  recording->randomSeed = 1;
  recording->stage = run.stage;
  recording->difficulty = run.difficulty;
  recording->settings.emplace_back("screen", 1);
  Pilot pilot(run);
  flying = &pilot;
  PlayLiveInput(
      gameDir, recording, [&](platform::InputFrame* f) { return pilot.Fill(f); }, NoteStageStart);
  flying = nullptr;
  PilotOutcome outcome = pilot.Outcome();
  if (!outcome.cleared && outcome.failure.empty()) outcome.failure = "the game ended first";
  return outcome;
}

std::string PilotReportLine(const PilotRun& run, const PilotOutcome& outcome) {
  char line[256];
  std::snprintf(line, sizeof line, "stage %d difficulty %d variant %llu: %s %d of %d stage%s in %d frames%s%s",
                run.stage, run.difficulty, static_cast<unsigned long long>(run.variant),
                outcome.cleared ? "cleared" : "NOT CLEARED,", outcome.stagesCleared, run.stages,
                run.stages == 1 ? "" : "s", outcome.frames, outcome.failure.empty() ? "" : ": ",
                outcome.failure.c_str());
  return line;
}

}  // namespace replay
