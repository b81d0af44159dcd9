/*
 * Plays sound effects and music through the function table in soundDevice. Each call checks its
 * function for null: a missing one is skipped, and a missing soundPlaying counts as not playing.
 * PlaySoundEffect only marks a request and arms a guard; DispatchSoundRequests, called from
 * EndFrame, starts the marked effects and counts the guards down. PlayMusic loads a track's files
 * into up to three slots without starting them; SwitchMusicSlot starts one slot and stops the one
 * before. A handle of 0 means nothing is loaded, and every helper skips it.
 */
#include "media/sound.h"

#include "base/settings.h"
#include "platform/platform.h"

int seHandles[SOUND_EFFECT_COUNT];

int musicHandles[MUSIC_SLOT_COUNT];
SoundState soundState;

const SoundDevice PLATFORM_SOUND_DEVICE = {
    platform::LoadSound,       platform::FreeSound,          platform::StartSound,
    platform::StopSound,       platform::SoundPlaying,       platform::SetSoundVolume,
    platform::LoadMusicStream, platform::FreeMusicStream,    platform::StartMusicStream,
    platform::StopMusicStream, platform::MusicStreamPlaying, platform::SetMusicStreamVolume,
};
SoundDevice soundDevice = PLATFORM_SOUND_DEVICE;

constexpr const char* NO_FILE = nullptr;

// One row per track and one entry per slot. Only track 13 fills all three slots: a play-once intro
// in slot 0, then two loops.
const MusicSlotFile MUSIC_TRACK_FILES[MUSIC_TRACK_COUNT][MUSIC_SLOT_COUNT] = {
    {{"data/music/titl.ogg", MUSIC_PLAY_ONCE}, {NO_FILE, MUSIC_PLAY_NONE}, {NO_FILE, MUSIC_PLAY_NONE}},
    {{"data/music/bgm1A.ogg", MUSIC_PLAY_LOOP}, {NO_FILE, MUSIC_PLAY_NONE}, {NO_FILE, MUSIC_PLAY_NONE}},
    {{"data/music/bgm1B.ogg", MUSIC_PLAY_LOOP}, {NO_FILE, MUSIC_PLAY_NONE}, {NO_FILE, MUSIC_PLAY_NONE}},
    {{"data/music/bgm2A.ogg", MUSIC_PLAY_LOOP}, {NO_FILE, MUSIC_PLAY_NONE}, {NO_FILE, MUSIC_PLAY_NONE}},
    {{"data/music/bgm2B.ogg", MUSIC_PLAY_LOOP}, {NO_FILE, MUSIC_PLAY_NONE}, {NO_FILE, MUSIC_PLAY_NONE}},
    {{"data/music/bgm3A.ogg", MUSIC_PLAY_LOOP}, {NO_FILE, MUSIC_PLAY_NONE}, {NO_FILE, MUSIC_PLAY_NONE}},
    {{"data/music/bgm3B.ogg", MUSIC_PLAY_LOOP}, {NO_FILE, MUSIC_PLAY_NONE}, {NO_FILE, MUSIC_PLAY_NONE}},
    {{"data/music/bgm3C.ogg", MUSIC_PLAY_LOOP}, {NO_FILE, MUSIC_PLAY_NONE}, {NO_FILE, MUSIC_PLAY_NONE}},
    {{"data/music/bgm4A.ogg", MUSIC_PLAY_LOOP}, {NO_FILE, MUSIC_PLAY_NONE}, {NO_FILE, MUSIC_PLAY_NONE}},
    {{"data/music/bgm4B.ogg", MUSIC_PLAY_LOOP}, {NO_FILE, MUSIC_PLAY_NONE}, {NO_FILE, MUSIC_PLAY_NONE}},
    {{"data/music/speed.ogg", MUSIC_PLAY_LOOP}, {NO_FILE, MUSIC_PLAY_NONE}, {NO_FILE, MUSIC_PLAY_NONE}},
    {{"data/music/bossA.ogg", MUSIC_PLAY_LOOP}, {NO_FILE, MUSIC_PLAY_NONE}, {NO_FILE, MUSIC_PLAY_NONE}},
    {{"data/music/bossB.ogg", MUSIC_PLAY_LOOP}, {NO_FILE, MUSIC_PLAY_NONE}, {NO_FILE, MUSIC_PLAY_NONE}},
    {{"data/music/intro_lastboss.ogg", MUSIC_PLAY_ONCE},
     {"data/music/lastboss.ogg", MUSIC_PLAY_LOOP},
     {"data/music/lastboss2.ogg", MUSIC_PLAY_LOOP}},
    {{"data/music/gameover.ogg", MUSIC_PLAY_ONCE}, {NO_FILE, MUSIC_PLAY_NONE}, {NO_FILE, MUSIC_PLAY_NONE}},
    {{"data/music/ending.ogg", MUSIC_PLAY_ONCE}, {NO_FILE, MUSIC_PLAY_NONE}, {NO_FILE, MUSIC_PLAY_NONE}},
};

