/*
 * Writes log lines to stderr through spdlog, counts the errors and passes each line to one
 * optional listener. The state they share is made on first use and never freed, so it still works
 * during static destruction.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace engine::log {
namespace {

struct State {
  State() { console.set_pattern("%T.%e %^%l%$ %v"); }

  spdlog::logger console{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  // Recursive, because the listener runs with the lock held and may itself write a line.
  std::recursive_mutex mutex;
  std::function<void(Level, std::string_view)> listener;
  int errors = 0;
};

State& Shared() {
  static auto* state = new State;
  return *state;
}

spdlog::level::level_enum Convert(Level level) {
  if (level == Level::Error) return spdlog::level::err;
  return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view line) {
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  // Counted before printing, so an error counts whatever the print level.
  if (level == Level::Error) ++state.errors;
  state.console.log(Convert(level), spdlog::string_view_t(line.data(), line.size()));
  if (state.listener) state.listener(level, line);
}

void SetPrintLevel(Level level) { Shared().console.set_level(Convert(level)); }

void SetListener(std::function<void(Level, std::string_view)> listener) {
  Shared().listener = std::move(listener);
}

int ErrorCount() { return Shared().errors; }

}  // namespace engine::log
