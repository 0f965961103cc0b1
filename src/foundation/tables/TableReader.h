#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Value.h"

namespace game {

/// Reads the keys of one dictionary of a shipped table. Each that is missing or unreadable is
/// logged with its place, and reads as zero or empty.
class TableReader {
 public:
  /// `place` names the file and the way down to the dictionary.
  TableReader(const engine::Value& dictionary, std::string place)
      : dictionary_(dictionary), place_(std::move(place)) {}

  std::string Text(std::string_view key);
  int Int(std::string_view key);
  float Float(std::string_view key);
  const engine::Value& List(std::string_view key);
  const engine::Value& Dictionary(std::string_view key);

  void Reject(std::string_view key, std::string_view reason);
  /// Whether nothing has been rejected so far.
  bool sound() const { return sound_; }

 private:
  const engine::Value& Expect(std::string_view key, bool found, std::string_view kind);

  const engine::Value& dictionary_;
  std::string place_;
  bool sound_ = true;
};

}  // namespace game
