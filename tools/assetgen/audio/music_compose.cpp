// From a track's plan to notes: harmony, drum grooves, bass lines, pads, arpeggios and
// the lead's motifs carried through the chords.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "dsp.h"
#include "music.h"

namespace audiogen {
namespace {

// A bar is 16 sixteenth steps. Spans, grooves and motifs all count in these steps, starting from 0
// at the track's start.
constexpr int STEPS_PER_BAR = 16;

// Gives the semitones of each degree, one row per ScaleKind, in the enum's order; indexing by
// ScaleKind relies on that order.
const int SCALES[][7] = {
    {0, 2, 4, 5, 7, 9, 11},  // major
    {0, 2, 3, 5, 7, 8, 10},  // natural minor
    {0, 2, 3, 5, 7, 9, 10},  // dorian
    {0, 1, 3, 5, 7, 8, 10},  // phrygian
    {0, 2, 3, 5, 7, 8, 11},  // harmonic minor
    {0, 2, 4, 5, 7, 9, 10},  // mixolydian
    {0, 2, 4, 6, 7, 9, 11},  // lydian
};

// Rounds toward minus infinity: FloorDiv(-1, 7) is -1, where plain division gives 0.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Semitones above the tonic of a scale degree (any integer, 7 = an octave up).
int DegreeSemis(ScaleKind scale, int degree) {
  // Degrees outside 0..6 wrap into the scale by whole octaves. In major, degree -1 is 11 - 12 = -1
  // semitone and degree 9 is 4 + 12 = 16.
  int octave = FloorDiv(degree, 7);
  return SCALES[scale][degree - octave * 7] + 12 * octave;
}

struct Chord {
  int degree = 0;       // 0..6, or -1 for a borrowed chord
  int root = 0;         // semitones above the tonic, 0..11
  int tones[4] = {0, 4, 7, 0};
  int count = 3;
};

struct ChordSpan {
  int fromStep, toStep;  // global 16th steps
  Chord chord;
};

// Reads an optional 'b', one degree digit, then quality letters applied left to right, each
// overriding the one before. A missing digit gives the first degree, and other digits are clamped
// to 1..7.
Chord ParseChord(const std::string& token, ScaleKind scale) {
  Chord c;
  size_t i = 0;
  bool borrowed = false;
  if (i < token.size() && token[i] == 'b') {
    borrowed = true;
    ++i;
  }
  int degree = (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i])))
                   ? token[i] - '1'
                   : 0;
  degree = std::clamp(degree, 0, 6);
  ++i;
  if (borrowed) {
    c.degree = -1;
    // The root lies a semitone below the degree: in major, "b7" gives (11 + 11) % 12 = 10.
    c.root = (DegreeSemis(scale, degree) + 11) % 12;
    c.tones[1] = 4;
    c.tones[2] = 7;
  } else {
    c.degree = degree;
    c.root = DegreeSemis(scale, degree) % 12;
    // The third and fifth are stacked from the scale, so the chord's quality follows the key. In
    // major, degree 2 gives 5 - 2 = 3 and 9 - 2 = 7, which is a minor triad.
    c.tones[1] = DegreeSemis(scale, degree + 2) - DegreeSemis(scale, degree);
    c.tones[2] = DegreeSemis(scale, degree + 4) - DegreeSemis(scale, degree);
  }
  for (; i < token.size(); ++i) {
    switch (token[i]) {
      case 'M': c.tones[1] = 4; c.tones[2] = 7; break;
      case 'm': c.tones[1] = 3; c.tones[2] = 7; break;
      case 'd': c.tones[1] = 3; c.tones[2] = 6; break;
      case 's': c.tones[1] = 5; break;
      case '7':
        // The seventh is the scale's seventh above the degree; a borrowed chord takes 10, a minor
        // seventh.
        c.tones[3] = borrowed ? 10 : DegreeSemis(scale, degree + 6) - DegreeSemis(scale, degree);
        c.count = 4;
        break;
      default: break;
    }
  }
  return c;
}

