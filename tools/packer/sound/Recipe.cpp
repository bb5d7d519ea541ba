/*
 * Reads sound recipes into trees of layers and renders such a tree into a wave. Read checks the
 * source, fills in the recipes it uses and makes the numbered variants. Fingerprint writes the
 * tree out as text, which serves as a cache key. Render works from the innermost layers outwards,
 * evening out each layer's peak, and sets the loudness of the whole at the end.
 */
#include "packer/sound/Recipe.h"

#include "engine/audio/Mixer.h"

namespace {

// An effect at level 0: the loudness of its loudest tenth of a second, in decibels below full scale.
constexpr float StandardLoudness = -16;
constexpr double LoudnessWindow = 0.1;
// Counts every step inwards, so lists and inner layers use it up as well as "use".
constexpr int DeepestUse = 24;
constexpr float LongestSound = 300;
// The first is 1, so the first variant keeps the recipe's own pitch. The number of entries is also
// the most variants that a recipe may ask for.
constexpr float VariantPitches[] = {1, 1.06f, 0.94f, 1.12f, 0.89f, 1.03f, 0.97f, 1.09f};

float NumberIn(const Json& value, float low, float high) {
  // Written as a negation so that NaN, for which both comparisons are false, is refused too.
  if (!(value.AsFloat() >= low && value.AsFloat() <= high)) value.Reject(Format("expected {0} to {1}", low, high));
  return value.AsFloat();
}

// Without a length, sox would go on until the disk is full.
std::string ReadSynth(const Json& text) {
  const std::vector<std::string> words = Strings::Split(Strings::Trim(text.AsText()), ' ');
  // "synth 0.4 sine 440" gives 0.4. A missing or unreadable length becomes 0, which the next check
  // refuses.
  const double seconds = words.size() > 1 && words[0] == "synth" ? Strings::ParseReal(words[1]).value_or(0) : 0;
  if (!(seconds > 0 && seconds <= LongestSound)) text.Reject("a layer begins with \"synth\" and its length in seconds");
  return text.AsText();
}

// Text is a synth, a list is a mix, and a map wraps either of them or another recipe. `isEntry` is
// true for a whole recipe, also one reached through "use"; there level, loop and variants are
// accepted but have no effect, as Read takes them from the outermost recipe.
Recipe::Layer ReadLayer(const Json& source, const Recipe::Book& book, int depth, bool isEntry) {
  if (depth > DeepestUse) source.Reject("a sound cannot use itself");
  Recipe::Layer layer;
  if (source.IsText()) return {.Synth = ReadSynth(source)};
  if (source.IsList()) {
    for (const Json& inner : source.Items()) layer.Layers.push_back(ReadLayer(inner, book, depth + 1, false));
    return layer;
  }

  source.AllowOnly({"sox", "layers", "use", "then", "pitch", "gain", "at", "level", "loop", "variants"});
  if (!isEntry && (source.Has("level") || source.Has("loop") || source.Has("variants"))) {
    source.Reject("level, loop and variants belong to a whole sound, not to a layer");
  }
  if (source.Has("sox") + source.Has("layers") + source.Has("use") != 1)
    source.Reject("give one of sox, layers and use");
  if (const Json* name = source.Find("use")) {
    if (!book.contains(name->AsText())) name->Reject(Format("there is no recipe \"{0}\"", name->AsText()));
    // The used recipe becomes an inner layer, so its own pitch, gain and effects remain and this
    // layer's come on top: pitch 2 inside pitch 1.5 sounds at 3.
    layer.Layers = {ReadLayer(book.at(name->AsText()), book, depth + 1, true)};
  } else {
    layer = ReadLayer(source[source.Has("sox") ? "sox" : "layers"], book, depth + 1, false);
  }
  if (const Json* effects = source.Find("then")) layer.Effects = effects->AsText();
  if (const Json* pitch = source.Find("pitch")) layer.Pitch = NumberIn(*pitch, 0.1f, 10);
  if (const Json* gain = source.Find("gain")) layer.Gain = NumberIn(*gain, -80, 40);
  if (const Json* at = source.Find("at")) {
    // Drops the default start at 0, or "at: 0.5" would play the layer twice.
    layer.Starts.clear();
    for (const Json& start : at->IsList() ? at->Items() : std::vector{*at}) {
      layer.Starts.push_back(NumberIn(start, 0, LongestSound));
    }
  }
  return layer;
}

// The brackets keep the nesting apart, so that differently grouped layers do not give the same
// text. A new field of Layer that changes the sound has to be added here, or old clips would be
// taken from the cache.
std::string FingerprintOf(const Recipe::Layer& layer) {
  std::string text = Format("({0}|{1}|{2}|{3}|", layer.Synth, layer.Effects, layer.Pitch, layer.Gain);
  for (const float start : layer.Starts) text += Format("{0},", start);
  for (const Recipe::Layer& inner : layer.Layers) text += FingerprintOf(inner);
  return text + ")";
}

// Every layer peaks at full scale before its gain, so gains say how layers compare, whatever made them.
Wave RenderLayer(const Recipe::Layer& layer, const Workbench& bench) {
  Wave wave = layer.Synth.empty() ? Wave() : bench.Synthesize(layer.Synth);
  for (const Recipe::Layer& inner : layer.Layers) wave.MixIn(RenderLayer(inner, bench), 0);
  // The speed effect changes pitch and length together and leaves another sample rate, hence the
  // "rate" after it. Pitch comes before the layer's own effects, so an echo among them keeps its
  // timing.
  const std::string effects =
      (layer.Pitch == 1 ? "" : Format("speed {0} rate {1} ", layer.Pitch, Mixer::SampleRate)) + layer.Effects;
  if (!effects.empty()) wave = bench.Process(std::move(wave), effects);
  // Also keeps the next line from dividing by zero.
  if (!(wave.Peak() > 0)) throw std::runtime_error("a layer is silent");
  // A peak of 0.25 with a gain of -6 dB is multiplied by about 2 and ends near 0.5.
  wave.Amplify(FromDecibels(layer.Gain) / wave.Peak());

  Wave placed;
  // Copies that overlap add up and may pass full scale; an enclosing layer evens that out by its
  // own peak.
  for (const float start : layer.Starts) placed.MixIn(wave, start);
  return placed;
}

}  // namespace

