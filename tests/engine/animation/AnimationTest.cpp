/*
 * Plays clips on a small chain of objects and reads the pose back from the arm at its end.
 * ClipPlayer is driven by hand, while Animator moves between states by triggers, parameters and
 * exit times.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Animation : public EngineTest {
 protected:
  // One key gives one height for the whole clip, so the arm's height tells which state is posing
  // it.
  static Clip HoldAt(std::string name, float height) {
    return Clip(std::move(name), 1.0f).Position("Arm", {{0.0f, kUp * height}});
  }
  float Height() const { return arm.localPosition().y; }

  Object& body = scene::Create("Body");
  Object& arm = body.AddChild("Shoulder").AddChild("Arm");
};

TEST_F(Animation, AHeldClipRunsPastItsEndAndBack) {
  auto& player = body.Add<ClipPlayer>();
  auto& raise = player.Add(Clip("Raise", 1.0f, Wrap::Hold).Position("Arm", {{0, kZero}, {1, kUp}}));
  player.Play("Raise");
  StepFor(1.5f);
  // The clip's time runs on to 1.5 while the pose stays at the last key. Going back 1.25 seconds
  // therefore ends at 0.25, not below zero.
  EXPECT_NEAR(raise.normalizedTime(), 1.5f, 1e-3f);
  EXPECT_EQ(Height(), 1.0f);
  raise.speed = -1.0f;
  StepFor(1.25f);
  EXPECT_NEAR(Height(), 0.25f, 1e-3f);
}

TEST_F(Animation, EventsComeOncePerPassAndEulerKeysTakeTheLongWay) {
  auto& animator = body.Add<Animator>();
  int starts = 0;
  animator.AddState(Clip("Spin", 1.0f, Wrap::Loop)
                        .EulerAngles("Arm", {{0, kZero}, {1, {0, 360, 0}}})
                        .At(0.0f, animator, [&] { ++starts; }));
  StepFor(2.75f);
  // The event at time zero comes at 0, 1 and 2 seconds. Three quarters into the third pass the arm
  // is at 0.75 * 360 = 270 degrees, where a shortest turn from 0 to 360 would not move at all.
  EXPECT_EQ(starts, 3);
  EXPECT_NEAR(arm.eulerAngles().y, 270.0f, 0.5f);
}

TEST_F(Animation, StatesFollowTriggersAndExitTimesAndAHookMayDisableTheAnimator) {
  auto& animator = body.Add<Animator>();
  auto& idle = animator.AddState(HoldAt("Idle", 0.0f));
  auto& wave = animator.AddState(HoldAt("Wave", 1.0f));
  idle.To(wave, {IfTriggered("wave")});
  int exits = 0;
  wave.ThenTo(idle).onExit.Add([&] {
    ++exits;
    animator.SetEnabled(false);
  });
  animator.SetTrigger("wave");
  StepFor(0.9f);
  EXPECT_TRUE(animator.IsIn("Wave"));
  // The transition has used the trigger up.
  EXPECT_FALSE(animator.GetBool("wave"));
  StepFor(3.0f);
  EXPECT_EQ(exits, 1);
  // The hook disabled the animator on the way out of Wave, so the arm keeps Wave's height.
  EXPECT_EQ(Height(), 1.0f);
}

TEST_F(Animation, HidingStartsAnAnimatorOver) {
  auto& animator = body.Add<Animator>();
  animator.AddState(HoldAt("First", 3.0f));
  animator.FromAnyState(animator.AddState(HoldAt("Second", 4.0f)), {IfEquals("state", 2)}, 0.1f);
  animator.SetInt("state", 2);
  StepFor(0.2f);
  EXPECT_EQ(Height(), 4.0f);
  body.SetActive(false).SetActive(true);
  Step();
  EXPECT_EQ(Height(), 3.0f);
}

}  // namespace
}  // namespace engine
