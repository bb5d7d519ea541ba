#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sf_private_tag;

// Decodes the bytes of a mono or stereo sound file piece by piece, as interleaved 16-bit samples.
class SoundDecoder {
 public:
  explicit SoundDecoder(std::string file);
  ~SoundDecoder();
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;

  bool IsOpen() const { return Handle && Frames > 0 && Channels <= 2; }
  // Fewer than `frames` only at the end; with `loop` it starts over instead.
  std::vector<int16_t> Read(int64_t frames, bool loop);

  int Channels = 0;
  int Rate = 0;
  int64_t Frames = 0;

 private:
  std::string Bytes;
  int64_t Cursor = 0;
  sf_private_tag* Handle = nullptr;
};
