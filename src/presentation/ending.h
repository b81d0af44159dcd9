// The ending: the ending music over a slowly descending sky, the picture of the difficulty
// fading in, and the staff roll scrolling up. The roll's first section is free text; a
// marker line starts the second section, drawn in the bitmap font, which brings in the
// picture.
#pragma once

#include <cstdint>

#include "presentation/scene_text.h"

// Bytes 36..38 of the marker line are "+++"; the line itself shows its first 36 bytes.
constexpr int STAFF_MARKER_COLUMN = 36;

struct StaffRoll {
  int lineCount = 0;
  int firstSectionLines = 0;  // lines before the marker; all of them when there is none
  char lines[STAFF_LINES_MAX][TEXT_LINE_BYTES] = {};
};

// Reads "data/end/staff.txt" and finds the marker.
void ReadStaffRoll(const char* path, StaffRoll* roll);

enum RollState : int16_t { ROLL_FIRST_SECTION = 0, ROLL_SECOND_SECTION = 1, ROLL_LAST_LINE = 2 };

constexpr int32_t ROLL_END = 15000;
constexpr int32_t ROLL_SKIPPED_TO = 14992;

// The moving parts of the ending, one step a frame.
struct EndingRoll {
  double scroll = 96.0;
  int16_t skyY = -117;
  int16_t pictureX = 366;
  int16_t pictureLevel = 0;
  int16_t rollState = ROLL_FIRST_SECTION;
  int32_t t = 0;
};

struct EndingPictures {
  int shade = 0;    // the gradient shading the top and bottom
  int blind = 0;    // the frame over the pictures
  int sky = 0;
  int picture = 0;  // the difficulty's picture
};

// The picture of a difficulty ("data/end/ED_back01_.bmp" for EASY ...).
const char* EndingPicturePath(int16_t difficulty);
// Draws one frame of the roll and advances it (everything but input and the frame's end).
void EndingRollFrame(EndingRoll* roll, const StaffRoll& staff, const EndingPictures& pictures);

// The blocking ending screen; returns the new value of `running`.
bool Ending();
