/*
 * Shows promoted games as ads and sets up the ad services. HouseAds builds a banner and a
 * full-screen card on being attached, both hidden, and refills them when they are shown. One
 * counter, shared by banner, card and native ad, picks the next game. A card runs from Present
 * through Tick, which counts down and watches for Escape, to Close, which reports the result to
 * the caller.
 */
#include "ads/AdsManager_QMX.h"
#include "ads/networks/RivetAdsManager.h"
#include "content/screens/ads/AdScreens.h"
#include "content/screens/ads/PromotedGames.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/services/LocalAds.h"
#include "foundation/GameState.h"

namespace game {
namespace {

using namespace kit;

constexpr int kBannerOrder = 900;
constexpr int kCardOrder = 1000;
constexpr float kRewardedSeconds = 5.0f;
constexpr std::string_view kAdvertiser = "Korvanth";

/// Our own other games as ads: a banner, a full-screen card, and the pieces of a native ad.
class HouseAds final : public HouseAdScreen {
 public:
  void PlaceBanner(AdPosition position) override {
    ShowBanner(position == AdPosition::Top ? Top({}, kBannerSize) : Bottom({}, kBannerSize));
  }

  // A y at or past the canvas's minimum height hides the banner instead of placing it. Only y is
  // tested.
  void PlaceBanner(int x, int y) override {
    if (y < banner_->GetInParents<Canvas>()->minimumSize.y) {
      return ShowBanner(TopLeft(Vec2(x, y), kBannerSize));
    }
    banner_->SetActive(false);
  }

  void Present(FullScreenAd::Format format, std::function<void(bool)> closed) override {
    closed_ = std::move(closed);
    // Zero means no countdown: the card waits for its close button or Escape, and closing it
    // counts as complete.
    secondsLeft_ = format == FullScreenAd::Format::Rewarded ? kRewardedSeconds : 0.0f;
    cardGame_ = PromotedGameAt(served_++);
    poster_->sprite = cardGame_.poster;
    cardIcon_->sprite = cardGame_.icon;
    cardName_->text = cardGame_.name;
    countdown_->SetActive(secondsLeft_ > 0.0f);
    card_->SetActive(true);
    input::CapturePointer(false);
    ShowCountdown();
  }

  // Fills in the ad's pieces and returns the link to the caller. Nothing is shown here, but a turn
  // is used up.
  std::string Compose(NativeAd& ad) override {
    const PromotedGame game = PromotedGameAt(served_++);
    ad.icon = game.icon;
    ad.adChoicesLogo = "Promotion/AdChoices";
    ad.images = {game.poster};
    ad.headline = game.name;
    ad.callToAction = Localized("Install");
    ad.advertiser = kAdvertiser;
    return game.link;
  }

 private:
  void OnAttach() override {
    BuildBanner();
    BuildCard();
  }

  void Awake() override {
    instance = this;
    app::Ticked().Add(*this, &HouseAds::Tick);
  }

  // The screens become children of this object, so they last as long as it does and not just as
  // long as a scene.
  Object& AddOwnScreen(Name name, int order) {
    Object& screen = AddScreen(name, order);
    screen.SetParent(&object());
    return screen;
  }

  void BuildBanner() {
    Object& banner =
        AddPanel(AddOwnScreen("BannerAd", kBannerOrder), "Banner", Top({}, kBannerSize));
    // The link is read at the click, not captured now, so the button follows whichever game the
    // banner shows.
    MakeButton(banner).onClick.Add(*this, [this] { device::OpenUrl(bannerGame_.link); });
    bannerIcon_ = AddPicture(banner, "Icon", Left({8, 0}, {40, 40}), {});
    bannerName_ = AddText(banner, "Name", TopLeft({56, 4}, {160, 24}), "", Capitals(19).Left());
    AddLabel(banner, BottomLeft({56, 4}, {160, 18}), "Advertisement", kSmall.Sized(14).Left());
    Image& plate = AddShape(banner, "Install", Right({10, 0}, {88, 30}), Shape::Round, kGood);
    AddLabel(plate.object(), Fill(3), "Install", Capitals(16, kInk));
    banner_ = banner.SetActive(false);
  }

