// Mixing a composed track: parts into stems, sends into a tempo-synced echo and a hall,
// the master levelled, then either folded into a seamless loop or given a clean ending.
#include <algorithm>
#include <cmath>

#include "dsp.h"
#include "music.h"

namespace audiogen {
namespace {

constexpr double LOOP_TAIL = 4.0;      // what rings past a loop's end, folded over its start
constexpr double ENDING_FADE = 2.5;    // once-tracks fade the last of their ringing
constexpr double AIR_LIFT = 0.6;       // about +4 dB of treble
constexpr double CEILING = 0.84;       // leaves room for the encoder's overshoot

struct PartMix {
  double gain, reverbSend, echoSend;
};

const PartMix PARTS[ROLE_COUNT] = {
    /* drums */ {0.75, 0.10, 0.0},
    /* bass  */ {0.50, 0.03, 0.0},
    /* pad   */ {0.45, 0.55, 0.0},
    /* arp   */ {0.80, 0.35, 0.25},
    /* lead  */ {0.95, 0.30, 0.28},
};

}  // namespace

void RenderTrack(const TrackDef& track, StereoMix* mix) {
  std::vector<Note> notes;
  double seconds = 0;
  ComposeTrack(track, &notes, &seconds);
  size_t body = size_t(Samples(seconds));
  size_t total = body + size_t(Samples(track.loop ? LOOP_TAIL : track.ringSeconds));

  // each part is rendered on its own and spread over the dry mix and the two sends
  std::vector<float> stemL(total, 0.0f), stemR(total, 0.0f);
  std::vector<float> dryL(total, 0.0f), dryR(total, 0.0f), revL(total, 0.0f), revR(total, 0.0f),
      echoInL(total, 0.0f), echoInR(total, 0.0f);
  for (int role = 0; role < ROLE_COUNT; ++role) {
    bool any = false;
    for (const Note& n : notes) {
      if (n.role != role) continue;
      RenderNote(n, n.velocity, &stemL, &stemR);
      any = true;
    }
    if (!any) continue;
    const PartMix& p = PARTS[role];
    for (size_t i = 0; i < total; ++i) {
      float l = stemL[i] * float(p.gain), r = stemR[i] * float(p.gain);
      stemL[i] = stemR[i] = 0.0f;  // ready for the next part
      dryL[i] += l;
      dryR[i] += r;
      revL[i] += l * float(p.reverbSend);
      revR[i] += r * float(p.reverbSend);
      echoInL[i] += l * float(p.echoSend);
      echoInR[i] += r * float(p.echoSend);
    }
  }

  Reverb hall;
  ReverbInit(hall, 0.82, 0.3);
  // the echo sits on a dotted eighth, left and right crossing over
  int echoSamples = Samples(60.0 / track.bpm * 0.75);
  DelayLine echoL, echoR;
  DelayInit(echoL, echoSamples);
  DelayInit(echoR, echoSamples);
  OnePole echoToneL, echoToneR, dcL, dcR, airL, airR;

  // the master is built in place of the dry buses
  std::vector<float>& outL = dryL;
  std::vector<float>& outR = dryR;
  double peak = 0.0;
  for (size_t i = 0; i < total; ++i) {
    double eL = DelayRead(echoL), eR = DelayRead(echoR);
    DelayWrite(echoL, echoInR[i] + OnePoleLow(echoToneL, eR, 3500) * 0.38);
    DelayWrite(echoR, echoInL[i] + OnePoleLow(echoToneR, eL, 3500) * 0.38);
    double hallL = 0, hallR = 0;
    ReverbStep(hall, (revL[i] + eL * 0.3) * track.reverb * 2.0,
               (revR[i] + eR * 0.3) * track.reverb * 2.0, &hallL, &hallR);
    double l = OnePoleHigh(dcL, outL[i] + eL * 0.6 + hallL, 22);
    double r = OnePoleHigh(dcR, outR[i] + eR * 0.6 + hallR, 22);
    // a lift above 2.5 kHz keeps synth voices and cymbals clear over the low end
    outL[i] = float(l + AIR_LIFT * OnePoleHigh(airL, l, 2500));
    outR[i] = float(r + AIR_LIFT * OnePoleHigh(airR, r, 2500));
  }

  size_t length = total;
  if (track.loop) {
    // what rings past the loop point is what a listener hears at the start of the
    // next pass: fold it over the start, and the loop point disappears
    for (size_t i = body; i < total; ++i) {
      outL[i - body] += outL[i];
      outR[i - body] += outR[i];
    }
    length = body;
  } else {
    size_t fade = std::min(total - body, size_t(Samples(ENDING_FADE)));
    for (size_t k = 0; k < fade; ++k) {
      double g = 0.5 + 0.5 * std::cos(PI * double(k) / double(fade));
      outL[total - fade + k] *= g;
      outR[total - fade + k] *= g;
    }
  }
  for (size_t i = 0; i < length; ++i)
    peak = std::max({peak, double(std::fabs(outL[i])), double(std::fabs(outR[i]))});
  double norm = peak > 1e-9 ? 1.0 / peak : 1.0;
  const double DRIVE = 1.5;
  double shape = CEILING / std::tanh(DRIVE);
  mix->left.resize(length);
  mix->right.resize(length);
  for (size_t i = 0; i < length; ++i) {
    // a soft knee on the master: peaks round off, the body of the mix comes up
    mix->left[i] = float(std::tanh(DRIVE * outL[i] * norm) * shape);
    mix->right[i] = float(std::tanh(DRIVE * outR[i] * norm) * shape);
  }
}

}  // namespace audiogen