bool ChordHas(const Chord& c, int semisAboveTonic) {
  int pc = ((semisAboveTonic - c.root) % 12 + 12) % 12;
  for (int k = 0; k < c.count; ++k)
    if (c.tones[k] % 12 == pc) return true;
  return false;
}

// The chord tone (as a MIDI note) nearest to `pitch`, preferring the lower on a tie.
int NearestChordTone(const Chord& c, int tonicMidi, int pitch) {
  // Tries every chord tone across octaves -2..8, counted from two octaves under tonicMidi. A pitch
  // outside that range gets the nearest end.
  int best = pitch, bestDist = 1000;
  for (int k = 0; k < c.count; ++k)
    for (int oct = -2; oct <= 8; ++oct) {
      int p = tonicMidi + c.root + c.tones[k] + 12 * oct - 24;
      int d = std::abs(p - pitch);
      if (d < bestDist || (d == bestDist && p < best)) {
        best = p;
        bestDist = d;
      }
    }
  return best;
}

// Holds the state shared by all parts. Notes are appended in call order and the generator is drawn
// from in that same order. Spans must hold every chord before any part runs, and padCentre carries
// the last voicing from one Voicing call to the next.
struct Composer {
  const TrackDef& track;
  std::vector<Note>* notes;
  Rng rng;
  double stepSeconds;
  std::vector<ChordSpan> spans;
  double padCentre;

  double StepTime(double step) const {
    double t = step * stepSeconds;
    long whole = std::lround(std::floor(step));
    // Only an exact odd whole step, the off sixteenth, is delayed by swing. With swing 0.2, step 3
    // starts 0.2 steps late, while steps 2 and 3.5 are untouched.
    if (whole % 2 == 1 && std::fabs(step - double(whole)) < 1e-9) t += track.swing * stepSeconds;
    return t;
  }

  // Linear search. A step past the last span gets the last chord, so spans must not be empty.
  const Chord& ChordAt(int step) const {
    for (const ChordSpan& s : spans)
      if (step >= s.fromStep && step < s.toStep) return s.chord;
    return spans.back().chord;
  }

  const ChordSpan& SpanAt(int step) const {
    for (const ChordSpan& s : spans)
      if (step >= s.fromStep && step < s.toStep) return s;
    return spans.back();
  }

  void Add(double step, double steps, double pitch, double vel, Instrument inst, Role role,
           double pan) {
    double t0 = StepTime(step);
    // The end is not swung, so a swung note is shorter. Every note lasts at least 0.02 s, and its
    // velocity is clamped to 0..1.
    double t1 = (step + steps) * stepSeconds;
    notes->push_back(Note{t0, std::max(0.02, t1 - t0), pitch, std::clamp(vel, 0.0, 1.0), inst, role,
                          pan});
  }

  // Returns a velocity factor in [0.9, 1), drawn from the track's generator.
  double Human() { return 0.9 + 0.1 * Uniform(rng); }
};

// ---------------------------------------------------------------------------------------
// Drums

struct DrumGroove {
  // Each line is one bar, one character per sixteenth. A shorter line just stops early, and an
  // empty one plays nothing.
  const char* kick;
  const char* snare;
  const char* hat;
  const char* openHat;
  const char* extra;
  Instrument snareInst;
  Instrument extraInst;
};

