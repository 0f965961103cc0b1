/*
 * Keeps the saved values in one SQLite table, with a row for each key. The constructor locks the
 * folder before it touches the database, loads every row, and after damage moves the file aside
 * and tries once more with a new one. Save then writes only the changed keys, in one transaction.
 * Load, Store and Execute pass SQLite's result codes up, with SQLITE_OK for success, and the
 * constructor or Save decides what a failure means.
 */
#include "engine/storage/PrefsDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine::prefs {
namespace {

namespace fs = std::filesystem;

// With a write-ahead log and this level of syncing, a commit is one write and no wait for the disk.
// It survives a killed process; a power cut may lose the last commits, but never damages the file.
constexpr const char* kSetUp =
    "PRAGMA locking_mode = EXCLUSIVE;"
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;";

// Statements have to be finalized before the connection closes, or sqlite3_close refuses. Load and
// Store hold them as locals, so they are gone by then.
struct Finalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// Null when the SQL cannot be prepared; callers then ask the connection for the reason.
Statement Prepare(sqlite3* connection, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
  return Statement(statement);
}

std::string TextColumn(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The length is asked for after the text, as fetching the text may convert the value. Using it
  // keeps zero bytes inside a string.
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// The value column has no declared type, so SQLite keeps each value as it was bound: a float of
// 2.0 comes back as a float, not as the integer 2.
Entry EntryColumn(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL:  // What SQLite makes of a NaN.
      return std::numeric_limits<float>::quiet_NaN();
    default:
      return TextColumn(row, column);
  }
}

void Bind(sqlite3_stmt* statement, int index, int value) {
  sqlite3_bind_int(statement, index, value);
}
void Bind(sqlite3_stmt* statement, int index, float value) {
  sqlite3_bind_double(statement, index, value);
}
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  // SQLITE_STATIC means that SQLite makes no copy, so the string must stay unchanged until the
  // statement has run. In Store both strings outlive it.
  sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// As opposed to a full disk or a missing permission, which a new file would not cure.
bool IsDamage(int result) {
  // SQLITE_ERROR also covers a readable database whose prefs table lacks the columns that Load
  // selects.
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

}  // namespace

/// The system drops the lock with the process, so a crash leaves nothing stale.
class Database::FolderLock {
 public:
  explicit FolderLock(const std::string& folder) {
    // An empty name would put the saved game at the top of the file system.
    if (folder.empty()) throw std::runtime_error("No data folder; name one with --data-dir");
    std::error_code ignored;
    // A failure here shows up in the open below, where errno gives the reason.
    fs::create_directories(folder, ignored);
    // The lock belongs to the open file, so a child program that inherited it could hold the
    // folder after the game ends; O_CLOEXEC prevents that.
    file_ = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file_ < 0) {
      throw std::runtime_error(
          fmt::format("Cannot use the data folder {}: {}. Name another with --data-dir.", folder,
                      std::strerror(errno)));
    }
    // LOCK_NB makes a second process fail at once instead of waiting for the first to end.
    if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;
    // The destructor does not run when a constructor throws, so the file is closed by hand.
    close(file_);
    throw std::runtime_error(fmt::format(
        "The game is already running on {}. Close it, or name another folder with --data-dir.",
        folder));
  }
  ~FolderLock() { close(file_); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int file_;
};

Database::Database(const std::string& folder, Entries& entries)
    : lock_(std::make_unique<FolderLock>(folder)), path_(folder + "/prefs.db") {
  int result = Load(entries);
  if (IsDamage(result)) {
    MoveAside();
    result = Load(entries);
  }
  if (result == SQLITE_OK) return;
  // Needed for the same reason: after a throw from here, ~Database does not run.
  Disconnect();
  throw std::runtime_error(fmt::format("Cannot open the saved game {}: {}. Check the disk.", path_,
                                       sqlite3_errstr(result)));
}

Database::~Database() { Disconnect(); }

bool Database::Save(const Entries& entries, const std::set<std::string, std::less<>>& changed,
                    const std::function<void()>& afterWrite) {
  int result = Execute("BEGIN");
  for (const std::string& key : changed) {
    if (result != SQLITE_OK) break;
    const auto found = entries.find(key);
    // A changed key that is no longer among the entries was deleted, so its row goes too.
    result = Store(key, found == entries.end() ? nullptr : &found->second);
    if (result == SQLITE_OK && afterWrite) afterWrite();
  }
  if (result == SQLITE_OK) result = Execute("COMMIT");
  // Three changed keys thus give four calls, the last one after the commit.
  if (result == SQLITE_OK && afterWrite) afterWrite();
  if (result == SQLITE_OK) return true;
  error_ = sqlite3_errstr(result);
  // Ends a transaction that is still open, or the next BEGIN would fail. If SQLite has already
  // rolled back, this only returns an error, which is ignored.
  Execute("ROLLBACK");
  return false;
}

int Database::Load(Entries& entries) {
  // A first attempt may have read some rows before it met the damage; the second must not keep
  // them.
  entries.clear();
  // SQLite gives a connection even when opening fails, so Disconnect is due either way. A file
  // that is no database is often noticed only by the first statements that follow.
  int result = sqlite3_open(path_.c_str(), &connection_);
  if (result == SQLITE_OK) result = Execute(kSetUp);
  if (result != SQLITE_OK) return result;

  const Statement rows = Prepare(connection_, "SELECT key, value FROM prefs");
  if (!rows) return sqlite3_errcode(connection_);
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    entries[TextColumn(rows.get(), 0)] = EntryColumn(rows.get(), 1);
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

int Database::Store(const std::string& key, const Entry* entry) {
  const Statement statement = Prepare(
      connection_, entry ? "REPLACE INTO prefs VALUES (?, ?)" : "DELETE FROM prefs WHERE key = ?");
  if (!statement) return sqlite3_errcode(connection_);
  Bind(statement.get(), 1, key);
  // Only the REPLACE has a second parameter. The visit picks the Bind that fits the type held.
  if (entry) std::visit([&](const auto& value) { Bind(statement.get(), 2, value); }, *entry);
  const int result = sqlite3_step(statement.get());
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

int Database::Execute(const char* sql) {
  return sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr);
}

void Database::Disconnect() {
  // Closing null does nothing, so Disconnect may run twice.
  sqlite3_close(connection_);
  connection_ = nullptr;
}

void Database::MoveAside() {
  // Closing would otherwise fold the log into the damaged file, and delete it.
  sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Disconnect();
  std::error_code error;
  std::string aside;
  int number = 0;
  do {
    // Takes the first free number: "prefs.db.damaged1", or "prefs.db.damaged2" if that one exists.
    aside = fmt::format("{}.damaged{}", path_, ++number);
  } while (fs::exists(aside, error));

  fs::rename(path_, aside, error);
  if (error) {
    throw std::runtime_error(fmt::format("The saved game {} is damaged, and cannot be moved: {}.",
                                         path_, error.message()));
  }
  // The log may hold commits that are not in the main file yet, and SQLite looks for it under the
  // database's name plus "-wal". It may be absent, so an error here is passed over.
  fs::rename(path_ + "-wal", aside + "-wal", error);
  const fs::path whole = fs::absolute(aside, error);
  damagedCopy_ = error ? aside : whole.lexically_normal().string();
  log::Warning("The saved game was damaged. It is kept as {}, and a new one begins.", aside);
}

}  // namespace engine::prefs
