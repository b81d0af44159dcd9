/*
 * Tests the sound and music generator from recipe text to decoded samples. Recipe text is parsed
 * into a name plus key=value arguments, rendered into WAV or Ogg bytes, decoded back to float
 * samples and measured for length, peak level, clicks at the ends and loop seams. Every sound and
 * music line in the source tree's audio manifest is rendered. Music lines are also matched against
 * the play types in MUSIC_TRACK_FILES. TypicalStep and Peak give the click threshold and loudness
 * that the tests compare against, and repeated renders of one recipe must give equal bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "audio_gen.h"
#include "media/sound.h"
#include "music.h"
#include "pcm_files.h"
#include "recipe_args.h"

namespace {

// One manifest line: its path, its kind word, and the rest of the line after the cut field, kept
// as the recipe text.
struct ManifestLine {
  std::string path, kind, recipe;
};

// Returns the manifest lines whose kind equals the given word, in file order. A file that cannot
// be opened gives an empty list, which callers turn into a failure through ASSERT_FALSE(empty) or
// a size comparison.
std::vector<ManifestLine> AudioLines(const std::string& kind) {
  std::vector<ManifestLine> out;
  std::ifstream in(std::string(GT_SOURCE_DIR) + "/content/manifest/audio.txt");
  std::string line;
  while (std::getline(in, line)) {
    // Cutting at the first '#' drops trailing comments; a comment-only or blank line then yields
    // no words and is skipped by the check below.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    ManifestLine m;
    std::string cut;
    // A line needs at least a path, a kind and a cut; the cut word is read and discarded, and
    // lines with fewer words or another kind are skipped.
    if (!(words >> m.path >> m.kind >> cut) || m.kind != kind) continue;
    // The rest of the line, leading spaces included, becomes the recipe; ParseRecipe accepts
    // leading spaces, as the '  shell_blast' case below shows.
    std::getline(words, m.recipe);
    out.push_back(m);
  }
  return out;
}

// The largest sample-to-sample step that 99 % of the signal stays under: a loop seam
// that jumps further than this is an audible click.
double TypicalStep(const std::vector<float>& x) {
  std::vector<double> steps;
  for (size_t i = 1; i < x.size(); ++i) steps.push_back(std::fabs(double(x[i]) - x[i - 1]));
  std::sort(steps.begin(), steps.end());
  // Index size*99/100 picks the 99th percentile: with 1000 steps it reads steps[990]. A signal of
  // zero or one sample has no steps and gives 0.
  return steps.empty() ? 0.0 : steps[steps.size() * 99 / 100];
}

// Largest absolute sample value; 0 for an empty signal.
double Peak(const std::vector<float>& x) {
  double p = 0;
  for (float v : x) p = std::max(p, double(std::fabs(v)));
  return p;
}

// A recipe is a name followed by whitespace-separated key=value pairs; blank text, a pair with no
// name before it, a bare word after the name and a pair with an empty key are all rejected with a
// non-empty message.
TEST(AudioRecipes, ParseNameAndArguments) {
  struct Case {
    const char* text;
    bool ok;
    const char* name;
    size_t args;
  };
  const Case cases[] = {
      {"menu_cursor", true, "menu_cursor", 0},
      {"  shell_blast   size=0.8 seed=3 ", true, "shell_blast", 2},
      {"gate action=close", true, "gate", 1},
      {"", false, "", 0},
      {"   ", false, "", 0},
      {"size=1", false, "", 0},
      {"beam weight", false, "", 0},
      {"beam =3", false, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    audiogen::RecipeArgs args;
    std::string error;
    EXPECT_EQ(audiogen::ParseRecipe(c.text, &args, &error), c.ok);
    if (c.ok) {
      EXPECT_EQ(args.name, c.name);
      EXPECT_EQ(args.values.size(), c.args);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
}

// Both renderers must fail with a message on an unknown name, an empty recipe, a bare-word
// argument or a bad argument value, and must leave the output buffer empty.
TEST(AudioRecipes, BadRecipesFailWithAReason) {
  struct Case {
    bool music;
    const char* recipe;
  };
  const Case cases[] = {
      {false, "no_such_sound"}, {false, ""},          {false, "hit level"},
      {true, "no_such_track"},  {true, "bgm1A quality=2"}, {true, "bgm1A quality=loud"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recipe);
    // Pre-filled so that the emptiness check below proves a failing render clears the buffer
    // rather than leaving it untouched.
    std::vector<uint8_t> bytes{1, 2, 3};
    std::string error;
    bool ok = c.music ? audiogen::RenderMusic(c.recipe, &bytes, &error)
                      : audiogen::RenderSound(c.recipe, &bytes, &error);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(bytes.empty());
  }
}

// Effects that the game holds on with a looping play: their end must run straight into
// their start.
const std::set<std::string> LOOPED_SOUNDS = {
    "data/se/jiki/vernia.wav",     "data/se/stage1/elevator.wav", "data/se/stage1/tructer.wav",
    "data/se/stage4/gear.wav",     "data/se/tekijet.wav",         "data/se/stage11/dash.wav",
    "data/se/stage18/alarm.wav",   "data/se/stage18/yuka.wav",    "data/se/stage18/saw.wav",
    "data/se/stage19/resha.wav",   "data/se/stage23/fire.wav",    "data/se/stage26/arm.wav",
    "data/se/stage27/jet.wav",     "data/se/stage43/jet.wav",
};

TEST(AudioRecipes, EveryEffectIsAnAudibleCleanWav) {
  std::vector<ManifestLine> sounds = AudioLines("sound");
  ASSERT_FALSE(sounds.empty());
  for (const ManifestLine& s : sounds) {
    SCOPED_TRACE(s.path + " <- " + s.recipe);
    std::vector<uint8_t> wav;
    std::string error;
    ASSERT_TRUE(audiogen::RenderSound(s.recipe, &wav, &error)) << error;
    // 44 bytes is the size of a canonical WAV header, so a larger file carries at least some
    // sample data.
    ASSERT_GT(wav.size(), 44u);
    // canonical header: PCM, mono, 44.1 kHz, 16-bit
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // Little-endian fields at fixed offsets: format at 20, channels at 22, sample rate at 24 (only
    // three bytes read, enough for 44100), bits per sample at 34.
    EXPECT_EQ(wav[20] | (wav[21] << 8), 1);
    EXPECT_EQ(wav[22] | (wav[23] << 8), 1);
    EXPECT_EQ(wav[24] | (wav[25] << 8) | (wav[26] << 16), 44100);
    EXPECT_EQ(wav[34] | (wav[35] << 8), 16);
    std::vector<float> pcm;
    int rate = 0;
    ASSERT_TRUE(audiogen::DecodeWav(wav, &pcm, &rate, &error)) << error;
    // For example, 22050 samples at 44100 Hz is 0.5 s, inside the 0.05 to 5 s window.
    double seconds = double(pcm.size()) / rate;
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 5.0);
    double peak = Peak(pcm);
    EXPECT_GT(peak, 0.3) << "too quiet to hear in a fight";
    EXPECT_LT(peak, 0.99) << "clipped";
    if (LOOPED_SOUNDS.count(s.path)) {
      // A looped effect may start and end anywhere in its wave, but the jump from last to first
      // sample must stay within twice the 99th-percentile step; the extra 1e-3 lets a near-silent
      // signal with tiny steps pass.
      EXPECT_LE(std::fabs(pcm.front() - pcm.back()), 2.0 * TypicalStep(pcm) + 1e-3)
          << "the loop clicks at its seam";
    } else {
      // One-shot effects must begin and end within 0.01 of zero, so playback neither starts nor
      // stops with a jump.
      EXPECT_LT(std::fabs(pcm.front()), 0.01) << "starts with a click";
      EXPECT_LT(std::fabs(pcm.back()), 0.01) << "ends with a click";
    }
  }
}

// The same recipe must render to the same bytes twice, while changing only the seed must change
// the output; one music track is checked the same way.
TEST(AudioRecipes, RenderingIsDeterministicAndSeedsMatter) {
  for (const char* recipe : {"shell_blast size=1.2 seed=7", "quake size=2 seed=3", "mech_vernier"}) {
    SCOPED_TRACE(recipe);
    std::vector<uint8_t> a, b;
    std::string error;
    ASSERT_TRUE(audiogen::RenderSound(recipe, &a, &error)) << error;
    ASSERT_TRUE(audiogen::RenderSound(recipe, &b, &error)) << error;
    EXPECT_EQ(a, b);
  }
  std::vector<uint8_t> one, two;
  std::string error;
  ASSERT_TRUE(audiogen::RenderSound("shell_blast size=1 seed=1", &one, &error));
  ASSERT_TRUE(audiogen::RenderSound("shell_blast size=1 seed=2", &two, &error));
  EXPECT_NE(one, two);

  std::vector<uint8_t> m1, m2;
  ASSERT_TRUE(audiogen::RenderMusic("game_over", &m1, &error)) << error;
  ASSERT_TRUE(audiogen::RenderMusic("game_over", &m2, &error)) << error;
  EXPECT_EQ(m1, m2);
}

// Each track is composed as the game plays it: loops at least a minute long and seamless,
// once-tracks ending. The manifest's recipe must agree with the game's play type.
TEST(AudioMusic, TracksMatchHowTheGamePlaysThem) {
  // Maps every music file path the game uses to its play type; slots with a null path are skipped,
  // and a path in several slots keeps the last slot's type.
  std::map<std::string, int32_t> playType;
  for (const auto& track : MUSIC_TRACK_FILES) {
    for (const MusicSlotFile& slot : track) {
      if (slot.path) playType[slot.path] = slot.playType;
    }
  }
  std::vector<ManifestLine> music = AudioLines("music");
  // The equal counts, together with the per-line lookup below, tie the manifest's music lines to
  // the game's distinct paths.
  ASSERT_EQ(music.size(), playType.size());
  for (const ManifestLine& m : music) {
    SCOPED_TRACE(m.path);
    audiogen::RecipeArgs args;
    std::string error;
    ASSERT_TRUE(audiogen::ParseRecipe(m.recipe, &args, &error)) << error;
    const audiogen::TrackDef* track = audiogen::FindTrack(args.name);
    ASSERT_NE(track, nullptr);
    ASSERT_TRUE(playType.count(m.path));
    // A track definition loops exactly when the game plays its file with MUSIC_PLAY_LOOP.
    EXPECT_EQ(track->loop, playType[m.path] == MUSIC_PLAY_LOOP);
    std::vector<audiogen::Note> notes;
    double seconds = 0;
    audiogen::ComposeTrack(*track, &notes, &seconds);
    if (track->loop) {
      EXPECT_GE(seconds, 60.0);
    }
    std::set<int> parts;
    // Each distinct role value counts as one part.
    for (const audiogen::Note& n : notes) parts.insert(n.role);
    EXPECT_GE(parts.size(), 4u) << "drums, bass, chords and a line at the least";
  }
}

// Renders one looping track and checks its seam. It then encodes the mix to Ogg with the argument
// 0.3 and decodes it again, to show that the seam and the sample count survive the encoder.
TEST(AudioMusic, LoopWrapsWithoutAClickBeforeAndAfterEncoding) {
  const audiogen::TrackDef* track = audiogen::FindTrack("bgm2A");
  ASSERT_NE(track, nullptr);
  audiogen::StereoMix mix;
  audiogen::RenderTrack(*track, &mix);
  for (const std::vector<float>* ch : {&mix.left, &mix.right}) {
    EXPECT_LE(std::fabs(ch->front() - ch->back()), TypicalStep(*ch));
    // Requiring more than 0.001 rules out a loop that only meets cleanly because both of its ends
    // are silent.
    EXPECT_GT(std::fabs(ch->front()), 0.001) << "the start carries the end's ringing";
  }

  std::vector<uint8_t> ogg;
  std::string error;
  ASSERT_TRUE(audiogen::EncodeOgg(mix.left, mix.right, 0.3, &ogg, &error)) << error;
  std::vector<float> left, right;
  int rate = 0;
  ASSERT_TRUE(audiogen::DecodeOgg(ogg, &left, &right, &rate, &error)) << error;
  EXPECT_EQ(rate, 44100);
  EXPECT_EQ(left.size(), mix.left.size()) << "the decoded loop keeps its exact length";
  EXPECT_LE(std::fabs(left.front() - left.back()), TypicalStep(left));
  EXPECT_LE(std::fabs(right.front() - right.back()), TypicalStep(right));
}

// The game-over track must decode at 44100 Hz, last 8 to 30 seconds, peak between 0.5 and 1.0 and
// fade out, and a damaged header must make decoding fail.
TEST(AudioMusic, OnceTrackDecodesAndEndsInSilence) {
  std::vector<uint8_t> ogg;
  std::string error;
  ASSERT_TRUE(audiogen::RenderMusic("game_over", &ogg, &error)) << error;
  EXPECT_EQ(std::string(ogg.begin(), ogg.begin() + 4), "OggS");
  std::vector<float> left, right;
  int rate = 0;
  ASSERT_TRUE(audiogen::DecodeOgg(ogg, &left, &right, &rate, &error)) << error;
  EXPECT_EQ(rate, 44100);
  double seconds = double(left.size()) / rate;
  EXPECT_GT(seconds, 8.0);
  EXPECT_LT(seconds, 30.0);
  double peak = std::max(Peak(left), Peak(right));
  EXPECT_GT(peak, 0.5);
  EXPECT_LT(peak, 1.0);
  double tail = 0;
  // Only the left channel's final 4410 samples, 0.1 s at 44100 Hz, are scanned.
  for (size_t i = left.size() - 4410; i < left.size(); ++i) tail = std::max(tail, double(std::fabs(left[i])));
  EXPECT_LT(tail, 0.01) << "the last tenth of a second is silent";

  // The first 100 bytes, with the leading byte of the Ogg capture pattern replaced, must be
  // refused.
  std::vector<uint8_t> garbage(ogg.begin(), ogg.begin() + 100);
  garbage[0] = 'X';
  EXPECT_FALSE(audiogen::DecodeOgg(garbage, &left, &right, &rate, &error));
}

}  // namespace
