#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

/// The player's saved values. Reads and writes touch memory only; Flush puts them on disk.
/// A key holds one type at a time, and reading it as another gives the fallback.
namespace engine::prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

/// Saves what has changed in one transaction, cheaply enough to call on every kill. After a
/// failure the values stay in memory, and the next flush tries again. Inside a Batch it only
/// notes that a save is wanted, and says true.
bool Flush();
/// Whether the latest flush failed, so that some of what is in memory is not on disk.
bool SaveFailing();
/// How many times saving has begun to fail in this process: each flush that fails after one that
/// worked counts once, so that the player can be told of each.
int SaveFailures();

/// Writes that belong together, saved whole or not at all: while a batch lives, flushes wait,
/// and when the outermost one ends, everything written meanwhile goes to disk in one transaction,
/// if anything in it asked for a save. A batch left by an exception puts back every value written
/// in it and saves none of them, so that a price is never kept without its goods.
class Batch {
 public:
  Batch();
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

 private:
  std::size_t undoFrom_;  ///< Where this batch's changes begin in the record of old values.
  int exceptions_;        ///< Exceptions in flight when it began.
  int generation_;        ///< The store it began on; a Close in between ends it.
};

/// Loads the store in that folder, and keeps other processes out of it until Close. A damaged
/// file is moved aside. Throws std::runtime_error with one line for the user.
void Open(const std::string& folder);
/// The full path where Open kept a damaged file, the first time that it is asked for; else empty.
std::string TakeDamagedCopy();
/// Flushes, and forgets every value; a batch still open ends without a save of its own.
void Close();

/// For tests that stop the process at each step of a save: called after every row that a flush
/// writes or removes, and after each commit. Close forgets it.
void OnWrite(std::function<void()> observer);

}  // namespace engine::prefs