namespace {

bool ValidEffect(int id) { return id >= 0 && id < SOUND_EFFECT_COUNT; }
bool ValidSlot(int slot) { return slot >= 0 && slot < MUSIC_SLOT_COUNT; }

bool EffectPlaying(int id) {
  return seHandles[id] != 0 && soundDevice.soundPlaying && soundDevice.soundPlaying(seHandles[id]);
}

void StopEffect(int id) {
  if (seHandles[id] != 0 && soundDevice.stopSound) soundDevice.stopSound(seHandles[id]);
}

void StartEffect(int id, bool loop) {
  if (seHandles[id] != 0 && soundDevice.startSound) soundDevice.startSound(seHandles[id], loop);
}

bool SlotPlaying(int slot) {
  return musicHandles[slot] != 0 && soundDevice.musicPlaying &&
         soundDevice.musicPlaying(musicHandles[slot]);
}

void StopSlot(int slot) {
  if (musicHandles[slot] != 0 && soundDevice.stopMusic) soundDevice.stopMusic(musicHandles[slot]);
}

void StartSlot(int slot) {
  if (musicHandles[slot] != 0 && soundDevice.startMusic)
    soundDevice.startMusic(musicHandles[slot], soundState.musicPlayType[slot] == MUSIC_PLAY_LOOP);
}

void SetSlotVolume(int slot, int volume) {
  if (musicHandles[slot] != 0 && soundDevice.setMusicVolume)
    soundDevice.setMusicVolume(musicHandles[slot], volume);
}

// Also sets the play type to none, so StartSlot and SwitchMusicSlot leave the emptied slot alone.
void FreeSlot(int slot) {
  if (SlotPlaying(slot)) StopSlot(slot);
  if (musicHandles[slot] != 0 && soundDevice.freeMusic) soundDevice.freeMusic(musicHandles[slot]);
  musicHandles[slot] = 0;
  soundState.musicPlayType[slot] = MUSIC_PLAY_NONE;
}

// Maps the 0..100 setting onto the device's 0..255 range; 50 gives 127.
int MusicLibraryVolume() { return settings.musicVolume * 255 / 100; }

}  // namespace

void PlaySoundEffect(int id) {
  if (settings.seVolume == 0 || !ValidEffect(id) || seHandles[id] == 0) return;
  // A request on frame 0 sets the guard to 8, and that frame's dispatch plays it and leaves 7. The
  // dispatches of frames 1..7 bring the guard to 0, so the next request accepted comes on frame 8.
  if (soundState.seGuard[id] != 0) return;  // dropped, not queued
  soundState.seRequested[id] = true;
  soundState.seGuard[id] = SOUND_GUARD_FRAMES;
}

void DispatchSoundRequests() {
  for (int id = 0; id < SOUND_EFFECT_COUNT; ++id) {
    // A request still queued when the effect volume has dropped to 0 is discarded here.
    if (soundState.seRequested[id] && settings.seVolume > 0) {
      // An effect that is already sounding is stopped and started again, not layered.
      if (EffectPlaying(id)) StopEffect(id);
      StartEffect(id, false);
    }
    if (soundState.seGuard[id] > 0) --soundState.seGuard[id];
    soundState.seRequested[id] = false;
  }
}

void ClearSoundRequests() {
  for (int id = 0; id < SOUND_EFFECT_COUNT; ++id) {
    soundState.seRequested[id] = false;
    soundState.seGuard[id] = 0;
  }
}

void SetLoopingSound(int id, bool on) {
  if (settings.seVolume == 0 || !ValidEffect(id) || seHandles[id] == 0) return;
  bool playing = EffectPlaying(id);
  if (playing && !on) StopEffect(id);
  if (!playing && on) StartEffect(id, true);
}

bool IsSoundPlaying(int id) { return ValidEffect(id) && EffectPlaying(id); }

void StopAllSoundEffects() {
  for (int id = 0; id < SOUND_EFFECT_COUNT; ++id)
    if (EffectPlaying(id)) StopEffect(id);
}

void ApplySeVolumes(int firstId, bool resetPercent) {
  for (int id = firstId < 0 ? 0 : firstId; id < SOUND_EFFECT_COUNT; ++id) {
    if (resetPercent) soundState.sePercent[id] = 100;
    // The stored percent becomes the product: a stage effect at 50 with seVolume 80 becomes 40,
    // sent to the device as 40*255/100 = 102.
    soundState.sePercent[id] = int16_t(settings.seVolume * soundState.sePercent[id] / 100);
    if (seHandles[id] != 0 && soundDevice.setSoundVolume)
      soundDevice.setSoundVolume(seHandles[id], soundState.sePercent[id] * 255 / 100);
  }
}

