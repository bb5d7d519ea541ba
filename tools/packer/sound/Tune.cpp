#include "packer/sound/Tune.h"

#include "engine/audio/Mixer.h"
#include "packer/Pack.h"

namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
// Music at level 0: its loudest three seconds, in decibels below full scale. It stays under the effects.
constexpr float StandardLoudness = -22;
constexpr double LoudnessWindow = 3;

// Reads as much of a MIDI file as it takes to tell how long the music is.
class MidiLength {
 public:
  explicit MidiLength(std::string_view file) : Bytes(file) {
    Cursor = 10;
    const uint32_t tracks = Fixed(2);
    TicksPerBeat = Fixed(2);
    for (uint32_t track = 0; track < tracks; ++track) ReadTrack();
  }

  // Each track ends a few ticks after its last bar line, hence the rounding to a sixteenth note.
  double Seconds() const {
    const uint32_t sixteenth = TicksPerBeat / 4;
    uint32_t end = LastTick / sixteenth * sixteenth;
    double microseconds = 0;
    for (auto tempo = Tempos.rbegin(); tempo != Tempos.rend(); ++tempo) {
      if (tempo->first >= end) continue;
      microseconds += static_cast<double>(end - tempo->first) * tempo->second / TicksPerBeat;
      end = tempo->first;
    }
    return microseconds / 1e6;
  }

 private:
  uint32_t Fixed(int size) {
    uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<uint8_t>(Bytes.at(Cursor++));
    return value;
  }
  uint32_t Variable() {
    uint32_t value = 0;
    for (uint32_t byte = 0x80; byte & 0x80;) {
      byte = Fixed(1);
      value = value << 7 | (byte & 0x7F);
    }
    return value;
  }
  void ReadTrack() {
    Cursor += 4;
    const uint32_t size = Fixed(4);
    uint32_t tick = 0;
    uint32_t status = 0;
    for (const size_t end = Cursor + size; Cursor < end;) {
      tick += Variable();
      if (Bytes.at(Cursor) & 0x80) status = Fixed(1);
      if (status < 0xF0) {
        Cursor += status >= 0xC0 && status < 0xE0 ? 1 : 2;
        continue;
      }
      const bool isTempo = status == 0xFF && Fixed(1) == 0x51;
      const uint32_t length = Variable();
      if (isTempo) {
        Tempos[tick] = Fixed(3);
      } else {
        Cursor += length;
      }
    }
    LastTick = std::max(LastTick, tick);
  }

  std::string_view Bytes;
  size_t Cursor = 0;
  uint32_t TicksPerBeat = 0;
  uint32_t LastTick = 0;
  std::map<uint32_t, uint32_t> Tempos{{0, 500000}};  // Microseconds a beat, by tick.
};

// abc2midi reports "Error in line-char 7-12 : why" and carries on. A bar of the wrong length is only a warning to it.
void RejectComplaints(const std::string& printed, const std::string& fileName) {
  constexpr std::string_view Marker = " in line-char ";
  std::vector<std::string> complaints;
  for (const std::string& line : Strings::Split(printed, '\n')) {
    const size_t marker = line.find(Marker);
    if (marker == line.npos) continue;
    const std::string place = line.substr(marker + Marker.size());
    complaints.push_back(fileName + ":" + place.substr(0, place.find('-')) + place.substr(place.find(':')));
  }
  if (!complaints.empty()) throw std::runtime_error(Strings::Join(complaints, "\n"));
}

// What follows the comment "%name" on a line of its own.
std::optional<std::string> Directive(const std::string& abc, const std::string& name) {
  for (const std::string& line : Strings::Split(abc, '\n')) {
    if (line == "%" + name || line.starts_with("%" + name + " ")) return line.substr(name.size() + 1);
  }
  return {};
}

}  // namespace

Wave RenderTune(const std::string& abc, const std::string& fileName, const Workbench& bench) {
  const std::optional<double> level = Strings::ParseReal(Directive(abc, "level").value_or("0"));
  if (!level) throw std::runtime_error(fileName + ": %level needs a number of decibels");
  if (!std::filesystem::exists(SoundFont)) throw std::runtime_error("the sound font is missing; ./run installs it");

  const std::string midi = bench.PathOf("tune.mid");
  RejectComplaints(bench.Run({"abc2midi", bench.Put("tune.abc", abc), "-o", midi}), fileName);
  if (!std::filesystem::exists(midi)) throw std::runtime_error(fileName + ": there is no tune in it");

  // Unpacking all the font's instruments would take longer than playing the tune.
  const std::string samples = bench.PathOf("tune.raw");
  bench.Run({"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-r",
             std::to_string(Mixer::SampleRate), "-O", "float", "-T", "raw", "-F", samples, SoundFont, midi});
  Wave wave = Wave::FromBytes(ReadFile(samples), 2);
  if (Directive(abc, "once")) {
    wave.TrimTail();
  } else {
    wave.WrapTail(MidiLength(ReadFile(midi)).Seconds());
  }
  wave.Normalize(StandardLoudness + static_cast<float>(*level), std::min(LoudnessWindow, wave.Seconds()));
  return wave;
}
