/*
 * Owns the one open output, either a real device or a loopback that renders into memory, along
 * with the sample buffers shared between playbacks. Prepare turns a clip into a Playback, streamed
 * if long and from a cached buffer if short. Update advances the sound sources first, then drops
 * finished playbacks and, for a loopback, renders the frame's sound. With no output open, clips
 * yield no playback but the sources still advance.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/Playback.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/audio/SoundSource.h"
#include "engine/storage/Resources.h"

namespace {

// Effects beyond this many at once go unheard; music and ambience always play.
constexpr int MaxEffects = 96;

struct Output {
  explicit Output(ALCdevice* device) : Device(device) {}
  Output(const Output&) = delete;
  ~Output() {
    // Playbacks and buffers delete their OpenAL objects when they go, so they must be released
    // while the context is still current.
    Finishing.clear();
    Buffers.clear();
    alcMakeContextCurrent(nullptr);
    if (Context) alcDestroyContext(Context);
    alcCloseDevice(Device);
  }

  ALCdevice* Device;
  ALCcontext* Context = nullptr;
  std::map<std::string, Shared<SampleBuffer>> Buffers;
  std::vector<Shared<Playback>> Finishing;

  bool IsLoopback = false;
  double FramesOwed = 0;
  std::vector<Vec2> Mix;
};

std::optional<Output> Current;

void Start(ALCdevice* device, const ALCint* attributes) {
  if (!device) return;
  // The output takes the device before the context is made, so the reset below closes it if that
  // fails.
  Current.emplace(device).Context = alcCreateContext(device, attributes);
  if (!Current->Context || !alcMakeContextCurrent(Current->Context)) return Current.reset();
  // Turns off fading by distance; Playback uses positions only for panning.
  alDistanceModel(AL_NONE);
}

void MixIntoMemory(float seconds) {
  Current->FramesOwed += static_cast<double>(seconds) * Mixer::SampleRate;
  const int frames = Math::ToInt(Current->FramesOwed);
  // The fraction is carried over, so rounding never lets the mix fall behind: 0.0165 seconds is
  // 727.65 frames, of which 727 are mixed now and 0.65 is owed.
  Current->FramesOwed -= frames;
  std::vector<Vec2>& mix = Current->Mix;
  mix.resize(mix.size() + frames);
  if (frames > 0) alcRenderSamplesSOFT(Current->Device, mix.data() + mix.size() - frames, frames);
}

std::unique_ptr<SoundDecoder> OpenClip(const SoundClip& clip) {
  auto decoder = std::make_unique<SoundDecoder>(Resources::Read(clip.Path, SoundClip::Kind).value_or(""));
  if (decoder->IsOpen()) return decoder;
  Log::Error("the sound {0} is missing or damaged", clip.Path);
  return {};
}

}  // namespace

namespace Mixer {

void OpenDevice() {
  Close();
  Start(alcOpenDevice(nullptr), nullptr);
  if (!Current) Log::Info("there is no sound device");
}

void OpenLoopback() {
  Close();
  constexpr ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, SampleRate, 0};
  Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
  if (!Current) throw std::runtime_error("cannot open the loopback sound device");
  Current->IsLoopback = true;
}

std::vector<Vec2> TakeMix() { return Current ? std::exchange(Current->Mix, {}) : std::vector<Vec2>(); }

void Close() {
  // Comes before the reset, while the context that playbacks need for their cleanup still exists.
  SoundSource::DropAllOutputs();
  Current.reset();
}

void Update() {
  SoundSource::AdvanceAll(Clock::RealDelta());
  if (!Current) return;
  std::erase_if(Current->Finishing, [](const Shared<Playback>& playback) { return !playback->IsSounding(); });
  if (Current->IsLoopback) MixIntoMemory(Clock::RealDelta());
}

void Suspend(bool suspended) {
  if (Current && !Current->IsLoopback) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(Current->Device);
}

Shared<Playback> Prepare(const SoundClip& clip) {
  if (!Current) return {};
  if (clip.Length > SoundClip::LongestUnstreamed) {
    // Each streamed playback has a decoder of its own, since it keeps its own place in the clip.
    std::unique_ptr<SoundDecoder> decoder = OpenClip(clip);
    return decoder ? MakeShared<Playback>(std::move(decoder)) : nullptr;
  }
  if (Playback::Count() >= MaxEffects) return {};
  // Creates an empty entry on first use. If the clip cannot be opened the entry stays empty, and
  // the next call tries again.
  Shared<SampleBuffer>& samples = Current->Buffers[clip.Path];
  if (!samples) {
    const std::unique_ptr<SoundDecoder> decoder = OpenClip(clip);
    if (!decoder) return {};
    samples = MakeShared<SampleBuffer>(decoder->Read(decoder->Frames, false), *decoder);
  }
  return MakeShared<Playback>(samples);
}

void LetFinish(Shared<Playback> playback) { Current->Finishing.push_back(std::move(playback)); }

void Unload(const SoundClip& clip) {
  // Playbacks still using the buffer share its ownership, so it lives until the last of them is
  // gone.
  if (Current) Current->Buffers.erase(clip.Path);
}

}  // namespace Mixer
