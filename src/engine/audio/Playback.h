#pragma once

#include "engine/Core.h"

class SoundDecoder;

// Samples held by the sound device.
class SampleBuffer {
 public:
  SampleBuffer(std::span<const int16_t> samples, const SoundDecoder& format);
  ~SampleBuffer();
  SampleBuffer(const SampleBuffer&) = delete;
  SampleBuffer& operator=(const SampleBuffer&) = delete;

  unsigned Id = 0;
};

// One clip sounding on the device, whole or streamed, from its first Update until it ends or is dropped.
class Playback {
 public:
  struct Controls {
    float Gain = 1;
    float Pan = 0;  // -1 is left. Stereo clips ignore it.
    float Pitch = 1;
    bool Loop = false;
    bool Paused = false;
  };

  explicit Playback(Shared<SampleBuffer> whole);
  explicit Playback(std::unique_ptr<SoundDecoder> stream);
  ~Playback();
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;

  static int Count();

  void Update(const Controls& controls);
  bool IsSounding() const;

 private:
  Playback();
  void Enqueue(Shared<SampleBuffer> buffer);
  void Refill(bool loop);
  int Property(int name) const;

  unsigned Source = 0;
  std::unique_ptr<SoundDecoder> Stream;
  std::deque<Shared<SampleBuffer>> Queue;
};
