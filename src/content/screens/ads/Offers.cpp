// The reward popup, and the buttons that offer rewards.
#include "ads/offers/AdButton.h"
#include "ads/offers/AdButtonScheduling.h"
#include "ads/rewards/AdRewardPopup.h"
#include "content/screens/ads/AdScreens.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

namespace game {
namespace {

using namespace kit;
using enum AdRewardType;

// Orders run from back to front, so at 800 the popup lies over the More Games screen, which has
// 700.
constexpr int kPopupOrder = 800;

/// Medals that burst from the middle of the screen and fly to the counter in its corner.
Object& AddClaimAnimation(Object& parent) {
  constexpr int kMedals = 7;
  constexpr Vec3 kCounter{430.0f, 320.0f, 0.0f};
  Object& claim = AddBox(parent, "Claim");
  Clip clip("Claim", 1.0f);
  for (int i = 0; i < kMedals; ++i) {
    const std::string name = fmt::format("Medal{}", i);
    AddPicture(claim, name, Center({}, {72, 72}), "UI/Medal");
    // Spreads the medals evenly round a circle of radius 110: medal 0 goes straight up and each
    // later one is turned a further 360 / 7, about 51 degrees.
    const Vec3 burst = AngleAxis(360.0f * i / kMedals, kForward) * kUp * 110.0f;
    // Departures are 0.03 s apart: medal 0 leaves at 0.35 and lands at 0.77, medal 6 leaves at
    // 0.53 and lands at 0.95. The last landing has to fall within the clip's 1.0 s, so more than 8
    // medals would need a longer clip.
    const float leaves = 0.35f + 0.03f * i;
    const float lands = leaves + 0.42f;
    clip.Position(name,
                  {{{0, kZero}, {0.25f, burst}, {leaves, burst}, {lands, kCounter}}, Ease::Smooth});
    clip.Scale(name, {{0, kZero}, {0.2f, kOne}, {lands - 0.08f, kOne * 0.7f}, {lands, kZero}});
  }
  claim.Add<Animator>().AddState(std::move(clip));
  return claim.SetActive(false);
}

AdButton& AddOffer(Object& parent, Name name, const Place& place, AdRewardType kind, int quantity,
                   Color color) {
  Button& button = AddButton(parent, name, place, {}, {}, color);
  Object& face = button.object();
  AddIcon(face, "Video", Left({10, 0}, {32, 32}), "play_circle_filled", kAmber);
  AddIcon(face, "Reward", Right({10, 0}, {36, 36}), RewardIcon(kind));

  auto& offer = face.Add<AdButton>();
  offer.rewardType = kind;
  offer.quantity = quantity;
  // An offer to remove ads has no amount to show, so it gets a fixed label and quantityText is not
  // set.
  if (kind == no_ads) {
    AddLabel(face, Fill().Inset(46, 4), "Remove Ads", Capitals(22));
  } else {
    offer.quantityText = AddText(face, "Quantity", Fill().Inset(44, 4), "", kNumber.Sized(26));
  }
  offer.animator = face.Add<Animator>();
  // The clip finds the icon by its name, so "Video" must match the name given to AddIcon above.
  // The icon swells to 1.25 and back within 0.5 s, then rests until the loop restarts at 1.6 s.
  offer.animator->AddState(
      Clip("Beckon", 1.6f, Wrap::Loop)
          .Scale("Video", {{{0, kOne}, {0.25f, kOne * 1.25f}, {0.5f, kOne}}, Ease::Smooth}));
  button.onClick.Add(offer, &AdButton::WatchAd);
  return offer;
}

}  // namespace

// Kinds without a case of their own get the cash picture, so a new reward kind shows cash until it
// is given a case.
IconName RewardIcon(AdRewardType kind) {
  switch (kind) {
    case armor_buy:
    case armor_equip:
      return "UI/Hud/Armor";
    case grenade_buy:
      return "UI/Hud/Grenade";
    case autofire_enable:
      return "UI/Hud/Fire";
    case hp_refill:
      return "UI/Hud/Health";
    case ammo_refill:
      return "UI/Hud/Bullet";
    case timer_refill:
      return "timer";
    case IAP_medals:
    case low_currency_medals:
      return "UI/Medal";
    case no_ads:
      return "block";
    default:
      return "UI/Cash";
  }
}

AdRewardPopup& BuildRewardPopup() {
  Object& holder = AddScreen("RewardPopup", kPopupOrder);
  holder.Add<AudioSource>();
  auto& popup = holder.Add<AdRewardPopup>();
  popup.rewardSound = "Sounds/UI/Reward";

  Object& panel = PopIn(AddPanel(holder, "Reward", Center({0, 20}, {400, 330})));
  AddLabel(panel, TopStrip(48, 14).Inset(20, 0), "Reward", kHeading.Tinted(kAmber));
  AddPicture(panel, "Rays", Center({0, 6}, {230, 230}), "UI/Rays", kAmber.WithAlpha(0.4f))
      .object()
      .Add<Spin>(25.0f);
  // A picture's position in rewardImages is the numeric value of its reward kind, except at
  // kNoAdsPicture, the last, which holds no_ads whatever its value. Reordering AdRewardType
  // therefore reorders this list.
  for (int i = 0; i <= AdRewardPopup::kNoAdsPicture; ++i) {
    const auto kind = i == AdRewardPopup::kNoAdsPicture ? no_ads : static_cast<AdRewardType>(i);
    Graphic& picture = AddIcon(panel, NameOf(kind), Center({0, 6}, {120, 120}), RewardIcon(kind));
    popup.rewardImages.emplace_back(picture.object().SetActive(false));
  }
  popup.rewardText = AddText(panel, "RewardText", BottomStrip(56, 16).Inset(20, 0), "", kTitle);
  // The holder stays active when the panel is hidden. The claim animation hangs from the holder,
  // so it can play without the panel.
  popup.popUp = panel.SetActive(false);
  popup.claimAnimatorObject = AddClaimAnimation(holder);
  return popup;
}

AdButton& AddOfferButton(Object& parent, Name name, const Place& place, AdRewardType kind,
                         int quantity) {
  return AddOffer(parent, name, place, kind, quantity, kSteel);
}

// The five offers fill the same box and start hidden, since two shown at once would cover one
// another. AdButtonScheduling receives them in the order of kOffers.
void AddHudOffers(Object& parent, const Place& place) {
  constexpr std::pair<AdRewardType, int> kOffers[] = {
      {armor_buy, 2}, {grenade_buy, 2}, {hp_refill, 25}, {ammo_refill, 60}, {timer_refill, 15}};
  Object& offers = AddBox(parent, "AdOffers", place);
  auto& rotation = offers.Add<AdButtonScheduling>();
  for (const auto& [kind, quantity] : kOffers) {
    AdButton& offer = AddOffer(offers, NameOf(kind), Fill(), kind, quantity, kGlass);
    offer.isHUDButton = true;
    rotation.adButtons.emplace_back(offer.object().SetActive(false));
  }
}

}  // namespace game