// 'X' accent, 'x' normal, 'o' ghost, '.' silent; one character per sixteenth.
const DrumGroove GROOVES[] = {
    /* NONE */ {"", "", "", "", "", INST_SNARE, INST_TOM},
    /* PULSE */ {"X.......", "", "........x.......", "", "", INST_SNARE, INST_TOM},
    /* DRIVE */
    {"X.....x.X.......", "....X.......X...", "x.x.x.x.x.x.x.x.", "", "", INST_SNARE, INST_TOM},
    /* FOUR */
    {"X...X...X...X...", "....X.......X...", "x...x...x...x...", "..x...x...x...x.", "",
     INST_CLAP, INST_TOM},
    /* BREAK */
    {"X.....x...X..x..", "....X..o.o..X..o", "x.xox.x.x.xox.x.", "", "", INST_SNARE, INST_TOM},
    /* HALF */
    {"X.........x.....", "........X.......", "x.x.x.x.x.x.x.x.", "", "", INST_SNARE, INST_TOM},
    /* MARCH */
    {"X.......X.......", "X.o.x.oox.o.x.oo", "", "", "....x.......x...", INST_SNARE, INST_TOM},
    /* INDUSTRIAL */
    {"X..x..x...X..x..", "....X.......X...", "xoxoxoxoxoxoxoxo", "", "..x...x.....x.x.",
     INST_SNARE, INST_METAL},
    /* BLAST */
    {"X.x.X.x.X.x.X.x.", "....X.......X...", "", "", "x.x.x.x.x.x.x.x.", INST_SNARE, INST_RIDE},
    /* TOMS */
    {"X.......X.......", "", "", "", "x..x..x.x..x.x.o", INST_SNARE, INST_TOM},
    /* FINAL */ {"X", "", "", "", "", INST_SNARE, INST_TOM},
};

// An accent gives 1, a normal hit 0.75 and a ghost 0.35; any other character, such as '.', is
// silent.
double HitVelocity(char c) { return c == 'X' ? 1.0 : c == 'x' ? 0.75 : c == 'o' ? 0.35 : 0.0; }

void PlayLine(Composer& cp, const char* line, int barStep, int fromStep, int toStep,
              Instrument inst, double gain, double pan, bool tuneByPosition) {
  int len = int(std::char_traits<char>::length(line));
  for (int s = fromStep; s < toStep && s < len; ++s) {
    double v = HitVelocity(line[s]);
    if (v <= 0.0) continue;
    // Tom hits drop 0, 3 and 6 semitones by position modulo 3, so a tom line rolls downward.
    double tune = tuneByPosition ? -3.0 * (s % 3) : 0.0;
    cp.Add(barStep + s, 1, tune, v * gain * cp.Human(), inst, ROLE_DRUMS, pan);
  }
}

void Drums(Composer& cp, const Section& sec, int sectionStep, bool lastSection) {
  if (sec.drums == DRUMS_NONE) return;
  // GROOVES rows follow DrumStyle's order.
  const DrumGroove& g = GROOVES[sec.drums];
  // Energy 0..1 sets the drum level to 0.65..1.
  double gain = 0.65 + 0.35 * sec.energy;
  for (int bar = 0; bar < sec.bars; ++bar) {
    int b = sectionStep + bar * STEPS_PER_BAR;
    bool fillBar = sec.fill && bar == sec.bars - 1;
    // A fill bar plays only the first half of its groove; the second half is the roll below.
    int grooveEnd = fillBar ? 8 : STEPS_PER_BAR;
    PlayLine(cp, g.kick, b, 0, grooveEnd, INST_KICK, gain, 0.0, false);
    PlayLine(cp, g.snare, b, 0, grooveEnd, g.snareInst, gain, 0.05, false);
    PlayLine(cp, g.hat, b, 0, grooveEnd, INST_HAT, gain * 0.7, 0.3, false);
    PlayLine(cp, g.openHat, b, 0, grooveEnd, INST_OPEN_HAT, gain * 0.5, 0.3, false);
    PlayLine(cp, g.extra, b, 0, grooveEnd, g.extraInst, gain * 0.7, -0.25,
             g.extraInst == INST_TOM);
    if (fillBar) {
      // a roll that climbs into the next section, toms tumbling down at the end
      for (int s = 8; s < 16; ++s) {
        // The roll rises from 0.45 to 1 times gain across steps 8..15.
        double v = (0.45 + 0.55 * (s - 8) / 7.0) * gain;
        if (s < 12)
          cp.Add(b + s, 1, 0, v, INST_SNARE, ROLE_DRUMS, 0.05);
        else
          cp.Add(b + s, 1, 4.0 - 4.0 * (s - 12), v, INST_TOM, ROLE_DRUMS, 0.4 - 0.25 * (s - 12));
      }
      cp.Add(b + 8, 1, 0, gain, INST_KICK, ROLE_DRUMS, 0.0);
    }
  }
  // A section that opens loudly, or the final hit, gets a crash on its first step, but a pulse
  // intro never does. A kick is added with the crash except for the final hit and the last
  // section.
  bool crash = sec.energy >= 0.5 || sec.drums == DRUMS_FINAL;
  if (crash && sec.drums != DRUMS_PULSE) {
    cp.Add(sectionStep, 1, 0, 0.8 * gain, INST_CRASH, ROLE_DRUMS, -0.35);
    if (sec.drums != DRUMS_FINAL && !lastSection)
      cp.Add(sectionStep, 1, 0, gain, INST_KICK, ROLE_DRUMS, 0.0);
  }
}

