/*
 * Sends messages to an optional rotating file and remembers warnings and errors until they are
 * taken. One lock guards the file and both lists, so calls may come from several threads, and
 * messages written before OpenFile or after CloseFile do not reach the file.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <mutex>

namespace {

constexpr size_t MaxRemembered = 300;
constexpr size_t MaxFileBytes = 2 << 20;

struct State {
  std::mutex Lock;
  std::unique_ptr<spdlog::logger> File;
  std::vector<std::string> Errors, Warnings;
};
State& Current() {
  static State state;
  return state;
}

}  // namespace

namespace Log {

void Write(Level level, std::string_view message) {
  // Indexed by Level, so the order must match.
  constexpr spdlog::level::level_enum Levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                  spdlog::level::err};
  State& state = Current();
  const std::scoped_lock lock(state.Lock);
  if (state.File) state.File->log(Levels[static_cast<int>(level)], message);
  if (level < Level::Warning) return;
  auto& remembered = level == Level::Error ? state.Errors : state.Warnings;
  // A full list keeps its oldest messages; the file has no such limit.
  if (remembered.size() >= MaxRemembered) return;
  remembered.emplace_back(message);
  std::fprintf(stderr, "%s: %s\n", level == Level::Error ? "error" : "warning", remembered.back().c_str());
}

void OpenFile(const std::string& path) {
  // The sink has no lock of its own and relies on the one in State.
  auto logger = std::make_unique<spdlog::logger>(
      "game", std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, MaxFileBytes, 1));
  logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
  // The library's default level would drop debug messages.
  logger->set_level(spdlog::level::debug);
  logger->flush_on(spdlog::level::info);
  const std::scoped_lock lock(Current().Lock);
  Current().File = std::move(logger);
}

void CloseFile() {
  const std::scoped_lock lock(Current().Lock);
  Current().File.reset();
}

std::vector<std::string> TakeErrors() {
  const std::scoped_lock lock(Current().Lock);
  // Taken and emptied under one lock, so no message falls between.
  return std::exchange(Current().Errors, {});
}

std::vector<std::string> TakeWarnings() {
  const std::scoped_lock lock(Current().Lock);
  return std::exchange(Current().Warnings, {});
}

}  // namespace Log
