// The game's only window onto the machine: display, drawing, images, sound, music,
// input, clock, files and random integers. Everything here is written on SDL2; no other
// file of the game includes SDL.
//
// Conventions
// - Handles are small positive integers; 0 means "none". Drawing, playing or freeing
//   handle 0 (or a handle that was freed) does nothing, so a missing file never stops
//   the game.
// - Coordinates are pixels of the current draw target: the 640x480 canvas, or the
//   back buffer (640x480 or 1024x768) when the game draws straight into it.
// - Every loaded image treats magenta (255,0,255) as transparent.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// ---------------------------------------------------------------------------------------
// Start-up, display and window

// Starts SDL (video, audio, joystick). Returns false and writes the reason to stderr when
// the machine cannot run the game. Audio that fails to open is not fatal: sounds then
// load as handle 0.
bool Init();
void Shutdown();

// Opens (or re-opens) the window: 1024x768 when highResolution else 640x480, in a window
// or full screen (full screen keeps the desktop mode and scales the picture to it).
// Frees nothing the game loaded; the caller frees and reloads images around a rebuild.
bool OpenDisplay(bool windowMode, bool highResolution);
void CloseDisplay();
void SetWindowTitle(const char* title);
int BackBufferWidth();   // 640 or 1024
int BackBufferHeight();  // 480 or 768

// Lets the window system run. Returns false once the window has been closed (and keeps
// returning false until the next OpenDisplay).
bool PumpMessages();
// Shows the back buffer and clears it to black.
void Present();
// Where the 640x480 picture is shown inside the back buffer (it is squeezed or scaled up
// on other display settings); the pointer position is mapped back through it.
void SetPicturePlacement(int x1, int y1, int x2, int y2);
// Asks the game to end as if the window had been closed (used by test drivers).
void RequestQuit();
// Developer drivers (measurements, replays) can watch every present; the game itself never
// sets one.
using PresentObserver = std::function<void()>;
void SetPresentObserver(PresentObserver observer);

void ShowMouseCursor(bool visible);
void ConfineMouse(bool confined);
// A message box for a fatal problem (also written to stderr). Headless: stderr only.
void ShowErrorMessage(const char* title, const char* text);

// ---------------------------------------------------------------------------------------
// Images

int LoadImage(const char* path);
// Cuts an image into count frames of w x h, cols per row, numbered row by row, into
// handles[0..count-1]. On failure every handle is 0 and the result is false.
bool LoadImageFrames(const char* path, int count, int cols, int rows, int w, int h, int* handles);
void FreeImage(int handle);
bool ImageSize(int handle, int* w, int* h);
// A blank image that can also be drawn into (SetDrawTarget). Starts black.
int CreateCanvas(int w, int h);
// Handles currently alive (for leak checks in tests).
int LiveImageCount();

// ---------------------------------------------------------------------------------------
// Drawing

enum BlendMode { BLEND_NONE = 0, BLEND_ADD = 1, BLEND_ALPHA = 2 };