std::vector<Recipe> Recipe::Read(const std::string& name, const Book& book) {
  const Json& source = book.at(name);
  Recipe recipe{name, ReadLayer(source, book, 0, true)};
  if (!source.IsObject()) return {recipe};
  if (const Json* level = source.Find("level")) recipe.Level = NumberIn(*level, -60, 12);
  if (const Json* loop = source.Find("loop")) recipe.CrossFade = NumberIn(*loop, 0, LongestSound);
  if (!source.Has("variants")) return {recipe};

  // A fraction is cut off, so 2.7 makes two. Even a single variant gets a number, "_1".
  std::vector<Recipe> variants(static_cast<size_t>(NumberIn(source["variants"], 1, std::size(VariantPitches))), recipe);
  for (size_t i = 0; i < variants.size(); ++i) {
    variants[i].Name += Format("_{0}", i + 1);
    // Multiplies the recipe's own pitch: with pitch 2, the third variant gets 1.88.
    variants[i].Sound.Pitch *= VariantPitches[i];
  }
  return variants;
}

std::string Recipe::Fingerprint() const {
  // The name is left out, so equal recipes have equal fingerprints. -1 stands for no loop, which a
  // real one cannot be, as its range starts at 0. StandardLoudness is not in it either: changing
  // that calls for a new CacheVersion.
  return Format("{0} {1} {2}", Level, CrossFade.value_or(-1), FingerprintOf(Sound));
}

Wave Recipe::Render(const Workbench& bench) const {
  Wave wave = RenderLayer(Sound, bench);
  // Tests for presence, not size: "loop: 0" is still a loop and keeps its tail.
  if (CrossFade) {
    wave.CrossFadeEnds(*CrossFade);
  } else {
    wave.TrimTail();
  }
  // The level comes second: a sharp sound is held back by its peaks, and must still get quieter when asked to.
  wave.Normalize(StandardLoudness + std::max(Level, 0.f), LoudnessWindow);
  // Level 6 is normalized to -10 and left alone here; level -6 is normalized to -16 and then
  // lowered by 6.
  wave.Amplify(FromDecibels(std::min(Level, 0.f)));
  return wave;
}
