/*
 * Moves the player by keys, sticks, fingers and mouse, and compares position, view and controls
 * with expected figures. Most tests build the scene in Begin and then alternate between pushing
 * input and stepping frames. A pushed key stays down until it is released, and several tests rely
 * on that to hold a movement while they measure. The motor and pointer tests open plain scenes
 * without the rig.
 */
#include "engine/physics/RigidBody.h"
#include "player/RigTest.h"
#include "player/body/Ladder.h"
#include "player/controls/JoyStickCheck.h"
#include "player/controls/JoystickEvent.h"
#include "player/controls/NeedsPointer.h"
#include "player/look/CharacterMotor.h"

namespace game {

namespace {

using MovementTest = RigTest;
using LookTest = RigTest;
using PointerTest = EngineTest;

// Adds up the four recordings of a step on dirt, so the count does not depend on which of them was
// played.
int StepsHeard() {
  int steps = 0;
  for (int take = 1; take <= 4; ++take) {
    steps += audio::TimesPlayed(fmt::format("Sounds/Steps/Dirt{}", take));
  }
  return steps;
}

TEST_F(MovementTest, WalksByKeysWithFootstepsAndSprintsOnlyWithShift) {
  Begin();
  EXPECT_NEAR(eye().position().y, 1.7f, 0.05f);
  Hold(Key::W, 2.0f);
  EXPECT_NEAR(position().z, 9.6f, 0.3f);
  EXPECT_GE(StepsHeard(), 3);
  Hold(Key::A, 1.0f);
  EXPECT_NEAR(position().x, -4.0f, 0.2f);

  input::PushKey(Key::W, true);
  input::PushKey(Key::LeftShift, true);
  // The first second lets the sprint reach full speed, and the distance is measured over the
  // second one.
  StepFor(1.0f);
  const float from = position().z;
  StepFor(1.0f);
  EXPECT_NEAR(position().z - from, 15.0f, 0.7f);
  EXPECT_FALSE(weapon().outOfSprintPose());
  EXPECT_GT(rig->camera.fieldOfView, 65.0f);

  // W is still down, so the player goes on walking and only the sprint ends.
  input::PushKey(Key::LeftShift, false);
  StepFor(1.0f);
  EXPECT_FALSE(rig->walker.canRun);
  EXPECT_TRUE(weapon().outOfSprintPose());
}

// Starting a sprint takes more tilt than keeping it: 0.7 does not start one, 0.95 does, 0.7 then
// keeps it and 0.4 ends it. After a shot has cancelled the sprint, a full tilt is not enough until
// the stick has first been eased back.
TEST_F(MovementTest, ASprintOutlastsAnEasedStickAndReturnsAfterAShotCancelledIt) {
  Begin();
  leftThumb.Press("Stick");
  const Vec2 centre = leftThumb.position();
  const auto tilt = [&](float share) {
    // The stick is taken to travel 80 pixels, so a share of 1 is a full push.
    leftThumb.MoveTo(centre + Vec2(0.0f, 80.0f * share));
    StepFor(0.3f);
    return rig->walker.canRun;
  };
  EXPECT_FALSE(tilt(0.7f));
  EXPECT_TRUE(tilt(0.95f));
  EXPECT_TRUE(tilt(0.7f));
  EXPECT_FALSE(tilt(0.4f));
  EXPECT_TRUE(tilt(1.0f));

  Hold("Fire", 0.8f);
  EXPECT_GT(statistics().shotsFiredCurrentLevel, 0);
  EXPECT_FALSE(tilt(1.0f));
  tilt(0.2f);
  EXPECT_TRUE(tilt(1.0f));
}

TEST_F(MovementTest, ABoostedSprintStopsAtAThinWallWithoutShaking) {
  Begin([] { AddBlock({0.0f, 2.0f, 20.0f}, {30.0f, 4.0f, 0.1f}, layers::kWorld); });
  for (Key key : {Key::W, Key::LeftShift, Key::LeftAlt}) input::PushKey(key, true);
  StepFor(2.0f);
  for (int frame = 0; frame < 60; ++frame) {
    const float before = eye().position().z;
    Step();
    ASSERT_NEAR(eye().position().z, before, 0.02f);
    // The wall is 0.1 thick around z = 20, so its near face is at 19.95. The eye keeps two
    // near-plane distances from it, which keeps the wall from being cut open in view.
    ASSERT_LT(eye().position().z, 19.95f - 2.0f * rig->camera.nearPlane);
  }
}

TEST_F(MovementTest, StandsStillOnASlopeAndWalksDownItOnTheGround) {
  Begin([&] {
    AddBlock({0.0f, 10.0f, 0.0f}, {20.0f, 1.0f, 40.0f}, layers::kWorld, Euler(25.0f, 0.0f, 0.0f));
    rig->root.SetPosition({0.0f, 10.8f, 0.0f});
  });
  const Vec3 from = position();
  StepFor(2.0f);
  EXPECT_LT(Distance(position(), from), 0.03f);
  input::PushKey(Key::W, true);
  input::PushKey(Key::LeftShift, true);
  // The wait is expected to run out: for a whole second of sprinting downhill the player must not
  // leave the ground.
  EXPECT_FALSE(StepUntil([&] { return !rig->walker.grounded; }, 1.0f));
}

TEST_F(MovementTest, JumpsOnceAndIsHurtOnlyByLongFalls) {
  Begin();
  const float standing = position().y;
  float top = standing;
  Hold("Jump");
  ASSERT_TRUE(StepUntil([&] {
    top = std::max(top, position().y);
    return !rig->walker.jumping;
  }));
  EXPECT_NEAR(top - standing, 1.15f, 0.12f);
  Hold(Key::Space);
  EXPECT_FALSE(rig->walker.jumping) << "too soon after the landing";

  // A drop of 5 units is free, and one of 8 costs about 16 points.
  for (const auto& [height, damage] : {std::pair(5.0f, 0.0f), std::pair(8.0f, 16.0f)}) {
    const float health = player().hitPoints;
    rig->body.Move(kUp * height);
    StepFor(2.0f);
    EXPECT_NEAR(health - player().hitPoints, damage, 0.6f);
  }
}

TEST_F(MovementTest, RidesAPlatformAndHangsOnALadder) {
  Handle<Object> platform;
  Begin([&] {
    platform = AddBlock({0.0f, 1.0f, 0.0f}, {4.0f, 0.2f, 4.0f}, layers::kMovingPlatform);
    rig->root.SetPosition(kUp * 1.2f);
    Object& ladder = scene::Create("Ladder", {20.0f, 5.0f, 0.0f});
    ladder.Add<BoxCollider>(Vec3(2.0f, 10.0f, 2.0f)).SetTrigger();
    ladder.Add<Ladder>();
  });
  // Sixty frames of 0.05 carry the platform 3 units, and the player must arrive with it.
  for (int frame = 0; frame < 60; ++frame, Step()) platform->Move(kRight * 0.05f);
  EXPECT_NEAR(position().x, 3.0f, 0.15f);

  rig->body.SetPosition({20.0f, 5.0f, 0.0f});
  StepFor(1.0f);
  // Being back under the root shows that the body has let go of the platform. On the ladder it
  // keeps its height and cannot shoot.
  EXPECT_EQ(rig->body.parent(), &rig->root);
  EXPECT_NEAR(position().y, 5.0f, 0.2f);
  EXPECT_FALSE(weapon().canShoot);
}

TEST_F(MovementTest, APassengerIsCarriedSmoothlyDownhillAndUnhurt) {
  Begin([&] { rig->root.SetPosition(kUp * 0.1f); });
  Object& vehicle = scene::Create("Vehicle");
  rig->body.SetParent(&vehicle);
  rig->view.SetParent(&vehicle);
  rig->walker.body->SetFreezePosition();
  vehicle.SetPosition(kUp * 10.0f);
  // Two hundred frames move the vehicle 40 units forward and 10 down. The first frames are left
  // out of the smoothness check, as the view may still be catching up with the sudden lift.
  for (int frame = 0; frame < 200; ++frame) {
    const Vec3 before = eye().position();
    vehicle.Move({0.0f, -0.05f, 0.2f});
    Step();
    if (frame > 60) {
      ASSERT_NEAR(eye().position().z - before.z, 0.2f, 0.01f);
    }
  }
  StepFor(0.5f);
  EXPECT_NEAR(position().z, 40.0f, 0.05f);
  EXPECT_EQ(player().hitPoints, player().maximumHitPoints);
}

TEST_F(MovementTest, StaysCrouchedUnderALowRoof) {
  Begin();
  rig->controls.crouchHold = true;
  StepFor(0.5f);
  // The roof's underside is at 1.5, below the standing eye height of 1.7, so rising has to wait
  // until the roof is gone.
  Object& roof = AddBlock({0.0f, 1.6f, 0.0f}, {4.0f, 0.2f, 4.0f}, layers::kWorld);
  rig->controls.crouchHold = false;
  StepFor(0.5f);
  EXPECT_LT(eye().position().y, 1.4f);
  roof.Destroy();
  StepFor(0.5f);
  EXPECT_NEAR(eye().position().y, 1.7f, 0.05f);
}

TEST_F(MovementTest, AReportingStickSprintsOnlyUnderItsOwnName) {
  Begin([&] { rig->body.Add<JoystickEvent>(); });
  const std::string name(JoystickEvent::kStickName);
  // A full tilt under another name must be ignored, while -0.75 under the right name starts the
  // sprint and the end event stops it.
  EventJoystick::Moved().Raise({"Other", {0.0f, 1.0f}});
  EXPECT_FALSE(rig->controls.sprintHold);
  EventJoystick::Moved().Raise({name, {0.0f, -0.75f}});
  EXPECT_TRUE(rig->controls.sprintHold);
  EventJoystick::MoveEnded().Raise({name});
  EXPECT_FALSE(rig->controls.sprintHold);
}

TEST_F(MovementTest, FarFromTheOriginTheWorldMovesBackUnseen) {
  Handle<Object> landmark;
  // The block lies under the place the player is moved to, so there is ground there, and its own
  // position shows that the world was shifted along with the player.
  Begin([&] { landmark = AddBlock({701.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, layers::kWorld); });
  rig->body.Move(kRight * 701.0f);
  Step(3);
  EXPECT_NEAR(landmark->position().x, 0.0f, 0.01f);
  EXPECT_NEAR(eye().position().x, 0.0f, 0.05f);
}

TEST_F(MovementTest, TheMotorFallsAtALimitJumpsAndSlidesOffSteepGround) {
  Handle<CharacterMotor> motor;
  Open([&] {
    AddGround(200);
    AddBlock({30.0f, 0.0f, 0.0f}, {10.0f, 1.0f, 40.0f}, 0, Euler(60.0f, 0.0f, 0.0f));
    Object& character = scene::Create("Character", kUp * 40.0f);
    character.Add<CharacterController>();
    motor = character.Add<CharacterMotor>();
  });
  // At a limit of 20 units a second the fall covers at most 30 of the 40 units in this time, so
  // the character is still in the air.
  StepFor(1.5f);
  EXPECT_NEAR(motor->movement.velocity.y, -20.0f, 0.01f);
  ASSERT_TRUE(StepUntil([&] { return motor->IsGrounded(); }));

  motor->inputMoveDirection = kForward;
  StepFor(0.5f);
  EXPECT_NEAR(motor->movement.velocity.z, 5.0f, 0.1f);
  motor->inputJump = true;
  StepFor(0.3f);
  EXPECT_GT(motor->object().position().y, 2.0f);

  motor->inputJump = false;
  // Input and speed are cleared, so that the slope alone can move the character.
  motor->inputMoveDirection = kZero;
  motor->object().SetPosition({30.0f, 12.0f, -5.0f});
  motor->SetVelocity(kZero);
  EXPECT_TRUE(StepUntil([&] { return motor->IsSliding(); }));
  EXPECT_TRUE(StepUntil([&] { return motor->object().position().y < 2.0f; }, 3.0f));
}

TEST_F(LookTest, ThreeFingersWalkLookAndFireAtOnce) {
  Begin();
  Hand looker([&] { Step(); });
  looker.PressAt({900.0f, 400.0f});
  looker.MoveTo({910.0f, 400.0f});
  // Ten pixels of movement turn the view by 10 * 3.21 / 60, about 0.54 degrees.
  EXPECT_NEAR(rig->look.rotationX, 10.0f * 3.21f / 60.0f, 1e-3f);

  leftThumb.Press("Stick");
  leftThumb.MoveTo(leftThumb.position() + Vec2(0.0f, 50.0f));
  thumb.Press("Fire");
  thumb.MoveTo(thumb.position() + Vec2(30.0f, 0.0f), 10);
  EXPECT_NEAR(rig->look.rotationX, 10.0f * 3.21f / 60.0f, 1e-3f) << "buttons never turn the view";

  looker.MoveTo({910.0f, 700.0f}, 40);
  EXPECT_NEAR(rig->look.rotationY, 600.0f * 3.21f / 2.8f / 60.0f, 0.6f);
  EXPECT_GT(position().z, 2.0f);
  EXPECT_GT(statistics().shotsFiredCurrentLevel, 5);
}

// While the first finger looks, the second one's 100 pixels are ignored. After the first lifts,
// only the second's next 10 pixels count, so the view does not jump.
TEST_F(LookTest, ASecondFingerTakesOverWithoutAJumpAndAPauseForgetsBoth) {
  Begin();
  thumb.PressAt({1100.0f, 500.0f});
  leftThumb.PressAt({500.0f, 300.0f});
  leftThumb.MoveTo({600.0f, 300.0f});
  EXPECT_EQ(rig->look.rotationX, 0.0f);
  thumb.Release();
  leftThumb.MoveTo({610.0f, 300.0f});
  const float turned = rig->look.rotationX;
  EXPECT_NEAR(turned, 10.0f * 3.21f / 60.0f, 1e-3f);

  hud().stateGame = GUIManagerInGame::PAUSE;
  // This finger is lifted during the pause. If the look control still remembered either finger,
  // the stick drags below would turn the view.
  leftThumb.Release();
  hud().stateGame = GUIManagerInGame::GAME;
  thumb.Drag("Stick", {60.0f, 0.0f});
  leftThumb.Drag("Stick", {60.0f, 0.0f});
  EXPECT_EQ(rig->look.rotationX, turned);
}

TEST_F(LookTest, ACancelledLookFingerIsForgotten) {
  Begin();
  thumb.PressAt({900.0f, 400.0f});
  thumb.MoveTo({910.0f, 400.0f});
  const float turned = rig->look.rotationX;
  ASSERT_GT(turned, 0.0f);
  input::PushReleaseAll();
  Step(2);
  EXPECT_FALSE(rig->touchLook.panning);
  // The stick's finger takes the free id.
  leftThumb.Drag("Stick", {60.0f, 0.0f});
  EXPECT_EQ(rig->look.rotationX, turned);
}

TEST_F(LookTest, TheMouseTurnsEndlesslyAndIsFreedWheneverAPointerIsNeeded) {
  Begin();
  for (int frame = 0; frame < 100; ++frame, Step()) input::PushMouseMove({}, {37.5f, 10.0f});
  EXPECT_NEAR(Yaw(eye().forward()), 91.4f, 0.5f);
  // The upward look stops at 60 degrees, however far the mouse goes on.
  EXPECT_EQ(rig->look.rotationY, 60.0f);
  // The body follows the view more loosely, hence the wider tolerance.
  EXPECT_NEAR(Yaw(rig->body.forward()), 91.4f, 5.0f);

  Object& dialog = scene::Create("Dialog").SetActive(false);
  dialog.Add<NeedsPointer>();
  // Each reason is switched on and off by itself, and the pointer must be free exactly while it
  // holds.
  const std::function<void(bool)> reasons[] = {
      [](bool on) { input::PushKey(Key::Tab, on); },
      [&](bool on) { dialog.SetActive(on); },
      [&](bool on) { hud().AdHealthMenu->SetActive(on); },
      [&](bool on) { hud().stateGame = on ? GUIManagerInGame::PAUSE : GUIManagerInGame::GAME; },
  };
  for (const auto& reason : reasons) {
    for (bool on : {true, false}) {
      reason(on);
      Step();
      EXPECT_EQ(input::PointerCaptured(), !on);
    }
  }

  int pauses = 0;
  Hand::Find("Pause")->Require<Button>().onClick.Add([&] { ++pauses; });
  // Escape has to act through the Pause button, so the count is taken from its click event.
  thumb.Hit(Key::Escape);
  EXPECT_EQ(pauses, 1);
  Open([] {});
  EXPECT_FALSE(input::PointerCaptured());
}

TEST_F(PointerTest, AStickSceneShowsTheCursorAndFreesItWhenItStarts) {
  Open([] {});
  input::CapturePointer(true);
  scene::Create("Stick").Add<JoyStickCheck>();
  // Adding the component changes nothing yet; the pointer is freed in the first frame after it.
  EXPECT_TRUE(input::PointerCaptured());
  Step();
  EXPECT_FALSE(input::PointerCaptured());
}

}  // namespace

}  // namespace game