  void BuildCard() {
    Object& card = AddOwnScreen("FullScreenAd", kCardOrder);
    card.Require<Canvas>().worksWhileHeld = true;
    poster_ = AddBackdrop(card, {});
    AddPicture(card, "Shade", BottomStrip(320), "UI/FadeUp", kNight).fit = Image::Fit::Stretch;
    cardIcon_ = AddPicture(card, "Icon", BottomLeft({48, 48}, {132, 132}), {});
    cardName_ = AddText(card, "Name", BottomLeft({204, 108}, {440, 72}), "", kDisplay.Left());
    AddLabel(card, BottomLeft({204, 62}, {440, 40}), "Play it for free", kBody.Left());
    AddPrimaryButton(card, "Install", BottomRight({48, 72}, kButtonSize), "Install", "get_app")
        .onClick.Add(*this, [this] { device::OpenUrl(cardGame_.link); });
    AddBadge(card, "Mark", TopLeft({kMargin, kMargin}, {170, 32}), "Advertisement", kGlass);

    Object& countdown = AddCard(card, "Countdown", TopRight({104, kMargin}, {330, 64}), kGlass);
    ring_ = AddRing(countdown, "Ring", Left({10, 0}, {48, 48}));
    seconds_ = AddText(countdown, "Seconds", Left({10, 0}, {48, 48}), "", kNumber.Sized(22));
    AddLabel(countdown, Fill().Inset(68, 4, 10, 4), "Watch to the end for your reward",
             kBody.Sized(20));
    countdown_ = countdown;
    AddIconButton(card, "CloseAd", TopRight({kMargin, kMargin}, {64, 64}), "close")
        .onClick.Add(*this, &HouseAds::Close);
    card_ = card.SetActive(false);
  }

  // A new game is picked only if the banner was hidden. Moving a visible banner keeps its game and
  // uses no turn.
  void ShowBanner(const Place& place) {
    if (!banner_->activeSelf()) {
      bannerGame_ = PromotedGameAt(served_++);
      bannerIcon_->sprite = bannerGame_.icon;
      bannerName_->text = bannerGame_.name;
    }
    Put(*banner_, place).SetActive(true);
  }

  // With 4.2 s left the ring is at 0.84 and the number reads 5; rounding up keeps it from showing
  // 0 before the end.
  void ShowCountdown() {
    ring_->SetFill(secondsLeft_ / kRewardedSeconds);
    seconds_->text = std::to_string(CeilToInt(secondsLeft_));
  }

  // A stored callback is the sign that a card is up. A rewarded card closes by itself when its
  // time runs out, whereas a card that began at zero returns before the countdown and stays.
  void Tick(float seconds) {
    if (!closed_) return;
    if (input::KeyUp(Key::Escape)) return Close();
    if (secondsLeft_ <= 0.0f) return;
    secondsLeft_ -= seconds;
    ShowCountdown();
    if (secondsLeft_ <= 0.0f) Close();
  }

  // Reports true if no time was left: a rewarded card closed with 3 s to go gives false, one
  // without a countdown gives true. The callback is taken out of closed_ before it runs, so it can
  // call Present again without the new callback being lost, and a second Close reports nothing.
  void Close() {
    card_->SetActive(false);
    if (closed_) std::exchange(closed_, {})(secondsLeft_ <= 0.0f);
  }

  Handle<Object> banner_;
  Handle<Image> bannerIcon_;
  Handle<Text> bannerName_;
  // Kept apart from cardGame_ because banner and card can be up together, each with its own link.
  PromotedGame bannerGame_{};

  Handle<Object> card_;
  Handle<Image> poster_;
  Handle<Image> cardIcon_;
  Handle<Text> cardName_;
  Handle<Object> countdown_;
  Handle<Image> ring_;
  Handle<Text> seconds_;
  PromotedGame cardGame_{};
  std::function<void(bool)> closed_;
  float secondsLeft_ = 0.0f;

  int served_ = 0;  ///< The games take turns.
};

}  // namespace

// HouseAds is not passed to the facade; it publishes itself through instance in Awake. The second
// network is passed, so it has to be added before the facade's fields are filled.
void AddAdServices(Object& managers) {
  managers.Add<HouseAds>();

  auto& second = managers.Add<RivetAdsManager>();
  second.rivet_Game_IDs = AdIDs::FromSettings("second.game");
  second.rivet_InterstitialAD_placementIDs = AdIDs::FromSettings("second.interstitial");
  second.rivet_RewardedVideoAD_placementIDs = AdIDs::FromSettings("second.rewarded");

  auto& facade = managers.Add<AdsManager_QMX>();
  facade.rivetAdsManager = second;
  facade.useTestModeForAll = false;
  facade.adMob_TopCenterBanner_IDs = AdIDs::FromSettings("banner");
  facade.adMob_StaticInterstitial_IDs = AdIDs::FromSettings("staticInterstitial");
  facade.adMob_Interstitial_IDs = AdIDs::FromSettings("interstitial");
  facade.adMob_AppOpenAd_IDs = AdIDs::FromSettings("appOpen");
  facade.adMob_RewardedVideo_IDs = AdIDs::FromSettings("rewarded");
  facade.rewardedAdPriority = AdPriority::admobElseRivet;
  facade.interstitialAdPriority = AdPriority::admobElseRivet;
}

}  // namespace game
