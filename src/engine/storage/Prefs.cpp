#include "engine/storage/Prefs.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/PrefsDatabase.h"

namespace engine::prefs {
namespace {

Entries entries;
/// The keys written or deleted since the last flush that worked.
std::set<std::string, std::less<>> changed;
std::unique_ptr<Database> database;
bool failing = false;
/// Kept across Open and Close, so that a count that was told stays told.
int failures = 0;
std::string damagedCopy;

template <class T>
const T* Find(std::string_view key) {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Entry value) {
  const auto found = entries.find(key);
  if (found == entries.end()) {
    entries.emplace(key, std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    return;
  }
  changed.emplace(key);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Has(std::string_view key) { return entries.contains(key); }

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetFloat(std::string_view key, float value) { Set(key, value); }

void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Delete(std::string_view key) {
  const auto found = entries.find(key);
  if (found == entries.end()) return;
  changed.emplace(key);
  entries.erase(found);
}

void DeleteAll() {
  for (const auto& [key, value] : entries) changed.insert(key);
  entries.clear();
}

bool Flush() {
  if (changed.empty()) return true;
  if (!database) return false;
  const bool saved = database->Save(entries, changed);
  if (saved) {
    changed.clear();
  } else if (!failing) {
    log::Warning("Cannot save the game ({}). Trying again at the next save.", database->error());
    ++failures;
  }
  failing = !saved;
  return saved;
}

bool SaveFailing() { return failing; }

int SaveFailures() { return failures; }

void Open(const std::string& folder) {
  Close();
  database = std::make_unique<Database>(folder, entries);
  damagedCopy = database->damagedCopy();
}

std::string TakeDamagedCopy() { return std::exchange(damagedCopy, {}); }

void Close() {
  Flush();
  database.reset();
  entries.clear();
  changed.clear();
  failing = false;
  damagedCopy.clear();
}

}  // namespace engine::prefs
