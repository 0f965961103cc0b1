#pragma once

#include <string>
#include <string_view>

namespace tools {

/// A new, empty folder below the system's temporary one, removed with everything in it.
class TemporaryFolder {
 public:
  /// `prefix` starts the folder's name, which a random part ends. Throws if it cannot be made.
  explicit TemporaryFolder(std::string_view prefix = "iron-meadows");
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace tools
