/*
 * Checks that an action on the prefs store is all or nothing, by killing a process after each
 * write in turn. The action first runs to its end in a child to learn the store's contents before
 * and after. It is then repeated from a saved copy, dying after write 1, 2, 3 and so on, and each
 * time the store must match one of the two states. The parent keeps the store closed while
 * children run, and at the end restores and reopens it.
 */
#include "support/KillAtEveryWrite.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "engine/storage/Prefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFiles[] = {"prefs.db", "prefs.db-wal", "prefs.db-shm"};
/// The run that is not killed.
constexpr int kNever = 0;

void CopyStore(const fs::path& from, const fs::path& to) {
  for (const char* name : kFiles) {
    // The old file goes even when there is none to copy. Otherwise a log left by a killed run
    // would lie beside the restored database and be applied to it.
    fs::remove(to / name);
    if (fs::exists(from / name)) fs::copy_file(from / name, to / name);
  }
}

/// Reads the file as it lies, write-ahead log included; with `only`, just those keys.
StoreContents Read(const fs::path& folder, const std::vector<std::string>& only) {
  StoreContents contents;
  sqlite3* connection = nullptr;
  const std::string path = (folder / "prefs.db").string();
  if (sqlite3_open(path.c_str(), &connection) != SQLITE_OK) {
    // SQLite can give out a connection even when opening fails, and it must still be closed.
    sqlite3_close(connection);
    throw std::runtime_error("cannot open " + path);
  }
  sqlite3_stmt* rows = nullptr;
  // quote() writes each value as an SQL literal, so the number 1 and the text '1' stay different
  // and NULL becomes readable text.
  sqlite3_prepare_v2(connection, "SELECT key, quote(value) FROM prefs", -1, &rows, nullptr);
  // With no such table the statement stays null, and the store counts as empty.
  while (rows && sqlite3_step(rows) == SQLITE_ROW) {
    const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
    if (!only.empty() && std::find(only.begin(), only.end(), key) == only.end()) continue;
    contents[key] = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
  }
  sqlite3_finalize(rows);
  sqlite3_close(connection);
  return contents;
}

bool Damaged(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find("damaged") != std::string::npos) return true;
  }
  return false;
}

/// The child: runs the action on the store, and dies after the write numbered `kill`.
[[noreturn]] void RunChild(const std::string& dataFolder, const std::function<void()>& action,
                           int kill) {
  try {
    prefs::Open(dataFolder);
    int writes = 0;
    // The hook is set after opening, so writes made by Open are not counted. Counting starts at 1,
    // so kNever matches none.
    prefs::OnWrite([&writes, kill] {
      if (++writes == kill) raise(SIGKILL);
    });
    action();
    prefs::Close();
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // program, which would otherwise run or appear twice.
    _exit(0);
  } catch (const std::exception&) {
    _exit(2);
  }
}

enum class Ending { Killed, Finished, Failed };

Ending Run(const std::string& dataFolder, const std::function<void()>& action, int kill) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) RunChild(dataFolder, action, kill);
  int status = 0;
  waitpid(child, &status, 0);
  // Only the planned signal counts as killed. A crash by another signal is a failure, as is an
  // exit code other than 0.
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return Ending::Killed;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ending::Finished : Ending::Failed;
}

}  // namespace

KillReport KillAtEveryWrite(const std::string& dataFolder, const std::function<void()>& action,
                            const std::vector<std::string>& only) {
  // An open SQLite connection must not be carried across fork, so the store is closed before the
  // first child.
  prefs::Close();
  const fs::path folder(dataFolder);
  const fs::path saved = folder / "before-the-action";
  fs::create_directories(saved);
  CopyStore(folder, saved);

  KillReport report;
  report.before = Read(folder, only);
  if (Run(dataFolder, action, kNever) != Ending::Finished) {
    report.inconsistencies.emplace_back("the action, run to its end, failed");
  } else {
    report.after = Read(folder, only);
    // The number of writes need not be known: with three writes, runs 1 to 3 are killed, the
    // fourth finishes and ends the loop, and `kills` is 3.
    for (int kill = 1;; ++kill) {
      CopyStore(saved, folder);
      const Ending ending = Run(dataFolder, action, kill);
      if (ending == Ending::Failed) report.inconsistencies.emplace_back("the action failed");
      if (ending != Ending::Killed) break;
      ++report.kills;
      const StoreContents found = Read(folder, only);
      std::string problem;
      if (Damaged(folder)) {
        // Either whole state will do, since a kill may fall before or after the moment the action
        // takes hold. A mixture of the two is reported.
        problem = "the store was damaged";
      } else if (found != report.before && found != report.after) {
        problem = "of the whole action: " + Differences(report.after, found) +
                  "; of the store before it: " + Differences(report.before, found);
      }
      if (!problem.empty()) {
        report.inconsistencies.push_back(fmt::format("killed after write {}, {}", kill, problem));
      }
    }
  }
  // The caller gets back the store as it was before the action, whatever the runs did to it.
  CopyStore(saved, folder);
  fs::remove_all(saved);
  prefs::Open(dataFolder);
  return report;
}

// Expecting a = 1 and b = 2 but finding a = 1 and c = 3 gives "b none not 2, c 3 not none". Equal
// values are left out, so equal stores give an empty text.
std::string Differences(const StoreContents& expected, const StoreContents& found) {
  std::string text;
  const auto add = [&](const std::string& key) {
    const auto wanted = expected.find(key);
    const auto there = found.find(key);
    const std::string a = wanted == expected.end() ? "none" : wanted->second;
    const std::string b = there == found.end() ? "none" : there->second;
    if (a == b) return;
    if (!text.empty()) text += ", ";
    text += fmt::format("{} {} not {}", key, b, a);
  };
  for (const auto& [key, value] : expected) add(key);
  for (const auto& [key, value] : found) {
    // Keys on both sides were already compared in the first loop, and would be listed twice.
    if (!expected.contains(key)) add(key);
  }
  return text;
}

}  // namespace engine
