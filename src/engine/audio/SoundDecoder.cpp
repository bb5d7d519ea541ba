/*
 * Lets libsndfile decode a sound held in memory by answering its length, seek, read and tell calls
 * from Bytes and Cursor. The library keeps `this` as its data pointer, so the object must stay at
 * one address while Handle is open. Read goes on from where the last call ended.
 */
#include "engine/audio/SoundDecoder.h"

#include <sndfile.h>

#include <algorithm>

SoundDecoder::SoundDecoder(std::string file) : Bytes(std::move(file)) {
  static constexpr auto Self = [](void* data) -> SoundDecoder& { return *static_cast<SoundDecoder*>(data); };
  SF_VIRTUAL_IO memory{.get_filelen = [](void* data) -> sf_count_t { return std::ssize(Self(data).Bytes); },
                       .seek = [](sf_count_t offset, int whence, void* data) -> sf_count_t {
                         SoundDecoder& self = Self(data);
                         const int64_t size = std::ssize(self.Bytes);
                         const int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.Cursor : size;
                         // Clamped because std::string::copy throws when asked to start past the
                         // end.
                         return self.Cursor = std::clamp<int64_t>(base + offset, 0, size);
                       },
                       .read = [](void* to, sf_count_t count, void* data) -> sf_count_t {
                         SoundDecoder& self = Self(data);
                         const auto copied =
                             static_cast<int64_t>(self.Bytes.copy(static_cast<char*>(to), count, self.Cursor));
                         self.Cursor += copied;
                         return copied;
                       },
                       .tell = [](void* data) -> sf_count_t { return Self(data).Cursor; }};
  SF_INFO info{};
  Handle = sf_open_virtual(&memory, SFM_READ, &info, this);
  Channels = info.channels;
  Rate = info.samplerate;
  Frames = info.frames;
}

SoundDecoder::~SoundDecoder() {
  if (Handle) sf_close(Handle);
}

std::vector<int16_t> SoundDecoder::Read(int64_t frames, bool loop) {
  std::vector<int16_t> samples(frames * Channels);
  int64_t done = sf_readf_short(Handle, samples.data(), frames);
  // When the sound ends within the request, the rest comes from its beginning: of 1000 frames
  // asked with 300 left, up to 700 are read after the rewind.
  if (loop && done < frames && sf_seek(Handle, 0, SEEK_SET) == 0) {
    done += sf_readf_short(Handle, samples.data() + done * Channels, frames - done);
  }
  // Cuts the unfilled tail, so a short result marks the end.
  samples.resize(done * Channels);
  return samples;
}
