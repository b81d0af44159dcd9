// The allied air strike on the cliffs of stage 8, far behind the terraces: allied craft
// cross the sky and bomb the enemy's cliff face; bombs fall, blasts and fire clouds bloom on
// the rock, the strikes leave burning scars, and once every gun post on the face is hit a
// last stick of fire bombs blasts the cave at its foot open and the ground shakes. None of
// it touches the mech: it is scenery on a parallax layer, drawn behind the terrain.
#include "enemy/stage08.h"

#include <algorithm>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "enemy/enemy_pool.h"
#include "enemy/enemy_sounds.h"
#include "enemy/scenery.h"
#include "media/sound.h"
#include "parts/part_pool.h"
#include "parts/stage08_parts.h"
#include "player/player.h"

namespace {

// Scenery types of this stage (class 0).
constexpr int CLIFF = 29, FIRE_CLOUD = 30, ALLY = 31, BOMB = 32, BLAST = 33;
constexpr int ALLY_JET = 26;  // the allies' tail flame shares the gunship's hatch row

// The whole strike is on one layer, half as near as the playing field, so the bombs meet
// the rock they were aimed at; the craft, bombs and blasts in the alternate band, drawn
// over the cliffs.
constexpr int STRIKE_LAYER = 2;
constexpr bool OVER_THE_CLIFF = true;
constexpr int FAR_BRIGHTNESS = 170;

double ScreenX(const Enemy& e) { return SceneryScreenX(e); }
double ScreenY(const Enemy& e) { return SceneryScreenY(e); }

// A reference to the cliff a craft or bomb strikes, kept in Work[2] and Work[3].
void RememberCliff(Enemy& e, const Enemy& cliff) {
  e.Work[2] = cliff.Slot;
  e.Work[3] = int32_t(cliff.Serial);
}
Enemy* CliffOf(const Enemy& e) { return EnemyOf(SlotRef{int16_t(e.Work[2]), uint32_t(e.Work[3])}); }

// ---- The director ----

constexpr int CLIFF_GAP = 90;  // frames of open sky after a cliff has passed
constexpr double CLIFF_ENTERS_AT = PLAY_WIDTH + 150;
// Where a cliff shows with the view's top at the director's height (its map cell): the cliff
// top's view shows its face, and the lower views its foot.
constexpr double CLIFF_SCREEN_Y = 250;
constexpr double CLIFF_GONE_MARGIN = 200;

bool CliffInTheSky() {
  for (int slot = 0; slot < CLASS1_FIRST_SLOT; ++slot) {
    if (EnemyPool[slot].State != ENEMY_FREE && EnemyPool[slot].Type == CLIFF) return true;
  }
  return false;
}

// Work[0] counts the open sky; WorkReal[0..1] is the stretch of the stage (in playing-field
// x) over which the strike goes on: from its own place, one view's width per step of its
// spawn parameter (at least one); WorkReal[2] the view's top for which the cliffs are placed.
void RunDirector(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    const int views = std::max<int>(1, e.Frame);
    e.WorkReal[0] = e.X - PLAY_WIDTH / 2;
    e.WorkReal[1] = e.X + views * PLAY_WIDTH;
    e.WorkReal[2] = e.Y;
    MakeScenery(e, STRIKE_LAYER, 32);  // off the playing layer: the waves never retire it
    e.Frame = -1;
    e.Work[0] = CLIFF_GAP;
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  if (CliffInTheSky()) {
    e.Work[0] = 0;
    return;
  }
  if (player.X < e.WorkReal[0] || player.X > e.WorkReal[1]) return;
  if (++e.Work[0] < CLIFF_GAP) return;
  e.Work[0] = 0;
  // Its height is the stage's, not the moment's: a cliff that came in while the mech was low
  // would sink behind the terraces as it climbs.
  const double y = CLIFF_SCREEN_Y + e.WorkReal[2] / STRIKE_LAYER;
  SpawnScenery(CLIFF, LayerX(CLIFF_ENTERS_AT, STRIKE_LAYER), y, 0, 0);
}

// ---- The cliff ----

// The gun posts on its face (offsets from the picture's centre): each is a target.
constexpr int POSTS = CLIFF_MARKS;
constexpr double POST_X[POSTS] = {-12, 58, 14, 72}, POST_Y[POSTS] = {-78, -30, 30, 84};
constexpr int FOOT = POSTS;  // a strike on the foot, by the last stick
constexpr double FOOT_X = 48, FOOT_Y = 90;
constexpr int CALL_IN_EVERY = 110;
constexpr double CRAFT_ENTERS_AT = PLAY_WIDTH + 80;
constexpr double CRAFT_ABOVE_TOP = 10;
constexpr double HALF_SIZE = 128;
constexpr int LAST_STICK = 3;
constexpr double STICK_SPACING = 36;
constexpr int16_t BREACH_SHAKE = 24;
constexpr int BREACHED_FRAME = 1;

enum CliffPhase : int16_t { UNDER_ATTACK = 0, LAST_STICK_FALLING = 1, BREACHED = 2 };

bool CliffInView(const Enemy& e) { return ScreenX(e) > -HALF_SIZE && ScreenX(e) < PLAY_WIDTH + HALF_SIZE / 2; }

Enemy* DropBomb(double x, double y, double targetY, int target, bool fire, const Enemy& cliff) {
  Enemy* bomb = SpawnScenery(BOMB, x, y, 0, fire ? 1 : 0, OVER_THE_CLIFF);
  if (bomb == nullptr) return nullptr;
  bomb->WorkReal[0] = targetY;
  bomb->Work[0] = target;
  RememberCliff(*bomb, cliff);
  return bomb;
}

void CallInCraft(Enemy& e) {
  // Round the posts in turn; a craft the sky has no room for is simply not sent.
  const int post = e.Work[0] % POSTS;
  const double sy = ScreenY(e) - HALF_SIZE - CRAFT_ABOVE_TOP + Random15() % 30;
  Enemy* craft = SpawnScenery(ALLY, LayerX(CRAFT_ENTERS_AT, STRIKE_LAYER), LayerY(sy, STRIKE_LAYER), 0, post,
                              OVER_THE_CLIFF);
  if (craft == nullptr) return;
  craft->WorkReal[0] = e.X + POST_X[post];
  craft->WorkReal[1] = e.Y + POST_Y[post];
  RememberCliff(*craft, e);
  ++e.Work[0];
}

void Breach(Enemy& e) {
  e.Phase = BREACHED;
  e.Frame = BREACHED_FRAME;
  StartShake(BREACH_SHAKE);
  PlaySoundEffect(SE_WALL_BREAK_LARGE);
  SpawnScenery(FIRE_CLOUD, e.X + FOOT_X, e.Y + FOOT_Y - 40, 0, 1, OVER_THE_CLIFF);
}

void RunCliff(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    MakeScenery(e, STRIKE_LAYER, HALF_SIZE * 1.5);
    e.Frame = 0;
    e.Brightness = FAR_BRIGHTNESS;
    for (int i = 0; i < POSTS; ++i) {
      if (!AttachPartB(e, i, CLIFF_MARK, POST_X[i], POST_Y[i], 0, nullptr, -1)) return;
    }
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  // Work[1]: strikes on the posts so far, one bit per post.
  if (e.Phase == UNDER_ATTACK && e.Work[1] == (1 << POSTS) - 1) {
    e.Phase = LAST_STICK_FALLING;
    const double sy = LayerY(-20, STRIKE_LAYER);
    for (int i = 0; i < LAST_STICK; ++i) {
      DropBomb(e.X + FOOT_X + (i - 1) * STICK_SPACING, sy - i * 30, e.Y + FOOT_Y, FOOT, true, e);
    }
  }
  if (e.Phase == UNDER_ATTACK && CliffInView(e) && e.Age % CALL_IN_EVERY == CALL_IN_EVERY / 3) CallInCraft(e);
  if (OffToTheSide(e, CLIFF_GONE_MARGIN + HALF_SIZE)) e.State = ENEMY_FREE;
}

// A bomb reached the rock at a post (or the foot): the post burns, and burns harder when
// struck again; the foot gives way to the last stick.
void StruckAt(Enemy& cliff, int target) {
  if (target == FOOT) {
    if (cliff.Phase == LAST_STICK_FALLING) Breach(cliff);
    return;
  }
  if (target < 0 || target >= POSTS) return;
  cliff.Work[1] |= 1 << target;
  if (EnemyPart* mark = ListedPartB(cliff, target)) mark->Phase = int16_t(std::min<int>(mark->Phase + 1, MARK_LEVELS));
}

// ---- An allied craft ----

constexpr double ALLY_SPEED = 2.4;
constexpr double ALLY_SCALE = 60;
constexpr int ALLY_FRAMES = 4;
constexpr double JET_BEHIND = 54;  // its picture faces left: the flame is at its tail on the right
constexpr double PULL_UP = 0.5;

void RunAlly(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    e.Work[0] = e.Frame;  // the post it is sent against
    MakeScenery(e, STRIKE_LAYER, 64);
    e.ScalePercent = ALLY_SCALE;
    e.Brightness = FAR_BRIGHTNESS + 30;
    e.Frame = 0;
    AttachPartA(e, 0, ALLY_JET, JET_BEHIND * ALLY_SCALE / 100, 0, 0, nullptr, 0);
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  e.Frame = int16_t((e.Age / 4) % ALLY_FRAMES);
  e.X -= ALLY_SPEED;
  if (e.Phase == 0) {
    e.Y += 0.3 * SinA(NormalizeAngle(e.Age * 12));
    if (e.X <= e.WorkReal[0]) {
      // Over its post: bombs away.
      e.Phase = 1;
      if (Enemy* cliff = CliffOf(e)) DropBomb(e.X, e.Y + 12, e.WorkReal[1], e.Work[0], false, *cliff);
    }
  } else {
    e.Y -= PULL_UP;
  }
  if (ScreenX(e) < -120 || ScreenY(e) < -120) e.State = ENEMY_FREE;
}

// ---- A bomb ----

constexpr double BOMB_SCALE = 60;
constexpr double BOMB_PULL = 0.12, BOMB_TOP_SPEED = 7;
constexpr int BOMB_FRAMES = 4, FIRE_BOMB_FIRST = 4;
constexpr double BOMB_GONE_BELOW = PLAY_HEIGHT + 200;

void RunBomb(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    e.Work[1] = e.Frame != 0 ? FIRE_BOMB_FIRST : 0;
    MakeScenery(e, STRIKE_LAYER, 24);
    e.ScalePercent = BOMB_SCALE;
    e.Brightness = FAR_BRIGHTNESS + 30;
    e.Frame = int16_t(e.Work[1]);
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  e.VelY = std::min(e.VelY + BOMB_PULL, BOMB_TOP_SPEED);
  e.Y += e.VelY;
  e.Frame = int16_t(e.Work[1] + (e.Age / 3) % BOMB_FRAMES);
  if (e.Y >= e.WorkReal[0]) {
    SpawnScenery(FIRE_CLOUD, e.X, e.Y - 24, 0, 0, OVER_THE_CLIFF);
    SpawnScenery(BLAST, e.X, e.Y, 0, 0, OVER_THE_CLIFF);
    if (Enemy* cliff = CliffOf(e)) StruckAt(*cliff, e.Work[0]);
    e.State = ENEMY_FREE;
    return;
  }
  if (ScreenY(e) > BOMB_GONE_BELOW) e.State = ENEMY_FREE;
}

// ---- The blast and the fire cloud ----

constexpr double BLAST_SCALE = 70;
constexpr int BLAST_FRAMES = 8, BLAST_STEP = 3;
constexpr int16_t BLAST_RUMBLE = 3;  // far off: a short tremor, not a quake
constexpr int CLOUD_FRAMES = 12, CLOUD_STEP = 4;
constexpr double CLOUD_SCALE = 45, BIG_CLOUD_SCALE = 100;
constexpr double CLOUD_RISE = 0.3;

void RunBlast(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    MakeScenery(e, STRIKE_LAYER, 64);
    e.ScalePercent = BLAST_SCALE;
    e.Frame = 0;
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  if (e.Phase == 0) {
    e.Phase = 1;
    if (!OffToTheSide(e, 0)) {
      StartShake(BLAST_RUMBLE);
      PlaySoundEffect(SE_GRENADE_BURST);
    }
  }
  PlayOnce(e, BLAST_FRAMES, BLAST_STEP);
}

void RunFireCloud(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    const bool big = e.Frame != 0;
    MakeScenery(e, STRIKE_LAYER, 128);
    e.ScalePercent = big ? BIG_CLOUD_SCALE : CLOUD_SCALE;
    e.Brightness = FAR_BRIGHTNESS + 40;
    e.Frame = 0;
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  e.Y -= CLOUD_RISE;
  PlayOnce(e, CLOUD_FRAMES, CLOUD_STEP);
}

}  // namespace

void Stage08Type28(Enemy& e) { RunDirector(e); }
void Stage08Type29(Enemy& e) { RunCliff(e); }
void Stage08Type30(Enemy& e) { RunFireCloud(e); }
void Stage08Type31(Enemy& e) { RunAlly(e); }
void Stage08Type32(Enemy& e) { RunBomb(e); }
void Stage08Type33(Enemy& e) { RunBlast(e); }
