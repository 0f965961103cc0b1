#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A named function that writes one or more files. Recipes run in parallel and in no set order, so
/// one never reads another's output. Declare them at namespace scope:
///
///   const Recipe kBarrel("Props/Barrel", [] { BuildBarrel().Save("Props/Barrel"); });
struct Recipe {
  /// `where` is the file of the declaration, filled in by the compiler at the call.
  Recipe(std::string recipeName, std::function<void()> function,
         const char* where = __builtin_FILE());

  std::string name;
  std::function<void()> run;
  std::string sourceFile;  ///< Decides which edits make the recipe run again.
};

/// Every recipe made so far, including temporaries made by a loop over a table.
std::vector<Recipe>& AllRecipes();

/// Writes `path` (with its extension) below the output folder, atomically. Throws on failure.
void WriteFile(const std::string& path, std::string_view bytes);

/// Calls `body` with 0 to count - 1 on all cores. The body must neither throw nor write files.
void ParallelFor(int count, const std::function<void(int)>& body);

/// Runs a recipe on this thread and returns the paths that it wrote below `folder`.
std::vector<std::string> RunRecipe(const Recipe& recipe, const std::string& folder);

}  // namespace bake
