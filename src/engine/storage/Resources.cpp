#include "engine/storage/Resources.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

#include "engine/storage/Files.h"

namespace engine::resources {
namespace {

namespace fs = std::filesystem;

/// A neighbour of the folder that holds the running program.
std::string BesideProgram(std::string_view name) {
  return fs::path(ProgramFolder()).parent_path() / name;
}

std::vector<std::string>& Folders() {
  static std::vector<std::string> folders{AuthoredFolder(), BakedFolder()};
  return folders;
}

}  // namespace

std::string ProgramFolder() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::optional<std::string> Find(std::string_view path, std::string_view extension) {
  for (const std::string& folder : Folders()) {
    std::string file = fmt::format("{}/{}{}", folder, path, extension);
    if (files::Exists(file)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Read(std::string_view path, std::string_view extension) {
  const std::optional<std::string> file = Find(path, extension);
  return file ? files::Read(*file) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  std::set<std::string> paths;
  for (const std::string& root : Folders()) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(fs::path(root) / folder, ignored)) {
      if (entry.path().extension() != extension) continue;
      paths.insert(fs::path(folder) / entry.path().stem());
    }
  }
  return {paths.begin(), paths.end()};
}

std::string AuthoredFolder() { return BesideProgram("authored"); }

std::string BakedFolder() { return BesideProgram("assets"); }

void AddFolder(std::string folder) { Folders().insert(Folders().begin(), std::move(folder)); }

}  // namespace engine::resources
