// Sound effects and music. Gameplay asks for effects with PlaySoundEffect during a frame;
// EndFrame plays the frame's requests once, and a guard keeps any one effect from being
// restarted more often than every 8 frames however many objects ask for it. Music tracks
// load into up to three slots and one slot plays at a time; the frame loop switches to
// the slot that MusicRestart names, which is how the last boss's intro hands over to its
// loop without anyone calling for it.
#pragma once

#include <cstdint>

constexpr int SOUND_EFFECT_COUNT = 56;   // ids 0..55
constexpr int COMMON_SOUND_COUNT = 49;   // ids 0..48 are loaded with the common set
constexpr int FIRST_STAGE_SOUND = 49;    // ids 49..55 mean what the current stage wants
constexpr int SOUND_GUARD_FRAMES = 8;
constexpr int SOUND_BUFFERS = 3;

constexpr int MUSIC_SLOT_COUNT = 3;
constexpr int MUSIC_TRACK_COUNT = 16;
constexpr int32_t MUSIC_PLAY_NONE = -1;
constexpr int32_t MUSIC_PLAY_ONCE = 1;
constexpr int32_t MUSIC_PLAY_LOOP = 3;
constexpr int MUSIC_TRACK_LAST_BOSS = 13;  // intro in slot 0, loops in slots 1 and 2
constexpr int16_t MUSIC_SLOT_LEVEL_FULL = 255;

extern int seHandles[SOUND_EFFECT_COUNT];
extern int musicHandles[MUSIC_SLOT_COUNT];

// What the frame asked of the sound effects and where the music stands: played state,
// kept in the replays' digests (the handles above are loaded files, not state).
struct SoundState {
  int16_t sePercent[SOUND_EFFECT_COUNT] = {};
  bool seRequested[SOUND_EFFECT_COUNT] = {};
  int16_t seGuard[SOUND_EFFECT_COUNT] = {};
  int32_t musicPlayType[MUSIC_SLOT_COUNT] = {MUSIC_PLAY_NONE, MUSIC_PLAY_NONE, MUSIC_PLAY_NONE};
  int16_t musicSlotLevel[MUSIC_SLOT_COUNT] = {MUSIC_SLOT_LEVEL_FULL, MUSIC_SLOT_LEVEL_FULL, MUSIC_SLOT_LEVEL_FULL};
  int16_t currentTrack = -1;
  int16_t musicSlotNow = -1;
  int16_t MusicRestart = -1;
};

extern SoundState soundState;

template <typename V>
void VisitFields(V& v, const SoundState& s) {
  v("sePercent", s.sePercent);
  v("seRequested", s.seRequested);
  v("seGuard", s.seGuard);
  v("musicPlayType", s.musicPlayType);
  v("musicSlotLevel", s.musicSlotLevel);
  v("currentTrack", s.currentTrack);
  v("musicSlotNow", s.musicSlotNow);
  v("MusicRestart", s.MusicRestart);
}

// The file of each slot of each track; a null path leaves the slot empty.
struct MusicSlotFile {
  const char* path;
  int32_t playType;
};
extern const MusicSlotFile MUSIC_TRACK_FILES[MUSIC_TRACK_COUNT][MUSIC_SLOT_COUNT];

void PlaySoundEffect(int id);
void DispatchSoundRequests();
// Drops every pending request and guard (a fresh display build starts with none).
void ClearSoundRequests();
void SetLoopingSound(int id, bool on);
bool IsSoundPlaying(int id);
void StopAllSoundEffects();
void ApplySeVolumes(int firstId, bool resetPercent);
// Releases effect `id` (stopping it first) and leaves its handle 0.
void FreeSoundEffect(int id);

void PlayMusic(int16_t track);
void SwitchMusicSlot(int16_t slot);
void StopMusic();
void ApplyMusicVolume();
void RefreshMusicSlotVolume(int16_t slot);

// Releases every effect and music handle (the end of a display pass).
void FreeSounds();
// A new session: no track, no slot, nothing wanted; the music handles are forgotten,
// not freed (the display pass that loaded them has freed them already).
void ResetSoundState();

// The device the sounds play on. The game uses the platform's mixer; tests put a
// recording stand-in here to see exactly what would be played.
struct SoundDevice {
  int (*loadSound)(const char* path, int buffers);
  void (*freeSound)(int handle);
  void (*startSound)(int handle, bool loop);
  void (*stopSound)(int handle);
  bool (*soundPlaying)(int handle);
  void (*setSoundVolume)(int handle, int volume);
  int (*loadMusic)(const char* path);
  void (*freeMusic)(int handle);
  void (*startMusic)(int handle, bool loop);
  void (*stopMusic)(int handle);
  bool (*musicPlaying)(int handle);
  void (*setMusicVolume)(int handle, int volume);
};
extern SoundDevice soundDevice;
extern const SoundDevice PLATFORM_SOUND_DEVICE;
