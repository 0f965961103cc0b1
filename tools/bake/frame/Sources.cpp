/*
 * Hashes the source files under a root, folder by folder, and follows their includes to tell which
 * code a given source file rests on. The constructor reads everything once; after that,
 * `Fingerprint` and `EditedSince` both work on the set of folders that `FoldersBehind` collects.
 */
#include "bake/frame/Sources.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kInclude = "#include \"bake/";
constexpr std::string_view kRoot = "tools/bake/";

}  // namespace

Sources::Sources(const fs::path& root) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& file = entry.path();
    if (file.extension() != ".h" && file.extension() != ".cpp") continue;
    Read(file, folders_[file.parent_path().lexically_relative(root).string()]);
  }
}

void Sources::Read(const fs::path& file, Folder& folder) {
  std::ifstream stream(file);
  std::string text;
  for (std::string line; std::getline(stream, line); text += line) {
    if (line.starts_with(kInclude)) {
      // The rest of the line, `kit/Recipe.h"`, becomes `kit`: the closing quote goes with the file
      // name.
      folder.uses.insert(fs::path(line.substr(kInclude.size())).parent_path().string());
    }
  }
  // A sum, so that the order of the directory listing does not matter.
  folder.hash += std::hash<std::string>()(text);
  folder.edited = std::max(folder.edited, fs::last_write_time(file));
}

std::set<std::string> Sources::FoldersBehind(const std::string& sourceFile) const {
  // `sourceFile` must contain `tools/bake/`; what precedes it is dropped, so absolute paths work
  // too.
  const fs::path relative = sourceFile.substr(sourceFile.rfind(kRoot) + kRoot.size());
  std::vector<std::string> open{relative.lexically_normal().parent_path().string()};
  std::set<std::string> found;
  while (!open.empty()) {
    const auto folder = folders_.find(open.back());
    open.pop_back();
    // Folders may include each other in a circle; skipping those already found ends the walk.
    // Unknown ones are skipped as well, so the lookups with `at` below cannot fail.
    if (folder == folders_.end() || !found.insert(folder->first).second) continue;
    open.insert(open.end(), folder->second.uses.begin(), folder->second.uses.end());
  }
  return found;
}

std::uint64_t Sources::Fingerprint(const std::string& sourceFile) const {
  std::uint64_t sum = 0;
  for (const std::string& name : FoldersBehind(sourceFile)) sum += folders_.at(name).hash;
  return sum;
}

bool Sources::EditedSince(const std::string& sourceFile, fs::file_time_type time) const {
  return std::ranges::any_of(FoldersBehind(sourceFile), [&](const std::string& name) {
    return folders_.at(name).edited > time;
  });
}

}  // namespace bake
