// The player's settings, read from Option/ at every display build and written back when
// the display pass ends, and the difficulty balance table read from data/balance.txt.
#pragma once

#include <cstdint>
#include <string>

constexpr int KEY_BINDING_COUNT = 18;
constexpr int PAD_BINDING_COUNT = 7;

// Key actions, by the number of their binding file (confKeyN.dat).
enum KeyAction {
  KEY_LEFT = 0, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_JUMP, KEY_NEXT_WEAPON, KEY_PREVIOUS_WEAPON,
  KEY_SELECT_HANDGUN, KEY_SELECT_RIFLE, KEY_SELECT_SHOTGUN, KEY_SELECT_GRENADE, KEY_SELECT_ROCKET,
  KEY_SELECT_MISSILE, KEY_SELECT_LIGHTNING, KEY_SELECT_RAILGUN, KEY_SCREENSHOT, KEY_RESET, KEY_PAUSE,
};

// Pad button actions, by the number of their binding file (confPadN.dat).
enum PadAction {
  PAD_SHOT = 0, PAD_JUMP, PAD_BLADE, PAD_NEXT_WEAPON, PAD_PREVIOUS_WEAPON, PAD_SCREENSHOT, PAD_PAUSE,
};

extern const int32_t DEFAULT_KEY_BINDING[KEY_BINDING_COUNT];
extern const int32_t DEFAULT_PAD_BINDING[PAD_BINDING_COUNT];

struct Settings {
  int16_t seVolume = 0;      // 0..100; a missing file leaves the channel silent
  int16_t musicVolume = 0;   // 0..100
  bool windowMode = false;   // window (true) or full screen
  bool highResolution = false;  // 1024x768 (true) or 640x480
  int16_t aspectMode = 0;    // 0 = 4:3, 1 = 16:10, 2 = 16:9
  int32_t mouseSensitivity = 5;  // 1..10
  int32_t keyBinding[KEY_BINDING_COUNT] = {};
  int32_t padBinding[PAD_BINDING_COUNT] = {};
};

extern Settings settings;

// Reads every settings file (defaults for anything missing or out of range).
void LoadSettings();
// Writes every settings file, atomically, with CR LF line ends.
void SaveSettings();
void SaveScreenSetting();

// The display code of screen.dat: aspect x 100 + 10 (1024x768) + 1 (window).
int16_t ScreenCode(const Settings& s);
void ApplyScreenCode(int32_t code, Settings* s);

// Reads one integer the way every settings and record file is read: leading white space,
// then a signed decimal number; whatever follows is ignored. False when there is none.
bool ParseLeadingInt(const std::string& text, int64_t* value);
std::string SettingsFileName(const char* name);  // "Option/<name>.dat"

// Difficulty balance: per-mille factors by difficulty row, and the same blended toward
// INSANE by balanceBlendPercent (used on the hard-balance stages).
constexpr int BALANCE_ROWS = 4;
constexpr int BALANCE_COLUMNS = 6;
struct BalanceTable {
  int32_t balance[BALANCE_ROWS][BALANCE_COLUMNS] = {};
  int32_t balanceBlend[BALANCE_ROWS][BALANCE_COLUMNS] = {};
  int16_t balanceBlendPercent = 55;
};
extern BalanceTable balanceTable;

template <typename V>
void VisitFields(V& v, const BalanceTable& b) {
  v("balance", b.balance);
  v("balanceBlend", b.balanceBlend);
  v("balanceBlendPercent", b.balanceBlendPercent);
}

void LoadBalance();
// Parses the text of balance.txt into the tables (missing lines keep their defaults).
void ApplyBalanceText(const std::string& text);
void ResetBalanceDefaults();
void ComputeBalanceBlend();

// The fields of the records above, in the order the replays' digests list them.
template <typename V>
void VisitFields(V& v, const Settings& s) {
  v("seVolume", s.seVolume);
  v("musicVolume", s.musicVolume);
  v("windowMode", s.windowMode);
  v("highResolution", s.highResolution);
  v("aspectMode", s.aspectMode);
  v("mouseSensitivity", s.mouseSensitivity);
  v("keyBinding", s.keyBinding);
  v("padBinding", s.padBinding);
}
