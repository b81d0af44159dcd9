// The configuration pages of the title screen: the CONFIG list, KEY CONFIG, PAD CONFIG,
// MOUSE CONFIG, SOUND and DISPLAY. Each handles its input, then draws itself unless the
// input changed the page. Settings change in memory at once and are written when the
// display pass ends.
#pragma once

#include "base/settings.h"
#include "frontend/title_menu.h"

void RunConfigListPage(TitleMenuState* s);
void RunKeyConfigPage(TitleMenuState* s);
void RunPadConfigPage(TitleMenuState* s);
void RunMouseConfigPage(TitleMenuState* s);
void RunSoundPage(TitleMenuState* s);
void RunDisplayPage(TitleMenuState* s);

// The labels of the key binding rows, in binding-file order.
extern const char* const KEY_ROW_LABELS[KEY_BINDING_COUNT];
