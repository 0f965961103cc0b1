#pragma once

#include <initializer_list>

#include "engine/storage/Value.h"

/// XML property lists, version 1.0, with a dictionary at the root. Data and dates read as strings.
namespace engine::plist {

inline constexpr std::string_view kExtension = ".plist";

std::optional<Value> Parse(std::string_view text);
std::string Write(const Value& root);

/// Reads a shipped list such as "Plists/Achievements". One that is missing or does not parse is
/// logged as an error, and gives an empty dictionary.
Value Load(std::string_view resource);
/// Reads a shipped list that the game cannot do without: one that is missing, does not parse or
/// lacks one of the dictionaries `parts` at its root throws DamagedFile, naming the file.
Value LoadRequired(std::string_view resource, std::initializer_list<std::string_view> parts = {});

}  // namespace engine::plist
