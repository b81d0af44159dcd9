// Digest of the menus that live across frames: the title with its pages, the save and load
// screens with their slot list, and the game-over menu.
#include "digest_parts.h"
#include "frontend/game_over_menu.h"
#include "frontend/slot_list.h"
#include "frontend/slot_screens.h"
#include "frontend/title_menu.h"

namespace replay {

template <typename V>
void VisitFields(V& v, const TitleMenuState& s) {
  v("page", s.page);
  v("cursor", s.cursor);
  v("framesOnPage", s.framesOnPage);
  v("introTimer", s.introTimer);
  v("glitch", s.glitch);
  v("menuFade", s.menuFade);
  v("overlayAlpha", s.overlayAlpha);
  v("referenceWindowMode", s.referenceWindowMode);
  v("referenceHighResolution", s.referenceHighResolution);
  v("pageChanged", s.pageChanged);
  v("escapePressed", s.escapePressed);
  v("capturedKey", s.capturedKey);
  v("capturedPadIndex", s.capturedPadIndex);
  v("outcome", s.outcome);
}

template <typename V>
void VisitFields(V& v, const SlotScreen& s) {
  v("saveMode", s.saveMode);
  v("mode", s.mode);
  v("top", s.top);
  v("cursor", s.cursor);
  v("choice", s.choice);
  v("chosenRow", s.chosenRow);
  v("framesOpen", s.framesOpen);
  v("exitCounter", s.exitCounter);
  v("clock", s.clock);
  v("cancelHovered", s.cancelHovered);
  v("upHovered", s.upHovered);
  v("downHovered", s.downHovered);
  v("saved", s.saved);
}

// The date a slot was saved on comes from the clock: it is shown, never played.
template <typename V>
void VisitFields(V& v, const SlotRow& r) {
  v("status", r.status);
  v("stage", r.stage);
  v("hp", r.hp);
  v("score", r.score);
}

template <typename V>
void VisitFields(V& v, const GameOverScreen& s) {
  v("t", s.t);
  v("cursor", s.cursor);
  v("itemsShown", s.itemsShown);
  v("clock", s.clock);
}

void DigestFrontend(DigestBuilder& d) {
  EntryVisitor v{&d};
  d.prefix = "titleMenu.";
  VisitFields(v, titleMenu);
  d.prefix = "slotScreen.";
  VisitFields(v, slotScreen);
  d.prefix = "slotList.";
  v("rows", slotList.rows);
  d.prefix = "gameOverScreen.";
  VisitFields(v, gameOverScreen);
}

}  // namespace replay
