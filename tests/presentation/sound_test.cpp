/*
 * Tests the sound layer through a fake mixer. Each call the fake device gets is logged in a
 * FakeMixer reached through the global mixer pointer, so the tests can read which handles were
 * loaded, started, stopped, freed or given a volume. One-shot effects are queued by
 * PlaySoundEffect and sent out by DispatchSoundRequests, while looping effects start and stop at
 * once. Music tracks load into slots that SwitchMusicSlot plays. A last test runs the platform
 * mixer on a generated WAV file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/settings.h"
#include "media/sound.h"
#include "media/sound_catalog.h"
#include "support/harness.h"
#include "support/skip.h"

namespace {

// A mixer stand-in that remembers every call, so a test sees exactly what would sound.
struct FakeMixer {
  struct Start {
    int handle;
    bool loop;
  };
  std::vector<std::string> soundPaths, musicPaths;  // handle h is entry h-1
  std::vector<Start> soundStarts, musicStarts;
  std::vector<int> soundStops, musicStops, soundFrees, musicFrees;
  // Set by play and cleared by stop. The tests clear a music entry by hand to act as a stream that
  // has ended.
  std::vector<bool> soundOn, musicOn;
  // -1 until a volume is set, so a handle that was never given a volume stands out.
  std::vector<int> soundVolume, musicVolume;
  std::vector<std::string> missing;  // paths that fail to load
};

// The device's lambdas capture nothing, so they find the current fake through this pointer. SetUp
// points it at the fixture's fake, and TearDown clears it.
FakeMixer* mixer = nullptr;

bool IsMissing(const std::string& path) {
  for (const std::string& m : mixer->missing)
    if (m == path) return true;
  return false;
}

// The entries are load, free, play, stop, is-playing and set-volume, first for effects and then
// for music. Load returns 0 for a path listed in missing; otherwise it returns the new entry's
// 1-based index, so the third load returns 3.
const SoundDevice FAKE_DEVICE = {
    [](const char* path, int) {
      if (IsMissing(path)) return 0;
      mixer->soundPaths.push_back(path);
      mixer->soundOn.push_back(false);
      mixer->soundVolume.push_back(-1);
      return int(mixer->soundPaths.size());
    },
    [](int h) { mixer->soundFrees.push_back(h); },
    [](int h, bool loop) {
      mixer->soundStarts.push_back({h, loop});
      mixer->soundOn[size_t(h - 1)] = true;
    },
    [](int h) {
      mixer->soundStops.push_back(h);
      mixer->soundOn[size_t(h - 1)] = false;
    },
    [](int h) { return bool(mixer->soundOn[size_t(h - 1)]); },
    [](int h, int v) { mixer->soundVolume[size_t(h - 1)] = v; },
    [](const char* path) {
      if (IsMissing(path)) return 0;
      mixer->musicPaths.push_back(path);
      mixer->musicOn.push_back(false);
      mixer->musicVolume.push_back(-1);
      return int(mixer->musicPaths.size());
    },
    [](int h) { mixer->musicFrees.push_back(h); },
    [](int h, bool loop) {
      mixer->musicStarts.push_back({h, loop});
      // one stream plays at a time
      for (size_t i = 0; i < mixer->musicOn.size(); ++i) mixer->musicOn[i] = false;
      mixer->musicOn[size_t(h - 1)] = true;
    },
    [](int h) {
      mixer->musicStops.push_back(h);
      mixer->musicOn[size_t(h - 1)] = false;
    },
    [](int h) { return bool(mixer->musicOn[size_t(h - 1)]); },
    [](int h, int v) { mixer->musicVolume[size_t(h - 1)] = v; },
};

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mixer = &fake;
    soundDevice = FAKE_DEVICE;
    settings = Settings{};
    settings.seVolume = 100;
    settings.musicVolume = 100;
    ResetSoundState();
    for (int id = 0; id < SOUND_EFFECT_COUNT; ++id) seHandles[id] = 0;
    ClearSoundRequests();
  }
  void TearDown() override {
    // The platform device goes back in, so later tests do not call a fake whose mixer pointer is
    // cleared.
    soundDevice = PLATFORM_SOUND_DEVICE;
    ResetSoundState();
    for (int id = 0; id < SOUND_EFFECT_COUNT; ++id) seHandles[id] = 0;
    mixer = nullptr;
  }
  // A played frame: the requests of the frame go out at its end.
  void Frame() { DispatchSoundRequests(); }
  int StartsOf(int handle) const {
    int n = 0;
    for (const auto& s : fake.soundStarts) n += s.handle == handle;
    return n;
  }
  FakeMixer fake;
};

// All ten requests in one frame merge into one start, played without looping.
TEST_F(SoundTest, TenRequestsInOneFramePlayOnce) {
  LoadCommonSounds();
  int h = seHandles[24];
  for (int i = 0; i < 10; ++i) PlaySoundEffect(24);
  Frame();
  EXPECT_EQ(StartsOf(h), 1);
  EXPECT_FALSE(fake.soundStarts.back().loop);
}

TEST_F(SoundTest, GuardDropsRequestsForEightFrames) {
  struct Case {
    int framesLater;
    bool plays;
  };
  // The second request goes out framesLater frames after the first: the loop below runs
  // framesLater-1 empty frames, and the request's own frame adds one more. Up to 7 frames the
  // request is dropped; from 8 on it plays.
  const Case cases[] = {{1, false}, {5, false}, {7, false}, {8, true}, {12, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.framesLater);
    ClearSoundRequests();
    // A new fake for each case, so handles and starts are counted from zero.
    fake = FakeMixer{};
    LoadCommonSounds();
    int h = seHandles[21];
    PlaySoundEffect(21);
    Frame();
    for (int f = 1; f < c.framesLater; ++f) Frame();
    PlaySoundEffect(21);
    Frame();
    EXPECT_EQ(StartsOf(h), c.plays ? 2 : 1);
    if (c.plays) {
      // still sounding from the first play: it is cut and restarted from its beginning
      ASSERT_FALSE(fake.soundStops.empty());
      EXPECT_EQ(fake.soundStops.back(), h);
    }
  }
}

TEST_F(SoundTest, SilentEffectsAreNeverRequestedOrPlayed) {
  LoadCommonSounds();
  settings.seVolume = 0;
  PlaySoundEffect(10);
  // With the effect volume at 0, the request is neither queued nor guarded, and the looping call
  // below starts nothing either.
  EXPECT_FALSE(soundState.seRequested[10]);
  EXPECT_EQ(soundState.seGuard[10], 0);
  SetLoopingSound(4, true);
  Frame();
  EXPECT_TRUE(fake.soundStarts.empty());
}

TEST_F(SoundTest, RequestsForUnknownOrMissingEffectsAreIgnored) {
  // This path fails to load, which leaves handle 18 at 0. -1, 56 and 1000 are unknown ids, so
  // every request below must pass without a start.
  fake.missing = {"data/se/jiki/rail.wav"};
  LoadCommonSounds();
  ASSERT_EQ(seHandles[18], 0);
  for (int id : {-1, 56, 1000, 18}) PlaySoundEffect(id);
  SetLoopingSound(-3, true);
  SetLoopingSound(56, true);
  SetLoopingSound(18, true);
  Frame();
  EXPECT_TRUE(fake.soundStarts.empty());
  EXPECT_FALSE(IsSoundPlaying(-1));
  EXPECT_FALSE(IsSoundPlaying(56));
}

TEST_F(SoundTest, LoopingEffectStartsOnceAndStopsOnRequest) {
  LoadCommonSounds();
  int h = seHandles[4];
  // Looping sounds start without waiting for a frame, since no Frame call comes before the checks.
  // A second true does not start the sound again, and a second false adds no stop.
  SetLoopingSound(4, true);
  SetLoopingSound(4, true);
  ASSERT_EQ(StartsOf(h), 1);
  EXPECT_TRUE(fake.soundStarts.back().loop);
  EXPECT_TRUE(IsSoundPlaying(4));
  SetLoopingSound(4, false);
  EXPECT_FALSE(IsSoundPlaying(4));
  SetLoopingSound(4, false);
  EXPECT_EQ(fake.soundStops.size(), 1u);
}

TEST_F(SoundTest, EffectVolumesFollowTheSettingAndThePercent) {
  settings.seVolume = 60;
  LoadCommonSounds();
  LoadStageSounds(6);  // 49 is the quake at 50 %
  EXPECT_EQ(soundState.sePercent[0], 60);
  // Device volume is percent*255/100, here 60*255/100 = 153. The quake's 50 % of 60 gives 30, and
  // 30*255/100 = 76.
  EXPECT_EQ(fake.soundVolume[size_t(seHandles[0] - 1)], 60 * 255 / 100);
  EXPECT_EQ(soundState.sePercent[49], 30);
  EXPECT_EQ(fake.soundVolume[size_t(seHandles[49] - 1)], 30 * 255 / 100);

  // raising the volume from 0 in the SOUND page makes effects audible at once
  settings.seVolume = 0;
  ApplySeVolumes(0, true);
  EXPECT_EQ(fake.soundVolume[size_t(seHandles[7] - 1)], 0);
  settings.seVolume = 80;
  ApplySeVolumes(0, true);
  EXPECT_EQ(fake.soundVolume[size_t(seHandles[7] - 1)], 80 * 255 / 100);
  // Played after the raise, the effect starts, so the earlier 0 left no lasting mute.
  PlaySoundEffect(7);
  Frame();
  EXPECT_EQ(StartsOf(seHandles[7]), 1);
}

TEST_F(SoundTest, StopAllSoundEffectsStopsOnlyWhatPlays) {
  LoadCommonSounds();
  PlaySoundEffect(3);
  SetLoopingSound(4, true);
  Frame();
  StopAllSoundEffects();
  EXPECT_FALSE(IsSoundPlaying(3));
  EXPECT_FALSE(IsSoundPlaying(4));
  // Two stops in all, one for each sounding handle.
  EXPECT_EQ(fake.soundStops.size(), 2u);
}

TEST_F(SoundTest, StageSoundsLoadByStageWithTheirLevels) {
  struct Case {
    int stage, id;
    const char* path;  // nullptr: the id is empty on that stage
    int percent;
  };
  // Stage sounds use ids from 49 up; an id a stage leaves empty has handle 0 and a percent of 100.
  // Stages can share files: stage 13 loads stage 1's elevator, and stage 37 loads the player's
  // rifle at 70 %.
  const Case cases[] = {
      {1, 49, "data/se/stage1/bokan.wav", 100},
      {1, 51, "data/se/stage1/tructer.wav", 100},
      {1, 52, nullptr, 100},
      {13, 50, "data/se/stage1/elevator.wav", 100},
      {6, 52, "data/se/tekijet.wav", 50},
      {8, 51, "data/se/stage5/don.wav", 80},
      {10, 50, "data/se/stage4/gear.wav", 100},
      {11, 52, "data/se/stage11/pile.wav", 100},
      {37, 50, "data/se/jiki/rifle.wav", 70},
      {37, 54, "data/se/enemy_death1.wav", 50},
      {42, 55, "data/se/stage32/transform.wav", 100},
      {3, 49, nullptr, 100},
      {41, 49, nullptr, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " id " << c.id);
    LoadStageSounds(c.stage);
    EXPECT_EQ(soundState.sePercent[c.id], c.percent);
    if (c.path == nullptr) {
      EXPECT_EQ(seHandles[c.id], 0);
    } else {
      ASSERT_NE(seHandles[c.id], 0);
      EXPECT_EQ(fake.soundPaths[size_t(seHandles[c.id] - 1)], c.path);
    }
  }
}

TEST_F(SoundTest, NextStageReleasesTheLastStagesSoundsAndTheirLevels) {
  LoadStageSounds(11);
  SetLoopingSound(50, true);  // the dash loop is still running at the stage's end
  int dash = seHandles[50];
  // Loading stage 6 stops the dash loop that is still sounding, then frees its handle.
  LoadStageSounds(6);
  EXPECT_EQ(fake.soundStops.back(), dash);
  EXPECT_NE(std::find(fake.soundFrees.begin(), fake.soundFrees.end(), dash), fake.soundFrees.end());
  LoadStageSounds(2);
  EXPECT_EQ(soundState.sePercent[52], 100) << "the 50 % of stage 6 must not carry over";
  EXPECT_EQ(seHandles[52], 0);
  // After FreeStageSounds, every id from FIRST_STAGE_SOUND on is empty again.
  FreeStageSounds();
  for (int id = FIRST_STAGE_SOUND; id < SOUND_EFFECT_COUNT; ++id) EXPECT_EQ(seHandles[id], 0);
}

// ---------------------------------------------------------------------------------------
// Music

bool Playing(const FakeMixer& m, int slot) {
  // True only when the slot holds a loaded track whose fake stream is marked as sounding.
  return musicHandles[slot] != 0 && m.musicOn[size_t(musicHandles[slot] - 1)];
}

TEST_F(SoundTest, LastBossIntroHandsOverToItsLoop) {
  PlayMusic(13);
  // Track 13 loads three slots: the intro in slot 0, then two loops.
  ASSERT_EQ(fake.musicPaths.size(), 3u);
  EXPECT_EQ(fake.musicPaths[0], "data/music/intro_lastboss.ogg");
  soundState.MusicRestart = 0;
  SwitchMusicSlot(soundState.MusicRestart);
  ASSERT_EQ(fake.musicStarts.size(), 1u);
  EXPECT_FALSE(fake.musicStarts[0].loop) << "the intro plays once";
  SwitchMusicSlot(soundState.MusicRestart);  // a frame later, still in the intro
  EXPECT_EQ(fake.musicStarts.size(), 1u);

  // The fake has no clock, so the intro's end is faked by clearing its flag. The next switch then
  // moves to the loop in slot 1 and sets MusicRestart to 1.
  fake.musicOn[size_t(musicHandles[0] - 1)] = false;  // the intro has ended
  SwitchMusicSlot(soundState.MusicRestart);
  ASSERT_EQ(fake.musicStarts.size(), 2u);
  EXPECT_EQ(fake.musicStarts[1].handle, musicHandles[1]);
  EXPECT_TRUE(fake.musicStarts[1].loop);
  EXPECT_EQ(soundState.musicSlotNow, 1);
  EXPECT_EQ(soundState.MusicRestart, 1);
  SwitchMusicSlot(soundState.MusicRestart);
  EXPECT_EQ(fake.musicStarts.size(), 2u) << "the loop is not restarted every frame";

  // Asking for slot 2 stops the slot 1 loop and starts slot 2 looping.
  soundState.MusicRestart = 2;  // the boss's second form
  SwitchMusicSlot(soundState.MusicRestart);
  EXPECT_FALSE(Playing(fake, 1));
  EXPECT_TRUE(Playing(fake, 2));
  EXPECT_TRUE(fake.musicStarts.back().loop);
}

TEST_F(SoundTest, PlayingTheLoadedTrackAgainKeepsItRunning) {
  PlayMusic(2);
  SwitchMusicSlot(0);
  PlayMusic(2);
  SwitchMusicSlot(0);
  EXPECT_EQ(fake.musicPaths.size(), 1u) << "not reloaded";
  EXPECT_EQ(fake.musicStarts.size(), 1u) << "not restarted";
  EXPECT_TRUE(Playing(fake, 0));

  // a stop keeps the track loaded; the next switch restarts it from the beginning
  StopMusic();
  // MusicRestart at -1 asks for no slot. The track stays loaded, so the next PlayMusic(2) and
  // switch restart it without a new load.
  EXPECT_EQ(soundState.MusicRestart, -1);
  EXPECT_FALSE(Playing(fake, 0));
  PlayMusic(2);
  SwitchMusicSlot(0);
  EXPECT_EQ(fake.musicPaths.size(), 1u);
  EXPECT_EQ(fake.musicStarts.size(), 2u);

  PlayMusic(11);  // a boss track replaces it
  EXPECT_EQ(fake.musicPaths.back(), "data/music/bossA.ogg");
  EXPECT_FALSE(Playing(fake, 0));
  EXPECT_EQ(soundState.musicSlotNow, -1) << "loading does not start playback";
}

TEST_F(SoundTest, MusicThatCannotPlayIsNeitherLoadedNorStarted) {
  struct Case {
    int volume;
    int track;
  };
  // A music volume of 0, track 16 and track 400 each load and start nothing, and each leaves
  // currentTrack at -1.
  const Case cases[] = {{0, 1}, {100, 16}, {100, 400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.track);
    fake = FakeMixer{};
    ResetSoundState();
    settings.musicVolume = int16_t(c.volume);
    PlayMusic(int16_t(c.track));
    SwitchMusicSlot(0);
    EXPECT_TRUE(fake.musicPaths.empty());
    EXPECT_TRUE(fake.musicStarts.empty());
    EXPECT_EQ(soundState.currentTrack, -1);
  }
  settings.musicVolume = 100;
  PlayMusic(4);
  // Track 4 loads a single file, as the single free below shows, so switching to slot 3 or to -1
  // starts nothing.
  SwitchMusicSlot(3);
  SwitchMusicSlot(-1);
  EXPECT_TRUE(fake.musicStarts.empty());
  PlayMusic(-1);  // no track: the slots are released
  EXPECT_EQ(fake.musicFrees.size(), 1u);
  EXPECT_EQ(musicHandles[0], 0);
}

TEST_F(SoundTest, MusicVolumeReachesEverySlot) {
  settings.musicVolume = 40;
  PlayMusic(13);
  for (int slot = 0; slot < MUSIC_SLOT_COUNT; ++slot)
    EXPECT_EQ(fake.musicVolume[size_t(musicHandles[slot] - 1)], 40 * 255 / 100);
  settings.musicVolume = 90;
  ApplyMusicVolume();
  RefreshMusicSlotVolume(1);
  RefreshMusicSlotVolume(7);
  EXPECT_EQ(fake.musicVolume[size_t(musicHandles[1] - 1)], 90 * 255 / 100);
  // The slot's own level reads 255, while its device volume is 90*255/100 = 229.
  EXPECT_EQ(soundState.musicSlotLevel[1], 255);
}

TEST_F(SoundTest, FreeSoundsReleasesEverything) {
  LoadCommonSounds();
  LoadStageSounds(42);
  PlayMusic(13);
  FreeSounds();
  // Every common effect, stage 42's seven effects and the three music slots are each freed once.
  EXPECT_EQ(fake.soundFrees.size(), size_t(COMMON_SOUND_COUNT + 7));
  EXPECT_EQ(fake.musicFrees.size(), 3u);
  for (int id = 0; id < SOUND_EFFECT_COUNT; ++id) EXPECT_EQ(seHandles[id], 0);
  PlayMusic(13);
  // Three more loads, since the first three handles were freed.
  EXPECT_EQ(fake.musicPaths.size(), 6u) << "a freed track loads again";
}

// ---------------------------------------------------------------------------------------
// The real mixer, headless: an effect loads from a WAV file and plays.

std::string SineWav(double seconds) {
  // A 44-byte header for mono 16-bit PCM at 44100 Hz (byte rate 88200, block align 2), followed by
  // the samples, each 2 bytes little-endian.
  int frames = int(seconds * 44100);
  std::string wav = "RIFF";
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(char(v >> (8 * i))); };
  auto u16 = [&](uint16_t v) { wav.push_back(char(v)); wav.push_back(char(v >> 8)); };
  u32(36 + frames * 2);
  wav += "WAVEfmt ";
  u32(16); u16(1); u16(1); u32(44100); u32(88200); u16(2); u16(16);
  wav += "data";
  u32(frames * 2);
  for (int i = 0; i < frames; ++i) u16(uint16_t(int16_t(8000 * std::sin(i * 0.0627))));
  return wav;
}

TEST(SoundOnThePlatform, AnEffectLoadsAndPlays) {
  test::StartHeadlessPlatform();
  // The dummy audio device counts as available; the test is skipped only when there is no device
  // at all.
  if (!platform::AudioAvailable()) GT_SKIP("no audio device, not even the dummy one");
  test::ScratchDirectory dir;
  // Only the first common effect's file is written, so seHandles[0] loads and seHandles[1] stays
  // 0.
  dir.Write("data/se/menu/cursor.wav", SineWav(2.0));
  settings = Settings{};
  settings.seVolume = 100;
  soundDevice = PLATFORM_SOUND_DEVICE;
  ClearSoundRequests();
  LoadCommonSounds();
  ASSERT_NE(seHandles[0], 0);
  EXPECT_EQ(seHandles[1], 0) << "a missing file leaves its handle empty";
  PlaySoundEffect(0);
  DispatchSoundRequests();
  EXPECT_TRUE(IsSoundPlaying(0));
  StopAllSoundEffects();
  EXPECT_FALSE(IsSoundPlaying(0));
  FreeSounds();
}

}  // namespace
