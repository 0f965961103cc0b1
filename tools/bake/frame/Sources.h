#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace bake {

/// The baker's own source tree, as folders that include each other's headers.
class Sources {
 public:
  explicit Sources(const std::filesystem::path& root);

  /// Changes when any file does in the folder of `sourceFile`, or in a folder that it draws on.
  std::uint64_t Fingerprint(const std::string& sourceFile) const;
  /// Whether that code was edited after `time`, in which case the running program predates it.
  bool EditedSince(const std::string& sourceFile, std::filesystem::file_time_type time) const;

 private:
  struct Folder {
    std::uint64_t hash = 0;
    std::filesystem::file_time_type edited = std::filesystem::file_time_type::min();
    std::set<std::string> uses;
  };

  void Read(const std::filesystem::path& file, Folder& folder);
  std::set<std::string> FoldersBehind(const std::string& sourceFile) const;

  std::map<std::string, Folder> folders_;
};

}  // namespace bake
