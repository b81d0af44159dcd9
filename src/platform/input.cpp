// Keyboard, mouse and pad, sampled once a frame into an InputFrame. Keys are numbered as
// DirectInput numbers them, because the binding files store those numbers.
#include <cmath>

#include "platform/platform_internal.h"

namespace platform {
namespace {

// Pairs a key position with its binding-file number. The number indexes InputFrame::keys, which
// has 256 entries, so any uint8_t value is in range.
struct KeyMapping {
  SDL_Scancode scancode;
  uint8_t number;
};

// SDL scancodes (by key position) to the key numbers of the binding files.
constexpr KeyMapping KEY_NUMBERS[] = {
    {SDL_SCANCODE_ESCAPE, 1},        {SDL_SCANCODE_1, 2},
    {SDL_SCANCODE_2, 3},             {SDL_SCANCODE_3, 4},
    {SDL_SCANCODE_4, 5},             {SDL_SCANCODE_5, 6},
    {SDL_SCANCODE_6, 7},             {SDL_SCANCODE_7, 8},
    {SDL_SCANCODE_8, 9},             {SDL_SCANCODE_9, 10},
    {SDL_SCANCODE_0, 11},            {SDL_SCANCODE_MINUS, 12},
    {SDL_SCANCODE_EQUALS, 13},       {SDL_SCANCODE_BACKSPACE, 14},
    {SDL_SCANCODE_TAB, 15},          {SDL_SCANCODE_Q, 16},
    {SDL_SCANCODE_W, 17},            {SDL_SCANCODE_E, 18},
    {SDL_SCANCODE_R, 19},            {SDL_SCANCODE_T, 20},
    {SDL_SCANCODE_Y, 21},            {SDL_SCANCODE_U, 22},
    {SDL_SCANCODE_I, 23},            {SDL_SCANCODE_O, 24},
    {SDL_SCANCODE_P, 25},            {SDL_SCANCODE_LEFTBRACKET, 26},
    {SDL_SCANCODE_RIGHTBRACKET, 27}, {SDL_SCANCODE_RETURN, 28},
    {SDL_SCANCODE_LCTRL, 29},        {SDL_SCANCODE_A, 30},
    {SDL_SCANCODE_S, 31},            {SDL_SCANCODE_D, 32},
    {SDL_SCANCODE_F, 33},            {SDL_SCANCODE_G, 34},
    {SDL_SCANCODE_H, 35},            {SDL_SCANCODE_J, 36},
    {SDL_SCANCODE_K, 37},            {SDL_SCANCODE_L, 38},
    {SDL_SCANCODE_SEMICOLON, 39},    {SDL_SCANCODE_APOSTROPHE, 40},
    {SDL_SCANCODE_GRAVE, 41},        {SDL_SCANCODE_LSHIFT, 42},
    {SDL_SCANCODE_BACKSLASH, 43},    {SDL_SCANCODE_Z, 44},
    {SDL_SCANCODE_X, 45},            {SDL_SCANCODE_C, 46},
    {SDL_SCANCODE_V, 47},            {SDL_SCANCODE_B, 48},
    {SDL_SCANCODE_N, 49},            {SDL_SCANCODE_M, 50},
    {SDL_SCANCODE_COMMA, 51},        {SDL_SCANCODE_PERIOD, 52},
    {SDL_SCANCODE_SLASH, 53},        {SDL_SCANCODE_RSHIFT, 54},
    {SDL_SCANCODE_KP_MULTIPLY, 55},  {SDL_SCANCODE_LALT, 56},
    {SDL_SCANCODE_SPACE, 57},        {SDL_SCANCODE_CAPSLOCK, 58},
    {SDL_SCANCODE_F1, 59},           {SDL_SCANCODE_F2, 60},
    {SDL_SCANCODE_F3, 61},           {SDL_SCANCODE_F4, 62},
    {SDL_SCANCODE_F5, 63},           {SDL_SCANCODE_F6, 64},
    {SDL_SCANCODE_F7, 65},           {SDL_SCANCODE_F8, 66},
    {SDL_SCANCODE_F9, 67},           {SDL_SCANCODE_F10, 68},
    {SDL_SCANCODE_NUMLOCKCLEAR, 69}, {SDL_SCANCODE_SCROLLLOCK, 70},
    {SDL_SCANCODE_KP_7, 71},         {SDL_SCANCODE_KP_8, 72},
    {SDL_SCANCODE_KP_9, 73},         {SDL_SCANCODE_KP_MINUS, 74},
    {SDL_SCANCODE_KP_4, 75},         {SDL_SCANCODE_KP_5, 76},
    {SDL_SCANCODE_KP_6, 77},         {SDL_SCANCODE_KP_PLUS, 78},
    {SDL_SCANCODE_KP_1, 79},         {SDL_SCANCODE_KP_2, 80},
    {SDL_SCANCODE_KP_3, 81},         {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_PERIOD, 83},    {SDL_SCANCODE_NONUSBACKSLASH, 86},
    {SDL_SCANCODE_F11, 87},          {SDL_SCANCODE_F12, 88},
    {SDL_SCANCODE_INTERNATIONAL3, 125},  // the yen key of Japanese keyboards
    {SDL_SCANCODE_KP_ENTER, 156},    {SDL_SCANCODE_RCTRL, 157},
    {SDL_SCANCODE_KP_DIVIDE, 181},   {SDL_SCANCODE_PRINTSCREEN, 183},
    {SDL_SCANCODE_RALT, 184},        {SDL_SCANCODE_PAUSE, 197},
    {SDL_SCANCODE_HOME, 199},        {SDL_SCANCODE_UP, 200},
    {SDL_SCANCODE_PAGEUP, 201},      {SDL_SCANCODE_LEFT, 203},
    {SDL_SCANCODE_RIGHT, 205},       {SDL_SCANCODE_END, 207},
    {SDL_SCANCODE_DOWN, 208},        {SDL_SCANCODE_PAGEDOWN, 209},
    {SDL_SCANCODE_INSERT, 210},      {SDL_SCANCODE_DELETE, 211},
    {SDL_SCANCODE_LGUI, 219},        {SDL_SCANCODE_RGUI, 220},
    {SDL_SCANCODE_APPLICATION, 221},
};

// StickBits compares each axis strictly against plus or minus this value, so a reading of exactly
// 11468 sets no direction bit.
constexpr int STICK_DEAD_ZONE = 11468;  // 35 % of the stick's travel

// The one frame that CurrentInput returns. SampleInput refills it each frame, either from the
// devices or through the provider, and SetMousePosition edits its position in place.
InputFrame frame;
InputProvider provider;
InputObserver observer;
int wheelGathered = 0;    // wheel steps the devices reported since the last sample
int wheelPending = 0;     // steps sampled but not yet taken by the game
// While a controller is open, this is the controller's own joystick. Only the controller is then
// closed, never both.
SDL_Joystick* joystick = nullptr;
SDL_GameController* controller = nullptr;
// Starts true so that the first SamplePad opens a pad.
bool joystickDirty = true;

// Closes whatever is open, then takes the first device index that opens, trying the controller
// mapping before a raw joystick on the same index. Clearing the flag first means a machine with no
// usable pad is not searched again every frame, only after NoteJoystickChange.
void OpenFirstPad() {
  joystickDirty = false;
  if (controller != nullptr) SDL_GameControllerClose(controller);
  else if (joystick != nullptr) SDL_JoystickClose(joystick);
  controller = nullptr;
  joystick = nullptr;
  // Without the joystick subsystem there is no pad, and this is not retried until the flag is set
  // again.
  if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) {
      controller = SDL_GameControllerOpen(i);
      if (controller != nullptr) {
        joystick = SDL_GameControllerGetJoystick(controller);
        return;
      }
    }
    joystick = SDL_JoystickOpen(i);
    if (joystick != nullptr) return;
  }
}

