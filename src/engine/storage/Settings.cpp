#include "engine/storage/Settings.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

namespace engine::settings {
namespace {

std::map<std::string, std::string, std::less<>> values;

}  // namespace

void Load(const std::string& file) {
  const std::optional<std::string> text = files::Read(file);
  if (!text) {
    throw std::runtime_error(
        fmt::format("Cannot read the settings file {}. Copy settings.example there.", file));
  }
  int number = 0;
  for (const std::string& raw : strings::Split(*text, '\n')) {
    ++number;
    const std::string_view line = strings::Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t equals = line.find('=');
    if (equals == 0 || equals == std::string_view::npos) {
      // The line itself is not shown: it may hold a password.
      throw std::runtime_error(
          fmt::format("{}, line {}: write `key = value`, as in settings.example.", file, number));
    }
    Set(strings::Trim(line.substr(0, equals)), strings::Trim(line.substr(equals + 1)));
  }
}

std::string Get(std::string_view key, std::string_view fallback) {
  const auto found = values.find(key);
  return found == values.end() ? std::string(fallback) : found->second;
}

void Set(std::string_view key, std::string_view value) { values[std::string(key)] = value; }

void Clear() { values.clear(); }

}  // namespace engine::settings
