// Sound effects (chunks on channels of their own) and music streams.
#include <SDL_mixer.h>

#include <vector>

#include "platform/platform_internal.h"

namespace platform {
namespace {

constexpr int MAX_BUFFERS = 4;

// A loaded effect owns up to MAX_BUFFERS mixer channels, so its overlapping plays never
// steal another effect's channel.
struct SoundEntry {
  // Each slot of channels holds a mixer channel index once claimed, -1 until then; only the first
  // buffers slots are used, and nextBuffer cycles through them.
  Mix_Chunk* chunk = nullptr;
  int channels[MAX_BUFFERS] = {-1, -1, -1, -1};
  int buffers = 0;
  int nextBuffer = 0;
};

struct MusicEntry {
  Mix_Music* music = nullptr;
  int volume = 255;
};

// A handle is its slot's index plus one, so 0 never names an entry; a freed slot keeps a null
// chunk or music until a later load reuses it.
std::vector<SoundEntry> sounds;
std::vector<MusicEntry> musics;
// Indexed by mixer channel number: true while some loaded effect owns that channel.
std::vector<bool> channelUsed;
// SDL_mixer plays one music stream at a time, so this records which handle started it, 0 for none.
int playingMusic = 0;

SoundEntry* Sound(int handle) {
  if (handle <= 0 || handle > int(sounds.size()) || sounds[handle - 1].chunk == nullptr) return nullptr;
  return &sounds[handle - 1];
}

MusicEntry* Music(int handle) {
  if (handle <= 0 || handle > int(musics.size()) || musics[handle - 1].music == nullptr) return nullptr;
  return &musics[handle - 1];
}

// Returns the lowest unowned channel; when every channel is owned it grows the mixer by 32 and
// hands out the first new one, e.g. with 96 all taken it allocates 128 and returns 96.
int ClaimChannel() {
  int total = Mix_AllocateChannels(-1);
  // Mix_AllocateChannels(-1) only reports the current count.
  if (int(channelUsed.size()) < total) channelUsed.resize(total, false);
  for (int i = 0; i < total; ++i) {
    if (!channelUsed[i]) {
      channelUsed[i] = true;
      return i;
    }
  }
  // Grow the mixer when the effects outnumber its channels.
  Mix_AllocateChannels(total + 32);
  channelUsed.resize(total + 32, false);
  channelUsed[total] = true;
  return total;
}

}  // namespace

int LoadSound(const char* path, int buffers) {
  // 0 means no sound: every other call here ignores handle 0.
  if (!AudioAvailable() || path == nullptr) return 0;
  Mix_Chunk* chunk = Mix_LoadWAV(internal::StoredPath(path).c_str());
  if (chunk == nullptr) return 0;
  SoundEntry entry;
  entry.chunk = chunk;
  // A request of 0 gives one channel and 9 gives MAX_BUFFERS.
  entry.buffers = SDL_clamp(buffers, 1, MAX_BUFFERS);
  for (int i = 0; i < entry.buffers; ++i) entry.channels[i] = ClaimChannel();
  for (size_t i = 0; i < sounds.size(); ++i) {
    if (sounds[i].chunk == nullptr) {
      sounds[i] = entry;
      return int(i) + 1;
    }
  }
  sounds.push_back(entry);
  return int(sounds.size());
}

void FreeSound(int handle) {
  SoundEntry* sound = Sound(handle);
  if (sound == nullptr) return;
  for (int i = 0; i < sound->buffers; ++i) {
    Mix_HaltChannel(sound->channels[i]);
    // Released channels go back to ClaimChannel for later loads.
    channelUsed[sound->channels[i]] = false;
  }
  Mix_FreeChunk(sound->chunk);
  *sound = SoundEntry{};
}

void StartSound(int handle, bool loop) {
  SoundEntry* sound = Sound(handle);
  if (sound == nullptr) return;
  // A free buffer if there is one, else the oldest play gives way.
  int channel = -1;
  for (int i = 0; i < sound->buffers; ++i) {
    if (!Mix_Playing(sound->channels[i])) {
      channel = sound->channels[i];
      break;
    }
  }
  // All buffers busy: plays are cut in turn, so with three buffers the channels given up run 0, 1,
  // 2, 0.
  if (channel < 0) {
    channel = sound->channels[sound->nextBuffer];
    sound->nextBuffer = (sound->nextBuffer + 1) % sound->buffers;
  }
  Mix_PlayChannel(channel, sound->chunk, loop ? -1 : 0);
}

void StopSound(int handle) {
  SoundEntry* sound = Sound(handle);
  if (sound == nullptr) return;
  for (int i = 0; i < sound->buffers; ++i) Mix_HaltChannel(sound->channels[i]);
}

bool SoundPlaying(int handle) {
  SoundEntry* sound = Sound(handle);
  if (sound == nullptr) return false;
  for (int i = 0; i < sound->buffers; ++i) {
    if (Mix_Playing(sound->channels[i])) return true;
  }
  return false;
}

void SetSoundVolume(int handle, int volume) {
  SoundEntry* sound = Sound(handle);
  if (sound == nullptr) return;
  // Maps 0..255 onto 0..MIX_MAX_VOLUME with integer division, e.g. 128 becomes 128*128/255 = 64.
  Mix_VolumeChunk(sound->chunk, SDL_clamp(volume, 0, 255) * MIX_MAX_VOLUME / 255);
}

int LoadMusicStream(const char* path) {
  if (!AudioAvailable() || path == nullptr) return 0;
  Mix_Music* music = Mix_LoadMUS(internal::StoredPath(path).c_str());
  if (music == nullptr) return 0;
  for (size_t i = 0; i < musics.size(); ++i) {
    if (musics[i].music == nullptr) {
      musics[i] = MusicEntry{music, 255};
      return int(i) + 1;
    }
  }
  musics.push_back(MusicEntry{music, 255});
  return int(musics.size());
}

void FreeMusicStream(int handle) {
  MusicEntry* music = Music(handle);
  if (music == nullptr) return;
  if (playingMusic == handle) {
    Mix_HaltMusic();
    playingMusic = 0;
  }
  Mix_FreeMusic(music->music);
  *music = MusicEntry{};
}

void StartMusicStream(int handle, bool loop) {
  MusicEntry* music = Music(handle);
  if (music == nullptr) return;
  // The mixer's music volume is global, so each stream's own volume is set again as it starts.
  Mix_VolumeMusic(music->volume * MIX_MAX_VOLUME / 255);
  // -1 loops forever, 1 plays once; playingMusic changes only if the play began.
  if (Mix_PlayMusic(music->music, loop ? -1 : 1) == 0) playingMusic = handle;
}

void StopMusicStream(int handle) {
  if (Music(handle) == nullptr || playingMusic != handle) return;
  Mix_HaltMusic();
  playingMusic = 0;
}

bool MusicStreamPlaying(int handle) {
  // Mix_PlayingMusic catches a stream that has ended by itself while playingMusic still names it.
  return Music(handle) != nullptr && playingMusic == handle && Mix_PlayingMusic() != 0;
}

void SetMusicStreamVolume(int handle, int volume) {
  MusicEntry* music = Music(handle);
  if (music == nullptr) return;
  music->volume = SDL_clamp(volume, 0, 255);
  // Another stream's volume is only stored, to be applied at its next start.
  if (playingMusic == handle) Mix_VolumeMusic(music->volume * MIX_MAX_VOLUME / 255);
}

}  // namespace platform

namespace platform::internal {

void DropAllAudio() {
  // Freeing by handle halts and releases each channel and chunk before the slots are cleared, so
  // handles start again at 1.
  for (size_t i = 0; i < sounds.size(); ++i) FreeSound(int(i) + 1);
  for (size_t i = 0; i < musics.size(); ++i) FreeMusicStream(int(i) + 1);
  sounds.clear();
  musics.clear();
  channelUsed.clear();
}

}  // namespace platform::internal
