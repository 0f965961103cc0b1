/*
 * Plays one clip at a time on a figure or weapon model and judges it by where its parts stand as
 * frames pass. Show builds the scene, starts the clip and steps one frame, so the parts are
 * already posed when a test first reads them. The tests then step on and compare positions over
 * time.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Object.h"
#include "engine/render/Model.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class FiguresTest : public EngineTest {
 protected:
  /// Opens a scene with just that model, playing that clip.
  Object& Show(const std::string& path, const std::string& clip) {
    Open([&] {
      shown_ = scene::Create("Figure");
      const Model& model = shown_->Add<Model>(path);
      shown_->Add<ClipPlayer>().Add(model.FindClip(clip));
    });
    shown_->Require<ClipPlayer>().Play(clip);
    Step();
    return *shown_;
  }

 private:
  Handle<Object> shown_;
};

TEST_F(FiguresTest, PlantedFeetMoveBackAtTheGaitsSpeed) {
  constexpr float kPlantedAnkle = 0.094f;
  for (const auto& [clip, speed] : {std::pair{"Walk", 1.2f}, {"Walk2", 1.2f}, {"Run", 5.0f}}) {
    const Object& foot = Show("People/Rifleman1", clip).Part("Bip01_L_Foot");
    int plantedFrames = 0;
    float travelled = 0.0f;
    for (int frame = 0; frame < 180; ++frame) {
      const Vec3 before = foot.position();
      Step();
      EXPECT_GT(foot.position().y, 0.08f) << clip;
      // Both ends of the frame must be low, so a frame in which the foot lands or lifts adds
      // neither distance nor time.
      if (std::max(before.y, foot.position().y) > kPlantedAnkle) continue;
      ++plantedFrames;
      travelled += before.z - foot.position().z;
    }
    ASSERT_GT(plantedFrames, 0) << clip;
    // For Walk this accepts 1.08 to 1.32.
    EXPECT_NEAR(travelled / (plantedFrames * kFrame), speed, 0.1f * speed) << clip;
  }
}

TEST_F(FiguresTest, ReloadsTakeTheMagazineOutAndEndAtRest) {
  for (const std::string gun : {"M1911", "Mp5", "Shotgun", "AK47_2", "Sniper_2"}) {
    Object& model = Show("Weapons/" + gun, "Neutral");
    const Object& magazine = model.Part("Magazine");
    const Vec3 hand = model.Part("LeftHand").position();
    ClipPlayer& player = model.Require<ClipPlayer>();
    // Show gave the player only the Neutral clip.
    player.Add(model.Require<Model>().FindClip("Reload")).wrap = Wrap::Hold;
    player.Play("Reload");
    // Without this, a clip that never moves the magazine would pass the checks below.
    EXPECT_TRUE(StepUntil([&] { return Length(magazine.localPosition()) > 0.15f; })) << gun;
    StepFor(2.0f);
    EXPECT_LT(Length(magazine.localPosition()), 0.001f) << gun;
    EXPECT_LT(Distance(model.Part("LeftHand").position(), hand), 0.001f) << gun;
  }
}

}  // namespace
}  // namespace engine
