/*
 * Checks the ranged read of a stored integer, which mends a value outside its bounds but leaves a
 * missing key or a value of another type as it was.
 */
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsRange.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using PrefsRangeTest = EngineTest;

TEST_F(PrefsRangeTest, AValueOutOfRangeReadsAsTheFallbackAndIsReplacedByIt) {
  struct Case {
    int stored;
    int read;
  };
  // Both bounds belong to the range: 1 and 4 are kept, while 0 and 5 turn into 2.
  for (const Case c : {Case{1, 1}, Case{4, 4}, Case{0, 2}, Case{5, 2}, Case{-1, 2}, Case{999, 2},
                       Case{INT32_MIN, 2}}) {
    SCOPED_TRACE(c.stored);
    prefs::SetInt("choice", c.stored);
    EXPECT_EQ(prefs::GetIntWithin("choice", 1, 4, 2), c.read);
    EXPECT_EQ(prefs::GetInt("choice"), c.read) << "the next read, and the next start, find it";
  }
  EXPECT_TRUE(Logged("The saved choice was 999, outside 1 to 4; it is 2 again"));
}

TEST_F(PrefsRangeTest, AMissingKeyOrAnotherTypeGivesTheFallbackAndStaysAsItIs) {
  // The fallback is returned as given, even though 0 lies outside 1 to 4.
  EXPECT_EQ(prefs::GetIntWithin("missing", 1, 4, 0), 0);
  EXPECT_FALSE(prefs::Has("missing"));
  prefs::SetString("text", "3");
  EXPECT_EQ(prefs::GetIntWithin("text", 1, 4, 2), 2);
  EXPECT_EQ(prefs::GetString("text"), "3");
  EXPECT_FALSE(Logged("The saved"));
}

}  // namespace
}  // namespace engine
