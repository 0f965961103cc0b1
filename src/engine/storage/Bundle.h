#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A version of a bundle: 32 hex digits.
struct BundleHash {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  static std::optional<BundleHash> Parse(std::string_view hex);
  std::string Text() const;
  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 reads a 0 into defaulted comparisons.
  auto operator<=>(const BundleHash&) const = default;
};

/// Content that is delivered apart from the game: a zip file of data such as pictures, models,
/// texts and the names of scenes, never code. Its entries are read into memory whole.
class Bundle {
 public:
  /// The most that one bundle may unpack to, in bytes.
  static constexpr std::size_t kLargest = 256u << 20;

  /// None when the bytes are no zip, or an entry could lead outside the bundle (an absolute
  /// name, "..", a link), or it unpacks to more than kLargest. `error` then says why.
  static std::shared_ptr<Bundle> Decode(std::string_view bytes, std::string* error = nullptr);

  /// Every entry's name, in the order of the zip file.
  const std::vector<std::string>& names() const { return names_; }
  /// The entries whose names end in ".scene": the scenes that it carries.
  std::vector<std::string> ScenePaths() const;
  /// By full name; else the first entry whose last part, without extension, is `name`.
  const std::string* Find(std::string_view name) const;

 private:
  std::vector<std::string> names_;
  std::map<std::string, std::string, std::less<>> entries_;
};

/// Bundles that are stored on this machine.
namespace bundles {

/// Reads a stored bundle once for each version; later loads of the same version share it, until
/// it is unloaded. Null, with `error` set, when the file is missing or is no sound bundle.
std::shared_ptr<Bundle> LoadStored(const std::string& path, BundleHash hash,
                                   std::string* error = nullptr);
/// Forgets a loaded version, so that the next load reads the file again.
void Unload(const std::shared_ptr<Bundle>& bundle);

}  // namespace bundles
}  // namespace engine
