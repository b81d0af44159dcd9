/*
 * Two invisible helpers that act once spawned. The pick-up placer spawns one item 16 pixels above
 * its spot and then does nothing more. The trapped trigger frees itself at once outside stage 3.
 * On stage 3 it steps through phases, counting ticks in Work[0]: a lead-in, then watching
 * hud.trappedReveal until the message is out, then a hold before it clears the message.
 */
#include "enemy/standard_helpers.h"

#include "base/game_state.h"
#include "media/asset_catalog.h"
#include "media/hud_state.h"
#include "player/items.h"

namespace {

constexpr int16_t HARD = 2, INSANE = 3;
constexpr int VERTICAL_KIND_OFFSET = 16;  // the placer's second table of pick-ups
constexpr int TRAPPED_MESSAGE_STAGE = 3;
constexpr int TRAPPED_CLOSED_STAGE = 14;  // the message of stage 3 is over by then
constexpr int TRAPPED_LEAD_IN = 32;
constexpr int TRAPPED_HOLD = 96;

// On HARD and INSANE the placer's second table hands out leaner pick-ups.
int HarderKind(int kind) {
  // Only kinds 8 to 10 are remapped. For example, kind 10 gives 9 on HARD, and kind 8 gives 10 on
  // INSANE.
  if (kind < 8 || kind > 10) return kind;
  static const int HARD_KINDS[3] = {8, 8, 9};
  static const int INSANE_KINDS[3] = {10, 8, 9};
  if (game.Difficulty == HARD) return HARD_KINDS[kind - 8];
  if (game.Difficulty == INSANE) return INSANE_KINDS[kind - 8];
  return kind;
}

}  // namespace

void PickupPlacer(Enemy& e) {
  if (e.State != ENEMY_SPAWNED) return;
  e.State = ENEMY_ACTIVE;
  e.HitClass = 0;
  e.Radius = 32;
  e.ActiveMargin = 64;
  const int param = e.Frame;
  const int kind = e.EmergeVertical ? HarderKind(param) + VERTICAL_KIND_OFFSET : param;
  SpawnItem(int16_t(kind), e.X, e.Y - 16, e.Wave);
  e.Frame = -1;
  e.Y -= 16;
}

void TrappedTrigger(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    e.Frame = -1;
    e.State = ENEMY_ACTIVE;
    // On stage 14 the reveal is set straight to its end value, the same value the last phase below
    // waits for.
    if (game.Stage == TRAPPED_CLOSED_STAGE) hud.trappedReveal = trappedLength + 64;
    if (game.Stage != TRAPPED_MESSAGE_STAGE) e.State = ENEMY_FREE;
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  switch (e.Phase) {
    case 0:
      if (trappedLength <= 0) {
        e.State = ENEMY_FREE;
        return;
      }
      e.Phase = 1;
      e.Work[0] = 0;
      break;
    case 1:
      // A moment of quiet, then the message starts typing itself.
      if (++e.Work[0] >= TRAPPED_LEAD_IN) {
        hud.trappedReveal = TRAPPED_START;
        e.Phase = 2;
        e.Work[0] = 0;
      }
      break;
    default:
      // Ticks of the hold count only once the reveal has reached its end. Work[0] was reset to 0
      // on entering this phase.
      if (hud.trappedReveal < trappedLength + 64) break;
      if (++e.Work[0] >= TRAPPED_HOLD) {
        hud.trappedReveal = TRAPPED_INACTIVE;
        e.State = ENEMY_FREE;
      }
      break;
  }
}
