// Drawing one shot of the pool, during its update.
#pragma once

void DrawPlayerShot(int slot);
