/*
 * Announces a grant with a sound, a picture and a label, and stops the game's time if a mission is
 * running. ShowPopup and HidePopup belong together: the first sets the time scale to 0 and the
 * second sets it back to 1, so a popup shown without `disable` needs its own call of HidePopup.
 * Achievement claims take another path, of sound and animation, which leaves the time scale alone
 * and ends in ClaimObjectOff.
 */
#include "ads/rewards/AdRewardPopup.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"
#include "engine/ui/text/Text.h"
#include "foundation/SoundSettings.h"
#include "missions/GUIManagerInGame.h"
#include "player/character/FPSPlayer.h"

namespace game {
namespace {

constexpr float kShowSeconds = 3.0f;
constexpr float kClaimSeconds = 1.0f;

/// The first piece found in a reward's name gives its label.
constexpr std::pair<std::string_view, std::string_view> kLabels[] = {
    {"cash", "Cash"},   {"medals", "Medals"},     {"hp", "Health"},
    {"ammo", "Ammo"},   {"timer", "Time"},        {"grenade", "Grenade"},
    {"armor", "Armor"}, {"autofire", "Autofire"}, {"no_ads", "Ads Removed"},
};

std::string LabelOf(AdRewardType type) {
  std::string name = NameOf(type);
  // The order of the table decides if a name holds several pieces. A name that holds none is shown
  // as it is.
  for (const auto& [piece, label] : kLabels) {
    if (strings::Contains(name, piece)) return std::string(label);
  }
  return name;
}

bool MissionRunning() {
  return GUIManagerInGame::instance &&
         GUIManagerInGame::instance->stateGame == GUIManagerInGame::GAME;
}

}  // namespace

void AdRewardPopup::Awake() { instance = this; }

std::string AdRewardPopup::TypeAndAmount(AdRewardType type, int amount) {
  std::string label = LabelOf(type);
  if (type == AdRewardType::no_ads) return label;
  if (type != AdRewardType::hp_refill) return fmt::format("{} +{}", label, amount);
  // Health is granted in hit points but shown as a share of the player's maximum, rounded up: 25
  // of 200 is 12.5, shown as 13%. This needs a GUI manager with a player; the other rewards do
  // not.
  const float most = GUIManagerInGame::instance->playerObj->Require<FPSPlayer>().maximumHitPoints;
  // Multiplied first, or 30 of 200 would round up to 16.
  return fmt::format("{} +{}%", label, CeilToInt(static_cast<float>(amount) * 100.0f / most));
}

void AdRewardPopup::PlayRewardSound() {
  AudioSource& source = object().Require<AudioSource>();
  source.sound = rewardSound;
  if (SoundEffectsOn()) source.Play();
}

void AdRewardPopup::ShowPopup(AdRewardType reward, int quantity, bool disable) {
  PlayRewardSound();
  if (MissionRunning()) time::SetScale(0.0f);
  // Pictures are found by the reward's number, except for no_ads, which has its own slot. A number
  // past the end of the list leaves them all hidden.
  const int picture = reward == AdRewardType::no_ads ? kNoAdsPicture : static_cast<int>(reward);
  for (int i = 0; i < std::ssize(rewardImages); ++i) rewardImages[i]->SetActive(i == picture);
  rewardText->text = TypeAndAmount(reward, quantity);
  popUp->SetActive(true);
  // In real time, because the popup itself may have stopped the game's.
  if (disable) AfterReal(kShowSeconds, &AdRewardPopup::HidePopup);
}

void AdRewardPopup::HidePopup() {
  if (MissionRunning()) time::SetScale(1.0f);
  if (GUIManagerInGame::instance) GUIManagerInGame::instance->adPanelSkipped = false;
  // Time and the skip flag are reset before this check, so a mission goes on even when there is no
  // popup object to hide.
  if (!popUp) return log::Info("popUp is NULL!!!");
  popUp->SetActive(false);
}

void AdRewardPopup::ShowAchievementReward(AdRewardType /*reward*/, int /*quantity*/) {
  PlayRewardSound();
  PlayClaimAnimation();
}

void AdRewardPopup::PlayClaimAnimation() {
  log::Info("{}", object().root().name());
  claimAnimatorObject->SetActive(true);
  After(kClaimSeconds, &AdRewardPopup::ClaimObjectOff);
}

void AdRewardPopup::ClaimObjectOff() {
  claimAnimatorObject->SetActive(false);
  popUp->SetActive(false);
}

void StartMedalFlyAway(Object& animated) {
  AdRewardPopup* popup = animated.parent() ? animated.parent()->Get<AdRewardPopup>() : nullptr;
  if (popup) popup->PlayClaimAnimation();
}

}  // namespace game
