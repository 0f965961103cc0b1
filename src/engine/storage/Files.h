#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files by their full path. Contents are bytes held in a string.
namespace engine::files {

bool Exists(const std::string& path);
/// In bytes; 0 for a missing file.
std::size_t Size(const std::string& path);
std::optional<std::string> Read(const std::string& path);
/// Makes the folders on the way. Whatever happens, the file holds the old contents or all of the
/// new ones. A failure is logged as a warning.
bool Write(const std::string& path, std::string_view contents);
/// A missing file is no failure.
bool Delete(const std::string& path);

/// The folder for everything that the game saves.
const std::string& DataFolder();
void SetDataFolder(std::string folder);
/// The path of a file in the data folder.
std::string InDataFolder(std::string_view name);
/// The application's folder under the user's XDG data folder.
std::string DefaultDataFolder();

}  // namespace engine::files
