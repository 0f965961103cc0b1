#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine::log {

/// Info is the game's console. Warning is for what the outside world did wrong (a failed request).
/// Error is for a fault in our own code or content, and fails any test or playtest.
enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Lines below this level are not printed.
void SetPrintLevel(Level level);
/// The listener sees every line, printed or not.
void SetListener(std::function<void(Level, std::string_view)> listener);
/// Errors written since the process began.
int ErrorCount();

}  // namespace engine::log
