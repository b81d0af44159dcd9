// Replays written by hand: a small script of held keys, pointer moves and waits that
// becomes a recording. One command a line; '#' starts a comment.
//
// Start values (anywhere in the script, usually at the top):
//   seed 12345            the library random generator's seed (decimal or 0x hex; default 1)
//   difficulty HARD       every stage starts on it (EASY NORMAL HARD INSANE, or 0..3)
//   stage 11              a new game begun straight at the stage (its scene first); needs
//                         a difficulty
//   give ROCKET 2         every stage starts with the firearm at level 1..3, full ammunition
//   give all 3            every firearm
//   setting mouse 7       the value of a settings file (Option/mouse.dat); screen is 1 (a
//                         640x480 window) unless the script says otherwise
// Input, frame by frame:
//   down D SPACE          inputs held from now on        up D        released again
//   hold D 120            held for 120 frames (with whatever is down), then released
//   press RETURN          held for one frame, then one frame released
//   click left 30         a mouse button (left, right, middle) held for 30 frames (1 if no count)
//   wheel -1              one frame with the wheel turned (positive: away from the player)
//   mouse 500 200         moves the pointer there (takes no frame); until the next move it
//                         stays where the game puts it, as a real mouse would
//   wait 60               60 frames with only what is down
// Inputs are key names as the KEY CONFIG page shows them (A, SPACE, RETURN, LCONTROL, UP,
// 1 ...), MOUSELEFT MOUSERIGHT MOUSEMIDDLE, the pad buttons PAD1..PAD12 and the pad
// directions PADDOWN PADLEFT PADRIGHT PADUP.
#pragma once

#include <string>

#include "replay_file.h"

namespace replay {

bool CompileScript(const std::string& text, Recording* recording, std::string* error);

}  // namespace replay
