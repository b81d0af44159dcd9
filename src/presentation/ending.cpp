/*
 * Plays the ending screen. Ending loads four pictures and reads the staff roll into the shared
 * `staff` table. Each frame it calls EndingRollFrame, which draws the scene and advances an
 * EndingRoll until its counter `t` reaches ROLL_END; a short black pause follows. ReadStaffRoll
 * records where the marker line splits the roll. EndingRollFrame uses that split to pick the font
 * for each line and to move `rollState`, and `rollState` fades the difficulty's picture in and
 * then out. Holding reset or Escape, or a failed frame, ends either loop and sets Stage to 0.
 */
#include "presentation/ending.h"

#include <cstring>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/input.h"
#include "media/bitmap_text.h"
#include "media/frame.h"
#include "media/sound.h"
#include "platform/platform.h"

namespace {

constexpr const char* ENDING_PICTURES[4] = {
    "data/end/ED_back01_.bmp", "data/end/ED_back02_.bmp", "data/end/ED_back03_.bmp", "data/end/ED_back04_.bmp",
};

constexpr int16_t SKY_X = 366;
constexpr int16_t SKY_REST_Y = 96;
constexpr int16_t SKY_GONE = 1000;  // the picture has covered the sky for good
constexpr int16_t PICTURE_Y = 96;
constexpr int16_t PICTURE_REST_X = 22;
constexpr int ROLL_X = 45;
constexpr int ROLL_LINE_STEP = 30;
constexpr int ROLL_BASE_Y = 490;
constexpr int ROLL_VISIBLE_BOTTOM = 460;
// Once the last line's top reaches y 64, `t` jumps to ROLL_SKIPPED_TO, which leaves 8 frames
// before ROLL_END.
constexpr int ROLL_LAST_LINE_TOP = 64;
constexpr double ROLL_SPEED = 0.64;
constexpr int32_t CONFIRM_FROM = 16;
// In the black pause, `t` counts on from 15000. After it passes 15016 it jumps to 15992, and the
// loop stops past 15999: 17 + 8 = 25 frames in all.
constexpr int32_t CLOSING_JUMP_FROM = 15016;
constexpr int32_t CLOSING_JUMP_TO = 15992;
constexpr int32_t CLOSING_END = 15999;
const uint32_t ROLL_TEXT_COLOUR = platform::Rgb(225, 225, 225);

StaffRoll staff;

// Reads three bytes from column 36, so every line buffer must be at least 39 bytes long.
bool IsMarker(const char* line) {
  return line[STAFF_MARKER_COLUMN] == '+' && line[STAFF_MARKER_COLUMN + 1] == '+' &&
         line[STAFF_MARKER_COLUMN + 2] == '+';
}

bool LeaveHeld() { return BoundKeyCount(KEY_RESET) != 0 || KeyCount(KEY_ESCAPE) != 0; }

}  // namespace

void ReadStaffRoll(const char* path, StaffRoll* roll) {
  // Every buffer is zeroed first, so a short line never shows bytes of an older, longer one
  // to the marker test.
  roll->lineCount = ReadTextLines(path, roll->lines, STAFF_LINES_MAX);
  // With no marker, every line counts as first section.
  roll->firstSectionLines = roll->lineCount;
  for (int i = 0; i < roll->lineCount; ++i) {
    if (!IsMarker(roll->lines[i])) continue;
    // Only the first marker counts. Everything from column 36 on is zeroed, so the marker line
    // shows just its first 36 bytes.
    std::memset(roll->lines[i] + STAFF_MARKER_COLUMN, 0, TEXT_LINE_BYTES - STAFF_MARKER_COLUMN);
    roll->firstSectionLines = i;
    break;
  }
}

const char* EndingPicturePath(int16_t difficulty) {
  // A difficulty outside 0..3 falls back to the second picture.
  return ENDING_PICTURES[difficulty >= 0 && difficulty <= 3 ? difficulty : 1];
}

