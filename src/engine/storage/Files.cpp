/*
 * Reads and writes whole files, and keeps the path of the data folder. Write fills a draft beside
 * the target, brings it to the disk, and only then renames it over the target. SetDataFolder has
 * to run before InDataFolder, which would otherwise turn "a" into "/a".
 */
#include "engine/storage/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::string dataFolder;

bool WriteToDisk(const std::string& path, std::string_view contents) {
  const File file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  // Empty contents skip the call, since fwrite returns 0 for them, which would look like a
  // failure.
  if (!contents.empty() && std::fwrite(contents.data(), contents.size(), 1, file.get()) != 1) {
    return false;
  }
  // The flush hands the bytes to the system and fsync brings them to the disk, so the order
  // matters.
  return std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::size_t Size(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  // On an error file_size gives the largest number, not 0.
  return error ? 0 : size;
}

std::optional<std::string> Read(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string contents;
  // Only a hint: the loop reads to the end whatever the size was.
  contents.reserve(Size(path));
  char block[1 << 16];
  while (const std::size_t count = std::fread(block, 1, sizeof(block), file.get())) {
    contents.append(block, count);
  }
  if (std::ferror(file.get())) return std::nullopt;
  return contents;
}

bool Write(const std::string& path, std::string_view contents) {
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  // In the same folder, so that the rename stays within one file system.
  const std::string draft = fmt::format("{}.{}.part", path, getpid());
  if (WriteToDisk(draft, contents) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  log::Warning("Cannot write {}: {}", path, std::strerror(errno));
  fs::remove(draft, ignored);
  return false;
}

bool Delete(const std::string& path) {
  std::error_code error;
  fs::remove(path, error);
  return !error;
}

const std::string& DataFolder() { return dataFolder; }

void SetDataFolder(std::string folder) { dataFolder = std::move(folder); }

std::string InDataFolder(std::string_view name) { return fmt::format("{}/{}", dataFolder, name); }

std::string DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Passes over an empty or relative value too.
  if (xdg && xdg[0] == '/') return fmt::format("{}/iron-meadows", xdg);
  const char* home = std::getenv("HOME");
  return fmt::format("{}/.local/share/iron-meadows", home ? home : ".");
}

}  // namespace engine::files
