/*
 * Compiles a line-based text script into a Recording: each line, cut at its first '#', is split
 * into words, and Compiler::Command reads the first word as the command and the rest as its
 * arguments. Compiler keeps a held frame with what is down and where the pointer is. The commands
 * seed, difficulty, stage, give and setting fill the recording's start values, down, up and mouse
 * change the held frame, and hold, press, click, wheel and wait append frames built from it. The
 * first line that fails stops compilation, and the error names its line number.
 */
#include "replay_script.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "base/game_state.h"
#include "base/key_names.h"

namespace replay {
namespace {

// The upper bound for every parsed count, and for the total number of frames a script may emit,
// which is checked after each command.
constexpr long MAX_COUNT = 1000000;

// The position in this list is the difficulty value stored, and IndexOf also accepts that position
// as digits: "2" gives the same as "HARD".
const char* const DIFFICULTY_NAMES[] = {"EASY", "NORMAL", "HARD", "INSANE"};
const char* const WEAPON_SCRIPT_NAMES[] = {"HANDGUN", "RIFLE",   "SHOTGUN",   "GRENADE",
                                           "ROCKET",  "MISSILE", "LIGHTNING", "RAILGUN"};

// One input a script can hold: a key, a mouse button or a pad bit.
struct Input {
  // -1 means the input is not a keyboard key.
  int key = -1;
  uint8_t mouseBit = 0;
  uint16_t padBit = 0;
};

struct NamedInput {
  const char* name;
  Input input;
};

// Searched before any key name, so a name here wins over a key with the same name. The pad bits
// run in order, from PADDOWN at bit 0 to PAD12 at bit 15.
const NamedInput OTHER_INPUTS[] = {
    {"MOUSELEFT", {-1, 1, 0}},      {"MOUSERIGHT", {-1, 2, 0}},     {"MOUSEMIDDLE", {-1, 4, 0}},
    {"PADDOWN", {-1, 0, 1 << 0}},   {"PADLEFT", {-1, 0, 1 << 1}},   {"PADRIGHT", {-1, 0, 1 << 2}},
    {"PADUP", {-1, 0, 1 << 3}},     {"PAD1", {-1, 0, 1 << 4}},      {"PAD2", {-1, 0, 1 << 5}},
    {"PAD3", {-1, 0, 1 << 6}},      {"PAD4", {-1, 0, 1 << 7}},      {"PAD5", {-1, 0, 1 << 8}},
    {"PAD6", {-1, 0, 1 << 9}},      {"PAD7", {-1, 0, 1 << 10}},     {"PAD8", {-1, 0, 1 << 11}},
    {"PAD9", {-1, 0, 1 << 12}},     {"PAD10", {-1, 0, 1 << 13}},    {"PAD11", {-1, 0, 1 << 14}},
    {"PAD12", {-1, 0, 1 << 15}},
};

const NamedInput CLICK_BUTTONS[] = {{"left", {-1, 1, 0}}, {"right", {-1, 2, 0}}, {"middle", {-1, 4, 0}}};

// Looks at the fixed names first, then scans key codes 0..255 through KeyName and takes the first
// code whose name matches exactly. On no match it returns false and leaves input as it was.
bool FindInput(const std::string& name, Input* input) {
  for (const NamedInput& other : OTHER_INPUTS) {
    if (name == other.name) {
      *input = other.input;
      return true;
    }
  }
  for (int key = 0; key < 256; ++key) {
    const char* keyName = KeyName(key);
    if (keyName != nullptr && name == keyName) {
      *input = Input{key, 0, 0};
      return true;
    }
  }
  return false;
}

// Sets or clears only this input's own bits, so other held keys, buttons and pad bits keep their
// state.
void SetInput(platform::InputFrame* frame, const Input& input, bool held) {
  if (input.key >= 0) frame->keys[input.key] = held ? 1 : 0;
  frame->mouseButtons = uint8_t(held ? frame->mouseButtons | input.mouseBit : frame->mouseButtons & ~input.mouseBit);
  frame->padBits = uint16_t(held ? frame->padBits | input.padBit : frame->padBits & ~input.padBit);
}

// Decimal only, and the whole word must be read: "12x" fails because end stops at 'x', and "0"
// fails when low is 1. Accepts values from low to MAX_COUNT.
bool ParseCount(const std::string& word, long low, long* value) {
  char* end = nullptr;
  *value = std::strtol(word.c_str(), &end, 10);
  return !word.empty() && *end == '\0' && *value >= low && *value <= MAX_COUNT;
}

// A name match comes first, then a plain number in 0..count-1. Anything else gives -1.
int IndexOf(const std::string& word, const char* const* names, int count) {
  for (int i = 0; i < count; ++i) {
    if (word == names[i]) return i;
  }
  char* end = nullptr;
  long number = std::strtol(word.c_str(), &end, 10);
  if (!word.empty() && *end == '\0' && number >= 0 && number < count) return int(number);
  return -1;
}

struct Compiler {
  Recording* recording = nullptr;
  platform::InputFrame held;  // what is down, and where the pointer is
  bool screenGiven = false;