// ---------------------------------------------------------------------------------------
// Bass

const char* BASS_LINES[] = {
    "",                  // none
    "R-r-r-r-R-r-r-r-",  // eighths
    "R-o-r-o-R-o-r-o-",  // octaves
    "R--r--R-..r-r-o-",  // syncopated
    "R---------------",  // long
    "R-rrR-rrR-rrR-rr",  // gallop
    "RrrrRrrrRrrrRrrr",  // sixteenths
    "R---f---o---f---",  // walk
    "R-r-f-r-R-r-o-f-",  // driving fifths
};

// The root is folded into tonic - 5 .. tonic + 6, so root 9 sounds 3 semitones under the tonic.
// 'o' raises it an octave, and 'f' adds the chord's fifth, which is 6 for a diminished chord.
int BassPitch(const Composer& cp, const Chord& c, char kind) {
  int p = cp.track.tonic + c.root;
  if (p > cp.track.tonic + 6) p -= 12;
  if (kind == 'o') p += 12;
  if (kind == 'f') p += c.tones[2];
  return p;
}

void Bass(Composer& cp, const Section& sec, int sectionStep) {
  if (sec.bass == BASS_NONE) return;
  // BASS_LINES rows follow BassStyle's order. In each line, R is an accented root, r a root, o the
  // octave, f the fifth, '-' a hold and '.' a rest.
  const char* line = BASS_LINES[sec.bass];
  bool longNotes = sec.bass == BASS_LONG;
  for (int bar = 0; bar < sec.bars; ++bar) {
    int b = sectionStep + bar * STEPS_PER_BAR;
    for (int s = 0; s < STEPS_PER_BAR; ++s) {
      char k = line[s];
      const ChordSpan& span = cp.SpanAt(b + s);
      bool chordStarts = span.fromStep == b + s;
      // A '-' on the step where a chord starts falls through and restrikes as a plain root.
      if (k == '.' || (k == '-' && !chordStarts)) continue;
      if (k == '-') k = 'r';  // a chord change inside a held note restarts it
      int len = 1;
      while (s + len < STEPS_PER_BAR && line[s + len] == '-' && span.toStep > b + s + len) ++len;
      // The long style holds to the chord's end or the bar's end, whichever comes first.
      if (longNotes) len = std::min(span.toStep - (b + s), STEPS_PER_BAR - s);
      double gate = longNotes ? len : len * 0.8;
      // Accented roots sit at 0.95 and other notes at 0.78, scaled by 0.75..1 with energy.
      double v = (k == 'R' ? 0.95 : 0.78) * (0.75 + 0.25 * sec.energy) * cp.Human();
      cp.Add(b + s, gate, BassPitch(cp, span.chord, char(std::tolower(k))), v, cp.track.bass,
             ROLE_BASS, 0.0);
    }
  }
}

// ---------------------------------------------------------------------------------------
// Chords: pads, stabs, power chords and arpeggios