void FreeSoundEffect(int id) {
  if (!ValidEffect(id)) return;
  if (EffectPlaying(id)) StopEffect(id);
  if (seHandles[id] != 0 && soundDevice.freeSound) soundDevice.freeSound(seHandles[id]);
  seHandles[id] = 0;
}

void PlayMusic(int16_t track) {
  for (int16_t& level : soundState.musicSlotLevel) level = MUSIC_SLOT_LEVEL_FULL;
  // Slot levels are reset even when the call returns early. Asking for the loaded track again
  // leaves it untouched, so repeated calls do not reload it.
  if (settings.musicVolume == 0 || track >= MUSIC_TRACK_COUNT || track == soundState.currentTrack) return;
  for (int slot = 0; slot < MUSIC_SLOT_COUNT; ++slot) FreeSlot(slot);
  soundState.currentTrack = -1;
  if (track >= 0) {
    for (int slot = 0; slot < MUSIC_SLOT_COUNT; ++slot) {
      const MusicSlotFile& file = MUSIC_TRACK_FILES[track][slot];
      if (file.path == nullptr) continue;
      musicHandles[slot] = soundDevice.loadMusic ? soundDevice.loadMusic(file.path) : 0;
      soundState.musicPlayType[slot] = file.playType;
    }
  }
  ApplyMusicVolume();
  // Nothing starts here. With no current slot, the next SwitchMusicSlot starts whichever slot it
  // names, slot 0 included.
  soundState.musicSlotNow = -1;
  // A negative track only frees the slots and is stored as the current track.
  soundState.currentTrack = track;
}

void ApplyMusicVolume() {
  for (int slot = 0; slot < MUSIC_SLOT_COUNT; ++slot) SetSlotVolume(slot, MusicLibraryVolume());
}

void RefreshMusicSlotVolume(int16_t slot) {
  if (!ValidSlot(slot)) return;
  soundState.musicSlotLevel[slot] = MUSIC_SLOT_LEVEL_FULL;
  // The level was just set to 255, so this sends the full library volume; a music volume of 60
  // sends 153.
  SetSlotVolume(slot, MusicLibraryVolume() * soundState.musicSlotLevel[slot] / 255);
}

void SwitchMusicSlot(int16_t slot) {
  if (settings.musicVolume == 0 || !ValidSlot(slot)) return;
  // On the last boss track, once the play-once intro in slot 0 has ended, slot 1 starts whatever
  // slot was asked for, and MusicRestart records it.
  if (soundState.currentTrack == MUSIC_TRACK_LAST_BOSS && soundState.musicSlotNow == 0 && !SlotPlaying(0)) {
    // the intro is over: its loop takes over by itself
    StartSlot(1);
    soundState.musicSlotNow = 1;
    soundState.MusicRestart = 1;
    return;
  }
  // Asking again for the current slot changes nothing, so callers may repeat the request every
  // frame.
  if (slot == soundState.musicSlotNow) return;
  if (soundState.musicSlotNow >= 0 && soundState.musicPlayType[soundState.musicSlotNow] != MUSIC_PLAY_NONE && SlotPlaying(soundState.musicSlotNow))
    StopSlot(soundState.musicSlotNow);
  if (soundState.musicPlayType[slot] != MUSIC_PLAY_NONE) StartSlot(slot);
  soundState.musicSlotNow = slot;
}

void StopMusic() {
  if (settings.musicVolume == 0) return;
  if (soundState.musicSlotNow >= 0 && SlotPlaying(soundState.musicSlotNow)) StopSlot(soundState.musicSlotNow);
  soundState.musicSlotNow = -1;
  // With no current slot left, the next SwitchMusicSlot calls StartSlot even for the slot just
  // stopped.
  soundState.MusicRestart = -1;
}

void FreeSounds() {
  for (int id = 0; id < SOUND_EFFECT_COUNT; ++id) FreeSoundEffect(id);
  for (int slot = 0; slot < MUSIC_SLOT_COUNT; ++slot) FreeSlot(slot);
  // the slots are empty now, so no track counts as loaded
  soundState.currentTrack = -1;
  soundState.musicSlotNow = -1;
}

// Resets only the music side; effect handles, percents, requests and guards keep their values.
void ResetSoundState() {
  for (int slot = 0; slot < MUSIC_SLOT_COUNT; ++slot) {
    musicHandles[slot] = 0;
    soundState.musicPlayType[slot] = MUSIC_PLAY_NONE;
    soundState.musicSlotLevel[slot] = MUSIC_SLOT_LEVEL_FULL;
  }
  soundState.currentTrack = -1;
  soundState.musicSlotNow = -1;
  soundState.MusicRestart = -1;
}
