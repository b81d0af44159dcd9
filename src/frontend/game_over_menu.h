// The game-over screen: the score line and GAME OVER on black, then RETRY, AREA RESTART
// and QUIT. The frame logic is open here so it can be driven frame by frame.
#pragma once

#include <cstdint>

constexpr int GAME_OVER_ITEMS_FROM = 16;   // the items appear on the 17th frame
constexpr int GAME_OVER_CLOSING = 992;     // a choice was made: the screen closes 8 frames later
constexpr int GAME_OVER_END = 1000;

enum GameOverItem { GAME_OVER_RETRY, GAME_OVER_AREA_RESTART, GAME_OVER_QUIT, GAME_OVER_ITEM_COUNT };

struct GameOverScreen {
  int t = 0;
  int16_t cursor = 0;
  bool itemsShown = false;  // the items were on screen this frame: a confirm counts
  int32_t clock = 0;
};

extern GameOverScreen gameOverScreen;

void BeginGameOverMenu();
// One frame up to its EndFrame: input and drawing.
void GameOverFrame();
// After the EndFrame: the choice, or true when RESET or Escape sends the game to the title
// at once.
bool GameOverAfterFrame(int16_t* restartStage);

// The blocking game-over menu; returns the new value of `running`.
bool GameOverMenu(int16_t* restartStage);

// The fields of the records above, in the order the replays' digests list them.
template <typename V>
void VisitFields(V& v, const GameOverScreen& s) {
  v("t", s.t);
  v("cursor", s.cursor);
  v("itemsShown", s.itemsShown);
  v("clock", s.clock);
}