// The chord spread around the pad register, choosing the inversion nearest the last one
// so the voices move as little as possible.
std::vector<int> Voicing(Composer& cp, const Chord& c) {
  std::vector<int> best;
  double bestScore = 1e9;
  // Tries each inversion in three octaves around tonic + 24 and keeps the first one whose mean
  // pitch lies nearest padCentre.
  for (int inv = 0; inv < c.count; ++inv)
    for (int oct = -1; oct <= 1; ++oct) {
      std::vector<int> v;
      int base = cp.track.tonic + 24 + c.root + 12 * oct;
      for (int k = 0; k < c.count; ++k) {
        int idx = (k + inv) % c.count;
        // Tones rotated past the end are raised an octave, so inversion 1 of a triad is tones 1,
        // 2, then 0 + 12.
        int p = base + c.tones[idx] + (k + inv >= c.count ? 12 : 0);
        v.push_back(p);
      }
      double mean = 0;
      for (int p : v) mean += p;
      mean /= double(v.size());
      double score = std::fabs(mean - cp.padCentre);
      if (score < bestScore) {
        bestScore = score;
        best = v;
      }
    }
  double mean = 0;
  for (int p : best) mean += p;
  // drift back toward the home register so long progressions do not wander off
  cp.padCentre = 0.7 * (mean / double(best.size())) + 0.3 * (cp.track.tonic + 28);
  return best;
}

void Pads(Composer& cp, const Section& sec, int sectionStep) {
  if (sec.pad == PAD_NONE) return;
  int end = sectionStep + sec.bars * STEPS_PER_BAR;
  for (const ChordSpan& span : cp.spans) {
    // Each span is clipped to the section, since a merged span may cross the section's boundary.
    if (span.toStep <= sectionStep || span.fromStep >= end) continue;
    int from = std::max(span.fromStep, sectionStep), to = std::min(span.toStep, end);
    // Voicing runs once per span in time order, so each chord is voiced against the previous one.
    std::vector<int> voices = Voicing(cp, span.chord);
    double v = 0.45 + 0.35 * sec.energy;
    if (sec.pad == PAD_SUSTAIN) {
      for (size_t k = 0; k < voices.size(); ++k)
        cp.Add(from, to - from, voices[k], v, cp.track.pad, ROLE_PAD,
               -0.5 + double(k) / std::max<size_t>(1, voices.size() - 1));
    } else if (sec.pad == PAD_STABS) {
      static const char STAB[] = "x..x..x...x..x..";
      for (int s = from; s < to; ++s) {
        // Stab positions repeat every bar, counted from the section's start.
        if (STAB[(s - sectionStep) % STEPS_PER_BAR] != 'x') continue;
        for (size_t k = 0; k < voices.size(); ++k)
          cp.Add(s, 1.2, voices[k], v, cp.track.pad, ROLE_PAD, -0.4 + 0.8 * double(k) / 3.0);
      }
    } else {
      // chugging power chords: root, fifth and octave
      int root = cp.track.tonic + 12 + span.chord.root;
      // Power-chord roots fold into tonic + 7 .. tonic + 18.
      if (root > cp.track.tonic + 18) root -= 12;
      for (int s = from; s < to; s += 2) {
        // Every eighth step from the section start is accented and held longer.
        bool accent = (s - sectionStep) % 8 == 0;
        double len = accent ? 1.8 : 1.1;
        for (int k = 0; k < 3; ++k)
          cp.Add(s, len, root + (k == 1 ? 7 : k == 2 ? 12 : 0), v * (accent ? 1.0 : 0.7),
                 INST_POWER, ROLE_PAD, k == 1 ? -0.45 : k == 2 ? 0.45 : 0.0);
      }
    }
  }
}

