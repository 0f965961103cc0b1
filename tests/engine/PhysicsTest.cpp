/*
 * Runs the physics engine on small scenes and compares where things end up with distances worked
 * out by hand. Each test builds its objects, sets them moving by velocity, force, torque or small
 * walking moves, and steps the engine before it measures; queries are also checked with no step in
 * between. Diary turns contact and trigger messages into one line of text, so that a test can
 * compare their whole order at once.
 */
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/WheelCollider.h"
#include "support/Arena.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Writes down its messages, a run of stays as one.
struct Diary final : Component, ContactListener, TriggerListener {
  void Note(const std::string& word) {
    if (word != "stay " || !text.ends_with(word)) text += word;
  }
  void OnCollisionEnter(const Collision& collision) override {
    Note("hit ");
    // Each new hit overwrites this, so it tells of the latest one.
    normal = collision.contacts.at(0).normal;
  }
  void OnCollisionStay(const Collision&) override { Note("stay "); }
  void OnCollisionExit(const Collision&) override { Note("part "); }
  void OnTriggerEnter(Collider&) override { Note("enter "); }
  void OnTriggerStay(Collider&) override { Note("stay "); }
  void OnTriggerExit(Collider&) override { Note("exit "); }

  std::string text;
  Vec3 normal;
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    Open([] {});
  }

  static RigidBody& AddBall(Vec3 position, float radius = 0.5f) {
    Object& ball = scene::Create("Ball", position);
    ball.Add<SphereCollider>(radius);
    return ball.Add<RigidBody>();
  }

  // The capsule is 2 high and centred on its object, so the object stands one above the feet. A
  // walker on ground at height 0 therefore has y = 1.
  static RigidBody& AddWalker(Vec3 feet) {
    Object& walker = scene::Create("Walker", feet + kUp);
    walker.Add<CapsuleCollider>(0.4f, 2.0f);
    RigidBody& body = walker.Add<RigidBody>(70.0f).SetFreezeRotation();
    body.interpolate = true;
    return body;
  }

  // Each pass moves the body by one frame's share of the velocity and then steps. Any positive
  // time gives at least one pass, so kFrame / 2 means exactly one frame.
  void Walk(RigidBody& body, Vec3 velocity, float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      body.Walk(velocity * kFrame);
      Step();
    }
  }
};

TEST_F(PhysicsTest, RaysFindEachShapeAndSkipWhatTheyStartIn) {
  AddGround(20, 4);
  // Surfaces as seen from (0, 1, 0): the block's near face is at 5 - 1 = 4, the sphere's at 5 -
  // 0.5 * 2 = 4 since the scale doubles its radius, the capsule's at 5 - 0.5 = 4.5, and the ground
  // is 1 below. The last capsule encloses the starting point and must not be hit.
  AddBlock({0, 1, 5}, {2, 2, 2}, 0, Euler(0, 90, 0));
  scene::Create("Sphere", {5, 1, 0}).SetLocalScale(Vec3(2.0f)).Add<SphereCollider>(0.5f);
  scene::Create("Capsule", {-5, 1, 0}).Add<CapsuleCollider>(0.5f, 2.0f);
  scene::Create("Trigger", {0, 1, -5}).Add<BoxCollider>().SetTrigger();
  scene::Create("Around", {0, 1, 0}).Add<CapsuleCollider>(0.5f, 2.0f);

  const std::pair<Vec3, float> rays[] = {{kForward, 4}, {kRight, 4}, {-kRight, 4.5f}, {kDown, 1}};
  for (const auto& [direction, distance] : rays) {
    // The direction is three long on purpose: the distance must come back in world units whatever
    // its length.
    const auto hit = physics::Raycast(kUp, direction * 3.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, distance, 0.02f);
    EXPECT_GT(Dot(hit->normal, -direction), 0.99f);
    const auto swept = physics::SphereCast(kUp, 0.25f, direction);
    ASSERT_TRUE(swept);
    // The distance is that of the sphere's centre, which stops one radius before the surface.
    EXPECT_NEAR(swept->distance, distance - 0.25f, 0.02f);
  }
  // Only the trigger lies this way, and a ray passes through triggers unless asked to include
  // them.
  EXPECT_FALSE(physics::Raycast(kUp, -kForward));
  EXPECT_TRUE(physics::Raycast(kUp, -kForward, 9.0f, kAllLayers, Triggers::Include));
  EXPECT_FALSE(physics::Raycast(kUp, kDown, 9.0f, MaskOf(0)));
  // The line ends 0.1 before the block's face at 4.
  EXPECT_FALSE(physics::Linecast(kUp, {0, 1, 3.9f}));
  // Within 4.2 are the ground, the block, the sphere and the capsule around the centre; the other
  // capsule begins at 4.5.
  EXPECT_EQ(physics::OverlapSphere(kUp, 4.2f).size(), 4u);
  EXPECT_TRUE(physics::CheckCapsule({3, 1, 0}, {9, 1, 0}, 0.1f));
  // The sphere's top is at 2, and this capsule reaches down only to 2.9.
  EXPECT_FALSE(physics::CheckCapsule({3, 3, 0}, {9, 3, 0}, 0.1f));
}

