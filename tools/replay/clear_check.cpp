#include "clear_check.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "base/game_state.h"
#include "base/play_modes.h"
#include "clear_route.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/world_state.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_dispatch.h"
#include "enemy/enemy_pool.h"
#include "enemy/gate.h"
#include "media/frame.h"
#include "parts/part_pool.h"
#include "platform/platform.h"
#include "player/damage.h"
#include "player/player.h"
#include "replay_run.h"

namespace replay {
namespace {

constexpr int FRAME_LIMIT = 20000;
constexpr int SCENE_LIMIT = 5000;       // calls before the stage starts: its scene is skipped
constexpr int CONTROL_DELAY_FRAMES = 30;  // the mech stands still while the stage opens
constexpr int CLEAR_COUNTDOWN_END = 160;
// A required enemy may live this long: the spawners of a locked hall send their last
// soldier about 900 frames after they wake.
constexpr int REQUIRED_PATIENCE = 2400;
constexpr int WATCH_EVERY = 15;  // odd, so a blinking mech shows in every other picture
constexpr int WATCH_GRACE = 150;  // frames an enemy may fight before it goes
constexpr int GATE_PATIENCE = 300;     // a gate shut with no required enemy left
constexpr int BLOCKED_PATIENCE = 600;  // no way on with no required enemy left
constexpr int COUNT_PATIENCE = 120;    // RequiredKills above 0 with no required enemy alive
constexpr double GLIDE_SPEED = 4;      // across: a little faster than the mech walks
constexpr double CLIMB_SLACK = 2;      // a lift smaller than this is a slope's own rise
constexpr double GATE_PASSED = 64;     // the mech is this far through a gate once past it
constexpr int SOLID_BLOCK = 1;
constexpr int KEY_SPACE = 57;
constexpr int POINTER_X = 400, POINTER_Y = 200;
constexpr int TRACE_EVERY = 60;
constexpr int PLAYING_LAYER = 1;
constexpr int STALL_PATIENCE = 600;  // frames the mech may stay put while its way is open
constexpr double STALL_DISTANCE = 8;

// Stages whose gate is held by spawners of their own: the gate must be seen shut while a
// spawner of each type lived (class 0 types).
struct HeldGate {
  int stage;
  int spawnerTypes[2];
};
constexpr HeldGate HELD_GATES[] = {{3, {24, 25}}};

int ClassOfSlot(int slot) {
  if (slot >= CLASS3_FIRST_SLOT) return 3;
  if (slot >= CLASS2_FIRST_SLOT) return 2;
  if (slot >= CLASS1_FIRST_SLOT) return 1;
  return 0;
}

bool AliveRequired(const Enemy& e) { return e.State != ENEMY_FREE && e.Required; }

bool IsGate(const Enemy& e, int slot) {
  return slot >= CLASS1_FIRST_SLOT && e.State == ENEMY_ACTIVE && e.HitClass != 0 && EnemyBehaviourOf(e) == Gate;
}

// A gate is shut while its shutter's column is solid ground for the mech.
bool GateShut(const Enemy& gate) {
  const int code = CollisionCodeAt(gate.MapColumn, gate.MapRow);
  return code >= 0 && StripMark(code) == SOLID_BLOCK;
}

std::string Describe(const Enemy& e) {
  char text[160];
  std::snprintf(text, sizeof text, "type %d:%d at slot %d (hit points %d, hit class %d, state %d, x %d)",
                ClassOfSlot(e.Slot), int(e.Type), int(e.Slot), int(e.Hp), int(e.HitClass), int(e.State), int(e.X));
  return text;
}

struct GateWatch {
  uint32_t serial = 0;
  bool shutAtFirst = false;  // it waited for its enemies (some gates start opening)
  bool opened = false;
  int startSide = 0;         // the mech's side of it when it appeared: -1 left, +1 right
  int shutWithNoneLeft = 0;  // frames shut while no required enemy was left
};

class ClearCheck {
 public:
  explicit ClearCheck(int stage) : stage_(stage) {
    const char* trace = std::getenv("GT_CLEAR_TRACE");
    trace_ = trace != nullptr && std::string(trace) == "1";
    const char* watch = std::getenv("GT_CLEAR_WATCH");
    if (watch != nullptr) watchDir_ = watch;
  }

