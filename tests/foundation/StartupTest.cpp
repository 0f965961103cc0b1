/*
 * Runs the startup scenes as a player meets them: splash, logo video, menu, the opening story and
 * the ending, then the screen fader alone. The fixture registers the real scenes but replaces the
 * menu and the mission intro with empty ones, so reaching either by name ends a run. Waiting is
 * done by stepping the engine under a time limit, and later waits carry on from where earlier ones
 * stopped.
 */
#include "ads/AdsManager_QMX.h"
#include "content/Scenes.h"
#include "content/screens/startup/Fader.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Hand.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/PrefKeys.h"
#include "foundation/SceneNames.h"
#include "foundation/startup/IntroManager.h"
#include "foundation/startup/LoadingScreenManager.h"
#include "foundation/startup/ZAV_LoadingScreenVideo.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "online/analytics/TimeEvents.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class StartupTest : public EngineTest {
 protected:
  StartupTest() {
    RegisterScenes();
    // These tests end where those scenes begin.
    scene::Register(scenes::kMenu, [] {});
    // Registered after RegisterScenes so that the empty scene takes the place of the one under the
    // same name.
    scene::Register(scenes::kMissionIntro, [] {});
  }

  bool Reaches(std::string_view name, float seconds) {
    return StepUntil([name] { return scene::CurrentName() == name; }, seconds);
  }
  /// Runs from the splash to the menu, with the shipped files taken from `source`.
  bool StartFrom(std::string source) {
    Open(scenes::kSplash);
    Step();
    // Nobody is here to close the ad that comes with the launch.
    AdsManager_QMX::_instance->CancelAllCalls();
    scene::FindFirst<ZAV_LoadingScreenVideo>()->streamingAssetsPath = std::move(source);
    // The wait for the menu starts only once the video scene is reached, so each limit covers one
    // stage.
    return Reaches(scenes::kVideo, 4.0f) && Reaches(scenes::kMenu, 2.0f);
  }

  const std::string logoCopy = files::InDataFolder(ZAV_LoadingScreenVideo::kLogoVideo);
};

TEST_F(StartupTest, TheSplashCopiesTheLogoOnceAndMakesOneSetOfManagers) {
  // An empty file must not pass for a finished copy; the download is expected to replace it.
  files::Write(logoCopy, "");
  http::SetResponder([](const http::Request&) { return http::Response{200, "film"}; });
  ASSERT_TRUE(StartFrom("https://shipped.example"));
  EXPECT_EQ(files::Read(logoCopy), "film");
  EXPECT_TRUE(TimeEvents::instance) << "the first session must be noticed before the grants";
  EXPECT_EQ(prefs::GetInt("AlreadySeen"), 1);
  EXPECT_EQ(prefs::GetInt(keys::GunUnlock(19)), 1);

  // The second answer differs from the first, so a repeated download would show up as "other" in
  // the file.
  http::SetResponder([](const http::Request&) { return http::Response{200, "other"}; });
  ASSERT_TRUE(StartFrom("https://shipped.example"));
  EXPECT_EQ(files::Read(logoCopy), "film");
  EXPECT_EQ(scene::FindAll<GameStatisticsManager>().size(), 1u);
}

TEST_F(StartupTest, AnUnreadableLogoLeavesNoCopyAndTheMenuStillLoads) {
  http::SetResponder([](const http::Request&) { return http::Response{404, "not found"}; });
  // One source answers with an error page and the other is a local path; in neither case may a
  // file be left, not even one holding the error text.
  for (const char* source : {"https://shipped.example", "/nowhere"}) {
    EXPECT_TRUE(StartFrom(source));
    EXPECT_FALSE(files::Exists(logoCopy));
  }
  EXPECT_FALSE(Logged("Copied = "));
}

