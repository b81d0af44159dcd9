// Music composed by code. A track is a key, a tempo, a set of instruments and a list of
// sections (intro, A, B, bridge, ending); each section names its chords bar by bar and
// how the drums, bass, pads, arpeggio and lead behave over them. The lead plays the
// track's own hand-written motifs, carried through the chords as sequences and closed
// with cadences, so every track has tunes of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audiogen {

enum ScaleKind : uint8_t {
  SCALE_MAJOR,
  SCALE_MINOR,
  SCALE_DORIAN,
  SCALE_PHRYGIAN,
  SCALE_HARMONIC_MINOR,
  SCALE_MIXOLYDIAN,
  SCALE_LYDIAN,
};

enum DrumStyle : uint8_t {
  DRUMS_NONE,
  DRUMS_PULSE,       // a kick on the bar and a soft hat: intros
  DRUMS_DRIVE,       // straight rock eighths
  DRUMS_FOUR,        // four on the floor with off-beat open hats
  DRUMS_BREAK,       // syncopated breakbeat
  DRUMS_HALF,        // half time, heavy and wide
  DRUMS_MARCH,       // snare rolls of a fortress march
  DRUMS_INDUSTRIAL,  // broken kicks under clanking metal
  DRUMS_BLAST,       // running kicks for the bosses
  DRUMS_TOMS,        // tribal toms building up
  DRUMS_FINAL,       // one last hit and a crash for the ending chord
};

enum BassStyle : uint8_t {
  BASS_NONE,
  BASS_EIGHTHS,
  BASS_OCTAVES,
  BASS_SYNCOPATED,
  BASS_LONG,
  BASS_GALLOP,
  BASS_SIXTEENTHS,
  BASS_WALK,
  BASS_DRIVE_FIFTH,
};

enum PadStyle : uint8_t { PAD_NONE, PAD_SUSTAIN, PAD_STABS, PAD_POWER };

enum ArpStyle : uint8_t { ARP_NONE, ARP_UP16, ARP_UPDOWN8, ARP_BROKEN, ARP_PULSE8 };

enum LeadStyle : uint8_t {
  LEAD_NONE,
  LEAD_MOTIF,       // the section's motif at the lead's register
  LEAD_MOTIF_HIGH,  // the same an octave up
  LEAD_COUNTER,     // long chord tones moving by step: an answering line
};

enum Instrument : uint8_t {
  // drums
  INST_KICK,
  INST_SNARE,
  INST_CLAP,
  INST_HAT,
  INST_OPEN_HAT,
  INST_CRASH,
  INST_RIDE,
  INST_TOM,
  INST_METAL,
  INST_TIMPANI,
  // pitched
  INST_BASS_SAW,
  INST_BASS_FM,
  INST_BASS_SUB,
  INST_PAD_SAW,
  INST_STRINGS,
  INST_POWER,
  INST_LEAD_SQUARE,
  INST_LEAD_SAW,
  INST_BELL,
  INST_EPIANO,
  INST_PLUCK,
  INST_BRASS,
};

enum Role : uint8_t { ROLE_DRUMS, ROLE_BASS, ROLE_PAD, ROLE_ARP, ROLE_LEAD, ROLE_COUNT };

struct Section {
  int bars;
  // One chord per bar, "1 6 4 5"; "4-5" splits a bar. A token is a scale degree 1..7,
  // optionally led by 'b' (a major chord a semitone below the degree) and followed by
  // 'M' (major), 'm' (minor), 'd' (diminished), 's' (sus4) or '7' (add the seventh).
  const char* chords;
  DrumStyle drums;
  BassStyle bass;
  PadStyle pad;
  ArpStyle arp;
  LeadStyle lead;
  int motif;       // 0 = the track's motif A, 1 = motif B
  double energy;   // 0..1: loudness and brightness of the section
  bool fill;       // a drum fill in the last bar
};

struct TrackDef {
  const char* name;
  double bpm;
  int tonic;            // MIDI note of the key's tonic in the bass register
  ScaleKind scale;
  bool loop;            // loops seamlessly; otherwise ends on its last chord with a tail
  uint64_t seed;
  Instrument bass, pad, arp, lead, counter;
  int leadOctave;       // semitones above the tonic for the lead's degree 0
  double swing;         // 0 straight .. 0.3 shuffled sixteenths
  double reverb;        // send level 0..1
  // Motifs: a rhythm of 16th steps ('x' onset, '-' held, '.' rest) and the scale degree
  // (0 = tonic, negative below, 7 = octave) of each onset.
  const char* motifRhythm[2];
  const char* motifDegrees[2];
  std::vector<Section> sections;
  // How long a once-track rings on after its last bar before it has faded to silence.
  double ringSeconds = 4.0;
};

struct Note {
  double time;      // seconds
  double length;    // seconds the note is held
  double pitch;     // MIDI note (drums: tuning in semitones around their base)
  double velocity;  // 0..1
  Instrument instrument;
  Role role;
  double pan;       // -1 left .. 1 right
};

struct StereoMix {
  std::vector<float> left, right;
};

const TrackDef* FindTrack(const std::string& name);
const std::vector<TrackDef>& AllTracks();

// Writes the notes of a track and its length in seconds (the loop length for loops).
void ComposeTrack(const TrackDef& track, std::vector<Note>* notes, double* seconds);
// Renders one note of an instrument into a stereo buffer at the note's time.
void RenderNote(const Note& note, double brightness, std::vector<float>* left,
                std::vector<float>* right);
// Composes and renders the whole track, mixed, with reverb and delay, levelled, looped
// seamlessly or ended with a fade.
void RenderTrack(const TrackDef& track, StereoMix* mix);

}  // namespace audiogen
