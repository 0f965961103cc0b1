#include "engine/storage/Prefs.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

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
std::function<void()> writeObserver;

/// A key's value before a write inside a batch; none when the key was missing.
struct OldValue {
  std::string key;
  std::optional<Entry> value;
};

/// The batches that are open, and what they need in order to end.
struct Batches {
  int depth = 0;
  bool flushWanted = false;
  /// Every write made inside them, oldest first, so that an exception can take them back.
  std::vector<OldValue> undo;
  /// Counts the stores opened and closed; a batch belongs to the one it began on.
  int generation = 0;
};
Batches batches;

template <class T>
const T* Find(std::string_view key) {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

void Remember(std::string_view key, const Entry* value) {
  if (batches.depth == 0) return;
  batches.undo.push_back({std::string(key), value ? std::optional<Entry>(*value) : std::nullopt});
}

void Set(std::string_view key, Entry value) {
  const auto found = entries.find(key);
  if (found == entries.end()) {
    Remember(key, nullptr);
    entries.emplace(key, std::move(value));
  } else if (found->second != value) {
    Remember(key, &found->second);
    found->second = std::move(value);
  } else {
    return;
  }
  changed.emplace(key);
}

/// Puts back the values written since `from`, newest first. The keys stay marked as changed:
/// writing a value that the disk already holds does no harm.
void Undo(std::size_t from) {
  while (batches.undo.size() > from) {
    OldValue& old = batches.undo.back();
    if (old.value) {
      entries.insert_or_assign(old.key, std::move(*old.value));
    } else {
      entries.erase(old.key);
    }
    batches.undo.pop_back();
  }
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
  Remember(key, &found->second);
  changed.emplace(key);
  entries.erase(found);
}

void DeleteAll() {
  for (const auto& [key, value] : entries) {
    Remember(key, &value);
    changed.insert(key);
  }
  entries.clear();
}

bool Flush() {
  if (batches.depth > 0) {
    batches.flushWanted = true;
    return true;
  }
  if (changed.empty()) return true;
  if (!database) return false;
  const bool saved = database->Save(entries, changed, writeObserver);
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

Batch::Batch()
    : undoFrom_(batches.undo.size()),
      exceptions_(std::uncaught_exceptions()),
      generation_(batches.generation) {
  ++batches.depth;
}

Batch::~Batch() {
  if (generation_ != batches.generation) return;
  --batches.depth;
  if (std::uncaught_exceptions() > exceptions_) {
    Undo(undoFrom_);
    if (batches.depth == 0) batches.flushWanted = false;
    return;
  }
  if (batches.depth > 0) return;
  batches.undo.clear();
  if (std::exchange(batches.flushWanted, false)) Flush();
}

void Open(const std::string& folder) {
  Close();
  database = std::make_unique<Database>(folder, entries);
  damagedCopy = database->damagedCopy();
}

std::string TakeDamagedCopy() { return std::exchange(damagedCopy, {}); }

void Close() {
  batches = {.generation = batches.generation + 1};
  Flush();
  writeObserver = nullptr;
  database.reset();
  entries.clear();
  changed.clear();
  failing = false;
  damagedCopy.clear();
}

void OnWrite(std::function<void()> observer) { writeObserver = std::move(observer); }

}  // namespace engine::prefs
