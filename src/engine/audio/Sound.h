#pragma once

#include <string>

namespace engine {

/// A sound file by resource path; nothing is read until it is needed. Playing an empty one does
/// nothing.
class Sound {
 public:
  Sound() = default;
  Sound(std::string path) : path_(std::move(path)) {}
  Sound(const char* path) : path_(path) {}

  const std::string& path() const { return path_; }
  explicit operator bool() const { return !path_.empty(); }
  bool operator==(const Sound&) const = default;

  /// Seconds; 0 when the file is missing.
  float length() const;

 private:
  std::string path_;
};

}  // namespace engine
