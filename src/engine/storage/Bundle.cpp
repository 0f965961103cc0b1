/*
 * Unpacks a zip from memory into a list of names and a map of contents, and lets callers share the
 * result. Decode checks an entry's size, name and kind before ReadEntry unpacks it, and the first
 * fault drops the whole bundle. LoadStored keeps only a weak pointer for each path and hash, so a
 * bundle lives as long as some caller holds it.
 */
#include "engine/storage/Bundle.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <charconv>

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

/// Names that stay inside the bundle wherever it is unpacked.
bool SafeName(std::string_view name) {
  // The test for an empty name comes first, because front() needs a character.
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  if (strings::Contains(name, "\\") || strings::Contains(name, ":")) return false;
  for (const std::string& part : strings::Split(name, '/')) {
    // Whole parts are compared: "a/../b" is refused, while "a..b/c" passes.
    if (part == "..") return false;
  }
  return true;
}

bool IsLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  constexpr zip_uint32_t kTypeMask = 0170000;
  constexpr zip_uint32_t kLink = 0120000;
  // Zips made on Unix keep the file mode in the upper 16 bits. A mode of 0120777 masks to 0120000,
  // a link; 0100644 masks to 0100000, a plain file.
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & kTypeMask) == kLink;
}

/// Takes the bytes as they come, so that a size in the header that lies costs no memory. None
/// when the entry is shorter or longer than that size, or fails its checksum.
std::optional<std::string> ReadEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t size) {
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (!file) return std::nullopt;
  constexpr zip_uint64_t kPiece = 64u << 10;
  std::string contents;
  zip_int64_t read = 0;
  // Up to one byte beyond the size: the end, where the checksum is checked, or an entry too long.
  do {
    const std::size_t had = contents.size();
    // For a size of 100000 the first piece is 65536 bytes, and the second asks for 34465, one more
    // than should be left.
    const zip_uint64_t wanted = std::min(kPiece, size + 1 - had);
    contents.resize(had + wanted);
    read = zip_fread(file, contents.data() + had, wanted);
    // Cuts off what was not filled. A failed read gives -1, which has to count as 0 here, or the
    // cast would make it a huge length.
    contents.resize(had + static_cast<std::size_t>(std::max<zip_int64_t>(read, 0)));
  } while (read > 0 && contents.size() <= size);
  zip_fclose(file);
  if (read < 0 || contents.size() != size) return std::nullopt;
  return contents;
}

struct Archive {
  zip_t* handle = nullptr;
  ~Archive() {
    if (handle) zip_discard(handle);
  }
};

}  // namespace

std::optional<BundleHash> BundleHash::Parse(std::string_view hex) {
  hex = strings::Trim(hex);
  if (hex.size() != 32) return std::nullopt;
  BundleHash hash;
  for (auto [part, half] :
       {std::pair{&hash.high, hex.substr(0, 16)}, {&hash.low, hex.substr(16)}}) {
    const auto [end, failure] = std::from_chars(half.data(), half.data() + half.size(), *part, 16);
    // from_chars stops without a failure at the first character that is no hex digit, so the end
    // has to be checked as well.
    if (failure != std::errc() || end != half.data() + half.size()) return std::nullopt;
  }
  return hash;
}

// Each half is padded to 16 digits so that Parse can read the text back: high 1 and low 255 would
// otherwise give "1ff".
std::string BundleHash::Text() const { return fmt::format("{:016x}{:016x}", high, low); }

std::shared_ptr<Bundle> Bundle::Decode(std::string_view bytes, std::string* error) {
  zip_error_t zipError;
  zip_error_init(&zipError);
  // The 0 means that the source borrows the bytes and does not free them. They need to last only
  // for this call, as the archive ends with it and the contents are copied out.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
  if (!source) {
    Fail(error, "no memory for the bundle");
    return nullptr;
  }
  Archive archive{zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError)};
  if (!archive.handle) {
    // A failed open leaves the source with the caller; after a successful one it belongs to the
    // archive.
    zip_source_free(source);
    Fail(error, fmt::format("not a bundle: {}", zip_error_strerror(&zipError)));
    zip_error_fini(&zipError);
    return nullptr;
  }
  auto bundle = std::make_shared<Bundle>();
  std::size_t total = 0;
  const zip_int64_t count = zip_get_num_entries(archive.handle, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive.handle, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
      Fail(error, "an entry cannot be read");
      return nullptr;
    }
    const std::string name = stat.name;
    if (!SafeName(name) || IsLink(archive.handle, i)) {
      Fail(error, fmt::format("the entry \"{}\" would lead outside the bundle", name));
      return nullptr;
    }
    // Folders have no contents and are not listed, but their names have passed the check above.
    if (name.ends_with('/')) continue;
    total += stat.size;
    // Tested before unpacking. A total of exactly 268435456 bytes still passes.
    if (total > kLargest) {
      Fail(error, "the bundle is too large");
      return nullptr;
    }
    std::optional<std::string> contents = ReadEntry(archive.handle, i, stat.size);
    if (!contents) {
      Fail(error, fmt::format("the entry \"{}\" is damaged", name));
      return nullptr;
    }
    bundle->names_.push_back(name);
    // Both members are filled together, because Find looks up a listed name without checking that
    // it is there.
    bundle->entries_.emplace(name, std::move(*contents));
  }
  return bundle;
}

std::vector<std::string> Bundle::ScenePaths() const {
  std::vector<std::string> scenes;
  for (const std::string& name : names_) {
    if (name.ends_with(".scene")) scenes.push_back(name);
  }
  return scenes;
}

const std::string* Bundle::Find(std::string_view name) const {
  if (const auto entry = entries_.find(name); entry != entries_.end()) return &entry->second;
  for (const std::string& full : names_) {
    std::string_view last = full;
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole name stays.
    // "Models/crate.v2.obj" ends up as "crate.v2".
    last = last.substr(last.rfind('/') + 1);
    last = last.substr(0, last.rfind('.'));
    if (last == name) return &entries_.find(full)->second;
  }
  return nullptr;
}

namespace bundles {
namespace {

std::map<std::pair<std::string, BundleHash>, std::weak_ptr<Bundle>>& Loaded() {
  static std::map<std::pair<std::string, BundleHash>, std::weak_ptr<Bundle>> loaded;
  return loaded;
}

}  // namespace

std::shared_ptr<Bundle> LoadStored(const std::string& path, BundleHash hash, std::string* error) {
  auto& loaded = Loaded();
  const auto key = std::pair{path, hash};
  // The lookup adds an empty slot for a new key. If loading then fails, the slot stays empty and
  // the next call tries the file again.
  if (auto found = loaded[key].lock()) return found;
  const std::optional<std::string> bytes = files::Read(path);
  if (!bytes) {
    Fail(error, fmt::format("{} is missing", path));
    return nullptr;
  }
  std::shared_ptr<Bundle> bundle = Bundle::Decode(*bytes, error);
  if (bundle) loaded[key] = bundle;
  return bundle;
}

// Drops expired and empty slots along the way. Callers that still hold the bundle keep it.
void Unload(const std::shared_ptr<Bundle>& bundle) {
  std::erase_if(Loaded(), [&](const auto& entry) {
    return entry.second.expired() || entry.second.lock() == bundle;
  });
}

}  // namespace bundles
}  // namespace engine
