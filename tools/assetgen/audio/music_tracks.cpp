// The soundtrack. Each entry is one track: key, tempo, band, two motifs and its form.
// Area 1 (the industrial base) grinds in E and D minor with clanking metal; area 2 (the
// ruined city at dusk) swings in A dorian with bells and keys; area 3 (the sky and the
// airborne fleet) lifts into D major and G mixolydian; area 4 (the fortress core) marches
// in C and E harmonic minor. The bosses run fast on Neapolitan chords; the ending turns
// from wistful bells to brass.
#include "music.h"

namespace audiogen {
namespace {

// Builds every track definition in play order; the list is assembled once and handed to the static
// in AllTracks, so no entry is rebuilt per lookup. Each brace list is positional: its values fill
// TrackDef's members in the order that type gives them, so inserting or reordering a member there
// shifts every entry here. RenderTrack reads the loop flag, tempo, reverb amount and ringSeconds
// from these entries. Looping tracks always get LOOP_TAIL of extra render folded back over their
// start. Once-tracks get ringSeconds of tail, faded by a raised cosine lasting min(tail,
// ENDING_FADE).
std::vector<TrackDef> BuildTracks() {
  // Entries go in by push_back, so t.back() always refers to the one just added. That is how
  // lastboss_intro has its ringSeconds overridden after its initializer. In RenderTrack that gives
  // it a 1.5 s tail, and since the fade length is min(1.5 s, 2.5 s), the cosine fade spans the
  // whole tail rather than only its last part.
  std::vector<TrackDef> t;

  // Title: a call to arms, played once under the title menu.
  t.push_back({"title", 128, 38, SCALE_MINOR, false, 1001,
               INST_BASS_SAW, INST_STRINGS, INST_PLUCK, INST_BRASS, INST_BELL, 24, 0.0, 0.55,
               {"x--x--x-x-------x--x--x-x---x---", "x-------x---x---x-------x-x-x---"},
               {"0 2 4 4 3 2 3 4 1", "7 6 4 5 6 5 4"},
               {{4, "1 6 7 5M", DRUMS_TOMS, BASS_LONG, PAD_SUSTAIN, ARP_NONE, LEAD_COUNTER, 0, 0.4, true},
                {8, "1 6 3 7", DRUMS_DRIVE, BASS_EIGHTHS, PAD_SUSTAIN, ARP_UP16, LEAD_MOTIF, 0, 0.75, true},
                {8, "6 7 1 1 6 7 5M 5M", DRUMS_HALF, BASS_OCTAVES, PAD_SUSTAIN, ARP_BROKEN, LEAD_MOTIF, 1, 0.85, true},
                {8, "1 6 3 7", DRUMS_DRIVE, BASS_EIGHTHS, PAD_SUSTAIN, ARP_UP16, LEAD_MOTIF_HIGH, 0, 1.0, true},
                {2, "1", DRUMS_FINAL, BASS_LONG, PAD_SUSTAIN, ARP_NONE, LEAD_COUNTER, 0, 0.8, false}}});

  // Area 1, first theme: the base under attack, hammering and relentless.
  t.push_back({"bgm1A", 140, 40, SCALE_MINOR, true, 1101,
               INST_BASS_SAW, INST_PAD_SAW, INST_PLUCK, INST_LEAD_SQUARE, INST_LEAD_SAW, 24, 0.0, 0.25,
               {"x-.x-.x-x-x-.x--x-.x-.x-x---x---", "x---x---x-x-x---x-------x-------"},
               {"0 0 3 2 0 -2 0 0 3 4 7", "4 3 2 3 4 5 4"},
               {{4, "1", DRUMS_INDUSTRIAL, BASS_DRIVE_FIFTH, PAD_NONE, ARP_NONE, LEAD_NONE, 0, 0.5, true},
                {8, "1 6 7 1 1 6 4 7", DRUMS_INDUSTRIAL, BASS_EIGHTHS, PAD_POWER, ARP_NONE, LEAD_MOTIF, 0, 0.8, true},
                {8, "4 4 6 6 4 4 5 7", DRUMS_FOUR, BASS_OCTAVES, PAD_SUSTAIN, ARP_UP16, LEAD_MOTIF, 1, 0.75, true},
                {8, "6 7 1 1 6 7 3 3", DRUMS_HALF, BASS_LONG, PAD_SUSTAIN, ARP_BROKEN, LEAD_COUNTER, 0, 0.6, true},
                {8, "1 6 7 1 1 6 4 7", DRUMS_INDUSTRIAL, BASS_EIGHTHS, PAD_POWER, ARP_UP16, LEAD_MOTIF_HIGH, 0, 1.0, true},
                {4, "1 6 7 7", DRUMS_INDUSTRIAL, BASS_DRIVE_FIFTH, PAD_NONE, ARP_NONE, LEAD_NONE, 0, 0.6, true}}});

  // Area 1, second theme: deeper in the works, darker, Phrygian.
  t.push_back({"bgm1B", 132, 38, SCALE_PHRYGIAN, true, 1201,
               INST_BASS_FM, INST_PAD_SAW, INST_PLUCK, INST_LEAD_SAW, INST_BELL, 24, 0.05, 0.3,
               {"x--x--x---x-x---x--x--x-x-------", "x-------x--x--x-x-------x---x---"},
               {"0 1 0 -1 0 2 3 2 1 2", "4 3 1 2 0 1 -1"},
               {{4, "1 2 1 2", DRUMS_PULSE, BASS_SYNCOPATED, PAD_SUSTAIN, ARP_UP16, LEAD_NONE, 0, 0.45, true},
                {8, "1 2 1 7 1 2 3 2", DRUMS_BREAK, BASS_SYNCOPATED, PAD_STABS, ARP_NONE, LEAD_MOTIF, 0, 0.8, true},
                {8, "6 7 1 1 4 4 2 2", DRUMS_DRIVE, BASS_EIGHTHS, PAD_SUSTAIN, ARP_BROKEN, LEAD_MOTIF, 1, 0.8, true},
                {8, "4 4 3 3 6 6 2 2", DRUMS_HALF, BASS_LONG, PAD_SUSTAIN, ARP_UP16, LEAD_COUNTER, 0, 0.55, true},
                {8, "1 2 1 7 1 2 3 2", DRUMS_INDUSTRIAL, BASS_GALLOP, PAD_POWER, ARP_NONE, LEAD_MOTIF_HIGH, 0, 1.0, true}}});

  // Area 2, first theme: the ruined city at dusk, swung, with bells over electric keys.
  t.push_back({"bgm2A", 104, 33, SCALE_DORIAN, true, 2101,
               INST_BASS_FM, INST_PAD_SAW, INST_EPIANO, INST_BELL, INST_LEAD_SQUARE, 36, 0.14, 0.6,
               {"x---x-x---x-----x---x-x-x-x-----", "x-----x-----x---x---x---x-------"},
               {"4 3 4 6 4 2 3 4 3 2 0", "7 6 4 5 4 2 3"},
               {{4, "1 4 1 4", DRUMS_PULSE, BASS_LONG, PAD_SUSTAIN, ARP_BROKEN, LEAD_NONE, 0, 0.35, true},
                {8, "1 4 1 4 3 7 1 1", DRUMS_BREAK, BASS_SYNCOPATED, PAD_SUSTAIN, ARP_NONE, LEAD_MOTIF, 0, 0.6, true},
                {8, "3 7 4 1 3 7 2 5", DRUMS_BREAK, BASS_WALK, PAD_SUSTAIN, ARP_UPDOWN8, LEAD_MOTIF, 1, 0.7, true},
                {8, "1 4 1 4 3 7 4 4", DRUMS_BREAK, BASS_SYNCOPATED, PAD_SUSTAIN, ARP_BROKEN, LEAD_MOTIF, 0, 0.8, true}}});

  // Area 2, second theme: the city's underways, tense and pulsing.
  t.push_back({"bgm2B", 124, 42, SCALE_MINOR, true, 2201,
               INST_BASS_SAW, INST_PAD_SAW, INST_PLUCK, INST_LEAD_SQUARE, INST_STRINGS, 24, 0.0, 0.4,
               {"x-x-x---x--x----x-x-x---x-------", "x--x--x-x-------x--x--x-x-x-x---"},
               {"0 2 3 2 4 3 2 3 4 0", "5 4 2 4 5 4 2 3 4 2"},
               {{4, "1 6 1 6", DRUMS_PULSE, BASS_EIGHTHS, PAD_NONE, ARP_UP16, LEAD_NONE, 0, 0.5, true},
                {8, "1 6 3 7 1 6 4 5M", DRUMS_FOUR, BASS_OCTAVES, PAD_STABS, ARP_UP16, LEAD_MOTIF, 0, 0.75, true},
                {8, "4 5 3 6 4 5 5M 5M", DRUMS_BREAK, BASS_SYNCOPATED, PAD_SUSTAIN, ARP_BROKEN, LEAD_MOTIF, 1, 0.8, true},
                {4, "6 7 6 7", DRUMS_HALF, BASS_LONG, PAD_SUSTAIN, ARP_NONE, LEAD_COUNTER, 0, 0.5, true},
                {8, "1 6 3 7 1 6 4 5M", DRUMS_FOUR, BASS_OCTAVES, PAD_STABS, ARP_UP16, LEAD_MOTIF_HIGH, 0, 0.95, true}}});

  // Area 3, first theme: breaking through the clouds, bright and open.
  t.push_back({"bgm3A", 150, 38, SCALE_MAJOR, true, 3101,
               INST_BASS_SAW, INST_STRINGS, INST_PLUCK, INST_LEAD_SAW, INST_BRASS, 24, 0.0, 0.45,
               {"x-----x-----x---x---x---x-------", "x---x---x-x-x---x-------x---x---"},
               {"4 5 7 6 4 2 4", "2 4 5 4 2 1 0 -1"},
               {{4, "1 4 1 4", DRUMS_PULSE, BASS_OCTAVES, PAD_SUSTAIN, ARP_UP16, LEAD_NONE, 0, 0.5, true},
                {8, "1 5 6 4 1 5 4 4", DRUMS_DRIVE, BASS_OCTAVES, PAD_SUSTAIN, ARP_UP16, LEAD_MOTIF, 0, 0.8, true},
                {8, "6 4 1 5 6 4 5 5", DRUMS_FOUR, BASS_EIGHTHS, PAD_SUSTAIN, ARP_UPDOWN8, LEAD_MOTIF, 1, 0.8, true},
                {8, "4 5 3 6 2 5 b7 5", DRUMS_HALF, BASS_LONG, PAD_SUSTAIN, ARP_BROKEN, LEAD_COUNTER, 0, 0.6, true},
                {8, "1 5 6 4 1 5 4 5", DRUMS_DRIVE, BASS_OCTAVES, PAD_SUSTAIN, ARP_UP16, LEAD_MOTIF_HIGH, 0, 1.0, true},
                {4, "1 4 1 5", DRUMS_DRIVE, BASS_OCTAVES, PAD_SUSTAIN, ARP_UP16, LEAD_NONE, 0, 0.7, true}}});

  // Area 3, second theme: battle among the airborne fleet, galloping.
  t.push_back({"bgm3B", 156, 35, SCALE_MINOR, true, 3201,
               INST_BASS_SAW, INST_PAD_SAW, INST_PLUCK, INST_LEAD_SQUARE, INST_STRINGS, 36, 0.0, 0.35,
               {"x--x--x-x---x---x--x--x-x-------", "x-------x-------x---x---x---x---"},
               {"0 2 3 4 3 2 0 2 3 4", "4 5 6 5 4 2"},
               {{4, "1 1 6 7", DRUMS_TOMS, BASS_GALLOP, PAD_NONE, ARP_NONE, LEAD_NONE, 0, 0.6, true},
                {8, "1 6 7 1 1 6 7 5M", DRUMS_DRIVE, BASS_GALLOP, PAD_POWER, ARP_NONE, LEAD_MOTIF, 0, 0.85, true},
                {8, "3 7 6 6 3 7 4 5M", DRUMS_FOUR, BASS_EIGHTHS, PAD_SUSTAIN, ARP_UP16, LEAD_MOTIF, 1, 0.8, true},
                {8, "4 4 1 1 4 4 5M 5M", DRUMS_HALF, BASS_LONG, PAD_SUSTAIN, ARP_BROKEN, LEAD_COUNTER, 0, 0.6, true},
                {8, "1 6 7 1 1 6 7 5M", DRUMS_DRIVE, BASS_GALLOP, PAD_POWER, ARP_UP16, LEAD_MOTIF_HIGH, 0, 1.0, true},
                {8, "3 7 6 6 3 7 4 5M", DRUMS_FOUR, BASS_EIGHTHS, PAD_SUSTAIN, ARP_UP16, LEAD_MOTIF, 1, 0.9, true}}});

  // Area 3, third theme: high altitude, swinging in G mixolydian.
  t.push_back({"bgm3C", 144, 43, SCALE_MIXOLYDIAN, true, 3301,
               INST_BASS_FM, INST_PAD_SAW, INST_PLUCK, INST_LEAD_SAW, INST_BELL, 24, 0.1, 0.45,
               {"x---x-x---x-x---x-------x-x-x---", "x-x-x-----x-----x-x-x---x-------"},
               {"0 2 4 6 4 2 4 4 5 7", "7 6 4 2 4 3 4 5"},
               {{4, "1 7 4 1", DRUMS_PULSE, BASS_OCTAVES, PAD_SUSTAIN, ARP_UPDOWN8, LEAD_NONE, 0, 0.5, true},
                {8, "1 7 4 1 1 7 4 4", DRUMS_BREAK, BASS_OCTAVES, PAD_SUSTAIN, ARP_UP16, LEAD_MOTIF, 0, 0.8, true},
                {8, "6 4 1 5 6 4 7 7", DRUMS_DRIVE, BASS_EIGHTHS, PAD_STABS, ARP_BROKEN, LEAD_MOTIF, 1, 0.8, true},
                {8, "4 4 7 7 2 2 5 5", DRUMS_HALF, BASS_WALK, PAD_SUSTAIN, ARP_UP16, LEAD_COUNTER, 0, 0.6, true},
                {8, "1 7 4 1 1 7 4 1", DRUMS_BREAK, BASS_OCTAVES, PAD_SUSTAIN, ARP_UP16, LEAD_MOTIF_HIGH, 0, 1.0, true},
                {4, "1 7 4 7", DRUMS_DRIVE, BASS_OCTAVES, PAD_NONE, ARP_UP16, LEAD_NONE, 0, 0.7, true}}});

  // Area 4, first theme: the fortress, a march in C harmonic minor.
  t.push_back({"bgm4A", 120, 36, SCALE_HARMONIC_MINOR, true, 4101,
               INST_BASS_SAW, INST_STRINGS, INST_PLUCK, INST_BRASS, INST_LEAD_SAW, 24, 0.0, 0.55,
               {"x-----x-x-------x-----x-x-------", "x-------x---x---x-------x-------"},
               {"0 0 2 4 3 3 2 6", "5 4 3 2 1 -1"},
               {{4, "1 1 6 5", DRUMS_MARCH, BASS_LONG, PAD_SUSTAIN, ARP_NONE, LEAD_NONE, 0, 0.5, true},
                {8, "1 4 5 1 6 4 5 5", DRUMS_MARCH, BASS_EIGHTHS, PAD_SUSTAIN, ARP_NONE, LEAD_MOTIF, 0, 0.75, true},
                {8, "6 6 4 4 2 2 5 5", DRUMS_HALF, BASS_OCTAVES, PAD_SUSTAIN, ARP_BROKEN, LEAD_MOTIF, 1, 0.8, true},
                {8, "1 4 5 1 6 4 5 5", DRUMS_MARCH, BASS_GALLOP, PAD_POWER, ARP_UP16, LEAD_MOTIF_HIGH, 0, 1.0, true},
                {4, "6 5 6 5", DRUMS_TOMS, BASS_LONG, PAD_SUSTAIN, ARP_NONE, LEAD_COUNTER, 0, 0.6, true}}});

  // Area 4, second theme: the core, a Phrygian-dominant grind in E.
  t.push_back({"bgm4B", 136, 40, SCALE_HARMONIC_MINOR, true, 4201,
               INST_BASS_SAW, INST_PAD_SAW, INST_PLUCK, INST_LEAD_SAW, INST_STRINGS, 24, 0.0, 0.4,
               {"x-x-x---x-x-x---x-x-x-x-x-------", "x-------x-------x---x---x-------"},
               {"4 5 6 5 4 5 4 3 4 3 2 1 0", "7 6 5 4 3"},
               {{4, "5 5 6 5", DRUMS_INDUSTRIAL, BASS_DRIVE_FIFTH, PAD_NONE, ARP_UP16, LEAD_NONE, 0, 0.55, true},
                {8, "1 1 6 5 1 1 4 5", DRUMS_INDUSTRIAL, BASS_SIXTEENTHS, PAD_POWER, ARP_NONE, LEAD_MOTIF, 0, 0.85, true},
                {8, "4 4 1 1 6 6 5 5", DRUMS_DRIVE, BASS_OCTAVES, PAD_SUSTAIN, ARP_BROKEN, LEAD_MOTIF, 1, 0.8, true},
                {8, "6 7 1 1 6 7 5 5", DRUMS_HALF, BASS_LONG, PAD_SUSTAIN, ARP_UP16, LEAD_COUNTER, 0, 0.6, true},
                {8, "1 1 6 5 1 1 4 5", DRUMS_INDUSTRIAL, BASS_GALLOP, PAD_POWER, ARP_UP16, LEAD_MOTIF_HIGH, 0, 1.0, true}}});

  // High-speed stages: a chase at full throttle.
  t.push_back({"speed", 172, 40, SCALE_MINOR, true, 5001,
               INST_BASS_SAW, INST_PAD_SAW, INST_PLUCK, INST_LEAD_SQUARE, INST_LEAD_SAW, 24, 0.0, 0.3,
               {"x-x-x-x-x---x---x-x-x-x-x-------", "x-------x-------x---x---x---x---"},
               {"0 2 3 4 3 2 3 0 2 3 4", "4 6 7 6 4 2"},
               {{4, "1", DRUMS_FOUR, BASS_SIXTEENTHS, PAD_NONE, ARP_UP16, LEAD_NONE, 0, 0.6, true},
                {8, "1 6 3 7 1 6 3 7", DRUMS_DRIVE, BASS_OCTAVES, PAD_STABS, ARP_UP16, LEAD_MOTIF, 0, 0.85, true},
                {8, "4 5 6 6 4 5 7 7", DRUMS_FOUR, BASS_EIGHTHS, PAD_SUSTAIN, ARP_UP16, LEAD_MOTIF, 1, 0.85, true},
                {8, "1 6 3 7 1 6 3 7", DRUMS_DRIVE, BASS_OCTAVES, PAD_POWER, ARP_UP16, LEAD_MOTIF_HIGH, 0, 1.0, true},
                {8, "6 6 7 7 6 6 7 7", DRUMS_HALF, BASS_LONG, PAD_SUSTAIN, ARP_BROKEN, LEAD_COUNTER, 0, 0.65, true},
                {8, "4 5 6 6 4 5 7 7", DRUMS_FOUR, BASS_EIGHTHS, PAD_SUSTAIN, ARP_UP16, LEAD_MOTIF, 1, 0.9, true},
                {4, "1 1 7 7", DRUMS_FOUR, BASS_OCTAVES, PAD_NONE, ARP_UP16, LEAD_NONE, 0, 0.7, true}}});

  // First boss theme: urgent, C# minor with the Neapolitan D major.
  t.push_back({"bossA", 160, 37, SCALE_MINOR, true, 6101,
               INST_BASS_SAW, INST_PAD_SAW, INST_PLUCK, INST_LEAD_SAW, INST_BRASS, 24, 0.0, 0.3,
               {"x--x--x-x--x--x-x--x--x-x-------", "x---x---x---x---x-x-x-x-x-------"},
               {"0 0 1 0 0 -1 0 3 2 1 0", "7 6 5 4 3 4 5 6 7"},
               {{4, "1 1 b2 b2", DRUMS_TOMS, BASS_GALLOP, PAD_POWER, ARP_NONE, LEAD_NONE, 0, 0.7, true},
                {8, "1 1 6 7 1 1 b2 5M", DRUMS_BLAST, BASS_GALLOP, PAD_POWER, ARP_NONE, LEAD_MOTIF, 0, 0.9, true},
                {8, "6 7 1 1 6 7 5M 5M", DRUMS_DRIVE, BASS_EIGHTHS, PAD_STABS, ARP_UP16, LEAD_MOTIF, 1, 0.85, true},
                {8, "4 4 b2 b2 4 4 5M 5M", DRUMS_HALF, BASS_LONG, PAD_SUSTAIN, ARP_BROKEN, LEAD_COUNTER, 0, 0.7, true},
                {8, "1 1 6 7 1 1 b2 5M", DRUMS_BLAST, BASS_SIXTEENTHS, PAD_POWER, ARP_UP16, LEAD_MOTIF_HIGH, 0, 1.0, true},
                {8, "6 7 1 1 6 7 5M 5M", DRUMS_BLAST, BASS_EIGHTHS, PAD_STABS, ARP_UP16, LEAD_MOTIF, 1, 0.95, true}}});

  // Second boss theme: G harmonic minor, strings and a square lead.
  t.push_back({"bossB", 150, 43, SCALE_HARMONIC_MINOR, true, 6201,
               INST_BASS_FM, INST_STRINGS, INST_PLUCK, INST_LEAD_SQUARE, INST_BRASS, 24, 0.0, 0.35,
               {"x-x-x-x-x-------x-x-x-x-x-------", "x-------x---x---x-x-x---x-------"},
               {"4 3 2 3 4 6 5 4 2 0", "0 2 3 4 6 4 5"},
               {{4, "1 1 5 5", DRUMS_TOMS, BASS_LONG, PAD_SUSTAIN, ARP_NONE, LEAD_NONE, 0, 0.6, true},
                {8, "1 6 4 5 1 6 2 5", DRUMS_BLAST, BASS_GALLOP, PAD_STABS, ARP_UP16, LEAD_MOTIF, 0, 0.9, true},
                {8, "6 3 4 1 6 3 5 5", DRUMS_DRIVE, BASS_OCTAVES, PAD_SUSTAIN, ARP_BROKEN, LEAD_MOTIF, 1, 0.85, true},
                {8, "4 5 1 6 4 5 5 5", DRUMS_HALF, BASS_LONG, PAD_SUSTAIN, ARP_UP16, LEAD_COUNTER, 0, 0.65, true},
                {8, "1 6 4 5 1 6 2 5", DRUMS_BLAST, BASS_SIXTEENTHS, PAD_POWER, ARP_UP16, LEAD_MOTIF_HIGH, 0, 1.0, true},
                {4, "1 6 5 5", DRUMS_BLAST, BASS_GALLOP, PAD_STABS, ARP_NONE, LEAD_NONE, 0, 0.8, true}}});

  // The last boss rises: drums gather on the dominant and hand over to the fight.
  t.push_back({"lastboss_intro", 120, 38, SCALE_HARMONIC_MINOR, false, 7001,
               INST_BASS_SAW, INST_STRINGS, INST_PLUCK, INST_BRASS, INST_BRASS, 24, 0.0, 0.6,
               {"x---------------", "x---------------"},
               {"0", "0"},
               {{2, "1 1", DRUMS_NONE, BASS_LONG, PAD_SUSTAIN, ARP_NONE, LEAD_NONE, 0, 0.4, false},
                {2, "6 6", DRUMS_TOMS, BASS_LONG, PAD_SUSTAIN, ARP_NONE, LEAD_COUNTER, 0, 0.6, false},
                {2, "5 5", DRUMS_TOMS, BASS_SIXTEENTHS, PAD_POWER, ARP_UP16, LEAD_COUNTER, 0, 0.9, true},
                {1, "5", DRUMS_FINAL, BASS_LONG, PAD_SUSTAIN, ARP_NONE, LEAD_COUNTER, 0, 0.9, false}}});
  // the fight's loop starts the moment the intro is over: no long silence between them
  t.back().ringSeconds = 1.5;

  // The last boss: D harmonic minor at full tilt.
  t.push_back({"lastboss", 164, 38, SCALE_HARMONIC_MINOR, true, 7101,
               INST_BASS_SAW, INST_STRINGS, INST_PLUCK, INST_BRASS, INST_LEAD_SAW, 24, 0.0, 0.4,
               {"x-----x-----x---x-x-x-x-x-------", "x---x---x---x---x-------x-------"},
               {"0 4 3 2 1 2 3 4 0", "5 4 3 2 4 1"},
               {{4, "1 1 b2 5", DRUMS_BLAST, BASS_GALLOP, PAD_POWER, ARP_NONE, LEAD_NONE, 0, 0.8, true},
                {8, "1 6 b2 5 1 6 4 5", DRUMS_BLAST, BASS_GALLOP, PAD_POWER, ARP_UP16, LEAD_MOTIF, 0, 0.95, true},
                {8, "4 1 6 3 4 1 5 5", DRUMS_DRIVE, BASS_OCTAVES, PAD_SUSTAIN, ARP_BROKEN, LEAD_MOTIF, 1, 0.85, true},
                {8, "6 6 4 4 b2 b2 5 5", DRUMS_HALF, BASS_LONG, PAD_SUSTAIN, ARP_UP16, LEAD_COUNTER, 0, 0.7, true},
                {8, "1 6 b2 5 1 6 4 5", DRUMS_BLAST, BASS_SIXTEENTHS, PAD_POWER, ARP_UP16, LEAD_MOTIF_HIGH, 0, 1.0, true},
                {8, "4 1 6 3 4 1 5 5", DRUMS_BLAST, BASS_OCTAVES, PAD_STABS, ARP_UP16, LEAD_MOTIF, 1, 0.95, true}}});

  // The last boss's final form: faster, sawing, nothing held back.
  t.push_back({"lastboss2", 176, 38, SCALE_HARMONIC_MINOR, true, 7201,
               INST_BASS_SAW, INST_PAD_SAW, INST_PLUCK, INST_LEAD_SAW, INST_STRINGS, 24, 0.0, 0.35,
               {"x-x-x-x-x-x-x---x-x-x-x-x-------", "x-----x-----x---x-----x-----x---"},
               {"0 1 0 -1 0 2 3 4 3 2 1 0", "4 3 2 5 4 3"},
               {{4, "1 b2 1 b2", DRUMS_BLAST, BASS_SIXTEENTHS, PAD_POWER, ARP_UP16, LEAD_NONE, 0, 0.85, true},
                {8, "1 1 6 6 b2 b2 5 5", DRUMS_BLAST, BASS_SIXTEENTHS, PAD_POWER, ARP_UP16, LEAD_MOTIF, 0, 1.0, true},
                {8, "4 5 1 6 4 5 5 5", DRUMS_DRIVE, BASS_GALLOP, PAD_STABS, ARP_BROKEN, LEAD_MOTIF, 1, 0.9, true},
                {8, "1 1 6 6 b2 b2 5 5", DRUMS_BLAST, BASS_SIXTEENTHS, PAD_POWER, ARP_UP16, LEAD_MOTIF_HIGH, 0, 1.0, true},
                {8, "6 7 1 1 6 7 5 5", DRUMS_HALF, BASS_LONG, PAD_SUSTAIN, ARP_UP16, LEAD_COUNTER, 0, 0.75, true},
                {8, "4 5 1 6 4 5 5 5", DRUMS_BLAST, BASS_GALLOP, PAD_POWER, ARP_UP16, LEAD_MOTIF_HIGH, 1, 1.0, true},
                {4, "1 b2 5 5", DRUMS_BLAST, BASS_SIXTEENTHS, PAD_POWER, ARP_NONE, LEAD_NONE, 0, 0.9, true}}});

  // Game over: a short, falling lament on electric keys.
  t.push_back({"game_over", 76, 33, SCALE_MINOR, false, 8001,
               INST_BASS_SUB, INST_STRINGS, INST_EPIANO, INST_EPIANO, INST_BELL, 36, 0.0, 0.7,
               {"x---x---x-------", "x---------------"},
               {"4 3 2", "0"},
               {{3, "6 4 5", DRUMS_NONE, BASS_LONG, PAD_SUSTAIN, ARP_NONE, LEAD_MOTIF, 0, 0.4, false},
                {2, "1 1", DRUMS_NONE, BASS_LONG, PAD_SUSTAIN, ARP_BROKEN, LEAD_COUNTER, 0, 0.3, false}}});

  // Ending: wistful bells over the wreckage, then the brass carries the pilot home.
  t.push_back({"ending", 96, 36, SCALE_MAJOR, false, 9001,
               INST_BASS_SUB, INST_STRINGS, INST_EPIANO, INST_BRASS, INST_BELL, 24, 0.0, 0.6,
               {"x-----x-----x---x-------x---x---", "x---x---x-------x---x---x-------"},
               {"4 5 4 2 4 1 2 0", "5 4 2 7 6 4 5"},
               {{4, "1 5 6 4", DRUMS_NONE, BASS_LONG, PAD_SUSTAIN, ARP_BROKEN, LEAD_COUNTER, 0, 0.35, false},
                {8, "1 5 6 3 4 1 2 5", DRUMS_PULSE, BASS_WALK, PAD_SUSTAIN, ARP_BROKEN, LEAD_MOTIF, 0, 0.5, true},
                {8, "4 5 3 6 2 5 1 1", DRUMS_HALF, BASS_OCTAVES, PAD_SUSTAIN, ARP_UP16, LEAD_MOTIF, 1, 0.7, true},
                {8, "1 5 6 3 4 1 2 5", DRUMS_DRIVE, BASS_EIGHTHS, PAD_SUSTAIN, ARP_UP16, LEAD_MOTIF_HIGH, 0, 0.9, true},
                {2, "4 b7", DRUMS_HALF, BASS_OCTAVES, PAD_SUSTAIN, ARP_UP16, LEAD_COUNTER, 0, 0.85, true},
                {2, "1 1", DRUMS_FINAL, BASS_LONG, PAD_SUSTAIN, ARP_NONE, LEAD_COUNTER, 0, 0.8, false}}});

  // Eighteen entries are returned, each with a distinct name. FindTrack stops at the first match,
  // so a second entry reusing a name would never be found by name. The local vector is moved or
  // elided into the caller, not copied element by element.
  return t;
}

}  // namespace

// The shared, read-only list of tracks, in the order BuildTracks adds them. Callers get a
// reference rather than a copy. Because the vector is never modified after construction,
// references and pointers into it, including those FindTrack returns, stay valid until the program
// exits.
const std::vector<TrackDef>& AllTracks() {
  // A function-local static is initialized on the first call only, and later calls reuse it. Since
  // C++11 the language also guarantees that concurrent first calls run BuildTracks exactly once,
  // with other callers waiting for it to finish.
  static const std::vector<TrackDef> TRACKS = BuildTracks();
  // The reference is always to the same vector, so repeated calls cost nothing beyond the first.
  return TRACKS;
}

// Looks a track up by its exact name and returns a pointer into the static list from AllTracks, or
// nullptr when no entry matches. The comparison is by content and case-sensitive. For example,
// "bossA" returns the twelfth entry, while "BossA" or "boss_a" returns nullptr, so callers must
// check the result before dereferencing it. The pointer is non-owning and must not be deleted.
const TrackDef* FindTrack(const std::string& name) {
  // A linear scan in list order over eighteen entries; the first entry whose name compares equal
  // is returned. The loop variable is a reference into the static vector, so &t is the stored
  // element's address, not a temporary's.
  for (const TrackDef& t : AllTracks())
    if (name == t.name) return &t;
  // Reached only when no name matched.
  return nullptr;
}

}  // namespace audiogen