  void StageStarted() { starting_ = true; }
  bool Watching() const { return !watchDir_.empty(); }
  void Presented() {
    if (inStage_ && outcome_.frame % WATCH_EVERY == 0) SaveWatchPicture();
  }
  const ClearOutcome& Outcome() const { return outcome_; }
  bool Finished() const { return finished_; }

  void Fill(platform::InputFrame* f) {
    *f = platform::InputFrame{};
    f->mouseX = POINTER_X;
    f->mouseY = POINTER_Y;
    if (finished_) return;
    if (!inStage_ && !starting_) {
      // The stage's scene: skipped as a player would.
      if (++sceneCalls_ % 2 == 0) f->keys[KEY_SPACE] = 1;
      if (sceneCalls_ > SCENE_LIMIT) Fail("the stage never started");
      return;
    }
    if (starting_) BeginStage();
    ++outcome_.frame;
    outcome_.score = game.score;
    if (game.clearCounter >= CLEAR_COUNTDOWN_END) {
      FinishCleared();
      return;
    }
    if (game.DeathCounter != 0 || game.hp <= 0) return Fail("the mech was destroyed");
    KeepMechWhole();
    DestroyTargets();
    if (!WatchRequired() || !WatchGates()) return;
    if (!game.stageCleared) Steer();
    if (!finished_ && outcome_.frame >= FRAME_LIMIT) {
      Fail("frame limit: the exit was never reached (heading for " + goalName_ + ")");
    }
  }

 private:
  void BeginStage() {
    starting_ = false;
    inStage_ = true;
    for (int i = 0; i < TRIGGER_ZONE_COUNT; ++i) zones_[i] = stageMap.TriggerZones[0][i];
  }

  void Fail(const std::string& why) {
    if (finished_) return;
    finished_ = true;
    outcome_.failure = why;
    platform::RequestQuit();
  }

  void FinishCleared() {
    if (world.RequiredKills != 0) return Fail("cleared with RequiredKills " + std::to_string(world.RequiredKills));
    for (int slot = CLASS1_FIRST_SLOT; slot < ENEMY_POOL_SIZE; ++slot) {
      const Enemy& e = EnemyPool[slot];
      const GateWatch& w = gates_[slot];
      if (!IsGate(e, slot) || w.serial != e.Serial || !w.opened) continue;
      const double through = (player.X - e.X) * -w.startSide;
      if (through > GATE_PASSED && !GateShut(e)) return Fail(Say("the gate at x %d stayed open behind the mech", int(e.X)));
    }
    for (const HeldGate& held : HELD_GATES) {
      if (held.stage != stage_) continue;
      for (int i = 0; i < 2; ++i) {
        if (!heldBy_[i]) {
          return Fail(Say("no gate was seen shut while a required spawner of type 0:%d lived", held.spawnerTypes[i]));
        }
      }
    }
    outcome_.cleared = true;
    finished_ = true;
    platform::RequestQuit();
  }

  static std::string Say(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
  }

  // Unhurtable: the game's own immunity after a hit, held for good, and the hit points full.
  void KeepMechWhole() {
    // Watching, the mech takes its hits (and shows them) but its armour is mended at once.
    if (watchDir_.empty()) player.Invulnerable = std::max<int16_t>(player.Invulnerable, 2);
    game.hp = MAX_HP;
  }