// Turns the eight hat positions into hundredths of a degree, clockwise from up; for example
// SDL_HAT_RIGHTDOWN gives 13500. Centred and any other value give -1.
int HatToPov(Uint8 hat) {
  switch (hat) {
    case SDL_HAT_UP: return 0;
    case SDL_HAT_RIGHTUP: return 4500;
    case SDL_HAT_RIGHT: return 9000;
    case SDL_HAT_RIGHTDOWN: return 13500;
    case SDL_HAT_DOWN: return 18000;
    case SDL_HAT_LEFTDOWN: return 22500;
    case SDL_HAT_LEFT: return 27000;
    case SDL_HAT_LEFTUP: return 31500;
    default: return -1;
  }
}

// Sets bit 0 for down, 1 for left, 2 for right and 3 for up, matching the low bits of padBits.
// SDL's y grows downward, so a positive y is down. For example, x = -20000 and y = 15000 give bits
// 0 and 1, a value of 3.
uint16_t StickBits(int x, int y) {
  uint16_t bits = 0;
  if (y > STICK_DEAD_ZONE) bits |= 1 << 0;
  if (x < -STICK_DEAD_ZONE) bits |= 1 << 1;
  if (x > STICK_DEAD_ZONE) bits |= 1 << 2;
  if (y < -STICK_DEAD_ZONE) bits |= 1 << 3;
  return bits;
}

