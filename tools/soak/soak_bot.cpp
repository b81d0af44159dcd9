/*
 * Produces the bot's input one frame at a time, every choice drawn from a 64-bit linear
 * congruential generator. Fill carries leaving, pause, held-direction and pointer state between
 * calls, and takes its pointer target from NearestTarget when an enemy is in view.
 */
#include "soak_bot.h"

#include "core/camera.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_pool.h"
#include "player/player.h"

namespace soak {
namespace {

constexpr int KEY_ESCAPE = 1, KEY_RETURN = 28, KEY_SPACE = 57, KEY_A = 30, KEY_D = 32, KEY_S = 31,
              KEY_W = 17, KEY_E = 18, KEY_Q = 16, KEY_M = 50, KEY_1 = 2;
constexpr int PLAYING_LAYER = 1;

}  // namespace

bool NearestTarget(int* screenX, int* screenY) {
  const Enemy* nearest = nullptr;
  double nearestDistance = 0;
  for (const Enemy& e : EnemyPool) {
    if (e.Layer != PLAYING_LAYER || !BodyHittable(e)) continue;
    const double y = e.Y + e.BodyOffsetY;
    const int x = WorldToScreenX(e.X), sy = WorldToScreenY(y);
    if (x < 0 || x >= PLAY_WIDTH || sy < 0 || sy >= PLAY_HEIGHT) continue;
    // The squared world distance from the mech is compared, not the screen distance. With the
    // strict less-than, the first in pool order wins a tie.
    const double distance = (e.X - player.X) * (e.X - player.X) + (y - player.Y) * (y - player.Y);
    if (nearest == nullptr || distance < nearestDistance) {
      nearest = &e;
      nearestDistance = distance;
    }
  }
  if (nearest == nullptr) return false;
  *screenX = WorldToScreenX(nearest->X);
  *screenY = WorldToScreenY(nearest->Y + nearest->BodyOffsetY);
  return true;
}

uint32_t Bot::Next() {
  // Returns bits 33..63, because the low bits of a power-of-two generator repeat with short
  // periods.
  state = state * 6364136223846793005ull + 1442695040888963407ull;
  return uint32_t(state >> 33);
}

void Bot::Fill(platform::InputFrame* f) {
  *f = platform::InputFrame{};
  ++frame;
  if (leaving) {
    f->keys[KEY_M] = 1;
    return;
  }
  // A pause now and then, left again after a few frames with ESCAPE.
  if (pausedFrames > 0) {
    // ESCAPE is sent only on the last paused frame.
    if (--pausedFrames == 0) f->keys[KEY_ESCAPE] = 1;
    if (Next() % 4 == 0) f->keys[200 + (Next() % 2) * 8] = 1;  // wander the pause menu
    return;
  }
  if (Next() % 900 == 0) {
    f->keys[KEY_ESCAPE] = 1;
    // Next() % 60 of 0 gives a 20-frame pause; the longest is 79.
    pausedFrames = 20 + int(Next() % 60);
    return;
  }
  // Once the count runs out, a new direction (-1, 0 or 1) is drawn and held for 10..99 frames.
  if (holdFrames-- <= 0) {
    holdDirection = int(Next() % 3) - 1;
    holdFrames = 10 + int(Next() % 90);
  }
  if (holdDirection < 0) f->keys[KEY_A] = 1;
  if (holdDirection > 0) f->keys[KEY_D] = 1;
  if (Next() % 7 == 0) f->keys[KEY_SPACE] = 1;
  if (Next() % 40 < 3) f->keys[KEY_S] = 1;
  if (Next() % 60 == 0) f->keys[KEY_W] = 1;
  if (Next() % 150 == 0) f->keys[KEY_E] = 1;
  if (Next() % 170 == 0) f->keys[KEY_Q] = 1;
  // Picks one of codes 2..9, the number row from 1.
  if (Next() % 200 == 0) f->keys[KEY_1 + Next() % 8] = 1;
  if (Next() % 50 == 0) f->keys[KEY_RETURN] = 1;
  // An enemy in view draws the sight and a steady fire; otherwise the pointer wanders and
  // the trigger is pulled now and then.
  int targetX = 0, targetY = 0;
  const bool aiming = NearestTarget(&targetX, &targetY);
  // With a target the trigger is down about 7 frames in 8; without one, 2 in 3.
  if (aiming ? Next() % 8 != 0 : Next() % 3 != 0) f->mouseButtons |= 1;
  if (Next() % 30 == 0) f->mouseButtons |= 2;
  if (Next() % 97 == 0) f->wheel = (Next() % 2) ? 1 : -1;
  if (aiming) {
    mouseX = targetX;
    mouseY = targetY;
  } else {
    mouseX += int(Next() % 41) - 20;
    mouseY += int(Next() % 31) - 15;
  }
  // Clamped into the 640x480 window and stored, so wandering resumes from the edge.
  mouseX = mouseX < 0 ? 0 : mouseX > 639 ? 639 : mouseX;
  mouseY = mouseY < 0 ? 0 : mouseY > 479 ? 479 : mouseY;
  f->mouseX = mouseX;
  f->mouseY = mouseY;
  // A single pad bit from 4..15, set for one frame.
  if (Next() % 500 == 0) f->padBits = uint16_t(1u << (4 + Next() % 12));
}

}  // namespace soak
