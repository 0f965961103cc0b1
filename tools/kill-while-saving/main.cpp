// Saves the preferences in a loop in a child process, kills it with SIGKILL at a random moment,
// and opens the store again: it must open, undamaged, with the last flush that the child saw
// succeed (or the one it was making) whole. The last line is JSON.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "common/TemporaryFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr int kKeys = 24;

std::string KeyName(int i) { return fmt::format("key{}", i); }

/// Every flush writes them all from the same count, so a torn flush shows as a mismatch.
std::string Filler(long long count, int i) {
  return std::string(static_cast<std::size_t>(64 + (count * 7 + i * 13LL) % 900), 'a' + i % 26) +
         std::to_string(count);
}

void WriteAll(long long count) {
  prefs::SetString("count", std::to_string(count));
  for (int i = 0; i < kKeys; ++i) {
    prefs::SetString(KeyName(i), Filler(count, i));
    prefs::SetInt(KeyName(i) + "n", static_cast<int>(count % 1000000) + i);
  }
  // Some keys come and go.
  if (count % 3 == 0) {
    prefs::Delete("sometimes");
  } else {
    prefs::SetFloat("sometimes", static_cast<float>(count));
  }
}

/// The child: flushes forever, and tells the parent each count that is on disk.
[[noreturn]] void Save(const std::string& folder, int report) {
  try {
    prefs::Open(folder);
    long long count = std::stoll(prefs::GetString("count", "0"));
    for (;;) {
      WriteAll(++count);
      if (!prefs::Flush()) _exit(3);
      if (write(report, &count, sizeof count) != sizeof count) _exit(4);
    }
  } catch (const std::exception&) {
    _exit(2);
  }
}

/// What the store holds, checked whole; the count, or -1 with the reason.
long long Check(const std::string& folder, std::string& why) {
  prefs::Open(folder);
  const long long count = std::stoll(prefs::GetString("count", "0"));
  for (int i = 0; i < kKeys && count > 0 && why.empty(); ++i) {
    if (prefs::GetString(KeyName(i)) != Filler(count, i) ||
        prefs::GetInt(KeyName(i) + "n", -1) != static_cast<int>(count % 1000000) + i) {
      why = fmt::format("{} does not belong to count {}", KeyName(i), count);
    }
  }
  if (why.empty() && count > 0 && prefs::Has("sometimes") != (count % 3 != 0)) {
    why = fmt::format("\"sometimes\" is wrong for count {}", count);
  }
  prefs::Close();
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find("damaged") != std::string::npos) {
      why = "the store was damaged and moved aside";
    }
  }
  return why.empty() ? count : -1;
}

/// The whole run; main only reports what it throws.
int Run(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  CLI::App app("Kills a process while it saves the preferences, and checks the store each time.");
  int rounds = 200;
  std::uint64_t seed = 1;
  int longestMs = 40;
  app.add_option("--rounds", rounds)->check(CLI::Range(1, 100000));
  app.add_option("--seed", seed);
  app.add_option("--longest", longestMs, "The longest a child lives, in milliseconds")
      ->check(CLI::Range(1, 10000));
  CLI11_PARSE(app, argc, argv);

  std::string warning;
  log::SetListener([&](log::Level level, std::string_view line) {
    if (level >= log::Level::Warning && warning.empty()) warning = line;
  });
  const tools::TemporaryFolder scratch("kill-while-saving");
  const std::string& folder = scratch.path();
  std::mt19937_64 luck(seed);

  long long flushes = 0;
  long long last = 0;
  std::string why;
  int round = 0;
  for (; round < rounds && why.empty(); ++round) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return 1;
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
      close(pipeEnds[0]);
      Save(folder, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    const auto micros = std::uniform_int_distribution<int>(0, longestMs * 1000)(luck);
    usleep(static_cast<useconds_t>(micros));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    long long told = 0;
    long long acknowledged = last;
    while (read(pipeEnds[0], &told, sizeof told) == sizeof told) {
      acknowledged = told;
      ++flushes;
    }
    close(pipeEnds[0]);
    if (!WIFSIGNALED(status)) {
      why = fmt::format("the saver ended by itself, with status {}", WEXITSTATUS(status));
      break;
    }
    const long long found = Check(folder, why);
    if (!why.empty()) break;
    // The flush under way when it died may or may not have landed, but never half of it.
    if (found != acknowledged && found != acknowledged + 1) {
      why =
          fmt::format("the store holds count {}, but the last flush saved {}", found, acknowledged);
    }
    if (!warning.empty()) why = "the store said: " + warning;
    last = found;
  }
  const bool passed = why.empty();
  fmt::print(R"({{"rounds":{},"flushes":{},"count":{},"result":"{}"}})"
             "\n",
             round, flushes, last, passed ? "pass" : why);
  return passed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "kill-while-saving: {}\n", error.what());
    return 1;
  }
}