// Every pad field is reset first, so a missing or detached pad reads as nothing held.
void SamplePad(InputFrame* f) {
  f->padBits = 0;
  f->dpad = 0;
  for (int16_t& pov : f->pov) pov = -1;
  if (joystickDirty) OpenFirstPad();
  if (joystick == nullptr || !SDL_JoystickGetAttached(joystick)) return;
  SDL_JoystickUpdate();
  if (controller != nullptr) {
    // A recognised controller: face buttons, shoulders, back/start and sticks in the
    // usual order, the d-pad as the controller's own buttons.
    static const SDL_GameControllerButton BUTTONS[] = {
        SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,
        SDL_CONTROLLER_BUTTON_X,         SDL_CONTROLLER_BUTTON_Y,
        SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
        SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,
        SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK,
        SDL_CONTROLLER_BUTTON_GUIDE,
    };
    for (int i = 0; i < int(sizeof(BUTTONS) / sizeof(BUTTONS[0])); ++i) {
      // Button i goes to bit 4 + i. The eleven buttons fill bits 4 to 14, so A is bit 4 and guide
      // is bit 14.
      if (SDL_GameControllerGetButton(controller, BUTTONS[i])) f->padBits |= uint16_t(1 << (4 + i));
    }
    f->padBits |= StickBits(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX),
                            SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
    // The d-pad goes in its own field, with the same bit order as the stick bits.
    if (SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) f->dpad |= 1;
    if (SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) f->dpad |= 2;
    if (SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) f->dpad |= 4;
    if (SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_UP)) f->dpad |= 8;
    return;
  }
  // The cap of 12 keeps button 12 (i = 11) at bit 15, the top bit of the uint16_t padBits.
  int buttons = SDL_min(SDL_JoystickNumButtons(joystick), 12);
  for (int i = 0; i < buttons; ++i) {
    if (SDL_JoystickGetButton(joystick, i)) f->padBits |= uint16_t(1 << (4 + i));
  }
  if (SDL_JoystickNumAxes(joystick) >= 2) {
    f->padBits |= StickBits(SDL_JoystickGetAxis(joystick, 0), SDL_JoystickGetAxis(joystick, 1));
  }
  // The cap matches the four entries of pov.
  int hats = SDL_min(SDL_JoystickNumHats(joystick), 4);
  for (int i = 0; i < hats; ++i) f->pov[i] = int16_t(HatToPov(SDL_JoystickGetHat(joystick, i)));
}

