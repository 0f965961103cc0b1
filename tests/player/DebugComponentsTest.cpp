/*
 * Drives three small input components through the input queue and checks what they do to the
 * scene. Input is pushed first and takes effect in the frames stepped after it, so the order of
 * pushes and steps is part of each test. The fixture fixes the screen size and opens an empty
 * scene, to which each test adds its own objects.
 */
#include "engine/core/Application.h"
#include "engine/input/InputQueue.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Frame.h"
#include "player/debug/Draggable.h"
#include "player/debug/Force.h"
#include "player/debug/KeyCodeDebugger.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class DebugComponentsTest : public EngineTest {
 protected:
  static constexpr Vec2 kScreen{640.0f, 360.0f};

  DebugComponentsTest() {
    app::SetScreenSize(kScreen);
    Open([] {});
  }
};

// Z is pushed before A in the same frame and is still the one shown, so the order of pushing does
// not decide.
TEST_F(DebugComponentsTest, KeysAreLoggedAndTheLaterOfTwoIsShown) {
  auto& debugger = scene::Create("Keys").Add<KeyCodeDebugger>();
  Step();
  EXPECT_EQ(debugger.lastKey, "none");
  input::PushKey(Key::Z, true);
  input::PushKey(Key::A, true);
  Step();
  EXPECT_EQ(debugger.lastKey, "Z");
  EXPECT_TRUE(Logged("KeyCode down: A"));
  EXPECT_TRUE(Logged("KeyCode down: Z"));
}

TEST_F(DebugComponentsTest, ASwipeScrollsOnlyPastItsThresholdAndARestEndsIt) {
  struct Case {
    float swipe;
    bool scrolls;
  };
  // The threshold lies between these two swipes: 10 pixels do not start a scroll, 11 do.
  for (const Case& test : {Case{10.0f, false}, Case{11.0f, true}}) {
    SCOPED_TRACE(test.swipe);
    Object& strip = scene::Create("Strip");
    strip.SetEulerAngles({0.0f, 90.0f, 0.0f});  // It still moves along the world's right.
    auto& drag = strip.Add<Draggable>();
    drag.m_transform = strip.Add<Frame>();
    input::PushFingerDown(1, {100.0f, 100.0f});
    Step();
    input::PushFingerMove(1, {100.0f + test.swipe, 100.0f});
    Step();
    EXPECT_EQ(drag.startScroll, test.scrolls);
    const float before = strip.position().x;
    // The finger now moves another 20 or 19 pixels, which is past the threshold in both cases, so
    // the strip must move.
    input::PushFingerMove(1, {130.0f, 100.0f});
    Step();
    EXPECT_GT(strip.position().x, before);
    // A finger that rests stops the scroll.
    Step(2);
    EXPECT_FALSE(drag.startScroll);
    input::PushFingerUp(1);
    Step();
    strip.Destroy();
    Step();
  }
}

TEST_F(DebugComponentsTest, ATappedPropIsPushedBackAndFalls) {
  Object& eye = scene::Create("Eye", {0.0f, 0.0f, -5.0f}).SetTag(Camera::kMainTag);
  eye.Add<Camera>();
  Object& crate = scene::Create("Crate", {0.0f, 0.0f, 0.0f});
  crate.Add<BoxCollider>(Vec3(1.0f));
  auto& body = crate.Add<RigidBody>();
  // With gravity off at the start, its being on later shows that the tap reached the crate.
  body.useGravity = false;
  crate.Add<Force>();
  Step();
  // A tap beside it does nothing.
  input::PushFingerDown(1, {20.0f, 20.0f});
  input::PushFingerUp(1);
  StepFor(0.1f);
  EXPECT_FALSE(body.useGravity);

  input::PushFingerDown(1, kScreen * 0.5f);
  input::PushFingerUp(1);
  StepFor(0.1f);
  EXPECT_TRUE(body.useGravity);
  // The camera is at z = -5, so a negative speed carries the crate towards it.
  EXPECT_LT(body.velocity().z, -1.0f);
}

}  // namespace
}  // namespace game