inline uint32_t Rgb(int r, int g, int b) {
  return (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
}

// 0 = the back buffer; otherwise a handle from CreateCanvas.
void SetDrawTarget(int canvasHandle);
int DrawTarget();
// Restricts drawing to x1 <= x < x2, y1 <= y < y2 of the current target.
void SetDrawArea(int x1, int y1, int x2, int y2);
void ResetDrawArea();
// Blend mode and its level 0..255 for every following drawing (images and shapes).
void SetBlend(BlendMode mode, int level);
// Per-channel brightness 0..255 multiplied into following image drawings.
void SetBrightness(int r, int g, int b);
// Bilinear (true) or nearest-neighbour (false) sampling for stretched images.
void SetSmoothScaling(bool smooth);
// Fills the whole target, whatever the draw area.
void FillTarget(uint32_t rgb);

// Draws an image with its top-left corner at (x, y).
void DrawImage(int x, int y, int handle, bool transparent);
void DrawImageF(double x, double y, int handle, bool transparent);
// A w x h piece of an image, from (srcX, srcY) inside it, drawn at (x, y).
void DrawImageRegion(int x, int y, int srcX, int srcY, int w, int h, int handle, bool transparent);
// Centred on (cx, cy), scaled, rotated by angle radians (clockwise on screen), mirrored
// left-right when mirror is set.
void DrawImageRotated(double cx, double cy, double scale, double angle, int handle,
                      bool transparent, bool mirror = false);
// Rotated about the pivot (pivotX, pivotY) given in image pixels, placed at (x, y), with
// separate horizontal and vertical scales.
void DrawImageRotatedPivot(double x, double y, double pivotX, double pivotY, double scaleX,
                           double scaleY, double angle, int handle, bool transparent,
                           bool mirror = false);
// Stretched over the rectangle (x1, y1)-(x2, y2); x2 < x1 mirrors.
void DrawImageStretched(int x1, int y1, int x2, int y2, int handle, bool transparent);
// Stretched onto a free quadrilateral: corners top-left, top-right, bottom-right, bottom-left.
void DrawImageQuad(double x1, double y1, double x2, double y2, double x3, double y3,
                   double x4, double y4, int handle, bool transparent);

// Shapes: boxes cover x1 <= x < x2, y1 <= y < y2.
void DrawBox(int x1, int y1, int x2, int y2, uint32_t rgb, bool filled);
void DrawCircle(int x, int y, int radius, uint32_t rgb, bool filled);
void DrawLine(int x1, int y1, int x2, int y2, uint32_t rgb, int thickness = 1);
void DrawPixel(int x, int y, uint32_t rgb);

// UTF-8 text in the default font (DejaVu Sans, 16 px, antialiased).
void DrawString(int x, int y, const char* utf8, uint32_t rgb);
int StringWidth(const char* utf8);

// Writes the whole picture of a target (0 = back buffer) as a 24-bit BMP.
bool SaveTargetBmp(int canvasHandle, const char* path);
// Reads the target's pixels as 0xRRGGBB rows (for tests and screenshots).
bool ReadTargetPixels(int canvasHandle, std::vector<uint32_t>* pixels, int* w, int* h);

// Headless soaks can switch drawing off entirely; every draw call then returns at once.
void SetDrawingEnabled(bool enabled);

// ---------------------------------------------------------------------------------------
// Sound effects and music

// A sound with up to `buffers` overlapping plays.
int LoadSound(const char* path, int buffers);
void FreeSound(int handle);
void StartSound(int handle, bool loop);  // from its start
void StopSound(int handle);
bool SoundPlaying(int handle);
void SetSoundVolume(int handle, int volume);  // 0..255

int LoadMusicStream(const char* path);
void FreeMusicStream(int handle);
void StartMusicStream(int handle, bool loop);  // from its start; one stream plays at a time
void StopMusicStream(int handle);
bool MusicStreamPlaying(int handle);
void SetMusicStreamVolume(int handle, int volume);  // 0..255
bool AudioAvailable();

// ---------------------------------------------------------------------------------------
// Input

// One frame of input, as sampled from the devices or played back from a recording.
// Everything the game reads of the player comes through this record.
struct InputFrame {
  uint8_t keys[256] = {};    // by DirectInput key number (1 Escape, 28 Return, 57 Space...)
  int32_t mouseX = 0;        // logical 640x480 position
  int32_t mouseY = 0;
  uint8_t mouseButtons = 0;  // bit 0 left, bit 1 right, bit 2 middle
  int32_t wheel = 0;         // wheel steps since the previous frame, away from the user > 0
  uint16_t padBits = 0;      // 0 down, 1 left, 2 right, 3 up, 4..15 buttons 1..12
  int16_t pov[4] = {-1, -1, -1, -1};  // hat directions in hundredths of a degree, -1 centred
  uint8_t dpad = 0;          // a game controller's d-pad: bit 0 down, 1 left, 2 right, 3 up
};

// Samples every device once (keyboard state, mouse, pad) into the current frame.
void SampleInput();
const InputFrame& CurrentInput();
// Moves the pointer (logical coordinates); the current frame sees the new position.
void SetMousePosition(int x, int y);
// Wheel steps gathered since the last call, then zero.
int TakeMouseWheel();

// Where frames come from: the devices (no provider), or a provider that fills each frame
// (tests, replays). An observer sees every sampled frame (recordings).
using InputProvider = std::function<void(InputFrame* frame)>;
using InputObserver = std::function<void(const InputFrame& frame)>;
void SetInputProvider(InputProvider provider);
void SetInputObserver(InputObserver observer);

// ---------------------------------------------------------------------------------------
// Clock, date and randomness

uint32_t NowMs();
// Returns once NowMs() >= deadline: sleeps for most of the wait and spins only the last
// moments, so the deadline is met to the millisecond without burning a core.
void WaitUntilMs(uint32_t deadline);
// A virtual clock for tests and replays: NowMs() stands still, WaitUntilMs jumps to its
// deadline at once.
void UseVirtualClock(bool on);

struct DateTime { int year, month, day, hour, minute, second; };
DateTime LocalDateTime();

// Uniform integer in 0..max inclusive from the library generator (seedable).
int RandomInt(int max);
void SeedRandom(uint64_t seed);
// Developer drivers (replays) fix the seed that Init would otherwise take from the clock.
void FixRandomSeed(uint64_t seed);
uint64_t RandomState();
void SetRandomState(uint64_t state);

// ---------------------------------------------------------------------------------------
// Files

// Reads a whole data file. False when it cannot be opened.
bool ReadDataFile(const char* path, std::string* contents);
// Splits a data file into lines the way the game's text tables want them: a line ends at
// LF (a CR before it is dropped), each line is cut to maxBytes. Reading stops after
// maxLines lines, at the end of the file, or (when stopAtEmpty) at the first empty line.
bool ReadDataLines(const char* path, int maxBytes, int maxLines, bool stopAtEmpty,
                   std::vector<std::string>* lines);
// Writes a file atomically: a temporary file beside it, then a rename. Creates the parent
// directory when missing.
bool WriteFileAtomic(const char* path, const std::string& contents);
bool MakeDirectory(const char* path);
bool FileExists(const char* path);
// Whether settings, records, saves and screenshots can be written into the game directory
// (the working directory): a game unpacked where the player may not write (Program Files,
// a read-only medium) cannot.
bool GameDirectoryWritable();
// Makes the executable's own directory the working directory (data/ sits beside it), or
// the directory a developer driver chose with OverrideGameDirectory.
void EnterGameDirectory();
void OverrideGameDirectory(const std::string& directory);

// Shift-JIS bytes (the scene scripts) to UTF-8 for DrawString.
std::string ShiftJisToUtf8(const std::string& sjis);

}  // namespace platform
