#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine::prefs {

using Entry = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Entry, std::less<>>;

/// The file behind the preferences: one SQLite table, in a folder that this process has locked.
class Database {
 public:
  /// Fills `entries`. Throws std::runtime_error with one line for the user.
  Database(const std::string& folder, Entries& entries);
  ~Database();

  /// Stores the changed keys, and removes those that `entries` lacks; all of them or none.
  /// `afterWrite`, when set, is called after each row and after the commit.
  bool Save(const Entries& entries, const std::set<std::string, std::less<>>& changed,
            const std::function<void()>& afterWrite = {});
  /// Why the latest Save failed.
  const std::string& error() const { return error_; }
  /// The full path of the damaged file that opening moved aside, if it did.
  const std::string& damagedCopy() const { return damagedCopy_; }

 private:
  class FolderLock;

  int Load(Entries& entries);
  int Store(const std::string& key, const Entry* entry);
  int Execute(const char* sql);
  void Disconnect();
  void MoveAside();

  std::unique_ptr<FolderLock> lock_;
  std::string path_;
  std::string error_;
  std::string damagedCopy_;
  sqlite3* connection_ = nullptr;
};

}  // namespace engine::prefs
