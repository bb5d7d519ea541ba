/*
 * Measures, scales, mixes and loops sound held in memory as interleaved float samples. Times in
 * seconds go through IndexAt, which lands on a whole frame, so that whatever is cut or shifted
 * keeps its channels in step. Levels in decibels become factors through FromDecibels, where 0 dB
 * is 1. The editing methods change Samples in place, and Normalize relies on Peak and Loudness to
 * choose its factor.
 */
#include "packer/sound/Wave.h"

#include <cstring>

#include "engine/audio/Mixer.h"

float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }

Wave Wave::FromBytes(std::string_view bytes, int channels) {
  Wave wave{std::vector<float>(bytes.size() / sizeof(float)), channels};
  if (!wave.Samples.empty()) std::memcpy(wave.Samples.data(), bytes.data(), wave.Bytes().size());
  return wave;
}

std::string_view Wave::Bytes() const {
  return {reinterpret_cast<const char*>(Samples.data()), Samples.size() * sizeof(float)};
}

// Rounds to a frame before multiplying by the channels: in stereo, frame 100 is index 200, and an
// odd index cannot come out.
size_t Wave::IndexAt(double seconds) const {
  return static_cast<size_t>(Math::RoundToInt(seconds * Mixer::SampleRate)) * Channels;
}

double Wave::Seconds() const { return static_cast<double>(Samples.size()) / Channels / Mixer::SampleRate; }

float Wave::Peak() const {
  float peak = 0;
  for (const float sample : Samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Slides a window over the squares, adding the newest and dropping the one that leaves. A window
// of 2 over 0, 3, 4, 0 sums to 0, 9, 25, 16, so the result is sqrt(25 / 2). A sound shorter than
// the window is still divided by the whole window and so measures quieter. `seconds` must come to
// at least one frame.
float Wave::Loudness(double seconds) const {
  const size_t window = IndexAt(seconds);
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < Samples.size(); ++i) {
    energy += Samples[i] * Samples[i];
    if (i >= window) energy -= Samples[i - window] * Samples[i - window];
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Wave::Amplify(float factor) {
  for (float& sample : Samples) sample *= factor;
}

void Wave::Normalize(float decibels, double seconds) {
  constexpr float Ceiling = 0.8f;  // Lossy coding overshoots.
  if (!(Peak() > 0)) throw std::runtime_error("the sound is silent");
  // The smaller factor wins: if the level asks for 2 but a peak of 0.5 allows only 1.6, the sound
  // is scaled by 1.6.
  Amplify(std::min(FromDecibels(decibels) / Loudness(seconds), Ceiling / Peak()));
}

void Wave::MixIn(const Wave& other, double at) {
  const size_t start = IndexAt(at);
  // Only ever grows, so a sound mixed in past the end leaves silence between. Samples are added
  // index by index, so both waves need the same channel count.
  Samples.resize(std::max(Samples.size(), start + other.Samples.size()));
  for (size_t i = 0; i < other.Samples.size(); ++i) Samples[start + i] += other.Samples[i];
}

void Wave::TrimTail() {
  const float floor = Peak() * FromDecibels(-60);
  size_t end = Samples.size();
  while (end > 0 && std::abs(Samples[end - 1]) <= floor) --end;
  // Rounds up to a whole frame: in stereo, an end of 5 becomes 6.
  Samples.resize((end + Channels - 1) / Channels * Channels);
  const size_t fade = std::min(IndexAt(0.004), Samples.size() / 2);
  for (size_t i = 0; i < fade; ++i) Samples[Samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Wave::WrapTail(double seconds) {
  const size_t length = IndexAt(seconds);
  if (length == 0) throw std::runtime_error("the loop has no length");
  // The modulo wraps a long tail as often as needed: with a length of 4, sample 9 lands on 1. A
  // sound shorter than the loop is padded with silence by the resize.
  for (size_t i = length; i < Samples.size(); ++i) Samples[i % length] += Samples[i];
  Samples.resize(length);
}

void Wave::CrossFadeEnds(double seconds) {
  const size_t overlap = IndexAt(seconds);
  if (2 * overlap > Samples.size()) throw std::runtime_error("the loop's cross-fade is longer than half the sound");
  const size_t length = Samples.size() - overlap;
  for (size_t i = 0; i < overlap; ++i) {
    // The square roots keep the power of the blend even: halfway, both parts are scaled by about
    // 0.707. At 0 only the tail sounds, and its first sample is the one that followed the new last
    // sample, so the seam is continuous.
    const float share = static_cast<float>(i) / static_cast<float>(overlap);
    Samples[i] = Samples[i] * std::sqrt(share) + Samples[length + i] * std::sqrt(1 - share);
  }
  Samples.resize(length);
}