void EndingRollFrame(EndingRoll* r, const StaffRoll& roll, const EndingPictures& pictures) {
  platform::SetBlend(platform::BLEND_NONE, 255);
  // The sky starts at y −117 and moves down 1 px every 4 frames toward 96. Once the picture is
  // fully opaque, skyY becomes SKY_GONE and the sky is no longer drawn.
  if (r->skyY < SKY_GONE) {
    platform::DrawImage(SKY_X, r->skyY, pictures.sky, true);
    if (r->t % 4 == 0) r->skyY = ApproachShort(r->skyY, 1, SKY_REST_Y);
  }
  if (r->pictureLevel > 0) {
    if (r->pictureLevel == 255) r->skyY = SKY_GONE;
    platform::SetBlend(platform::BLEND_ALPHA, r->pictureLevel);
    platform::DrawImage(r->pictureX, PICTURE_Y, pictures.picture, true);
    platform::SetBlend(platform::BLEND_NONE, 255);
    // The picture slides left 1 px every 5 frames, from x 366 to 22.
    if (r->t % 5 == 0) r->pictureX = ApproachShort(r->pictureX, 1, PICTURE_REST_X);
  }
  platform::DrawImage(0, 0, pictures.blind, true);

  for (int i = 0; i < roll.lineCount; ++i) {
    int y = int(ROLL_LINE_STEP * i - r->scroll + ROLL_BASE_Y);
    bool last = i == roll.lineCount - 1;
    if (y > 0 && y < ROLL_VISIBLE_BOTTOM) {
      // Lines after the marker use the bitmap font. The first one seen moves the state on, so the
      // picture fades in by 4 a frame. With no marker, no line qualifies, so the state goes
      // straight to the last-line state and the picture never shows.
      if (i > roll.firstSectionLines) {
        DrawText(ROLL_X, y, roll.lines[i], 1);
        if (r->rollState == ROLL_FIRST_SECTION) r->rollState = ROLL_SECOND_SECTION;
      } else {
        DrawTextLine(ROLL_X, y, roll.lines[i], -1, ROLL_TEXT_COLOUR);
      }
      if (last) r->rollState = ROLL_LAST_LINE;
    }
    if (last && y <= ROLL_LAST_LINE_TOP && r->t < ROLL_SKIPPED_TO) r->t = ROLL_SKIPPED_TO;
  }
  r->scroll += ROLL_SPEED;
  r->t++;
  if (r->rollState == ROLL_SECOND_SECTION) r->pictureLevel = ApproachShort(r->pictureLevel, 4, 255);
  // Once the last line is on screen, the picture fades out by 1 a frame.
  if (r->rollState == ROLL_LAST_LINE) r->pictureLevel = ApproachShort(r->pictureLevel, 1, 0);
  // The shade goes over everything at the top and bottom edges.
  platform::DrawImage(0, -224, pictures.shade, true);
  platform::DrawImage(0, 320, pictures.shade, true);
}

constexpr int16_t ENDING_MUSIC = 15;

bool Ending() {
  PlayMusic(ENDING_MUSIC);
  SwitchMusicSlot(0);
  EndingPictures pictures;
  pictures.shade = platform::LoadImage("data/demo/alphablack.png");
  pictures.blind = platform::LoadImage("data/demo/blind.bmp");
  pictures.sky = platform::LoadImage("data/end/sky.bmp");
  pictures.picture = platform::LoadImage(EndingPicturePath(game.Difficulty));
  ReadStaffRoll("data/end/staff.txt", &staff);
  StopAllSoundEffects();

  EndingRoll roll;
  bool frameOk = true;
  bool left = false;
  while (roll.t < ROLL_END) {
    UpdateInput(true);
    EndingRollFrame(&roll, staff, pictures);
    frameOk = EndFrame(true);
    bool confirm = ActionHold(PAD_SHOT) == 1 || KeyCount(KEY_RETURN) == 1;
    // After frame 16, a fresh SHOT or Return cuts the roll to its final 8 frames.
    if (confirm && roll.t > CONFIRM_FROM && roll.t < ROLL_SKIPPED_TO) roll.t = ROLL_SKIPPED_TO;
    if (LeaveHeld() || !frameOk) {
      left = true;
      break;
    }
  }
  // A short black pause before the results.
  for (int32_t t = roll.t; !left;) {
    UpdateInput(true);
    ++t;
    frameOk = EndFrame(true);
    if (LeaveHeld() || !frameOk) {
      left = true;
      break;
    }
    if (t > CLOSING_JUMP_FROM && t < CLOSING_JUMP_TO) t = CLOSING_JUMP_TO;
    if (t > CLOSING_END) break;
  }
  // Leaving early sends the shell back to the title.
  if (left) game.Stage = 0;
  platform::FreeImage(pictures.shade);
  platform::FreeImage(pictures.blind);
  platform::FreeImage(pictures.sky);
  platform::FreeImage(pictures.picture);
  return frameOk;
}
