#pragma once

#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Calendar.h"
#include "engine/core/Routine.h"
#include "foundation/Common.h"
#include "foundation/state/Enumerations.h"

namespace engine {
class Frame;
class ScrollView;
}  // namespace engine

namespace game {

class DailyBonus;

/// What one day of the calendar pays.
struct DayReward {
  enum class Kind { Medals, Grenades, Armor, Weapon };
  Kind kind = Kind::Medals;
  int amount = 0;                     ///< Of medals, grenades or armour.
  AllGuns weapon = AllGuns::Unarmed;  ///< For a weapon.
};

/// The ten-day bonus calendar. Once a calendar day the next day's reward can be claimed, and then
/// one day more for a rewarded video. A missed day starts the calendar over, and so does the day
/// after day 10. It opens by itself shortly after the menu starts when a claim is due, and only
/// once the player has tapped a mission card.
class DailyBonusManager final : public Component {
 public:
  static constexpr int kDays = 10;
  /// Between the starts of two tiles of the strip.
  static constexpr float kTilePitch = 324.0f;
  /// Day 1 first. Both claims pay from the same table.
  static constexpr DayReward kRewards[kDays] = {
      {DayReward::Kind::Medals, 5},
      {DayReward::Kind::Grenades, 2},
      {DayReward::Kind::Armor, 3},
      {DayReward::Kind::Medals, 10},
      {DayReward::Kind::Weapon, 1, AllGuns::M4_3},  // one level more on every cycle
      {DayReward::Kind::Medals, 12},
      {DayReward::Kind::Medals, 15},
      {DayReward::Kind::Medals, 20},
      {DayReward::Kind::Medals, 25},
      {DayReward::Kind::Weapon, 1, AllGuns::AK47_2},  // its level stays as it is
  };

  /// The manager that the video reward reaches.
  static inline Handle<DailyBonusManager> dailyBonusManager;
  static Handle<DailyBonusManager> GetInstance() { return dailyBonusManager; }

  DateTime previous;  ///< The claim date read or written last.
  DateTime today;     ///< Midnight of today, as of the last check.
  Handle<Object> DailyBonusMenu;
  Handle<Object> PopupView;  ///< Over the calendar while a reward is handed over.
  Handle<Object> claimBtn;
  Handle<Object> claimAdBtn;
  Handle<Object> backBtn;
  Handle<Object> dailyRewardBtn;  ///< On the main menu.
  Handle<Object> regularTxt;
  Handle<Object> AdText;
  Handle<Object> comebackTxt;
  float showTimer = 2.0f;                         ///< Seconds from waking to the check.
  std::vector<Handle<DailyBonus>> _dailyBonuses;  ///< Day 1 first.
  Handle<Frame> content;                          ///< The strip of tiles.
  Handle<ScrollView> scroller;
  Sound ClaimClip;
  int day = 0;  ///< The day on offer, from 1.
  bool todayIsdone = false;

  void DailyBonusStart();
  void ClaimBonus();
  void WatchAdToClaimDailyReward();
  /// The video's reward: the day on offer, if a second claim is on offer.
  void ClaimBonusFromAd();

  void OpenDailyRewardPanel();
  void CloseDailyRewardPanel();
  void VanishBonus();
  /// For testers: makes the normal claim due again.
  void ResetPrevious();

 private:
  void Awake() override;
  void Start() override;

  void DailyBonusExtra();
  void RefuseSecondClaim();
  void ArrangeDailyBonus(int _dailyClaim);
  void SetDaysStatus();
  void MarkTiles(int claimedUpTo, int offered);
  void MarkClaimed(int dayBonus);
  void ShiftStrip(int claimedDays);
  int CompareDates(const DateTime& dateOld, const DateTime& dateNew) const;
  void ResetDailyBonus();
  void AwardDailyBonus(const DateTime& date);
  void AwardDailyBonusExtra(const DateTime& date);
  void Grant(int dayBonus);
  DailyBonus* Tile(int number) const;

  void OpenPopUp(int dayBonus);
  Routine ShowPopUp(float seconds, int dayBonus);
  Routine ShowPopUpExtra(float seconds, int dayBonus);
  void CloseDailyBonus();
  void CloseDailyBonusExtra();
  void HideTilePopUps();

  /// Whether the video would pay the day on offer now.
  bool secondClaimOffered_ = false;
};

}  // namespace game
