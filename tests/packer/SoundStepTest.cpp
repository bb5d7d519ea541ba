/*
 * Packs small recipes and tunes in a scratch folder and reads the results back, to check their
 * lengths, loudness, repeatability and fault messages. The constructor of PackedSounds does the
 * whole run: it writes the source, calls PackSounds, joins the errors and parses the index of
 * lengths. Tests of the sound itself first require that Errors is empty, while the fault tests
 * look at Errors alone. WaveFile builds clips with known samples, so that PeakDecibels can be
 * checked against exact values.
 */
#include <gmock/gmock.h>

#include "engine/audio/SoundDecoder.h"
#include "packer/Pack.h"
#include "packer/sound/SoundStep.h"
#include "support/ScratchFolder.h"

namespace {

// One run over one source file. Each object has its own folder, output and cache, so a second run
// of the same recipe is made anew and not taken from the first.
struct PackedSounds {
  PackedSounds(const std::string& file, const std::string& text) {
    Folder.Write("in/sounds/" + file, text);
    Pack pack(Folder.Path() / "in", Folder.Path() / "out", Folder.Path() / "cache");
    PackSounds(pack);
    Errors = Strings::Join(pack.Errors(), "\n");
    Lengths = Json::Parse(Read("Index.json"));
  }
  std::string Read(const std::string& name) const { return ReadFile(Folder.Path() / "out/Sounds" / name); }
  float PeakOf(const std::string& name) const {
    SoundDecoder decoder(Read(name + ".sound"));
    const std::vector<int16_t> samples = decoder.Read(decoder.Frames, false);
    // The highest positive sample, not the largest magnitude, which is enough to compare two sine
    // tones. The clip must have samples, since the end of an empty range cannot be dereferenced.
    return *std::max_element(samples.begin(), samples.end());
  }

  ScratchFolder Folder;
  std::string Errors;
  Json Lengths;
};

TEST(SoundStep, RecipesMixReuseVaryAndComeOutTheSameEveryTime) {
  const std::string recipes = R"(
_Tone: synth 0.2 sine 440 vol 0.01
Tone: {use: _Tone}
Soft: {sox: synth 0.2 sine 440, level: -6}
Twice: {use: _Tone, pitch: 2, at: [0, 0.5]}
Hit: {layers: [{use: _Tone}, synth 0.3 whitenoise], variants: 2}
Wind: {sox: synth 8 brownnoise, loop: 1}
)";
  const PackedSounds sounds("sfx/any.yaml", recipes), again("sfx/any.yaml", recipes);
  ASSERT_EQ(sounds.Errors, "");
  // Twice plays at double pitch, so 0.2 s becomes 0.1 s, and its second start at 0.5 ends at 0.6.
  // Wind gives one of its 8 seconds to the loop. _Tone is missing here because it must not be
  // packed, which the size check below proves.
  const std::map<std::string, float> lengths = {{"Tone", 0.2f},  {"Soft", 0.2f},    {"Twice", 0.6f},
                                                {"Hit_1", 0.3f}, {"Hit_2", 0.283f}, {"Wind", 7}};
  EXPECT_EQ(sounds.Lengths.Size(), lengths.size());
  for (const auto& [name, length] : lengths) {
    EXPECT_NEAR(sounds.Lengths["Sounds/sfx/" + name].AsFloat(), length, 0.002f) << name;
    EXPECT_TRUE(sounds.Read("sfx/" + name + ".sound") == again.Read("sfx/" + name + ".sound")) << name;
  }
  // Tone is made at volume 0.01 and Soft at full volume, yet Soft comes out half as loud: the
  // level does not depend on the source's volume, and -6 dB is 10^(-6/20), about 0.501.
  EXPECT_NEAR(sounds.PeakOf("sfx/Soft") / sounds.PeakOf("sfx/Tone"), 0.5f, 0.01f);
}

TEST(SoundStep, ATuneLoopsAtItsLastBarLine) {
  const PackedSounds sounds("bgm/Tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|[Q:1/4=60]G2 z2|\n");
  ASSERT_EQ(sounds.Errors, "");
  // Four quarters at 120 last 2 s and four at 60 last 4 s, the closing rest included.
  EXPECT_NEAR(sounds.Lengths["Sounds/bgm/Tune"].AsFloat(), 6, 0.003f);
}

TEST(SoundStep, FaultsNameTheirFileAndLine) {
  for (const char* fault : {"B: {use: Nothing}", "B: {use: B}", "B: synth sine 440", "B: synth 0.1 sine 440 wobble",
                            "B: {use: A, loud: 3}", "B: [{use: A, level: 3}]", "B: synth 0.1 sine 440 vol 0"}) {
    EXPECT_THAT(PackedSounds("a.yaml", std::string("A: synth 0.1 sine 440\n") + fault).Errors,
                testing::HasSubstr("a.yaml:2"))
        << fault;
  }
  // The bar CDE, on the sixth line, has three beats of four.
  EXPECT_THAT(PackedSounds("t.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|\nCDE|CDEF|CDEF|\n").Errors,
              testing::HasSubstr("t.abc:6"));
}

// A mono 16-bit WAV file of those samples.
std::string WaveFile(const std::vector<int16_t>& samples) {
  const auto word = [](uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>((value >> (8 * i)) & 0xFF);
    return text;
  };
  const auto size = static_cast<uint32_t>(samples.size() * 2);
  // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
  // data header make 36, plus the samples. 96000 is 48000 samples of 2 bytes a second.
  std::string file = "RIFF" + word(36 + size, 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(1, 2) + word(48000, 4) +
                     word(96000, 4) + word(2, 2) + word(16, 2) + "data" + word(size, 4);
  for (const int16_t sample : samples) file += word(static_cast<uint16_t>(sample), 2);
  return file;
}

// A clip that reaches full scale either way fails the pack; what the recipes make keeps below it, even a square wave
// and music, which is coded lossily.
TEST(SoundStep, MeasuresPeaksAndRefusesNone) {
  // Both ends of the 16-bit range count as exactly 0 dB, although 32767 is one step short of
  // 32768.
  EXPECT_EQ(PeakDecibels(WaveFile({0, 32767, -100})), 0);
  EXPECT_EQ(PeakDecibels(WaveFile({0, -32768, 100})), 0);
  EXPECT_NEAR(PeakDecibels(WaveFile({0, 16384, -8192})), -6.02f, 0.01f);
  const PackedSounds sounds("sfx/a.yaml", "Buzz: synth 0.3 square 220 overdrive 30\n");
  ASSERT_EQ(sounds.Errors, "");
  EXPECT_LT(PeakDecibels(sounds.Read("sfx/Buzz.sound")), -1);
  const PackedSounds tune("bgm/Tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n%%MIDI program 81\n[CEGc]4|[CEGc]4|\n");
  ASSERT_EQ(tune.Errors, "");
  EXPECT_LT(PeakDecibels(tune.Read("bgm/Tune.sound")), -1);
}

}  // namespace