void Arpeggio(Composer& cp, const Section& sec, int sectionStep) {
  if (sec.arp == ARP_NONE) return;
  int end = sectionStep + sec.bars * STEPS_PER_BAR;
  int stride = (sec.arp == ARP_UPDOWN8 || sec.arp == ARP_PULSE8) ? 2 : 1;
  for (int s = sectionStep; s < end; s += stride) {
    const Chord& c = cp.ChordAt(s);
    int base = cp.track.tonic + 36 + c.root;
    if (base > cp.track.tonic + 42) base -= 12;
    std::array<int, 5> tones{};
    int n = 0;
    for (int k = 0; k < c.count; ++k) tones[size_t(n++)] = base + c.tones[k];
    // The octave on top makes n either 4 or 5, which the array holds.
    tones[size_t(n++)] = base + 12;
    int i = (s - sectionStep) / stride;
    int pick = 0;
    switch (sec.arp) {
      case ARP_UP16: pick = i % n; break;
      case ARP_UPDOWN8: {
        // Goes up and down without repeating the ends: with n = 4, the cycle of 6 picks 0, 1, 2,
        // 3, 2, 1.
        int cycle = 2 * (n - 1);
        int k = i % cycle;
        pick = k < n ? k : cycle - k;
        break;
      }
      case ARP_BROKEN: {
        static const int ORDER[] = {0, 2, 1, 3, 2, 4, 1, 3};
        // ORDER reaches 4, so with a triad plus octave (n = 4), index 4 wraps to 0.
        pick = ORDER[i % 8] % n;
        break;
      }
      // The remaining pulse style repeats tones[n - 2], the highest chord tone under the octave.
      default: pick = n - 2; break;  // pulse on the top chord tone
    }
    double accent = (s - sectionStep) % 4 == 0 ? 1.0 : 0.75;
    cp.Add(s, stride * 0.9, tones[size_t(pick)], (0.5 + 0.35 * sec.energy) * accent * cp.Human(),
           cp.track.arp, ROLE_ARP, (i % 2 ? 0.35 : -0.35));
  }
}

// ---------------------------------------------------------------------------------------
// Lead

struct MotifNote {
  int step, length, degree;
};

std::vector<MotifNote> ParseMotif(const char* rhythm, const char* degrees, int* lengthSteps) {
  std::vector<MotifNote> m;
  std::vector<int> pitches;
  const char* p = degrees;
  // Degrees are signed integers, and any character where strtol cannot start a number is skipped.
  while (*p) {
    char* end = nullptr;
    long d = std::strtol(p, &end, 10);
    if (end == p) {
      ++p;
      continue;
    }
    pitches.push_back(int(d));
    p = end;
  }
  int len = int(std::char_traits<char>::length(rhythm));
  size_t next = 0;
  for (int s = 0; s < len; ++s) {
    if (rhythm[s] != 'x') continue;
    int l = 1;
    while (s + l < len && rhythm[s + l] == '-') ++l;
    // Onsets take the degrees in order. Onsets beyond the list repeat the last degree, or 0 when
    // the list is empty.
    int degree = next < pitches.size() ? pitches[next] : (pitches.empty() ? 0 : pitches.back());
    ++next;
    m.push_back({s, l, degree});
  }
  *lengthSteps = std::max(STEPS_PER_BAR, len);
  return m;
}

// Degrees between the chords of two steps, wrapped to the nearest direction: motifs move
// with the harmony as a sequence.
int SequenceShift(const Composer& cp, int fromStep, int toStep) {
  const Chord& a = cp.ChordAt(fromStep);
  const Chord& b = cp.ChordAt(toStep);
  // Borrowed chords have no degree, so they give no shift.
  if (a.degree < 0 || b.degree < 0) return 0;
  int d = b.degree - a.degree;
  while (d > 3) d -= 7;
  while (d < -3) d += 7;
  return d;
}

constexpr int LEAD_CEILING = 88;  // E6: above it a lead turns shrill

