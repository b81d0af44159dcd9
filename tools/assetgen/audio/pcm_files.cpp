/*
 * Converts sample buffers to and from WAV and Ogg Vorbis byte vectors entirely in memory.
 * EncodeWav writes a fixed 44-byte mono 16-bit header followed by clamped little-endian samples.
 * DecodeWav walks RIFF chunks and averages 16-bit mono or stereo data down to mono. EncodeOgg
 * feeds stereo frames to libvorbis in 4096-frame chunks and appends every Ogg page produced.
 * DecodeOgg reads through the MemoryReader callbacks and always returns two channels.
 */
#include "pcm_files.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "dsp.h"

namespace audiogen {

namespace {

void PutU32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(tag[i]));
}
// p[3] is widened to uint32_t before the 24-bit shift, so the top byte never shifts into the sign
// of a promoted int.
uint32_t GetU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t GetU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

int16_t ToPcm16(float v) {
  double d = std::clamp(double(v), -1.0, 1.0) * 32767.0;
  // Clamped samples scale by 32767 and lround rounds halves away from zero: 0.5 becomes 16383.5,
  // which rounds to 16384. -1.0 maps to -32767, so -32768 is never written.
  return int16_t(std::lround(d));
}

void AppendPage(std::vector<uint8_t>* out, const ogg_page& page) {
  out->insert(out->end(), page.header, page.header + page.header_len);
  out->insert(out->end(), page.body, page.body + page.body_len);
}

// The Ogg stream is read straight out of memory by the decoder.
struct MemoryReader {
  const std::vector<uint8_t>* data;
  size_t pos;
};

size_t MemRead(void* ptr, size_t size, size_t count, void* source) {
  auto* m = static_cast<MemoryReader*>(source);
  size_t want = size * count;
  size_t left = m->data->size() - m->pos;
  size_t n = std::min(want, left);
  std::memcpy(ptr, m->data->data() + m->pos, n);
  m->pos += n;
  // Returns whole items. At the end of the data it returns 0, which the decoder takes as end of
  // stream.
  return size ? n / size : 0;
}

int MemSeek(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MemoryReader*>(source);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(m->pos)
                                                                  : ogg_int64_t(m->data->size());
  ogg_int64_t p = base + offset;
  // Seeking before the start or past the end fails with -1. 0 signals success.
  if (p < 0 || p > ogg_int64_t(m->data->size())) return -1;
  m->pos = size_t(p);
  return 0;
}

long MemTell(void* source) { return long(static_cast<MemoryReader*>(source)->pos); }

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<float>& mono) {
  std::vector<uint8_t> b;
  uint32_t dataBytes = uint32_t(mono.size() * 2);
  b.reserve(44 + dataBytes);
  PutTag(b, "RIFF");
  // The RIFF size excludes its own 8-byte tag and length, so it equals the 44-byte header minus 8
  // plus the data.
  PutU32(b, 36 + dataBytes);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  PutU32(b, 16);
  PutU16(b, 1);  // PCM
  PutU16(b, 1);  // mono
  PutU32(b, SAMPLE_RATE);
  // Byte rate and block align assume one channel of 2-byte samples.
  PutU32(b, SAMPLE_RATE * 2);
  PutU16(b, 2);
  PutU16(b, 16);
  PutTag(b, "data");
  PutU32(b, dataBytes);
  for (float v : mono) PutU16(b, uint16_t(ToPcm16(v)));
  return b;
}

