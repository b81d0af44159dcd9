// The parts of stage 8: the gunship's twin shares its part types with the far cliff's
// burning scars and the allied craft's tail flames, so these two types hand each part to
// the behaviour of whatever it belongs to.
#pragma once

#include "parts/enemy_part.h"

constexpr int CLIFF_MARK = 25;  // the part type of the cliff's scars
constexpr int CLIFF_MARKS = 4;  // one on each gun post of the cliff face
// A scar's Phase: 0 unhurt (not drawn), 1 scorched, 2 blasted open (struck again).
constexpr int MARK_LEVELS = 2;

// The gunship's glowing core, or a scar on the far cliff's face.
void PartT25S8(EnemyPart& part);
// A missile hatch of the gunship, or an allied craft's tail flame.
void PartT26S8(EnemyPart& part);
