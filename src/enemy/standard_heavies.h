// The heavy walkers of the standard family: machines that stride rather than step, keep the
// mech at long range, carry it along when it stands on them, trample breakable blocks, and
// die in two stages (the hull drops from its legs, burning, and bursts where it lands).
#pragma once

#include "enemy/enemy.h"

// The big walking mech: two long legs and a beam cannon on its shoulder. It decides where to
// go only between strides and stands still while its cannon charges and fires. A spawn
// parameter other than 0 gives it the alternate paint and gear.
void Standard2a(Enemy& enemy);
// The crab walker: a low hull on a pair of arched legs, sensor masts on its back and a twin
// gun on each side; it keeps a medium range and the body decides when the guns fire.
void Standard4a(Enemy& enemy);
