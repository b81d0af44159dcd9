/*
 * Runs a small charge on treads that rolls at the mech and blows up. Standard5a steps it by state:
 * SetUp gives it health, hit shapes and two tread parts; Crawl looks for the mech each frame and
 * hands a gait to WalkerStep; Die spawns the blast and frees the enemy.
 */
#include "enemy/standard_crawlers.h"

#include <cmath>

#include "base/game_state.h"
#include "core/camera.h"
#include "core/effects.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_sounds.h"
#include "enemy/walker.h"
#include "media/sound.h"
#include "parts/part_pool.h"
#include "player/player.h"
#include "player/player_shot.h"

namespace {

constexpr int TREADS = 12;  // part kind
constexpr int SIGHT_CONE = 128;
constexpr double CHASE_DISTANCE = 80;  // nearer than this it keeps rolling the way it goes
constexpr double ENGAGED_SPEED = 2.4, SPEED_PER_DIFFICULTY = 0.3, UNAWARE_SPEED = 1.6;
constexpr double JUMP_SPEED = 6.0;
constexpr int TURN_EVERY = 2;
constexpr int SHAKE_ON_DEATH = 4;
constexpr int BLAST_TYPE = 3;
constexpr double BLAST_SCALE = 1.0;

void SetUp(Enemy& e) {
  e.State = ENEMY_ACTIVE;
  SetHp(e, 32, true);
  SetHitCircle(e, 0, 12, 0, 2);
  SetBoxes(e, 10, 8, 14, -1);
  e.ContactDamage = 1;  // it blows up on touching the mech
  e.Frame = 0;
  e.GroundFactor = 0;
  e.Radius = 16;
  e.ActiveMargin = 64;
  e.Y += 16 - e.TerrainDown;  // the treads rest on the bottom of the spawn cell
  FaceTargetOnce(e);
  if (!AttachPartA(e, 0, TREADS, 0, 8, 256, nullptr, 0)) return;
  AttachPartB(e, 0, TREADS, 0, 8, 768, nullptr, 0);
}

double Speed(const Enemy& e) {
  // Once game.hp reaches zero it stands still. Otherwise, at difficulty 2 an aware crawler rolls
  // at 2.4 + 0.3 × 2 = 3.0.
  if (game.hp <= 0) return 0;
  if (e.Awareness == AWARENESS_UNAWARE) return UNAWARE_SPEED;
  return ENGAGED_SPEED + SPEED_PER_DIFFICULTY * game.Difficulty;
}

void Crawl(Enemy& e) {
  // The gait uses the facing from the start of the frame, so a turn made this frame only moves it
  // from the next, and an anchored crawler gets its old facing back.
  const int16_t saved = e.FacingX;
  LookForPlayer(e, SIGHT_CONE, e.Facing4 < 2 ? 512 : 0);
  if (e.Awareness == AWARENESS_ENGAGED) {
    e.LastSeenX = player.X;
    e.LastSeenY = player.Y;
  }
  // Within 80 pixels of the last-seen x it keeps its facing and rolls on past.
  if (e.Awareness != AWARENESS_UNAWARE && std::fabs(e.X - e.LastSeenX) > CHASE_DISTANCE) {
    FaceToward(e, e.LastSeenX);
  }
  UpdateFacing4(e, true, false, TURN_EVERY);
  if (e.Anchored) e.FacingX = saved;
  WalkerGait gait;
  gait.kind = 1;
  gait.direction = saved;
  gait.speed = Speed(e);
  gait.jumpSpeed = JUMP_SPEED;
  WalkerStep(e, gait);
}

void Die(Enemy& e) {
  const double bodyY = e.Y + e.BodyOffsetY;
  StartShake(SHAKE_ON_DEATH);
  SpawnBlast(BLAST_TYPE, e.X, bodyY, 0, BLAST_SCALE);
  // The blast is spawned wherever it dies; the hit explosion only when on screen.
  if (!IsOffScreen(e.X, bodyY, e.Radius)) ExplodeHit(e.X, bodyY, true);
  PlaySoundEffect(SE_ENEMY_DEATH_LARGE);
  e.State = ENEMY_FREE;
}

}  // namespace

void Standard5a(Enemy& e) {
  switch (e.State) {
    case ENEMY_SPAWNED: SetUp(e); break;
    case ENEMY_ACTIVE: Crawl(e); break;
    case ENEMY_DESTROYED: Die(e); break;
    default: break;
  }
}
