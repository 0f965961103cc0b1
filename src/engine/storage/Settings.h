#pragma once

#include <string>
#include <string_view>

/// The operator's settings: every outside address, id and credential. The file holds `key = value`
/// lines; settings.example documents each key.
namespace engine::settings {

/// The file that is read from the data folder when no other is named.
inline constexpr std::string_view kDefaultFile = "settings.conf";

/// Adds a file's values. Throws std::runtime_error, with one line for the user, when it cannot be
/// read or a line is malformed.
void Load(const std::string& file);

std::string Get(std::string_view key, std::string_view fallback = {});
/// For this run only.
void Set(std::string_view key, std::string_view value);
/// Forgets every value, as before the first Load.
void Clear();

}  // namespace engine::settings