void PlayLeadNote(Composer& cp, int step, double steps, int pitch, double vel, Instrument inst) {
  const Chord& c = cp.ChordAt(step);
  while (pitch > LEAD_CEILING) pitch -= 12;
  int rel = pitch - cp.track.tonic;
  // A note is strong when it starts on a half bar or lasts at least four steps.
  bool strong = step % 8 == 0 || steps >= 4;
  // a held minor second over the chord's root grinds: only a passing note may touch it
  bool grinds = steps >= 2 && ((rel - c.root) % 12 + 12) % 12 == 1;
  // A strong or grinding note outside the chord moves to the nearest chord tone.
  if ((strong || grinds) && !ChordHas(c, rel)) pitch = NearestChordTone(c, cp.track.tonic, pitch);
  cp.Add(step, steps * 0.92, pitch, vel, inst, ROLE_LEAD, 0.08);
}

// lastPitch carries over between sections, so a counter line continues from where the previous
// lead ended.
void Lead(Composer& cp, const Section& sec, int sectionStep, int* lastPitch) {
  const TrackDef& t = cp.track;
  int base = t.tonic + t.leadOctave + (sec.lead == LEAD_MOTIF_HIGH ? 12 : 0);
  double vel = 0.55 + 0.4 * sec.energy;
  int end = sectionStep + sec.bars * STEPS_PER_BAR;
  if (sec.lead == LEAD_COUNTER) {
    // long chord tones, moving as little as possible; a repeated tone is held on
    int held = -1, heldFrom = 0;
    // The loop runs one pass past the end with no pitch, which flushes the last held tone.
    for (int s = sectionStep; s <= end; s += 8) {
      int pitch = -1;
      if (s < end) {
        const Chord& c = cp.ChordAt(s);
        // With no earlier pitch, the line starts near the chord's third above base.
        int target = *lastPitch > 0 ? *lastPitch : base + c.root + c.tones[1];
        pitch = NearestChordTone(c, t.tonic, target);
      }
      if (pitch != held) {
        // A note is written only when the pitch changes, so repeated tones merge into one.
        if (held > 0) cp.Add(heldFrom, (s - heldFrom) * 0.96, held, vel * 0.8, t.counter, ROLE_LEAD, -0.15);
        held = pitch;
        heldFrom = s;
      }
      if (pitch > 0) *lastPitch = pitch;
    }
    return;
  }
  if (sec.lead == LEAD_NONE) return;
  int motifLen = 0;
  std::vector<MotifNote> motif =
      ParseMotif(t.motifRhythm[sec.motif], t.motifDegrees[sec.motif], &motifLen);
  // Counts the whole motifs that fit, with a minimum of one: 8 bars over a 32-step motif give 4
  // units.
  int units = std::max(1, sec.bars * STEPS_PER_BAR / motifLen);
  for (int u = 0; u < units; ++u) {
    int unitStep = sectionStep + u * motifLen;
    bool cadence = units > 1 && u == units - 1;
    int shift = 0;
    // Odd units move with the harmony, from the section's first chord to the unit's first chord.
    // In a long, energetic section, the third unit is instead raised two degrees.
    if (u % 2 == 1) shift = SequenceShift(cp, sectionStep, unitStep);
    if (u == 2 && units >= 4 && sec.energy > 0.6) shift = 2;  // the phrase climbs
    // A cadence plays the first half of the motif and then the closing note.
    int cut = cadence ? motifLen / 2 : motifLen;
    for (const MotifNote& n : motif) {
      if (n.step >= cut) break;
      int len = std::min(n.length, cut - n.step);
      int pitch = base + DegreeSemis(t.scale, n.degree + shift);
      double accent = n.step % 4 == 0 ? 1.0 : 0.85;
      // lastPitch records the motif pitch from before PlayLeadNote's ceiling and chord
      // corrections.
      PlayLeadNote(cp, unitStep + n.step, len, pitch, vel * accent, t.lead);
      *lastPitch = pitch;
    }
    if (cadence) {
      // close on the chord tone nearest the last note, leaning toward the root
      int at = unitStep + cut;
      const Chord& c = cp.ChordAt(at);
      int pitch = NearestChordTone(c, t.tonic, *lastPitch);
      // A one-tone chord holding only the root finds the nearest root pitch; that pitch wins when
      // it is within 4 semitones of the last note.
      int rootPitch = NearestChordTone(Chord{c.degree, c.root, {0, 0, 0, 0}, 1}, t.tonic, *lastPitch);
      if (std::abs(rootPitch - *lastPitch) <= 4) pitch = rootPitch;
      // The closing note fills the rest of the motif, cut off at the section's end.
      PlayLeadNote(cp, at, std::min(motifLen - cut, end - at), pitch, vel, t.lead);
      *lastPitch = pitch;
    }
  }
}

}  // namespace

