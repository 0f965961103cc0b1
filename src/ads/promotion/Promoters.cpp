/*
 * Opens the links of promoted games and shows the panels that advertise them. The platform decides
 * the form: iOS opens a single page of games where other platforms show a canvas or two moving
 * strips. The promotion panel also shows ads, but only while the current scene is the menu.
 */
#include "ads/promotion/Promoters.h"

#include "ads/AdsManager_QMX.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Device.h"
#include "engine/storage/Settings.h"
#include "foundation/GameState.h"
#include "foundation/SceneNames.h"

namespace game {
namespace {

constexpr float kRightStripSpeed = 0.025f;
constexpr float kLeftStripSpeed = 0.06f;

bool OnIos() { return device::CurrentPlatform() == device::Platform::Ios; }

/// Null outside the menu.
AdsManager_QMX* MenuAds() {
  return scene::CurrentName() == scenes::kMenu ? AdsManager_QMX::_instance.get() : nullptr;
}

}  // namespace

std::string PromotedGameLink(int slot) {
  // The settings count from 1, so slot 0 reads promotion.1.link.
  return settings::Get(fmt::format("promotion.{}.link", slot + 1));
}

void OurMoreGames::Awake() {
  // A second copy destroys itself here, before it could replace the first as the instance or be
  // kept across scenes.
  if (instance) return object().Destroy();
  instance = this;
  object().KeepAcrossScenes();
}

void OurMoreGames::OurMoreGamesClick() {
  if (OnIos()) return device::OpenUrl(GameState::GetInstance().moreGamesURL_IOS);
  OurMoreGamesCanvasActive();
}

void OurMoreGames::OpenGame(int slot) { device::OpenUrl(PromotedGameLink(slot)); }

void QuitPanelGamesPromoter::Start() {
  if (OnIos()) {
    Ios_MoreGames->SetActive(true);
    return;
  }
  RightSidePromoter->SetActive(true);
  LeftSidePromoter->SetActive(true);
  RightSidePromoterAnimator->speed = kRightStripSpeed;
  LeftSidePromoterAnimator->speed = kLeftStripSpeed;
}

void QuitPanelGamesPromoter::OurMoreGamesClick() {
  if (OnIos()) device::OpenUrl(settings::Get("promotion.developer.ios"));
}

void QuitPanelGamesPromoter::OpenGame(int slot) { device::OpenUrl(PromotedGameLink(slot)); }

void RandomButtonShower::OnEnable() {
  for (const Handle<Object>& button : gameButtons) button->SetActive(false);
  // The upper bound is exclusive, so the pick is 0 or 1, and at() throws if the list has no such
  // button.
  gameButtons.at(random::Range(0, 2))->SetActive(true);
}

void CrossPromoter::OnEnable() {
  AdsManager_QMX* ads = MenuAds();
  if (!ads) return;
  ads->Show_AdmobBanner_TopCenterAt(AdPosition::Top);
  ads->Show_AdmobStaticInterstitial();
}

void CrossPromoter::OnDisable() {
  if (AdsManager_QMX* ads = MenuAds()) ads->Hide_AdmobBanner_TopCenter();
}

void CrossPromoter::OpenURL(const std::string& url) { device::OpenUrl(url); }

}  // namespace game
