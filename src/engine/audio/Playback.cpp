/*
 * Drives one OpenAL source per playback, fed by a single whole buffer or by a queue of short
 * pieces decoded as it plays. The constructors start nothing: Update sets the controls, refills a
 * stream and then starts, pauses or resumes the source, so it has to be called regularly while a
 * stream plays.
 */
#include "engine/audio/Playback.h"

#include <AL/al.h>

#include "engine/audio/SoundDecoder.h"

namespace {

// A stream keeps three seconds ready, which carries it over the longest frame of a map load.
constexpr int PiecesPerSecond = 4;
constexpr size_t PiecesQueued = 12;

int Alive = 0;

}  // namespace

SampleBuffer::SampleBuffer(std::span<const int16_t> samples, const SoundDecoder& format) {
  alGenBuffers(1, &Id);
  alBufferData(Id, format.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), format.Rate);
}

SampleBuffer::~SampleBuffer() { alDeleteBuffers(1, &Id); }

Playback::Playback() {
  alGenSources(1, &Source);
  alSourcei(Source, AL_SOURCE_RELATIVE, AL_TRUE);
  ++Alive;
}

Playback::Playback(Shared<SampleBuffer> whole) : Playback() { Enqueue(std::move(whole)); }

Playback::Playback(std::unique_ptr<SoundDecoder> stream) : Playback() { Stream = std::move(stream); }

Playback::~Playback() {
  // Runs before the Queue member is destroyed, because OpenAL does not delete a buffer that is
  // still attached to a source.
  alDeleteSources(1, &Source);
  --Alive;
}

int Playback::Count() { return Alive; }

void Playback::Update(const Controls& controls) {
  alSourcef(Source, AL_GAIN, controls.Gain);
  alSourcef(Source, AL_PITCH, controls.Pitch);
  // Puts the source on a half circle of radius 1 in front of the listener: a pan of 0.6 gives a
  // depth of -0.8. Pan must stay within -1 to 1, or the root has no real value.
  alSource3f(Source, AL_POSITION, controls.Pan, 0, -std::sqrt(1 - controls.Pan * controls.Pan));
  // A stream loops through its decoder instead, as the source could only repeat the pieces it has
  // queued.
  alSourcei(Source, AL_LOOPING, controls.Loop && !Stream);

  const int state = Property(AL_SOURCE_STATE);
  if (Stream) Refill(controls.Loop);
  if (controls.Paused) {
    if (state == AL_PLAYING) alSourcePause(Source);
  } else if (state == AL_INITIAL || state == AL_PAUSED || (state == AL_STOPPED && Stream && !Queue.empty())) {
    alSourcePlay(Source);  // The last case is a stream that ran dry.
  }
}

bool Playback::IsSounding() const { return Property(AL_SOURCE_STATE) == AL_PLAYING; }

void Playback::Enqueue(Shared<SampleBuffer> buffer) {
  alSourceQueueBuffers(Source, 1, &buffer->Id);
  // Keeps the buffer alive for as long as the source may read it.
  Queue.push_back(std::move(buffer));
}

// Two pieces a frame at most, so that starting a track does not hold up the frame.
void Playback::Refill(bool loop) {
  for (int played = Property(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint id = 0;
    alSourceUnqueueBuffers(Source, 1, &id);
    // OpenAL hands buffers back in the order they were queued, so the front is the one just
    // released.
    Queue.pop_front();
  }
  for (int added = 0; added < 2 && Queue.size() < PiecesQueued; ++added) {
    const std::vector<int16_t> samples = Stream->Read(Stream->Rate / PiecesPerSecond, loop);
    // The stream has ended; the pieces already queued play out.
    if (samples.empty()) return;
    Enqueue(MakeShared<SampleBuffer>(samples, *Stream));
  }
}

int Playback::Property(int name) const {
  ALint value = 0;
  alGetSourcei(Source, name, &value);
  return value;
}