  void Emit(const platform::InputFrame& frame, long count) {
    recording->frames.insert(recording->frames.end(), size_t(count), frame);
  }

  // Words after the command: input names, and a trailing count when wanted.
  bool Inputs(const std::vector<std::string>& words, size_t last, std::vector<Input>* inputs, std::string* error) {
    // Inputs are words[1] up to words[last-1], so hold can pass n-1 and keep its trailing count
    // out of the list.
    for (size_t i = 1; i < last; ++i) {
      Input input;
      if (!FindInput(words[i], &input)) {
        *error = "unknown input '" + words[i] + "'";
        return false;
      }
      inputs->push_back(input);
    }
    if (inputs->empty()) {
      *error = "no input named";
      return false;
    }
    return true;
  }

  bool Command(const std::vector<std::string>& words, std::string* error) {
    const std::string& command = words[0];
    const size_t n = words.size();
    long count = 0;
    std::vector<Input> inputs;
    if (command == "seed" && n == 2) {
      char* end = nullptr;
      recording->randomSeed = std::strtoull(words[1].c_str(), &end, 0);
      if (*end != '\0') *error = "bad seed";
    } else if (command == "difficulty" && n == 2) {
      recording->difficulty = IndexOf(words[1], DIFFICULTY_NAMES, 4);
      if (recording->difficulty < 0) *error = "unknown difficulty '" + words[1] + "'";
    } else if (command == "stage" && n == 2) {
      long stage = 0;
      if (!ParseCount(words[1], 1, &stage) || stage > LAST_STAGE) *error = "a stage is 1..43";
      else recording->stage = int(stage);
    } else if (command == "give" && n == 3) {
      long level = 0;
      if (!ParseCount(words[2], 1, &level) || level > 3) {
        *error = "a level is 1, 2 or 3";
      } else if (words[1] == "all") {
        // "all" gives the eight weapons, 0..7, each at the same level.
        for (int w = 0; w < 8; ++w) recording->loadout.push_back({w, int(level)});
      } else {
        int weapon = IndexOf(words[1], WEAPON_SCRIPT_NAMES, 8);
        if (weapon < 0) *error = "unknown firearm '" + words[1] + "'";
        else recording->loadout.push_back({weapon, int(level)});
      }
    } else if (command == "setting" && n == 3) {
      long value = 0;
      char* end = nullptr;
      value = std::strtol(words[2].c_str(), &end, 10);
      if (*end != '\0' || words[2].empty()) *error = "bad setting value";
      recording->settings.emplace_back(words[1], value);
      // Noted so that CompileScript adds its default screen value only when the script gave none.
      screenGiven = screenGiven || words[1] == "screen";
    } else if (command == "mouse" && n == 3) {
      long x = 0, y = 0;
      // These bounds match the 640x480 canvas.
      if (!ParseCount(words[1], 0, &x) || !ParseCount(words[2], 0, &y) || x > 639 || y > 479) {
        *error = "the pointer stays within 0..639 x 0..479";
      }
      held.mouseX = int32_t(x);
      held.mouseY = int32_t(y);
    } else if ((command == "down" || command == "up") && n >= 2) {
      if (Inputs(words, n, &inputs, error)) {
        for (const Input& input : inputs) SetInput(&held, input, command == "down");
      }
    } else if (command == "hold" && n >= 2) {
      // The last word is the frame count and the words before it are the inputs. The held frame
      // itself is not changed, so the inputs are up again on the next emitted frame.
      if (!ParseCount(words[n - 1], 1, &count)) {
        *error = "hold needs a frame count";
      } else if (Inputs(words, n - 1, &inputs, error)) {
        platform::InputFrame frame = held;
        for (const Input& input : inputs) SetInput(&frame, input, true);
        Emit(frame, count);
      }
    } else if (command == "press" && n >= 2) {
      // One frame with the inputs down, then one frame of the held state alone, so the game sees
      // both the press and the release.
      if (Inputs(words, n, &inputs, error)) {
        platform::InputFrame frame = held;
        for (const Input& input : inputs) SetInput(&frame, input, true);
        Emit(frame, 1);
        Emit(held, 1);
      }
    } else if (command == "click" && (n == 2 || n == 3)) {
      int button = -1;
      for (int i = 0; i < 3; ++i) {
        if (words[1] == CLICK_BUTTONS[i].name) button = i;
      }
      // Without a count a click lasts one frame. No release frame is added, so the button goes up
      // on whichever frame is emitted next.
      count = 1;
      if (button < 0) {
        *error = "click left, right or middle";
      } else if (n == 3 && !ParseCount(words[2], 1, &count)) {
        *error = "bad click count";
      } else {
        platform::InputFrame frame = held;
        SetInput(&frame, CLICK_BUTTONS[button].input, true);
        Emit(frame, count);
      }
    } else if (command == "wheel" && n == 2) {
      char* end = nullptr;
      long steps = std::strtol(words[1].c_str(), &end, 10);
      // The wheel value is set only on this one emitted frame and never on held, so it does not
      // repeat.
      if (*end != '\0' || steps == 0 || steps < -100 || steps > 100) {
        *error = "wheel takes a step count -100..100";
      } else {
        platform::InputFrame frame = held;
        frame.wheel = int32_t(steps);
        Emit(frame, 1);
      }
    } else if (command == "wait" && n == 2) {
      if (!ParseCount(words[1], 1, &count)) *error = "wait needs a frame count";
      else Emit(held, count);
    } else {
      *error = "cannot read '" + command + "' with " + std::to_string(n - 1) + " argument(s)";
    }
    // The total is checked after every command, so a long run of waits fails on the line that
    // passes MAX_COUNT.
    if (error->empty() && recording->frames.size() > size_t(MAX_COUNT)) *error = "the script runs too long";
    return error->empty();
  }
};

}  // namespace

bool CompileScript(const std::string& text, Recording* recording, std::string* error) {
  *recording = Recording{};
  recording->randomSeed = 1;
  Compiler compiler;
  compiler.recording = recording;
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    size_t hash = line.find('#');
    // A '#' ends the line anywhere it appears, even after a command.
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream wordsIn(line);
    std::vector<std::string> words;
    for (std::string word; wordsIn >> word;) words.push_back(word);
    if (words.empty()) continue;
    std::string problem;
    if (!compiler.Command(words, &problem)) {
      *error = "line " + std::to_string(lineNumber) + ": " + problem;
      return false;
    }
  }
  // A run that begins at a stage passes this difficulty to the new game, so a script that starts
  // there must name one.
  if (recording->stage > 0 && recording->difficulty < 0) {
    *error = "a script that begins at a stage names its difficulty";
    return false;
  }
  if (!compiler.screenGiven) recording->settings.emplace_back("screen", 1);
  return true;
}

}  // namespace replay
