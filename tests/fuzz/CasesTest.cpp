#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "Readers.h"
#include "engine/storage/Files.h"

namespace {

/// The largest single allocation since it was last reset: no reader may take much memory on the
/// word of a length field. The fuzzers hold them to the same bound.
std::atomic<std::size_t> largestAllocation = 0;
constexpr std::size_t kLargestAllowed = 64u << 20;

}  // namespace

void* operator new(std::size_t size) {
  std::size_t largest = largestAllocation.load();
  while (size > largest && !largestAllocation.compare_exchange_weak(largest, size)) {
  }
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
// The memory that these free came from the malloc above, which the compiler cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace fuzz {
namespace {

namespace fs = std::filesystem;

/// Seeds are real inputs, which every reader takes. Cases are what the fuzzers found; a case
/// whose name starts with "refused-" must be refused, and none may break a promise.
void FeedAll(const Reader& reader, std::string_view folder, bool seeds) {
  const fs::path root = fs::path(IRON_FUZZ_DIR) / folder / reader.name;
  ASSERT_TRUE(fs::is_directory(root)) << root;
  int fed = 0;
  for (const fs::directory_entry& file : fs::directory_iterator(root)) {
    const std::string name = file.path().filename().string();
    SCOPED_TRACE(name);
    const std::optional<std::string> bytes = engine::files::Read(file.path().string());
    ASSERT_TRUE(bytes);
    Outcome outcome{};
    largestAllocation = 0;
    try {
      outcome = reader.feed(*bytes);
    } catch (const Broken& broken) {
      ADD_FAILURE() << broken.what();
      continue;
    }
    EXPECT_LE(largestAllocation.load(), kLargestAllowed);
    const bool refused = name.starts_with("refused-");
    if (seeds || refused) {
      EXPECT_EQ(outcome == Outcome::Refused, refused) << (refused ? "taken" : "refused");
    }
    ++fed;
  }
  EXPECT_GT(fed, 0) << "nothing in " << root;
}

class ReaderTest : public testing::TestWithParam<Reader> {};

TEST_P(ReaderTest, TakesEverySeed) { FeedAll(GetParam(), "seeds", true); }

TEST_P(ReaderTest, SurvivesEveryCaseFound) {
  const fs::path cases = fs::path(IRON_FUZZ_DIR) / "cases" / GetParam().name;
  if (!fs::is_directory(cases) || fs::is_empty(cases)) {
    GTEST_SKIP() << "no case found yet";
  }
  FeedAll(GetParam(), "cases", false);
}

TEST(ReaderFolders, EachNamesAReader) {
  for (const char* folder : {"seeds", "cases", "dicts"}) {
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(IRON_FUZZ_DIR) / folder)) {
      const std::string name = entry.path().stem().string();
      EXPECT_TRUE(std::ranges::any_of(Readers(), [&](const Reader& r) { return r.name == name; }))
          << folder << "/" << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderTest, testing::ValuesIn(Readers().begin(), Readers().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fuzz
