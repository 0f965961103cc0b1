/*
 * Stores a pool of navigation tiles as one compressed file and reads it back, refusing whatever
 * does not add up. Writing flattens the pool into a body of plain values, compresses it and puts a
 * short uncompressed header in front. Reading goes the other way: it checks the header, inflates
 * the body, then takes the values through a Cursor in the order in which they were put. Both sides
 * must change together, since nothing in the body names its values.
 */
#include "engine/navigation/detour/TileFile.h"

#include <recastnavigation/DetourNavMesh.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/storage/Files.h"

namespace engine::navigation {
namespace {

constexpr std::string_view kMagic = "IMNV";
// ReadTiles accepts this number alone, so raising it turns away files of an older layout.
constexpr std::uint32_t kVersion = 1;
/// Larger than any level's tiles; a larger size means a damaged file.
constexpr std::uint64_t kLargestBody = 256u << 20;

// Copies the value's bytes as they lie in memory, so T must be trivially copyable, and the file
// has the byte order of the machine that wrote it.
template <class T>
void Put(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

/// Takes values from the front of the bytes, and fails once they run out.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : rest_(bytes) {}

  template <class T>
  bool Take(T& value) {
    if (rest_.size() < sizeof(T)) return false;
    std::memcpy(&value, rest_.data(), sizeof(T));
    rest_.remove_prefix(sizeof(T));
    return true;
  }

  bool Take(std::size_t size, std::vector<unsigned char>& bytes) {
    // Checked before the vector grows, so a damaged size fails here and never asks for a huge
    // allocation.
    if (rest_.size() < size) return false;
    bytes.assign(rest_.begin(), rest_.begin() + static_cast<std::ptrdiff_t>(size));
    rest_.remove_prefix(size);
    return true;
  }

  bool done() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

/// Whether the tile's header is Detour's and its counts fill the tile exactly, since Detour reads
/// a tile by them without asking.
bool WellFormed(const std::vector<unsigned char>& packed) {
  if (packed.empty()) return true;
  dtMeshHeader header{};
  if (packed.size() < sizeof(header)) return false;
  std::memcpy(&header, packed.data(), sizeof(header));
  if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) return false;
  const std::pair<std::size_t, int> parts[] = {
      {sizeof(float) * 3, header.vertCount},
      {sizeof(dtPoly), header.polyCount},
      {sizeof(dtLink), header.maxLinkCount},
      {sizeof(dtPolyDetail), header.detailMeshCount},
      {sizeof(float) * 3, header.detailVertCount},
      {sizeof(unsigned char) * 4, header.detailTriCount},
      {sizeof(dtBVNode), header.bvNodeCount},
      {sizeof(dtOffMeshConnection), header.offMeshConCount},
  };
  // Rounds up to a multiple of 4, as Detour pads its parts: 5 becomes 8, and 8 stays 8.
  const auto align = [](std::size_t bytes) { return (bytes + 3) & ~std::size_t{3}; };
  std::size_t size = align(sizeof(header));
  for (const auto& [each, count] : parts) {
    // A count above the tile's size cannot fit, as an element takes at least one byte. Refusing it
    // here also keeps the products below small enough for a 64-bit sum.
    if (count < 0 || static_cast<std::size_t>(count) > packed.size()) return false;
    size += align(each * static_cast<std::size_t>(count));
  }
  return size == packed.size() && header.offMeshBase <= header.polyCount;
}

/// The tiles in a fixed order, so that the same pool always makes the same file.
std::string Body(const TilePool& pool) {
  std::vector<std::uint64_t> fingerprints;
  for (const auto& entry : pool) fingerprints.push_back(entry.first);
  std::ranges::sort(fingerprints);
  std::string body;
  Put(body, static_cast<std::uint32_t>(fingerprints.size()));
  for (const std::uint64_t fingerprint : fingerprints) {
    const std::vector<unsigned char>& packed = pool.at(fingerprint);
    Put(body, fingerprint);
    // An empty tile is written as size 0 with no bytes after it, and WellFormed lets it back in.
    Put(body, static_cast<std::uint32_t>(packed.size()));
    body.append(packed.begin(), packed.end());
  }
  return body;
}

// All or nothing: one bad tile, or bytes left over after the last one, refuses the whole pool. If
// a fingerprint comes twice, the later tile stays.
std::optional<TilePool> ReadBody(std::string_view body) {
  Cursor cursor(body);
  std::uint32_t count = 0;
  if (!cursor.Take(count)) return std::nullopt;
  TilePool pool;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint64_t fingerprint = 0;
    std::uint32_t size = 0;
    std::vector<unsigned char> packed;
    if (!cursor.Take(fingerprint) || !cursor.Take(size) || !cursor.Take(size, packed) ||
        !WellFormed(packed)) {
      return std::nullopt;
    }
    pool[fingerprint] = std::move(packed);
  }
  if (!cursor.done()) return std::nullopt;
  return pool;
}

}  // namespace

bool WriteTiles(const TilePool& pool, const std::string& file) {
  const std::string body = Body(pool);
  // The worst case, for the buffer. compress2 replaces it with the size really used, to which the
  // string is then cut.
  uLongf packedSize = compressBound(body.size());
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(body.data()), body.size(),
                Z_BEST_COMPRESSION) != Z_OK) {
    return false;
  }
  packed.resize(packedSize);
  std::string out(kMagic);
  Put(out, kVersion);
  // The zlib stream does not tell its inflated size, so ReadTiles needs it from here to make its
  // buffer.
  Put(out, static_cast<std::uint64_t>(body.size()));
  return files::Write(file, out + packed);
}

std::optional<TilePool> ReadTiles(const std::string& file) {
  const std::optional<std::string> bytes = files::Read(file);
  if (!bytes || !bytes->starts_with(kMagic)) return std::nullopt;
  Cursor cursor(std::string_view(*bytes).substr(kMagic.size()));
  std::uint32_t version = 0;
  std::uint64_t bodySize = 0;
  if (!cursor.Take(version) || version != kVersion || !cursor.Take(bodySize) ||
      bodySize > kLargestBody) {
    return std::nullopt;
  }
  // 4 + 4 + 8 = 16 bytes. The checks above have shown that the file holds them, so the subtraction
  // below cannot wrap.
  const std::size_t header = kMagic.size() + sizeof(version) + sizeof(bodySize);
  std::string body(bodySize, '\0');
  // Goes in as the buffer's room and comes out as the bytes written. A stream longer than stated
  // fails for lack of room; a shorter one inflates without an error and is caught by the
  // comparison.
  uLongf inflated = bodySize;
  // The stream's own checksum finds a damaged file before Detour trusts its contents.
  if (uncompress(reinterpret_cast<Bytef*>(body.data()), &inflated,
                 reinterpret_cast<const Bytef*>(bytes->data() + header),
                 bytes->size() - header) != Z_OK ||
      inflated != bodySize) {
    return std::nullopt;
  }
  return ReadBody(body);
}

}  // namespace engine::navigation
