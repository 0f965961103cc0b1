/*
 * Builds the splash scene and the video scene. The splash is moved on by events in its clips: the
 * opening ends by starting the loading of the video, and the trigger "fadeout" then leads to a
 * clip that ends in PlayVideo. The splash component holds the background's animator and the
 * copier, and the copier points back to it, so they are joined once all three exist. The video
 * scene prepares a panel of stills and a loading panel and hands both to ShowVideo.
 */
#include "content/screens/kit/Kit.h"
#include "content/screens/startup/Managers.h"
#include "content/screens/startup/StartupScenes.h"
#include "content/screens/startup/Tableau.h"
#include "engine/animation/Animator.h"
#include "foundation/BuildInfo.h"
#include "foundation/GameState.h"
#include "foundation/startup/LoadingScreenManager.h"
#include "foundation/startup/ManagersDontDestroyOnLoad.h"
#include "foundation/startup/ShowVideo.h"
#include "foundation/startup/SplashScreen.h"
#include "foundation/startup/ZAV_LoadingScreenVideo.h"
#include "online/analytics/TimeEvents.h"

namespace game {
namespace {

using namespace kit;

constexpr float kOpeningSeconds = 2.2f;
constexpr float kFadeSeconds = 0.5f;
constexpr Place kLogoPlace = Center({0, 175}, {640, 256});

/// The valley drifts by, and sinks into black on the trigger "animate".
Animator& AddBackground(Object& screen) {
  Object& background = AddBox(screen, "Background");
  // Eight seconds outlast the opening's 2.2 and the fade's 0.5. If loading takes longer still,
  // Wrap::Hold leaves the layers at their last position instead of jumping back.
  Clip drift("Drift", 8.0f, Wrap::Hold);
  AddTableau(background, ValleyTableau(), drift);
  AddPicture(background, "Shade", Fill(), "UI/Vignette", kNight.WithAlpha(0.7f)).fit =
      Image::Fit::Stretch;
  // The clip is moved away here, so the tableau must have written its tracks into it before.
  background.Add<Animator>().AddState(std::move(drift));

  Image& veil = AddColor(screen, "Veil", Fill(), colors::kBlack);
  auto& animator = veil.object().Add<Animator>();
  auto& lift = animator.AddState(
      Clip("Lift", 0.8f, Wrap::Hold).Field(veil, veil.color.a, {{0.0f, 1.0f}, {0.8f, 0.15f}}));
  // Starts at 0.15, where Lift ends, so the veil does not jump if the trigger comes after Lift's
  // 0.8 seconds. It is fully black at 0.45, just before the clip ends.
  auto& drop = animator.AddState(Clip("Drop", kFadeSeconds, Wrap::Hold)
                                     .Field(veil, veil.color.a, {{0.0f, 0.15f}, {0.45f, 1.0f}}));
  lift.To(drop, {IfTriggered("animate")});
  return animator;
}

/// The logo settles and, on the trigger "fadeout", fades. The clips' events drive the splash.
SplashScreen& AddTitle(Object& screen) {
  Object& title = AddBox(screen, "Title");
  AddPicture(title, "Logo", kLogoPlace, "UI/Logo");
  AddText(title, "Version", BottomRight({kMargin, 14}, {200, 28}), CurrentBundleVersion::version,
          kCaption.Right());
  // One group fades the logo and the version together. It starts clear, matching the opening's
  // first key.
  auto& group = title.Add<Group>();
  group.alpha = 0.0f;

  auto& splash = title.Add<SplashScreen>();
  auto& animator = title.Add<Animator>();
  auto& opening = animator.AddState(
      Clip("Opening", kOpeningSeconds, Wrap::Hold)
          .Field(group, group.alpha, {{0.25f, 0.0f}, {0.9f, 1.0f}})
          .Scale("Logo", {{{0.25f, kOne * 1.18f}, {1.4f, kOne}}, Ease::Out})
          .At(kOpeningSeconds, splash, &SplashScreen::StartVideoLoadingFromStreamingAssets));
  // The title is clear at 0.45 and the event comes at 0.5, so PlayVideo is called with nothing of
  // the title left to see.
  auto& fade = animator.AddState(Clip("FadeOut", kFadeSeconds, Wrap::Hold)
                                     .Field(group, group.alpha, {{0.0f, 1.0f}, {0.45f, 0.0f}})
                                     .At(kFadeSeconds, splash, &SplashScreen::PlayVideo));
  // Until the trigger comes, Opening holds its last frame, so the logo stays up for as long as the
  // loading takes.
  opening.To(fade, {IfTriggered("fadeout")});
  return splash;
}

}  // namespace

void BuildSplashScene() {
  // The labels below need the localization table.
  GameState::GetInstance();
  // It tells the first run by a mark that the managers leave, so it wakes before them.
  scene::Create("FirstSession").Add<TimeEvents>();
  // Passes on the prefab as a description; this line does not yet build any of the managers.
  scene::Create("ManagersMaker").Add<ManagersDontDestroyOnLoad>().managers =
      ManagersWithServicesPrefab();

  Object& screen = AddScreen("Splash");
  Animator& background = AddBackground(screen);
  SplashScreen& splash = AddTitle(screen);
  auto& copier = screen.Add<ZAV_LoadingScreenVideo>();
  splash.bgAnimator = background;
  splash.loadVideoObject = copier;
  copier.splashObject = splash;
}

void BuildVideoScene() {
  Object& screen = AddScreen("Video");
  AddColor(screen, "Black", Fill(), colors::kBlack);

  Object& logoPanel = AddBox(screen, "LogoPanel");
  auto& pictures = logoPanel.Add<LoadingScreenManager>();
  pictures.allLoadingScreens = {"Story/Stills/Valley", "Story/Stills/Return", "Story/Stills/Port"};
  // Reads the first still, so the list must be filled before this line and must not be empty.
  pictures.loading = AddBackdrop(logoPanel, pictures.allLoadingScreens.front());
  AddPicture(logoPanel, "Logo", BottomLeft({kMargin, kMargin}, {250, 100}), "UI/Logo");

  Object& loaderPanel = AddBox(screen, "LoaderPanel", BottomRight({kMargin, kMargin}, {300, 48}));
  // The inset of 64 leaves room for the spinner's 48 and a gap of 16.
  AddLabel(loaderPanel, Fill().Inset(0, 0, 64, 0), "Loading", kHeading.Right().Shadowed());
  AddSpinner(loaderPanel, "Spinner", RightStrip(48));

  auto& video = screen.Add<ShowVideo>();
  video.logoPanel = logoPanel;
  video.loaderPanel = loaderPanel;
}

}  // namespace game
