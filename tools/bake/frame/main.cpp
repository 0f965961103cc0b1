/*
 * Runs the chosen recipes on several threads, skipping those whose code is unchanged and whose
 * files still exist. `Parse` fills the options, `Run` filters and sorts the recipes, and its
 * workers pass each one to `BakeIfStale`, which compares a stamp file with the fingerprint from
 * `Sources`. The exit code is 0 on success, 1 when a recipe fails or no name matches, and 2 for a
 * bad command line.
 */
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <fstream>
#include <thread>

#include "bake/frame/Sources.h"
#include "bake/kit/Recipe.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage =
    "usage: bake [--out DIR] [--jobs N] [--force] [--list] [PATTERN...]\n"
    "Runs the out-of-date recipes whose names contain any PATTERN (all, when none is given).\n";

struct Options {
  fs::path out = BAKE_OUTPUT;
  // May be 0 when the number is unknown; `Run` then starts one thread.
  int jobs = static_cast<int>(std::thread::hardware_concurrency());
  bool force = false;
  bool list = false;
  std::vector<std::string> patterns;
};

bool Parse(const std::vector<std::string>& words, Options& options) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Without a value, `--out` and `--jobs` fall through to the unknown options and are refused.
    const bool hasValue = i + 1 < words.size();
    if (words[i] == "--out" && hasValue) {
      options.out = words[++i];
    } else if (words[i] == "--jobs" && hasValue) {
      const std::string& count = words[++i];
      const char* end = count.data() + count.size();
      const auto read = std::from_chars(count.data(), end, options.jobs);
      // Reading must stop at the very end of the word, so `4x` is refused, as is 0.
      if (read.ec != std::errc() || read.ptr != end || options.jobs < 1) return false;
    } else if (words[i] == "--force") {
      options.force = true;
    } else if (words[i] == "--list") {
      options.list = true;
    } else if (words[i].starts_with("-")) {
      return false;
    } else {
      options.patterns.push_back(words[i]);
    }
  }
  return true;
}

bool Wanted(const Recipe& recipe, const Options& options) {
  return options.patterns.empty() || std::ranges::any_of(options.patterns, [&](const auto& part) {
           return recipe.name.find(part) != std::string::npos;
         });
}

/// What is known of a recipe's last run.
struct Stamp {
  std::string fingerprint;  ///< Of the code that ran.
  std::vector<std::string> files;
};

// A missing file gives an empty stamp, whose blank fingerprint matches no real one, so the recipe
// runs.
Stamp ReadStamp(const fs::path& path) {
  std::ifstream stream(path);
  Stamp stamp;
  std::getline(stream, stamp.fingerprint);
  for (std::string file; std::getline(stream, file);) stamp.files.push_back(file);
  return stamp;
}

void WriteStamp(const fs::path& path, const Stamp& stamp) {
  fs::create_directories(path.parent_path());
  std::ofstream stream(path);
  stream << stamp.fingerprint << '\n';
  for (const std::string& file : stamp.files) stream << file << '\n';
}

/// False when this program was built before the recipe's latest edit.
bool RunsCurrentCode(const Recipe& recipe, const Sources& sources) {
  // With an error code the call does not throw; an unreadable time counts as outdated code.
  std::error_code unknown;
  const auto built = fs::last_write_time("/proc/self/exe", unknown);
  return !unknown && !sources.EditedSince(recipe.sourceFile, built);
}

void BakeIfStale(const Recipe& recipe, const Options& options, const Sources& sources) {
  const fs::path stampPath = options.out / ".stamps" / (recipe.name + ".txt");
  const Stamp last = ReadStamp(stampPath);
  const std::string fingerprint = std::to_string(sources.Fingerprint(recipe.sourceFile));
  const auto exists = [&](const std::string& file) { return fs::exists(options.out / file); };
  if (!options.force && last.fingerprint == fingerprint && std::ranges::all_of(last.files, exists))
    return;

  const auto start = std::chrono::steady_clock::now();
  // Blanked before the work starts: if the recipe throws, the next run tries again and still knows
  // the earlier files to clear away.
  WriteStamp(stampPath, {"", last.files});
  const std::vector<std::string> files = RunRecipe(recipe, options.out);
  // A leftover could hide its successor: the game prefers a PNG to a JPEG of the same name.
  for (const std::string& file : last.files) {
    if (std::ranges::find(files, file) == files.end()) fs::remove(options.out / file);
  }
  // A program older than the sources leaves the fingerprint blank, so that the rebuilt one bakes
  // again.
  WriteStamp(stampPath, {RunsCurrentCode(recipe, sources) ? fingerprint : "", files});
  const std::chrono::duration<float> took = std::chrono::steady_clock::now() - start;
  fmt::print("{:6.2f} s  {}\n", took.count(), recipe.name);
}

int Run(const Options& options) {
  const Sources sources(BAKE_SOURCES);
  std::vector<Recipe>& recipes = AllRecipes();
  std::erase_if(recipes, [&](const Recipe& recipe) { return !Wanted(recipe, options); });
  std::ranges::sort(recipes, {}, &Recipe::name);
  if (recipes.empty() && !options.patterns.empty()) {
    fmt::print(stderr, "bake: no recipe matches\n");
    return 1;
  }
  if (options.list) {
    for (const Recipe& recipe : recipes) fmt::print("{}\n", recipe.name);
    return 0;
  }

  std::atomic<std::size_t> next = 0;
  std::atomic<bool> failed = false;
  const auto work = [&] {
    // `next++` hands out each index once, so no recipe is baked by two workers.
    for (std::size_t i = next++; i < recipes.size(); i = next++) {
      // An exception that left the thread would end the whole program; caught here, it costs one
      // recipe.
      try {
        BakeIfStale(recipes[i], options, sources);
      } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {} failed: {}\n", recipes[i].name, error.what());
        failed = true;
      }
    }
  };
  std::vector<std::thread> workers;
  for (int i = 0; i < std::max(options.jobs, 1); ++i) workers.emplace_back(work);
  // The workers use locals of this function, so it must not return before they end.
  for (std::thread& worker : workers) worker.join();
  return failed ? 1 : 0;
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
  bake::Options options;
  if (!bake::Parse({argv + 1, argv + argc}, options)) {
    fmt::print(stderr, "{}", bake::kUsage);
    return 2;
  }
  return bake::Run(options);
}
