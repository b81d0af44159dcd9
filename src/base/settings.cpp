#include "base/settings.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string>

#include "base/key_names.h"
#include "platform/platform.h"

Settings settings;

const int32_t DEFAULT_KEY_BINDING[KEY_BINDING_COUNT] = {
    30, 32, 17, 31,        // LEFT A, RIGHT D, UP W, DOWN S
    57,                    // JUMP SPACE
    18, 16,                // NEXT WEAPON E, PREVIOUS WEAPON Q
    2, 3, 4, 5, 6, 7, 8, 9,  // SELECT HANDGUN .. RAILGUN: keys 1..8
    25,                    // SCREEN SHOT P
    50,                    // RESET M
    29,                    // PAUSE LCONTROL
};

const int32_t DEFAULT_PAD_BINDING[PAD_BINDING_COUNT] = {4, 5, 6, 9, 8, 10, 7};

namespace {

constexpr int PAD_BINDING_MIN = 4;
constexpr int PAD_BINDING_MAX = 11;

// Reads Option/<name>.dat; false when it is missing or holds no number.
bool ReadSettingFile(const char* name, int64_t* value) {
  std::string text;
  if (!platform::ReadDataFile(SettingsFileName(name).c_str(), &text)) return false;
  return ParseLeadingInt(text, value);
}

void WriteSettingFile(const char* name, int64_t value) {
  platform::MakeDirectory("Option");
  platform::WriteFileAtomic(SettingsFileName(name).c_str(), std::to_string(value) + "\r\n");
}

// A value is taken only when it lies in what the menus can set.
template <typename T>
void ReadRanged(const char* name, int64_t lo, int64_t hi, T* field) {
  int64_t value = 0;
  if (ReadSettingFile(name, &value) && value >= lo && value <= hi) *field = T(value);
}

std::string NumberedName(const char* stem, int n) { return stem + std::to_string(n); }

}  // namespace

bool ParseLeadingInt(const std::string& text, int64_t* value) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  int64_t result = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    // Numbers too long for any field are simply out of range.
    if (result > (INT64_MAX - 9) / 10) return false;
    result = result * 10 + (text[i] - '0');
  }
  *value = negative ? -result : result;
  return true;
}

std::string SettingsFileName(const char* name) { return std::string("Option/") + name + ".dat"; }

int16_t ScreenCode(const Settings& s) {
  return int16_t(s.aspectMode * 100 + (s.highResolution ? 10 : 0) + (s.windowMode ? 1 : 0));
}

void ApplyScreenCode(int32_t code, Settings* s) {
  if (code < 0 || code > INT16_MAX) return;
  int aspect = code / 100;
  s->aspectMode = int16_t(aspect <= 2 ? aspect : 0);
  s->highResolution = (code / 10) % 10 != 0;
  s->windowMode = code % 10 != 0;
}

void LoadSettings() {
  // The volumes have no default of their own: they keep what they held before.
  for (int i = 0; i < KEY_BINDING_COUNT; ++i) settings.keyBinding[i] = DEFAULT_KEY_BINDING[i];
  for (int i = 0; i < PAD_BINDING_COUNT; ++i) settings.padBinding[i] = DEFAULT_PAD_BINDING[i];
  settings.mouseSensitivity = 5;
  settings.aspectMode = 0;
  settings.highResolution = false;
  settings.windowMode = false;

  ReadRanged("volumese", 0, 100, &settings.seVolume);
  ReadRanged("volumemusic", 0, 100, &settings.musicVolume);
  int64_t code = 0;
  if (ReadSettingFile("screen", &code) && code >= 0 && code <= INT16_MAX) {
    ApplyScreenCode(int32_t(code), &settings);
  }
  ReadRanged("mouse", 1, 10, &settings.mouseSensitivity);
  for (int i = 0; i < KEY_BINDING_COUNT; ++i) {
    int64_t key = 0;
    if (ReadSettingFile(NumberedName("confKey", i).c_str(), &key) && key >= 0 && key <= 255 &&
        KeyName(int(key)) != nullptr) {
      settings.keyBinding[i] = int32_t(key);
    }
  }
  for (int i = 0; i < PAD_BINDING_COUNT; ++i) {
    ReadRanged(NumberedName("confPad", i).c_str(), PAD_BINDING_MIN, PAD_BINDING_MAX,
               &settings.padBinding[i]);
  }
}