bool DecodeWav(const std::vector<uint8_t>& wav, std::vector<float>* mono, int* rate,
               std::string* error) {
  mono->clear();
  if (wav.size() < 12 || std::memcmp(wav.data(), "RIFF", 4) != 0 ||
      std::memcmp(wav.data() + 8, "WAVE", 4) != 0) {
    *error = "not a RIFF/WAVE file";
    return false;
  }
  int channels = 0, bits = 0;
  size_t pos = 12;
  while (pos + 8 <= wav.size()) {
    const uint8_t* chunk = wav.data() + pos;
    uint32_t len = GetU32(chunk + 4);
    // The loop condition guarantees pos + 8 <= size, so this subtraction cannot wrap.
    if (len > wav.size() - pos - 8) {
      *error = "chunk runs past the end of the file";
      return false;
    }
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (len < 16 || GetU16(chunk + 8) != 1) {
        *error = "not PCM";
        return false;
      }
      channels = GetU16(chunk + 10);
      *rate = int(GetU32(chunk + 12));
      bits = GetU16(chunk + 22);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // A fmt chunk must come before data. Otherwise bits is still 0 and the file is rejected.
      if (bits != 16 || (channels != 1 && channels != 2)) {
        *error = "only 16-bit mono or stereo PCM is read";
        return false;
      }
      // For stereo, frames = len / 4, and each output sample is the mean of the two channels.
      size_t frames = len / (2 * channels);
      mono->resize(frames);
      for (size_t i = 0; i < frames; ++i) {
        double sum = 0.0;
        for (int c = 0; c < channels; ++c)
          sum += int16_t(GetU16(chunk + 8 + (i * channels + c) * 2)) / 32768.0;
        (*mono)[i] = float(sum / channels);
      }
      return true;
    }
    // RIFF chunks are padded to even length, so an odd len skips one extra byte.
    pos += 8 + len + (len & 1);
  }
  *error = "no data chunk";
  return false;
}

bool EncodeOgg(const std::vector<float>& left, const std::vector<float>& right, double quality,
               std::vector<uint8_t>* ogg, std::string* error) {
  ogg->clear();
  if (left.size() != right.size()) {
    *error = "channel lengths differ";
    return false;
  }
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 2, SAMPLE_RATE, float(quality)) != 0) {
    vorbis_info_clear(&vi);
    *error = "vorbis encoder refused the settings";
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "gravel_titan assetgen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // The stream serial is a constant, so the same input gives identical bytes on every run.
  ogg_stream_init(&os, 0x47544954);  // fixed serial: identical bytes every run

  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&vd, &vc, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &headerComment);
  ogg_stream_packetin(&os, &headerCode);
  ogg_page page;
  while (ogg_stream_flush(&os, &page) != 0) AppendPage(ogg, page);

  const size_t CHUNK = 4096;
  size_t pos = 0;
  bool eos = false;
  while (!eos) {
    size_t n = std::min(CHUNK, left.size() - pos);
    if (n == 0) {
      // Writing 0 frames tells the encoder the input is over. Empty input takes this path on the
      // first pass.
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, int(n));
      for (size_t i = 0; i < n; ++i) {
        buffer[0][i] = std::clamp(left[pos + i], -1.0f, 1.0f);
        buffer[1][i] = std::clamp(right[pos + i], -1.0f, 1.0f);
      }
      vorbis_analysis_wrote(&vd, int(n));
      pos += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        // Page output stops at the page marked end of stream, and that flag ends the outer loop.
        while (!eos && ogg_stream_pageout(&os, &page) != 0) {
          AppendPage(ogg, page);
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return true;
}

bool DecodeOgg(const std::vector<uint8_t>& ogg, std::vector<float>* left,
               std::vector<float>* right, int* rate, std::string* error) {
  left->clear();
  right->clear();
  MemoryReader reader{&ogg, 0};
  // The close callback is null, because the reader only borrows the caller's vector.
  ov_callbacks callbacks{MemRead, MemSeek, nullptr, MemTell};
  OggVorbis_File vf;
  if (ov_open_callbacks(&reader, &vf, nullptr, 0, callbacks) != 0) {
    *error = "not an Ogg Vorbis stream";
    return false;
  }
  vorbis_info* vi = ov_info(&vf, -1);
  *rate = int(vi->rate);
  int channels = vi->channels;
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    // Each call returns up to 4096 frames. 0 means end of stream, and a negative value is a decode
    // error that is reported after freeing the decoder.
    long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      ov_clear(&vf);
      *error = "corrupt Ogg Vorbis data";
      return false;
    }
    for (long i = 0; i < n; ++i) {
      left->push_back(pcm[0][i]);
      // A mono stream is copied into both outputs. Channels beyond the second are ignored.
      right->push_back(pcm[channels > 1 ? 1 : 0][i]);
    }
  }
  ov_clear(&vf);
  return true;
}

}  // namespace audiogen