  // Every enemy that shots could hit, required ones wherever they are and the rest once in
  // view, and every vulnerable part, destroyed with exactly the damage that ends it, as one
  // hit of the mech's would.
  void DestroyTargets() {
    for (int slot = 0; slot < ENEMY_POOL_SIZE; ++slot) {
      Enemy& e = EnemyPool[slot];
      if (!BodyHittable(e) || e.Hp < 0) continue;
      const bool inView = e.Layer == PLAYING_LAYER && !IsOffScreen(e.X, e.Y + e.BodyOffsetY, 0);
      if (!e.Required && !inView) continue;
      if (!watchDir_.empty() && !WatchedLongEnough(slot, e, inView)) continue;
      DamageEnemy(e, std::max(1, int(e.Hp)));
    }
    if (!watchDir_.empty()) return;  // parts go with their owners, after they had their say
    for (EnemyPart& part : PartPool) {
      if (part.State != PART_ACTIVE || !part.Placed || part.HitRole < PART_HIT_TARGET || part.HitClass < 1 ||
          part.Hp < 0) {
        continue;
      }
      const Enemy* owner = PartOwner(part);
      if (owner != nullptr && owner->State != ENEMY_ACTIVE) continue;
      DamagePart(part, std::max(1, int(part.Hp)));
    }
  }

  // Required enemies die in time, and the count of them matches what lives.
  bool WatchRequired() {
    int alive = 0;
    for (int slot = 0; slot < ENEMY_POOL_SIZE; ++slot) {
      const Enemy& e = EnemyPool[slot];
      if (!AliveRequired(e)) continue;
      ++alive;
      if (firstSeen_[slot].serial != e.Serial) firstSeen_[slot] = {e.Serial, outcome_.frame};
      if (outcome_.frame - firstSeen_[slot].frame > REQUIRED_PATIENCE) {
        Fail("unkillable required enemy " + Describe(e));
        return false;
      }
    }
    if (alive > world.RequiredKills) {
      Fail(Say("%d required enemies alive but RequiredKills is %d", alive, int(world.RequiredKills)));
      return false;
    }
    countWithoutEnemies_ = world.RequiredKills > 0 && alive == 0 ? countWithoutEnemies_ + 1 : 0;
    if (countWithoutEnemies_ > COUNT_PATIENCE) {
      Fail(Say("RequiredKills stays at %d with no required enemy alive", int(world.RequiredKills)));
      return false;
    }
    return true;
  }

  // A required enemy that was already alive a frame ago, or null: while one lives, the
  // required kills never fell to 0 and no waiting gate may have opened.
  const Enemy* LongstandingRequired() const {
    for (int slot = 0; slot < ENEMY_POOL_SIZE; ++slot) {
      const Enemy& e = EnemyPool[slot];
      if (AliveRequired(e) && firstSeen_[slot].serial == e.Serial && firstSeen_[slot].frame < outcome_.frame) return &e;
    }
    return nullptr;
  }

  bool WatchGates() {
    for (int slot = CLASS1_FIRST_SLOT; slot < ENEMY_POOL_SIZE; ++slot) {
      const Enemy& e = EnemyPool[slot];
      if (!IsGate(e, slot)) continue;
      GateWatch& w = gates_[slot];
      const bool shut = GateShut(e);
      if (w.serial != e.Serial) w = GateWatch{e.Serial, shut, false, player.X < e.X ? -1 : 1, 0};
      const Enemy* holder = LongstandingRequired();
      if (w.shutAtFirst && !w.opened && !shut && holder != nullptr) {
        Fail(Say("the gate at x %d opened while a required enemy lived: ", int(e.X)) + Describe(*holder));
        return false;
      }
      if (!shut) w.opened = true;
      if (shut && !w.opened) NoteHolders(e);
      w.shutWithNoneLeft = shut && !w.opened && world.RequiredKills == 0 ? w.shutWithNoneLeft + 1 : 0;
      if (w.shutWithNoneLeft > GATE_PATIENCE) {
        Fail(Say("stuck gate at x %d: still shut %d frames after the last required enemy went", int(e.X),
                 w.shutWithNoneLeft));
        return false;
      }
    }
    return true;
  }

