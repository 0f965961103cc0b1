#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files that ship with the game, named by a path without extension ("Props/Barrel").
/// Hand-written ones are looked for first, then baked ones. `extension` includes its dot.
namespace engine::resources {

/// The full path of the file.
std::optional<std::string> Find(std::string_view path, std::string_view extension);
inline bool Exists(std::string_view path, std::string_view extension) {
  return Find(path, extension).has_value();
}
std::optional<std::string> Read(std::string_view path, std::string_view extension);
/// The resource paths directly inside a folder, sorted by name.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// The folder of the running program, where the libraries that it loads by itself lie too.
std::string ProgramFolder();
/// Where the hand-written resources are, which is where the authoring tools write.
std::string AuthoredFolder();
std::string BakedFolder();
/// Looks in this folder before all others.
void AddFolder(std::string folder);

}  // namespace engine::resources