void SaveScreenSetting() { WriteSettingFile("screen", ScreenCode(settings)); }

void SaveSettings() {
  WriteSettingFile("volumese", settings.seVolume);
  WriteSettingFile("volumemusic", settings.musicVolume);
  SaveScreenSetting();
  WriteSettingFile("mouse", settings.mouseSensitivity);
  for (int i = 0; i < KEY_BINDING_COUNT; ++i) {
    WriteSettingFile(NumberedName("confKey", i).c_str(), settings.keyBinding[i]);
  }
  for (int i = 0; i < PAD_BINDING_COUNT; ++i) {
    WriteSettingFile(NumberedName("confPad", i).c_str(), settings.padBinding[i]);
  }
}

// ---------------------------------------------------------------------------------------
// Balance table

BalanceTable balanceTable;

namespace {

constexpr int32_t DEFAULT_BALANCE[BALANCE_ROWS][BALANCE_COLUMNS] = {
    {6859, 5500, 4500, 550, 700, 850},    // EASY
    {3610, 2560, 1900, 700, 800, 900},    // NORMAL
    {1900, 1600, 1300, 850, 900, 950},    // HARD
    {1000, 1000, 1000, 1000, 1000, 1000}, // INSANE
};
constexpr int16_t DEFAULT_BLEND_PERCENT = 55;
constexpr int BALANCE_LINES = 38;
constexpr int BALANCE_LINE_BYTES = 80;
constexpr int BLEND_PERCENT_LINE = 37;

// Column k's rows 0..3 sit on lines 6k+1 .. 6k+4; the other lines are headings.
bool BalanceCell(int line, int* row, int* column) {
  if (line < 1 || line > 34) return false;
  int within = (line - 1) % 6;
  if (within > 3) return false;
  *row = within;
  *column = (line - 1) / 6;
  return true;
}

// The leading integer of a line, as a C string-to-integer conversion reads it.
int64_t LineValue(const std::string& line) {
  int64_t value = 0;
  return ParseLeadingInt(line, &value) ? value : 0;
}

}  // namespace

void ResetBalanceDefaults() {
  for (int d = 0; d < BALANCE_ROWS; ++d) {
    for (int k = 0; k < BALANCE_COLUMNS; ++k) balanceTable.balance[d][k] = DEFAULT_BALANCE[d][k];
  }
  balanceTable.balanceBlendPercent = DEFAULT_BLEND_PERCENT;
}

void ApplyBalanceText(const std::string& text) {
  int line = 0;
  size_t pos = 0;
  while (pos <= text.size() && line < BALANCE_LINES) {
    size_t end = text.find('\n', pos);
    bool last = end == std::string::npos;
    if (last) end = text.size();
    if (last && pos == end) break;  // no line after the final line break
    std::string content = text.substr(pos, std::min<size_t>(end - pos, BALANCE_LINE_BYTES));
    int64_t value = LineValue(content);
    int row = 0, column = 0;
    // A factor of 0 or below would stop or reverse the game's timers: keep the default.
    if (BalanceCell(line, &row, &column) && value > 0 && value <= INT32_MAX) {
      balanceTable.balance[row][column] = int32_t(value);
    }
    // A blend is a share of the way from INSANE to the row: 0..100 percent.
    if (line == BLEND_PERCENT_LINE && value >= 0 && value <= 100) {
      balanceTable.balanceBlendPercent = int16_t(value);
    }
    ++line;
    if (last) break;
    pos = end + 1;
  }
}

void ComputeBalanceBlend() {
  for (int d = 0; d < BALANCE_ROWS; ++d) {
    for (int k = 0; k < BALANCE_COLUMNS; ++k) {
      double blended = balanceTable.balance[3][k] + double(balanceTable.balance[d][k] - balanceTable.balance[3][k]) * balanceTable.balanceBlendPercent / 100.0;
      balanceTable.balanceBlend[d][k] = int32_t(blended);
    }
  }
}

void LoadBalance() {
  ResetBalanceDefaults();
  std::string text;
  if (platform::ReadDataFile("data/balance.txt", &text)) ApplyBalanceText(text);
  ComputeBalanceBlend();
}
