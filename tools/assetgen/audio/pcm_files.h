// File formats of the generated audio: 16-bit PCM WAV for effects, Ogg Vorbis for music.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audiogen {

// Mono float samples (-1..1, clipped) to a canonical 44-byte-header WAV, 16-bit, 44.1 kHz.
std::vector<uint8_t> EncodeWav(const std::vector<float>& mono);

// Interleaved stereo float samples to Ogg Vorbis (VBR, quality -0.1..1). The stream serial
// number is fixed, so the same samples always give the same bytes.
bool EncodeOgg(const std::vector<float>& left, const std::vector<float>& right, double quality,
               std::vector<uint8_t>* ogg, std::string* error);

// Reads a WAV written by EncodeWav (or any 16-bit PCM mono/stereo WAV) back to floats.
bool DecodeWav(const std::vector<uint8_t>& wav, std::vector<float>* mono, int* rate,
               std::string* error);
// Decodes an Ogg Vorbis file completely (for checks and measurement).
bool DecodeOgg(const std::vector<uint8_t>& ogg, std::vector<float>* left,
               std::vector<float>* right, int* rate, std::string* error);

}  // namespace audiogen