  // The spawners seen alive behind a shut gate of their wave.
  void NoteHolders(const Enemy& gate) {
    for (const HeldGate& held : HELD_GATES) {
      if (held.stage != stage_) continue;
      for (int slot = 0; slot < CLASS1_FIRST_SLOT; ++slot) {
        const Enemy& e = EnemyPool[slot];
        if (!AliveRequired(e) || e.Wave != gate.Wave) continue;
        for (int i = 0; i < 2; ++i) heldBy_[i] = heldBy_[i] || e.Type == held.spawnerTypes[i];
      }
    }
  }

  // The next zone A to enter, in order, then the exit; null while a boss stage's exit is
  // still closed.
  const MapRect* Goal() {
    for (int i = 0; i < TRIGGER_ZONE_COUNT; ++i) {
      if (zones_[i].left < 0 || zones_[i].right < 0 || world.WaveCounter >= i + 1) continue;
      goalName_ = "zone A" + std::to_string(i);
      return &zones_[i];
    }
    const DirectedRect& exit = stageMap.DirectedZone;
    if (exit.right <= exit.left) {
      goalName_ = "an exit that never opened";
      return nullptr;
    }
    exitZone_ = {exit.left, exit.right, exit.top, exit.bottom};
    goalName_ = "the exit";
    return &exitZone_;
  }

  // One glide of the mech toward the next cell on its way: set down there a few pixels at a
  // time, so the view, the zones and the gates see it pass as they would a walking mech.
  void Steer() {
    if (game.stageFrames < CONTROL_DELAY_FRAMES || ControlMode != CONTROL_NORMAL) return;
    const MapRect* goal = Goal();
    if (goal == nullptr) return;
    const int bottom = player.BottomExtent;
    const RouteCell here = CellOfMech(player.X, player.Y, bottom);
    RouteCell next;
    if (trace_ && outcome_.frame % TRACE_EVERY == 0) Trace(here, *goal);
    if (!NextRouteCell(here, *goal, bottom, &next)) {
      blocked_ = world.RequiredKills == 0 ? blocked_ + 1 : 0;
      if (blocked_ > BLOCKED_PATIENCE) {
        Fail(Say("no way on from cell (%d, %d) to ", here.column, here.row) + goalName_ + StuckGateNote());
      }
      return;
    }
    blocked_ = 0;
    if (std::abs(player.X - stallX_) > STALL_DISTANCE || std::abs(player.Y - stallY_) > STALL_DISTANCE ||
        (next.column == here.column && next.row == here.row)) {
      stallX_ = player.X;
      stallY_ = player.Y;
      stalled_ = 0;
    } else if (++stalled_ > STALL_PATIENCE) {
      return Fail(Say("the mech is held at (%d, %d) on its way to ", int(player.X), int(player.Y)) + goalName_);
    }
    player.X = Approach(player.X, CellX(next), GLIDE_SPEED);
    // A step up lifts it a whole cell at once: a smaller lift would only settle back onto
    // the slope or ledge it stands on.
    const double y = CellY(next, bottom);
    if (y < player.Y - CLIMB_SLACK) player.AirState = AIR_AIRBORNE;
    player.Y = Approach(player.Y, y, TILE_SIZE);
    // It is carried, not walked: no speed of its own, and no push from what it touched.
    player.VX = player.VY = 0;
    player.KnockSpeed = 0;
  }

  // With GT_CLEAR_TRACE=1, where the mech is and where it heads, once a second.
  void Trace(const RouteCell& here, const MapRect& goal) const {
    std::fprintf(stderr, "frame %d: mech at (%.0f, %.0f) cell (%d, %d), heading for %s [%d..%d, %d..%d], RequiredKills %d\n",
                 outcome_.frame, player.X, player.Y, here.column, here.row, goalName_.c_str(), goal.left, goal.right,
                 goal.top, goal.bottom, int(world.RequiredKills));
  }

