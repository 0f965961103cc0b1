/*
 * Plays raw input events into the queue and reads back the touches, keys and axes that each
 * BeginFrame makes of them. Events are kept in order, and one that would hide an earlier phase of
 * the same finger or key waits for a later frame.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"

namespace engine::input {
namespace {

/// The engine's input without the engine: each test begins and ends with nothing held.
class Input : public ::testing::Test {
 public:
  ~Input() override { Reset(); }

 protected:
  Input() { Reset(); }
};

TEST_F(Input, AQuickTapShowsEveryPhaseInAFrameOfItsOwn) {
  PushFingerDown(70, {10, 10});
  PushFingerMove(70, {15, 10});
  PushFingerMove(70, {30, 10});
  BeginFrame();
  EXPECT_EQ(Touches().at(0).phase, TouchPhase::Began);
  EXPECT_EQ(Touches().at(0).position, Vec2(10, 10));
  BeginFrame();
  // Both queued moves arrive as one: from x 10 to x 30, a delta of 20.
  EXPECT_EQ(Touches().at(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Touches().at(0).delta, Vec2(20, 0));

  PushFingerUp(70);
  PushFingerDown(70, {50, 50});
  PushFingerUp(70);
  // The same finger lifts, lands and lifts within one batch, so its three events need three
  // frames.
  for (const TouchPhase phase : {TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
    BeginFrame();
    ASSERT_EQ(Touches().size(), 1u);
    EXPECT_EQ(Touches()[0].phase, phase);
  }
  BeginFrame();
  EXPECT_TRUE(Touches().empty());
}

TEST_F(Input, FingersTakeTheLowestFreeIdAndASixthIsIgnored) {
  for (int finger = 0; finger < 6; ++finger) {
    PushFingerDown(900 + finger, {});
    BeginFrame();
  }
  EXPECT_EQ(Touches().size(), 5u);
  PushFingerUp(901);
  BeginFrame();
  PushFingerDown(42, {7, 7});
  BeginFrame();
  // Finger 901 was second to land and held id 1, which finger 42 now takes over.
  EXPECT_EQ(FindTouch(1)->position, Vec2(7, 7));
}

TEST_F(Input, TheMouseIsAFingerUntilItIsCaptured) {
  PushMouseMove({100, 200}, {});
  PushKey(Key::MouseLeft, true);
  BeginFrame();
  EXPECT_EQ(Touches().at(0).position, Vec2(100, 200));

  CapturePointer(true);
  PushKey(Key::MouseLeft, false);
  BeginFrame();
  EXPECT_EQ(Touches().at(0).phase, TouchPhase::Canceled);

  PushKey(Key::MouseLeft, true);
  PushMouseMove({0, 0}, {3, -4});
  BeginFrame();
  EXPECT_TRUE(Touches().empty());
  EXPECT_TRUE(KeyDown(Key::MouseLeft));
  EXPECT_EQ(MouseDelta(), Vec2(3, -4));
}

TEST_F(Input, KeysDriveTheAxesAndComeUpWhenTheFocusIsLost) {
  SetAxis(Axis::Forward, 0.5f);
  PushKey(Key::S, true);
  // The release is queued with the press, yet the press still gets its frame. While S is held the
  // axis reads -1; after that the 0.5 set earlier shows again.
  PushReleaseAll();
  BeginFrame();
  EXPECT_TRUE(KeyDown(Key::S));
  EXPECT_EQ(GetAxis(Axis::Forward), -1.0f);
  BeginFrame();
  EXPECT_TRUE(KeyUp(Key::S));
  EXPECT_EQ(GetAxis(Axis::Forward), 0.5f);
}

}  // namespace
}  // namespace engine::input