TEST_F(PhysicsTest, QueriesSeeMovesAndSwitchesAtOnce) {
  Object& arm = scene::Create("Arm");
  auto& hand = arm.AddChild("Hand", {0, 0, 3}).SetLayer(13).Add<SphereCollider>(0.2f);
  EXPECT_TRUE(physics::Raycast(kZero, kForward));
  // Turning the parent swings the hand from 3 ahead to 3 on the right. No Step runs in this test,
  // so each query must see the change by itself.
  arm.Turn({0, 90, 0});
  EXPECT_FALSE(physics::Raycast(kZero, kForward));
  EXPECT_TRUE(physics::Raycast(kZero, kRight));
  hand.SetRadius(1.0f);
  EXPECT_NEAR(physics::Raycast(kZero, kRight).value().distance, 2.0f, 0.02f);
  hand.SetEnabled(false);
  EXPECT_FALSE(physics::Raycast(kZero, kRight));
}

TEST_F(PhysicsTest, ABodyLandsSleepsAndFallsAgainWhenItsSupportGoes) {
  // The shelf's top is at -0.5 + 0.5 = 0, so the ball comes to rest with its centre one radius up,
  // at 0.5.
  Object& shelf = AddBlock({0, -0.5f, 0}, {4, 1, 4});
  RigidBody& ball = AddBall({0, 2, 0});
  const Diary& diary = ball.object().Add<Diary>();
  ASSERT_TRUE(StepUntil([&] { return ball.sleeping(); }));
  EXPECT_NEAR(ball.object().position().y, 0.5f, 0.01f);
  EXPECT_GT(diary.normal.y, 0.99f);
  // The ball is asleep here, so the impulse has to wake it. The diary is read while it is still in
  // the air, before a second hit.
  ball.AddForce(kUp * 3.0f, ForceMode::Impulse);
  StepFor(0.2f);
  EXPECT_EQ(diary.text, "hit stay part ");

  ASSERT_TRUE(StepUntil([&] { return ball.sleeping(); }));
  // Nothing touches the ball itself: losing what it rests on must wake it.
  shelf.Destroy();
  StepFor(1.0f);
  EXPECT_LT(ball.object().position().y, -2.0f);
}

TEST_F(PhysicsTest, FastThingsDoNotTunnelButIgnoredLayersPass) {
  AddGround(20);
  RigidBody& pebble = AddBall({0.3f, 5, 0.2f}, 0.05f);
  // At 60 a second the pebble, 0.1 across, covers its own width in 1/600 of a second, so comparing
  // positions step by step could miss the ground.
  pebble.SetVelocity(kDown * 60.0f);
  RigidBody& ghost = AddBall({3, 1, 0});
  ghost.object().SetLayer(7);
  physics::IgnoreLayerCollision(0, 7);
  RigidBody& rocket = AddBall({-3, 5, 0}, 0.05f);
  rocket.object().Require<Collider>().SetTrigger();
  rocket.SetVelocity(kDown * 60.0f);
  const Diary& fuse = rocket.object().Add<Diary>();
  StepFor(1.0f);
  EXPECT_NEAR(pebble.object().position().y, 0.05f, 0.02f);
  EXPECT_LT(ghost.object().position().y, -2.0f);
  // The trigger is through within a moment, so there is an enter and an exit but no stay between
  // them.
  EXPECT_EQ(fuse.text, "enter exit ");
}

TEST_F(PhysicsTest, ATriggerCountsAnObjectOnceAndIgnoresScenery) {
  AddGround(20);
  // The zone reaches from z = 2.5 to 5.5 and down to y = -0.5, so it overlaps the ground all
  // along, and that must raise nothing.
  Object& zone = AddBlock({0, 1, 4}, {3, 3, 3});
  zone.Require<Collider>().SetTrigger();
  const Diary& diary = zone.Add<Diary>();
  RigidBody& walker = AddWalker(kZero);
  // A second collider on the same body: it must not add an enter or an exit of its own.
  walker.object().Add<BoxCollider>(Vec3(0.5f, 1.0f, 0.5f));
  Walk(walker, kForward * 4.0f, 2.0f);
  EXPECT_EQ(diary.text, "enter stay exit ");
}

