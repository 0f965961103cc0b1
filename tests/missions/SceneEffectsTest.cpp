#include "engine/render/Camera.h"
#include "foundation/GameState.h"
#include "missions/effects/Followers.h"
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
  Camera& main = AddCamera("Main", Euler(0, 90, 0));
  main.object().SetTag(Camera::kMainTag);
  Camera& other = AddCamera("Other", Euler(0, -45, 0));
  Object& sign = scene::Create("Sign");
  sign.Add<FaceCamera>().m_Camera = other;
  Step(2);
  EXPECT_LT(Angle(sign.forward(), main.object().forward()), 0.1f);
}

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
  EXPECT_FALSE(scene::Find("Ground"));
  ASSERT_TRUE(scene::Find("Above"));
  EXPECT_EQ(above.position(), (Vec3{3, 0.75f, 4}));
}

// Hiding cancels the pending hide; each showing starts the wait anew.
TEST_F(SceneEffectsTest, ATimedHideCountsFromTheLatestShowing) {
  Open([] {});
  Object& flash = scene::Create("Flash");
  flash.Add<DeActivate>();
  StepFor(5.0f);
  flash.SetActive(false);
  flash.SetActive(true);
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
  for (const auto& [mission, shown] :
       {Case{k_SeaPortFirst, "x---x"}, Case{k_SeaPortNight_CarGunners, "-x--x"},
        Case{k_SeaPortNight_CarProtect, "--xx-"}, Case{k_SeaPortNight_Thunder, "--xxx"}}) {
    SCOPED_TRACE(NameOf(mission));
    GameState::GetInstance().currentMission = mission;
    std::vector<Object*> objects;
    Open([&objects] {
      for (const char* name : {"Day", "Gunners", "Escort", "Storm", "Gone In Escort"}) {
        objects.push_back(&scene::Create(name));
      }
      auto& fit = scene::Create("Fit").Add<MissionObjectsEnable>();
      fit.seaportObjects[0] = *objects[0];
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