// Window coordinates to the 640x480 picture.
void WindowToPicture(int wx, int wy, int32_t* x, int32_t* y) {
  // Maps in two steps: from the window to back-buffer pixels through presentRect, then from the
  // back buffer into 640x480 through pictureRect. For example, with presentRect 0,0,1280,960,
  // width 640 and pictureRect 0,0,640,480, wx = 640 gives bx = 320 and x = 320. The floor makes
  // points left of the picture negative.
  const auto& d = internal::Display();
  double bx = double(wx - d.presentRect.x) * d.width / SDL_max(1, d.presentRect.w);
  double by = double(wy - d.presentRect.y) * d.height / SDL_max(1, d.presentRect.h);
  *x = int32_t(std::floor((bx - d.pictureRect.x) * 640.0 / d.pictureRect.w));
  *y = int32_t(std::floor((by - d.pictureRect.y) * 480.0 / d.pictureRect.h));
}

void SampleDevices(InputFrame* f) {
  int count = 0;
  // The state array is indexed by scancode. Entries at or past count are treated as up.
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (uint8_t& key : f->keys) key = 0;
  for (const KeyMapping& mapping : KEY_NUMBERS) {
    if (int(mapping.scancode) < count && state[mapping.scancode]) f->keys[mapping.number] = 1;
  }
  int wx = 0, wy = 0;
  // A button released after its window was replaced (a display rebuild) never reaches the
  // new window: the device's own state says it is up, so it is not held forever.
  Uint32 buttons = SDL_GetMouseState(&wx, &wy) & SDL_GetGlobalMouseState(nullptr, nullptr);
  f->mouseButtons = 0;
  if (buttons & SDL_BUTTON_LMASK) f->mouseButtons |= 1;
  if (buttons & SDL_BUTTON_RMASK) f->mouseButtons |= 2;
  if (buttons & SDL_BUTTON_MMASK) f->mouseButtons |= 4;
  WindowToPicture(wx, wy, &f->mouseX, &f->mouseY);
  // Hands the gathered steps to the frame and starts a new count, so each step is reported in
  // exactly one sampled frame.
  f->wheel = wheelGathered;
  wheelGathered = 0;
  SamplePad(f);
}

}  // namespace

namespace internal {

// Adds steps that the next device sample will report.
void NoteWheel(int steps) { wheelGathered += steps; }
// Makes the next SamplePad close the current pad and search again.
void NoteJoystickChange() { joystickDirty = true; }

// Leaves the flag set, so the next sample reopens a pad.
void CloseInputDevices() {
  if (controller != nullptr) SDL_GameControllerClose(controller);
  else if (joystick != nullptr) SDL_JoystickClose(joystick);
  controller = nullptr;
  joystick = nullptr;
  joystickDirty = true;
}

}  // namespace internal

// A provider replaces device sampling entirely. Either way the frame's wheel steps are added to
// wheelPending for TakeMouseWheel, and the observer sees the finished frame.
void SampleInput() {
  if (provider) {
    provider(&frame);
  } else {
    SampleDevices(&frame);
  }
  wheelPending += frame.wheel;
  if (observer) observer(frame);
}

const InputFrame& CurrentInput() { return frame; }

// Does the reverse of WindowToPicture: from 640x480 to the back buffer, then to the window. With
// the example placement above, x = 320 gives wx = 640. The pointer is not warped while a provider
// supplies frames or when there is no window.
void SetMousePosition(int x, int y) {
  frame.mouseX = x;
  frame.mouseY = y;
  const auto& d = internal::Display();
  if (provider || d.window == nullptr) return;
  double bx = d.pictureRect.x + x * double(d.pictureRect.w) / 640.0;
  double by = d.pictureRect.y + y * double(d.pictureRect.h) / 480.0;
  int wx = d.presentRect.x + int(bx * d.presentRect.w / d.width);
  int wy = d.presentRect.y + int(by * d.presentRect.h / d.height);
  SDL_WarpMouseInWindow(d.window, wx, wy);
}

// Returns every step sampled since the last call, possibly from several frames, and clears the
// count.
int TakeMouseWheel() {
  int steps = wheelPending;
  wheelPending = 0;
  return steps;
}

// Both wheel counts are cleared so that steps from the previous source never reach the new one.
void SetInputProvider(InputProvider newProvider) {
  provider = std::move(newProvider);
  wheelPending = 0;
  wheelGathered = 0;
}

void SetInputObserver(InputObserver newObserver) { observer = std::move(newObserver); }

}  // namespace platform
