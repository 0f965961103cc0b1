/*
 * Puts small scene components into hand-built scenes, steps the engine and checks what they did to
 * their own or other objects. Most tests open an empty scene, add a component, fill its public
 * fields and only then call Step, because a component takes up its settings when it starts. The
 * harbour test is different: it builds its objects inside Open, so the component finds the whole
 * scene in place as it starts. Waits are measured in stepped game time.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "foundation/GameState.h"
#include "missions/effects/AnimatorTweaks.h"
#include "missions/effects/Followers.h"
#include "missions/effects/Markers.h"
#include "missions/effects/Switches.h"
#include "missions/scenery/BeforeAfterSystem.h"
#include "missions/scenery/MissionObjectsEnable.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using enum AllMissions;

class SceneEffectsTest : public EngineTest {
 protected:
  static Camera& AddCamera(std::string_view name, Quat rotation) {
    Object& object = scene::Create(std::string(name)).SetRotation(rotation);
    return object.Add<Camera>();
  }
};

// A sign turns to the main camera whatever camera the scene gave it.
TEST_F(SceneEffectsTest, ASignFacesTheMainCamera) {
  Open([] {});
  // The two cameras look 135 degrees apart, at yaw 90 and -45, so a sign that obeyed its m_Camera
  // field would miss the 0.1 limit by far.
  Camera& main = AddCamera("Main", Euler(0, 90, 0));
  main.object().SetTag(Camera::kMainTag);
  Camera& other = AddCamera("Other", Euler(0, -45, 0));
  Object& sign = scene::Create("Sign");
  sign.Add<FaceCamera>().m_Camera = other;
  Step(2);
  EXPECT_LT(Angle(sign.forward(), main.object().forward()), 0.1f);
}

// XZFollow takes x and z from the target and keeps its own height, so (0, 2, 0) becomes (3, 2, 4).
// XYZFollow takes all three and sits 0.75 above the target.
TEST_F(SceneEffectsTest, FollowersWhoseTargetGoes) {
  Open([] {});
  Object& target = scene::Create("Target", {3, 0, 4});
  Object& ground = scene::Create("Ground", {0, 2, 0});
  ground.Add<XZFollow>().target = target;
  Object& above = scene::Create("Above");
  above.Add<XYZFollow>().target = target;
  Step();
  EXPECT_EQ(ground.position(), (Vec3{3, 2, 4}));
  EXPECT_EQ(above.position(), (Vec3{3, 0.75f, 4}));
  target.Destroy();
  Step(2);
  // When the target goes, the XZFollow object goes with it, while the XYZFollow object stays at
  // its last place. Both are looked up by name first, since a reference to a destroyed object must
  // not be read.
  EXPECT_FALSE(scene::Find("Ground"));
  ASSERT_TRUE(scene::Find("Above"));
  EXPECT_EQ(above.position(), (Vec3{3, 0.75f, 4}));
}

// Like props wake one by one within the longest wait, each at a pace of its own.
TEST_F(SceneEffectsTest, PropAnimatorsStartLateAndAtSpeedsOfTheirOwn) {
  Open([] {});
  constexpr int kProps = 8;
  constexpr float kLongestWait = 2.0f;
  std::vector<Animator*> animators;
  // Runs nine times: eight props may change their speed, and the ninth is the control that must
  // stay at 1.0.
  for (int prop = 0; prop <= kProps; ++prop) {
    Object& object = scene::Create("Prop");
    Animator& animator = object.Add<Animator>();
    animator.SetEnabled(false);
    auto& setter = object.Add<AnimatorPropertiesSetter>();
    setter.MyAnimator = animator;
    setter.RandomActivationTime = kLongestWait;
    setter.isAllowedToChangeSAnimSpeed = prop < kProps;  // The last keeps its pace.
    animators.push_back(&animator);
  }
  Step();
  const auto running = [&] {
    return std::ranges::count_if(animators, [](const Animator* a) { return a->enabled(); });
  };
  // Fewer than nine running after one step shows that the waits do not all end at once.
  EXPECT_LT(running(), kProps + 1);
  // Both start outside the expected range of 0.15 to 0.75, so the first prop replaces them. Speeds
  // are read from sleeping props too: one still at 1.0 would push fastest over its limit.
  float slowest = 1.0f;
  float fastest = 0.0f;
  for (int prop = 0; prop < kProps; ++prop) {
    slowest = std::min(slowest, animators[prop]->speed);
    fastest = std::max(fastest, animators[prop]->speed);
  }
  EXPECT_GE(slowest, 0.15f);
  EXPECT_LE(fastest, 0.75f);
  EXPECT_GT(fastest - slowest, 0.05f);
  EXPECT_EQ(animators.back()->speed, 1.0f);
  StepFor(kLongestWait);
  EXPECT_EQ(running(), kProps + 1);
}

TEST_F(SceneEffectsTest, ASelectionFrameBlinksEachTimeItIsShown) {
  Open([] {});
  Object& frame = scene::Create("Frame").SetActive(false);
  Animator& animator = frame.Add<Animator>();
  animator.AddState("Still");
  animator.AddState("SelectionImageBlink");
  frame.Add<SelectionImageBlink>();
  for (int showing = 0; showing < 2; ++showing) {
    frame.SetActive(true);
    Step();
    EXPECT_TRUE(animator.IsIn("SelectionImageBlink"));
    // Leaving the blink by hand makes the second pass meaningful: the state can then only come
    // from the new showing.
    animator.Play("Still");
    Step();
    frame.SetActive(false);
    Step();
  }
}

TEST_F(SceneEffectsTest, SettingsOfAStripAndAnExplosionAreTakenWhenTheyStart) {
  Open([] {});
  Object& strip = scene::Create("Strip");
  Animator& animator = strip.Add<Animator>();
  strip.Add<StripAnimSpeed>().speed = 0.4f;
  auto& scaler = scene::Create("Blast").Add<ExplosionsParticleSystemScaler>();
  scaler.particlesScale = 2.5f;
  // Still zero here, because the scale is copied at the start and not when the component is added.
  EXPECT_EQ(scaler.oldScale, 0.0f);
  Step();
  EXPECT_EQ(animator.speed, 0.4f);
  EXPECT_EQ(scaler.oldScale, 2.5f);
  // The markers only say what their objects are, and do nothing of their own.
  Object& marked = scene::Create("Marked");
  marked.Add<MiniMapController>();
  marked.Add<WaterZone>();
  marked.Add<musicController>();
  marked.Add<soundfxController>();
  marked.Add<playActive>();
  Step();
}

// Hiding cancels the pending hide; each showing starts the wait anew.
TEST_F(SceneEffectsTest, ATimedHideCountsFromTheLatestShowing) {
  Open([] {});
  Object& flash = scene::Create("Flash");
  flash.Add<DeActivate>();
  StepFor(5.0f);
  flash.SetActive(false);
  flash.SetActive(true);
  // Ten seconds have now passed since the first showing but five since the second. The check at
  // 7.5 seconds then finds it hidden, so a first wait left running would already have ended here.
  StepFor(5.0f);
  EXPECT_TRUE(flash.activeSelf());
  StepFor(2.5f);
  EXPECT_FALSE(flash.activeSelf());
}

TEST_F(SceneEffectsTest, APassageCountsOnlyCrossingsThroughItsCentre) {
  using enum BeforeAfterPoint::PointType;
  Open([] {});
  BeforeAfterSystem& passage = scene::Create("Passage").Add<BeforeAfterSystem>();
  passage.PointTrigger(after);
  EXPECT_FALSE(passage.isAfterPoint);
  // The centre counts for one crossing: center then after switches the side, and the before that
  // follows is ignored until the centre is passed again.
  for (const auto point : {center, after, before}) passage.PointTrigger(point);
  EXPECT_TRUE(passage.isAfterPoint);
  EXPECT_FALSE(passage.isBeforePoint);
  for (const auto point : {center, before}) passage.PointTrigger(point);
  EXPECT_TRUE(passage.isBeforePoint);
  EXPECT_FALSE(passage.isAfterPoint);
}

// The escort and the storm leave each other's objects as the scene has them.
TEST_F(SceneEffectsTest, AHarbourSceneShowsOnlyTheCurrentMissionsObjects) {
  struct Case {
    AllMissions mission;
    std::string shown;  ///< Of the day group of 25, the show arrays of 32, 33 and 35, the hide one.
  };
  // The marks stand for Day, Gunners, Escort, Storm and Gone In Escort, in that order. For the
  // escort, "--xx-" means that its own object is on, the storm's is left on, and the one on its
  // hide list is off.
  for (const auto& [mission, shown] :
       {Case{k_SeaPortFirst, "x---x"}, Case{k_SeaPortNight_CarGunners, "-x--x"},
        Case{k_SeaPortNight_CarProtect, "--xx-"}, Case{k_SeaPortNight_Thunder, "--xxx"}}) {
    SCOPED_TRACE(NameOf(mission));
    // Must be set before Open, since the objects are checked straight after it without another
    // step.
    GameState::GetInstance().currentMission = mission;
    std::vector<Object*> objects;
    Open([&objects] {
      for (const char* name : {"Day", "Gunners", "Escort", "Storm", "Gone In Escort"}) {
        objects.push_back(&scene::Create(name));
      }
      auto& fit = scene::Create("Fit").Add<MissionObjectsEnable>();
      fit.seaportObjects[0] = *objects[0];
      // Night slots count from mission 32, so 33 uses slot 1 and 35 uses slot 3; slot 2 stays
      // empty.
      fit.seaportNightObjects[0].show = {*objects[1]};
      fit.seaportNightObjects[1].show = {*objects[2]};
      fit.seaportNightObjects[1].hide = {*objects[4]};
      fit.seaportNightObjects[3].show = {*objects[3]};
    });
    std::string seen;
    for (const Object* object : objects) seen += object->activeSelf() ? 'x' : '-';
    EXPECT_EQ(seen, shown);
  }
}

}  // namespace
}  // namespace game