// Works in two passes: every section's chords become spans first, then each section's parts are
// written over them.
void ComposeTrack(const TrackDef& track, std::vector<Note>* notes, double* seconds) {
  notes->clear();
  // One step is a sixteenth: at 120 bpm, 60 / 120 / 4 = 0.125 s.
  Composer cp{track, notes, MakeRng(track.seed), 60.0 / track.bpm / 4.0, {}, 0.0};
  cp.padCentre = track.tonic + 28;
  int step = 0;
  for (const Section& sec : track.sections) {
    std::string chords = sec.chords;
    std::vector<std::string> bars;
    size_t pos = 0;
    while (pos < chords.size()) {
      while (pos < chords.size() && chords[pos] == ' ') ++pos;
      size_t e = chords.find(' ', pos);
      if (e == std::string::npos) e = chords.size();
      if (e > pos) bars.push_back(chords.substr(pos, e - pos));
      pos = e;
    }
    // A section with no chords plays the tonic chord.
    if (bars.empty()) bars.push_back("1");
    for (int bar = 0; bar < sec.bars; ++bar) {
      // When there are fewer tokens than bars, the tokens repeat: 4 tokens over 8 bars play twice.
      const std::string& tok = bars[size_t(bar) % bars.size()];
      // A dash splits the bar into two spans at step 8.
      size_t dash = tok.find('-');
      int b = step + bar * STEPS_PER_BAR;
      if (dash == std::string::npos) {
        cp.spans.push_back({b, b + STEPS_PER_BAR, ParseChord(tok, track.scale)});
      } else {
        cp.spans.push_back({b, b + 8, ParseChord(tok.substr(0, dash), track.scale)});
        cp.spans.push_back({b + 8, b + STEPS_PER_BAR, ParseChord(tok.substr(dash + 1), track.scale)});
      }
    }
    step += sec.bars * STEPS_PER_BAR;
  }
  // consecutive bars of the same chord are one chord: pads hold instead of restriking
  std::vector<ChordSpan> merged;
  for (const ChordSpan& s : cp.spans) {
    if (!merged.empty()) {
      ChordSpan& m = merged.back();
      // The degree is not compared, so chords that sound the same merge.
      bool same = m.chord.root == s.chord.root && m.chord.count == s.chord.count &&
                  std::equal(m.chord.tones, m.chord.tones + 4, s.chord.tones);
      // A span starting on a multiple of 64 steps is never merged into the one before, so 8 bars
      // of "1" become two 64-step spans.
      bool sameBarGroup = (s.fromStep % (4 * STEPS_PER_BAR)) != 0;  // restrike every 4 bars
      if (same && sameBarGroup) {
        m.toStep = s.toStep;
        continue;
      }
    }
    merged.push_back(s);
  }
  cp.spans = merged;

  int sectionStep = 0;
  int lastPitch = -1;
  for (size_t i = 0; i < track.sections.size(); ++i) {
    const Section& sec = track.sections[i];
    // The parts run in this fixed order because they share the generator and padCentre; reordering
    // them changes the notes.
    Drums(cp, sec, sectionStep, i + 1 == track.sections.size());
    Bass(cp, sec, sectionStep);
    Pads(cp, sec, sectionStep);
    Arpeggio(cp, sec, sectionStep);
    Lead(cp, sec, sectionStep, &lastPitch);
    sectionStep += sec.bars * STEPS_PER_BAR;
  }
  *seconds = sectionStep * cp.stepSeconds;
}

}  // namespace audiogen