/// Notes the frame time that a trigger's stay sees.
struct StayClock final : Component, TriggerListener {
  void OnTriggerEnter(Collider&) override { ++enters; }
  void OnTriggerStay(Collider&) override { delta = time::Delta(); }
  int enters = 0;
  float delta = 0.0f;
};

TEST_F(PhysicsTest, ACharacterControllerAndAShownTriggerRaiseEnterAndStaysSeeTheStep) {
  AddGround(20);
  Object& zone = AddBlock({0, 1, 4}, {3, 3, 3});
  zone.Require<Collider>().SetTrigger();
  const Diary& diary = zone.Add<Diary>();
  Object& boss = scene::Create("Boss", {0, 1.1f, 0});
  auto& controller = boss.Add<CharacterController>(0.4f, 2.0f);
  for (float t = 0.0f; t < 2.0f; t += kFrame) {
    controller.SimpleMove(kForward * 4.0f);
    Step();
  }
  EXPECT_EQ(diary.text, "enter stay exit ");

  // Shown around someone who stands still, it greets them all the same.
  Object& post = AddBlock(boss.position(), {2, 3, 2});
  post.Require<Collider>().SetTrigger();
  const StayClock& clock = post.Add<StayClock>();
  // Hidden before any Step, so the zone has not yet met the boss. The one enter counted below
  // comes after it is shown again.
  post.SetActive(false);
  Step(3);
  post.SetActive(true);
  Step(3);
  EXPECT_EQ(clock.enters, 1);
  // A stay runs inside the physics step, so the frame time it reads is that step's length.
  EXPECT_FLOAT_EQ(clock.delta, time::kPhysicsStep);
}

TEST_F(PhysicsTest, AWalkerGlidesOverSeamsAndRestsAgainstAWall) {
  AddGround(40);
  AddBlock({0, 1, 10}, {40, 2, 0.1f});
  RigidBody& walker = AddWalker(kZero);
  StepFor(0.5f);
  for (int frame = 0; frame < 240; ++frame) {
    const Vec3 before = walker.object().position();
    // One frame, pushing at the wall and along it. The checks below want no bump in height, full
    // speed sideways and no bouncing back.
    Walk(walker, {3, 0, 8}, kFrame / 2);
    const Vec3 now = walker.object().position();
    ASSERT_NEAR(now.y, 1.0f, 0.005f);
    ASSERT_NEAR(now.x - before.x, 3.0f * kFrame, 0.002f);
    ASSERT_GT(now.z, before.z - 0.002f);
  }
  // The wall's face is at 10 - 0.05 = 9.95, less the capsule's radius of 0.4.
  EXPECT_NEAR(walker.object().position().z, 9.55f, 0.01f);
  // A move of 5 in one call, with no Step after it: Walk itself has to stop at the wall.
  walker.Walk(kForward * 5.0f);
  EXPECT_LT(walker.object().position().z, 9.6f);
}

TEST_F(PhysicsTest, AWalkerTakesStepsAndHillsButNotCliffs) {
  // The slope is 0.5 up to z = 10 and 2 beyond, and both parts give 5 where they meet, so the
  // surface has no gap.
  const auto hill = [](float, float z) { return z < 10 ? 0.5f * std::max(z, 0.0f) : 2 * z - 15; };
  AddGround(40, 0, hill);
  AddBlock({0, 0, -6}, {4, 0.5f, 2});
  RigidBody& walker = AddWalker({0, 0, -10});
  Walk(walker, kForward * 4.0f, 1.0f);
  // Four units on from -10 is the middle of the block, whose top is at 0.25; the centre is 1 above
  // that.
  EXPECT_NEAR(walker.object().position().y, 1.25f, 0.02f);
  Walk(walker, kForward * 4.0f, 6.0f);
  // Six seconds would carry it 24 units on level ground, but it stops where the steep part begins.
  EXPECT_NEAR(walker.object().position().z, 9.8f, 0.3f);

  Walk(walker, -kForward * 6.0f, 1.0f);
  const Vec3 stood = walker.object().position();
  // On a slope the round end touches beside its lowest point: 0.4 * sqrt(1.25) + 0.6 is about 1.05
  // above the surface, not 1.
  EXPECT_NEAR(stood.y, hill(0, stood.z) + 1.05f, 0.05f);
  StepFor(3.0f);
  EXPECT_LT(Distance(walker.object().position(), stood), 0.02f);
}

