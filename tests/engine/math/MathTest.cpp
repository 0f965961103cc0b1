/*
 * Pins down the conventions that other code builds on: the handedness of space, the range of
 * angles read back, half-open random ranges, calendar days and strict parsing of text. Many inputs
 * sit on an edge where a plain formula would divide by zero, overflow or round the wrong way.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/math/Vector.h"

namespace engine {
namespace {

TEST(Math, SpaceIsLeftHanded) {
  EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
  EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, kDown), 1e-5f);
  EXPECT_GT(Cross(kForward, kRight).y, 0.0f);
  EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 1e-3f);
}

TEST(Math, EulerAnglesReadBackAsTheSameTurnWithinOneCircle) {
  // These cover angles outside the circle, pitches straight up and down, where yaw and roll turn
  // about the same axis, and a tiny negative angle that would round to exactly 360 if 360 were
  // simply added.
  for (const Vec3& angles :
       {Vec3(-10, 200, 355), Vec3(90, 30, 0), Vec3(-90, 10, 20), Vec3(0, -1e-6f, 0)}) {
    // Turns are compared rather than numbers, since -10 may read back as 350.
    const Vec3 read = EulerAngles(Euler(angles));
    EXPECT_LT(Angle(Euler(read), Euler(angles)), 0.05f);
    for (int axis = 0; axis < 3; ++axis) EXPECT_TRUE(read[axis] >= 0.0f && read[axis] < 360.0f);
  }
}

TEST(Math, DegenerateInputGivesNoNaN) {
  EXPECT_EQ(Normalized(kZero), kZero);
  EXPECT_EQ(LookRotation(kZero), kNoRotation);
  EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
  // Opposite directions leave the axis of the turn open, so only the result is checked.
  EXPECT_LT(Distance(FromToRotation(kUp, kDown) * kUp, kDown), 1e-5f);
  float velocity = 0.0f;
  EXPECT_FLOAT_EQ(SmoothDamp(0.0f, 5.0f, velocity, 0.0f, 0.02f), 5.0f);
  EXPECT_EQ(Truncate(std::nanf("")), 0);
  // Halves go to the even neighbour.
  EXPECT_EQ(RoundToInt(2.5f), 2);
}

TEST(Random, IntegersLeaveOutTheUpperBoundAndASeedRepeats) {
  RandomStream one(7);
  RandomStream other(7);
  std::set<int> seen;
  // insert gives the element even when it was there already, so each draw of one stream is
  // compared with the other's.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(*seen.insert(one.Range(-1, 2)).first, other.Range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

TEST(Calendar, CountsMidnightsAndKnowsWhichDaysExist) {
  // Just over 24 hours, but two midnights, because 2024 has a 29 February.
  EXPECT_EQ(DaysBetween({2024, 2, 28, 23, 59}, {2024, 3, 1, 0, 1}), 2);
  EXPECT_EQ((DateTime{2023, 12, 31, 23}.PlusSeconds(3600)), (DateTime{2024, 1, 1}));
  EXPECT_FALSE((DateTime{2023, 2, 29}.valid()));
  // 257 would pass for month 1 if it were cut down to a byte.
  EXPECT_FALSE((DateTime{2023, 257, 1}.valid()));
}

TEST(Strings, ParseStrictlyAndWorkInCharacters) {
  EXPECT_EQ(strings::ParseInt(" +12 "), 12);
  for (const char* bad : {"", "1.5", "12a", "+-1", "99999999999"})
    EXPECT_FALSE(strings::ParseInt(bad));
  EXPECT_FALSE(strings::ParseFloat("nan"));
  EXPECT_EQ(strings::ToUpper("глава é"), "ГЛАВА É");
  EXPECT_EQ(strings::Left("任务一", 2), "任务");
  // The text ends two bytes into a three-byte character, and those two become a single replacement
  // character.
  EXPECT_EQ(strings::Decode("a\xE4\xBB"), U"a\uFFFD");
}

}  // namespace
}  // namespace engine
