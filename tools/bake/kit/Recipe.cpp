/*
 * Collects recipes as they are constructed, and runs them one at a time on a thread. `RunRecipe`
 * sets the folder and clears the list that `WriteFile` then uses.
 */
#include "bake/kit/Recipe.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace bake {
namespace {

// Separate for each thread, so recipes can run side by side, but `WriteFile` must be called on the
// recipe's own thread, not from a `ParallelFor` body.
thread_local std::string outputFolder;
thread_local std::vector<std::string> written;

}  // namespace

Recipe::Recipe(std::string recipeName, std::function<void()> function, const char* where)
    : name(std::move(recipeName)), run(std::move(function)), sourceFile(where) {
  AllRecipes().push_back(*this);
}

std::vector<Recipe>& AllRecipes() {
  // Created on first use, so global recipes can register in any order.
  static std::vector<Recipe> recipes;
  return recipes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  const std::filesystem::path target = std::filesystem::path(outputFolder) / path;
  const std::filesystem::path partial = target.string() + ".partial";
  std::filesystem::create_directories(target.parent_path());
  std::ofstream file(partial, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) throw std::runtime_error("cannot write " + target.string());
  // Renaming last means a failed write never leaves half a file under the real name.
  std::filesystem::rename(partial, target);
  written.push_back(path);
}

void ParallelFor(int count, const std::function<void(int)>& body) {
  std::atomic<int> next = 0;
  const auto work = [&] {
    // Each index is handed out once, in no fixed order between threads.
    for (int i = next++; i < count; i = next++) body(i);
  };
  std::vector<std::jthread> helpers;
  // Starts at 1 because the caller works too. The helpers are joined on return.
  for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) helpers.emplace_back(work);
  work();
}

std::vector<std::string> RunRecipe(const Recipe& recipe, const std::string& folder) {
  outputFolder = folder;
  written.clear();
  recipe.run();
  return written;
}

}  // namespace bake
