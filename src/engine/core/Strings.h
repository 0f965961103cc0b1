#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text. Nothing here depends on the user's locale.
namespace engine::strings {

/// The whole text must be one number; a sign and surrounding white space are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// Finite numbers only.
std::optional<float> ParseFloat(std::string_view text);

/// "True" or "False".
std::string_view FromBool(bool value);

std::string_view Trim(std::string_view text);
/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Damaged sequences become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
int CharacterCount(std::string_view text);
/// At most the first `count` characters.
std::string Left(std::string_view text, int count);

}  // namespace engine::strings