TEST_F(StartupTest, TheOpeningLeadsToTheMissionWatchedOrSkipped) {
  prefs::SetInt(keys::kMusic, keys::kOn);
  Open(scenes::kGameIntro);
  const Handle<IntroManager> story = scene::FindFirst<IntroManager>();
  EXPECT_FALSE(story->musicSource->mute);
  // Only the music setting was stored as on, so the voice-over stays mute.
  EXPECT_TRUE(story->voiceOverSource->mute);
  EXPECT_TRUE(StepUntil([&] { return story->animationObjects.back()->active(); }, 20.0f));
  EXPECT_TRUE(Reaches(scenes::kMissionIntro, 10.0f));
  EXPECT_EQ(prefs::GetInt("IntroWatched"), 1);

  Open(scenes::kGameIntro);
  StepFor(1.0f);
  Hand([this] { Step(); }).Tap("Skip");
  EXPECT_TRUE(Reaches(scenes::kMissionIntro, 0.1f));
}

TEST_F(StartupTest, TheEndingReturnsToTheSplash) {
  Open(scenes::kGameComplete);
  // This wait is meant to run out. Together with the next one it places the end of the scene
  // between 20 and 25 seconds.
  EXPECT_FALSE(Reaches(scenes::kSplash, 20.0f));
  EXPECT_TRUE(Reaches(scenes::kSplash, 5.0f));
  EXPECT_EQ(scene::CurrentIndex(), 0);
}

TEST_F(StartupTest, AStoryWithoutSoundOrLoadingPicturesStillRuns) {
  Handle<IntroManager> story;
  Handle<Image> loading;
  // The story is built by hand without audio sources, so a step that needs one would fail here.
  Open([&] {
    Object& root = scene::Create("Story");
    story = root.Add<IntroManager>();
    story->skipBtn = root.AddChild("Skip");
    story->skipBtn->Add<Animator>();
    for (const char* name : {"First", "Second"}) {
      Object& picture = root.AddChild(name);
      picture.Add<Animator>();
      story->animationObjects.emplace_back(picture);
    }
    story->animationObjects.back()->SetActive(false);
    story->panelAnimator = root.AddChild("Closing").Add<Animator>();
    story->panelAnimator->SetEnabled(false);

    Object& screen = scene::Create("Loading");
    loading = screen.Add<Image>(Sprite("Story/Stills/Valley"));
    screen.Add<LoadingScreenManager>().loading = loading;
  });
  Step();
  EXPECT_EQ(loading->sprite, Sprite("Story/Stills/Valley"));
  // With two pictures, the first call shows the second one, and the next call, with no picture
  // left, starts the closing panel.
  story->AnimateNextObject();
  EXPECT_TRUE(story->animationObjects.back()->active());
  story->AnimateNextObject();
  EXPECT_TRUE(story->panelAnimator->enabled());
  EXPECT_FALSE(story->animationObjects.front()->Require<Animator>().enabled());
}

TEST_F(StartupTest, EachScenesFaderTakesItsTime) {
  // The second pass opens a new scene with a new fader, so the instance has to be fetched again
  // after Open.
  for (int scene = 0; scene < 2; ++scene) {
    Open([] { BuildFader(); });
    LevelLoadFade_New& fader = *LevelLoadFade_New::instance;
    // A reference to the alpha itself, so every check below reads the current value.
    const float& opacity = fader.m_image->color.a;

    fader.FadeAndLoadLevel(colors::kBlack, 0.0f, false);
    EXPECT_EQ(opacity, 0.0f);
    fader.FadeAndLoadLevel(colors::kBlack, 1.0f, false);
    StepFor(0.5f);
    EXPECT_NEAR(opacity, 0.5f, 0.04f);
    StepFor(0.6f);
    EXPECT_EQ(opacity, 1.0f);

    fader.FadeAndLoadLevel(colors::kBlack, 0.25f, true);
    // With the last argument true the black clears again by itself: some is still left after 1.5
    // seconds, and none after 1.9.
    StepFor(1.5f);
    EXPECT_GT(opacity, 0.05f);
    StepFor(0.4f);
    EXPECT_EQ(opacity, 0.0f);
  }
}

}  // namespace
}  // namespace game