  static double Approach(double from, double to, double speed) {
    return from < to ? std::min(to, from + speed) : std::max(to, from - speed);
  }

  // Names the shut gate nearest the mech, which is what usually stands in the way.
  std::string StuckGateNote() const {
    const Enemy* nearest = nullptr;
    for (int slot = CLASS1_FIRST_SLOT; slot < ENEMY_POOL_SIZE; ++slot) {
      const Enemy& e = EnemyPool[slot];
      if (!IsGate(e, slot) || !GateShut(e)) continue;
      if (nearest == nullptr || std::abs(e.X - player.X) < std::abs(nearest->X - player.X)) nearest = &e;
    }
    return nearest == nullptr ? "" : Say(": stuck gate at x %d", int(nearest->X));
  }

  struct Seen {
    uint32_t serial = 0;
    int frame = 0;
  };

  // Watching, an enemy is left to fight in view for a while before it is destroyed, so the
  // pictures show it at work.
  bool WatchedLongEnough(int slot, const Enemy& e, bool inView) {
    Seen& seen = watchedSince_[size_t(slot)];
    if (seen.serial != e.Serial) {
      if (!inView) return false;
      seen = {e.Serial, outcome_.frame};
    }
    return outcome_.frame - seen.frame >= WATCH_GRACE;
  }

  void SaveWatchPicture() {
    char name[64];
    std::snprintf(name, sizeof name, "/stage%02d_%05d.bmp", stage_, outcome_.frame);
    platform::SaveTargetBmp(frame.canvas, (watchDir_ + name).c_str());
  }

  int stage_;
  bool trace_ = false;
  std::string watchDir_;
  std::vector<Seen> watchedSince_ = std::vector<Seen>(ENEMY_POOL_SIZE);
  ClearOutcome outcome_;
  bool finished_ = false, starting_ = false, inStage_ = false;
  int sceneCalls_ = 0;
  MapRect zones_[TRIGGER_ZONE_COUNT] = {};
  MapRect exitZone_ = {};
  std::string goalName_ = "zone A0";
  int blocked_ = 0;
  int stalled_ = 0;
  double stallX_ = 0, stallY_ = 0;
  int countWithoutEnemies_ = 0;
  bool heldBy_[2] = {};
  std::vector<Seen> firstSeen_ = std::vector<Seen>(ENEMY_POOL_SIZE);
  std::vector<GateWatch> gates_ = std::vector<GateWatch>(ENEMY_POOL_SIZE);
};

ClearCheck* running = nullptr;

void NoteStageStart() {
  if (running != nullptr) running->StageStarted();
}

}  // namespace

ClearOutcome CheckStageClear(const std::string& gameDir, int stage, int difficulty) {
  ClearCheck check(stage);
  running = &check;
  const int exitCode = PlayStage(gameDir, stage, difficulty, [&](platform::InputFrame* f) { check.Fill(f); },
                                 NoteStageStart,
                                 check.Watching() ? std::function<void()>([&] { check.Presented(); }) : nullptr);
  running = nullptr;
  ClearOutcome outcome = check.Outcome();
  if (exitCode != 0) {
    outcome.cleared = false;
    outcome.failure = "the game could not start";
  } else if (!check.Finished()) {
    outcome.failure = "the stage loop ended before the stage was cleared";
  }
  return outcome;
}

std::string ClearReportLine(int stage, int difficulty, const ClearOutcome& outcome) {
  char line[512];
  if (outcome.cleared) {
    std::snprintf(line, sizeof line, "stage %d difficulty %d: cleared in %d frames, score %d", stage, difficulty,
                  outcome.frame, int(outcome.score));
  } else {
    std::snprintf(line, sizeof line, "stage %d difficulty %d: NOT CLEARED at frame %d: %s", stage, difficulty,
                  outcome.frame, outcome.failure.c_str());
  }
  return line;
}

}  // namespace replay
