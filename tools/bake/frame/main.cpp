#include <fmt/core.h>

#include <algorithm>
#include <atomic>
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
  int jobs = static_cast<int>(std::thread::hardware_concurrency());
  bool force = false;
  bool list = false;
  std::vector<std::string> patterns;
};

bool Parse(const std::vector<std::string>& words, Options& options) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const bool hasValue = i + 1 < words.size();
    if (words[i] == "--out" && hasValue) {
      options.out = words[++i];
    } else if (words[i] == "--jobs" && hasValue) {
      options.jobs = std::atoi(words[++i].c_str());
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

/// A stamp holds the fingerprint of the code that last ran a recipe, then the files it wrote.
fs::path StampPath(const Recipe& recipe, const Options& options) {
  return options.out / ".stamps" / (recipe.name + ".txt");
}

bool UpToDate(const Recipe& recipe, const Options& options, const Sources& sources) {
  std::ifstream stamp(StampPath(recipe, options));
  std::string line;
  std::getline(stamp, line);
  if (line != std::to_string(sources.Fingerprint(recipe.sourceFile))) return false;
  while (std::getline(stamp, line)) {
    if (!fs::exists(options.out / line)) return false;
  }
  return true;
}

void Bake(const Recipe& recipe, const Options& options, const Sources& sources) {
  const auto start = std::chrono::steady_clock::now();
  const fs::path stampPath = StampPath(recipe, options);
  fs::remove(stampPath);
  const std::vector<std::string> files = RunRecipe(recipe, options.out);

  std::error_code replaced;
  const auto built = fs::last_write_time("/proc/self/exe", replaced);
  if (!replaced && !sources.EditedSince(recipe.sourceFile, built)) {
    fs::create_directories(stampPath.parent_path());
    std::ofstream stamp(stampPath);
    stamp << sources.Fingerprint(recipe.sourceFile) << '\n';
    for (const std::string& file : files) stamp << file << '\n';
  }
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
    for (std::size_t i = next++; i < recipes.size(); i = next++) {
      try {
        if (options.force || !UpToDate(recipes[i], options, sources)) {
          Bake(recipes[i], options, sources);
        }
      } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {} failed: {}\n", recipes[i].name, error.what());
        failed = true;
      }
    }
  };
  std::vector<std::thread> workers;
  for (int i = 0; i < std::max(options.jobs, 1); ++i) workers.emplace_back(work);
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
