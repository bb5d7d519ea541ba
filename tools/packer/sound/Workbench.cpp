/*
 * Makes, alters and encodes sound by running sox as a child process, with files in a temporary
 * folder as the way in and out. Synthesize, Process and Encode choose the formats; Sox writes the
 * input, has Run start the program and wait for it, then reads the output back. The file names are
 * fixed, so each sox run replaces the files of the one before, and calls on one Workbench must not
 * overlap. The folder goes when the object does.
 */
#include "packer/sound/Workbench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/audio/Mixer.h"
#include "packer/Pack.h"

namespace {

// Splits at white space alone and knows no quoting, so an argument with a space in it cannot be
// passed this way. Empty text adds nothing.
void AppendWords(std::vector<std::string>& command, std::string_view text) {
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) command.push_back(word);
}

std::string RawFormat(int channels) { return Format("-t f32 -r {0} -c {1}", Mixer::SampleRate, channels); }

}  // namespace

Workbench::Workbench(const std::filesystem::path& parent) {
  std::filesystem::create_directories(parent);
  // mkdtemp overwrites the X's in place, which is why it gets a string of its own to change.
  std::string name = std::filesystem::absolute(parent) / "sound-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder in " + parent.string());
  Folder = name;
}

Workbench::~Workbench() {
  // With an error code remove_all reports failure instead of throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(Folder, ignored);
}

std::string Workbench::Put(std::string_view name, std::string_view bytes) const {
  std::ofstream file(PathOf(name), std::ios::binary);
  // The flush pushes buffered bytes out now, so that a full disk is noticed here and not lost when
  // the file closes.
  if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + PathOf(name));
  return PathOf(name);
}

std::string Workbench::Run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  // These pointers lead into the strings of `command`, which must stay unchanged until the child
  // is started. The list has to end with a null.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const std::string log = PathOf("printed");
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Must follow the opening of the log, since the actions run in order: errors then land in the
  // same file as ordinary output.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int refusal = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (refusal != 0) throw std::runtime_error(Format("cannot start {0}; ./run installs it", command[0]));

  // Starts as a failure, so that a wait that fails is not taken for success. Zero means a normal
  // exit with code 0; a signal also gives another value.
  int status = -1;
  TEMP_FAILURE_RETRY(waitpid(child, &status, 0));
  std::string printed = ReadFile(log);
  if (status != 0) throw std::runtime_error(Format("{0} failed: {1}", command[0], Strings::Trim(printed)));
  return printed;
}

// -R fixes the seed of its noise, so that a recipe always gives the same bytes.
std::string Workbench::Sox(const Wave* input, std::string_view outputFormat, std::string_view effects) const {
  std::vector<std::string> command{"sox", "-R", "-D", "-V1"};
  AppendWords(command, input ? RawFormat(input->Channels) : Format("-r {0} -c 1", Mixer::SampleRate));
  // Without an input, -n stands in for the file, and the effects have to generate the sound.
  command.push_back(input ? Put("input", input->Bytes()) : "-n");
  AppendWords(command, outputFormat);
  command.push_back(PathOf("output"));
  AppendWords(command, effects);
  Run(std::move(command));
  return ReadFile(PathOf("output"));
}

Wave Workbench::Synthesize(std::string_view effects) const {
  return Wave::FromBytes(Sox(nullptr, RawFormat(1), effects), 1);
}

Wave Workbench::Process(Wave wave, std::string_view effects) const {
  constexpr float Headroom = 0.25f;  // sox clips after every effect.
  // Puts the peak at a quarter of full scale and does not undo it afterwards, so the result's
  // level means little until it is normalized. Silence has no such factor and passes as it is.
  if (wave.Peak() > 0) wave.Amplify(Headroom / wave.Peak());
  return Wave::FromBytes(Sox(&wave, RawFormat(wave.Channels), effects), wave.Channels);
}

std::string Workbench::Encode(const Wave& wave) const {
  return Sox(&wave, wave.Seconds() > SoundClip::LongestUnstreamed ? "-t vorbis -C 4" : "-t wav -e signed -b 16", "");
}