TEST_F(PhysicsTest, AControllerFallsWalksAndIsBlocked) {
  AddGround(20);
  AddBlock({0, 0.5f, 5}, {4, 1, 1});
  Object& man = scene::Create("Man", {0, 2, 0});
  auto& controller = man.Add<CharacterController>(0.35f, 1.8f, kUp * 0.9f);
  // A larger collider on the controller's own child. Were it to block, the man would stop at 4.5 -
  // 0.5 = 4 and not at 4.5 - 0.35 = 4.15.
  man.AddChild("Bone", kUp).Add<SphereCollider>(0.5f);
  // The man starts two units up, so the first call reports no ground.
  EXPECT_FALSE(controller.SimpleMove(kZero));
  for (int frame = 0; frame < 240; ++frame) {
    Step();
    controller.SimpleMove(kForward * 2.0f);
  }
  EXPECT_TRUE(controller.grounded());
  EXPECT_TRUE(controller.collisionFlags().sides);
  EXPECT_LT(Distance(man.position(), {0, 0, 4.15f}), 0.01f);
}

TEST_F(PhysicsTest, AJointHoldsItsLimbWithinItsLimits) {
  Object& shoulder = scene::Create("Shoulder", {0, 5, 0});
  shoulder.Add<SphereCollider>(0.1f);
  RigidBody& base = shoulder.Add<RigidBody>(50.0f).SetFreezePosition().SetFreezeRotation();
  Object& arm = shoulder.AddChild("Arm");
  arm.Add<CapsuleCollider>(0.05f, 1.0f, kForward * 0.5f, CapsuleAxis::Z);
  arm.Add<RigidBody>(2.0f);
  arm.Add<RagdollJoint>(base, RagdollJoint::Limits{{-80, 0, 0}, {30, 0, 0}});
  StepFor(3.0f);
  EXPECT_LT(Distance(arm.position(), shoulder.position()), 0.02f);
  // The arm starts level and its weight turns it down until the upper limit of 30 degrees holds
  // it.
  EXPECT_NEAR(arm.eulerAngles().x, 30.0f, 2.0f);
}

TEST_F(PhysicsTest, ACarDrivesSteersRightAndItsBrakesHoldOnASlope) {
  AddGround(200, 0, [](float, float z) { return 0.1f * z; });
  Object& car = scene::Create("Car", kUp * 0.2f);
  car.Add<BoxCollider>(Vec3(1.8f, 0.8f, 4.0f), kUp * 0.9f);
  const RigidBody& body = car.Add<RigidBody>(1000.0f);
  std::vector<WheelCollider*> wheels;
  // Front wheels come first, left then right; the steering below relies on indexes 0 and 1.
  for (const Vec2& at : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    wheels.push_back(&car.AddChild("Wheel", {0.9f * at.x, 0.4f, 1.4f * at.y}).Add<WheelCollider>());
    wheels.back()->motorTorque = 300.0f;
  }
  StepFor(3.0f);
  EXPECT_GT(car.position().z, 6.0f);
  EXPECT_NEAR(car.position().y, 0.1f * car.position().z, 0.08f);
  // Turns a minute times the rim's length over 60 is the rolling speed: about 119 turns at radius
  // 0.4 make 5 a second.
  EXPECT_NEAR(wheels[0]->rpm() * 2 * kPi * 0.4f / 60.0f, Length(body.velocity()), 0.2f);
  wheels[0]->steerAngle = wheels[1]->steerAngle = 20.0f;
  StepFor(1.0f);
  EXPECT_GT(car.forward().x, 0.4f);

  // The motor torque stays set, so the brakes hold against it as well as the slope. Letting go of
  // them is then enough to move the car again, which shows it was held and not stuck.
  for (WheelCollider* wheel : wheels) wheel->brakeTorque = 1e5f;
  StepFor(4.0f);
  const Vec3 parked = car.position();
  StepFor(10.0f);
  EXPECT_LT(Distance(car.position(), parked), 0.01f);
  for (WheelCollider* wheel : wheels) wheel->brakeTorque = 0.0f;
  StepFor(2.0f);
  EXPECT_GT(Distance(car.position(), parked), 2.0f);
}

}  // namespace
}  // namespace engine
