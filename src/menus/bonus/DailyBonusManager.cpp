/*
 * Decides which day of the bonus calendar can be claimed, pays it and shows the result.
 * DailyBonusStart compares the stored claim date with today and either offers the next day or, if
 * today's claim is made, goes on to DailyBonusExtra for the second claim by video. Both claims
 * advance the same stored day number but keep separate dates, so one does not use up the other.
 * ArrangeDailyBonus puts the day on offer into a member that ClaimBonus and ClaimBonusFromAd later
 * pay. Delayed routines open and close the pop-ups after a claim.
 */
#include "menus/bonus/DailyBonusManager.h"

#include "ads/AdsManager_QMX.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsRange.h"
#include "engine/ui/Frame.h"
#include "engine/ui/controls/ScrollView.h"
#include "foundation/PrefKeys.h"
#include "foundation/SoundSettings.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "foundation/statistics/PlayerAction.h"
#include "menus/bonus/DailyBonus.h"
#include "menus/hub/GUIManager.h"

namespace game {
namespace {

/// Where a claim date is stored.
struct DateKeys {
  std::string_view year;
  std::string_view month;
  std::string_view day;
};
constexpr DateKeys kNormalClaim{"BonusYear", "BonusMonth", "BonusDay"};
constexpr DateKeys kSecondClaim{"BonusYearExtra", "BonusMonthExtra", "BonusDayExtra"};
// Shared by both claims: after day 1 by button and day 2 by video, the next calendar day offers
// day 3.
constexpr std::string_view kDailyClaim = "DailyClaim";

/// What a fresh install reads, and what replaces a date that cannot be.
constexpr DateTime kNoClaim{2017, 1, 1};
/// Long enough ago that the normal claim is due again.
constexpr DateTime kLongAgo{2000, 2, 4};

/// The bound of the day after a second claim, below the calendar's own.
constexpr int kRestartAfterSecondClaim = 7;

/// The main camera's drawing order while the calendar offers a day, and otherwise.
constexpr float kOfferingOrder = 3.0f;
constexpr float kRestingOrder = 1.0f;
constexpr float kPopUpSeconds = 3.0f;
constexpr float kPopUpDelay = 0.1f;
constexpr float kPopUpExtraDelay = 0.2f;

void SetShown(const Handle<Object>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

// A missing panel counts as hidden.
bool Shown(const Handle<Object>& panel) { return panel && panel->active(); }

void SetCameraOrder(float order) {
  if (Camera* camera = Camera::Main()) camera->order = order;
}

void HideBanner() {
  if (AdsManager_QMX* ads = AdsManager_QMX::_instance.get()) ads->Hide_AdmobBanner_TopCenter();
}

std::string Written(const DateTime& date) {
  return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

void StoreDate(const DateKeys& keys, const DateTime& date) {
  prefs::SetInt(keys.day, date.day);
  prefs::SetInt(keys.month, date.month);
  prefs::SetInt(keys.year, date.year);
}

/// The last day claimed: 0 after a restart of the calendar.
int ClaimedDays() { return prefs::GetIntWithin(kDailyClaim, 0, DailyBonusManager::kDays, 0); }

// A missing part is filled from kNoClaim. A date that cannot be is overwritten as well, so the
// next read finds a valid one; being years back, it makes the claim due.
DateTime ReadDate(const DateKeys& keys) {
  const DateTime date{prefs::GetInt(keys.year, kNoClaim.year),
                      prefs::GetInt(keys.month, kNoClaim.month),
                      prefs::GetInt(keys.day, kNoClaim.day)};
  if (date.valid()) return date;
  log::Warning("The saved claim date {}-{}-{} cannot be; it is {} again", date.year, date.month,
               date.day, Written(kNoClaim));
  StoreDate(keys, kNoClaim);
  return kNoClaim;
}

void WriteDate(const DateKeys& keys, const DateTime& date) {
  StoreDate(keys, date);
  prefs::Flush();
}

// Goes through the live statistics when they exist, because the achievements screen shows their
// number in preference to the stored one.
void AddMedals(int medals) {
  if (GameStatisticsManager* statistics = GameStatisticsManager::instance.get()) {
    return statistics->IncrementMedals(medals);
  }
  prefs::SetInt(keys::kTotalMedals, prefs::GetInt(keys::kTotalMedals) + medals);
}

void AddToPref(std::string_view key, int amount) {
  prefs::SetInt(key, prefs::GetInt(key) + amount);
}

}  // namespace

void DailyBonusManager::Awake() {
  if (!dailyBonusManager) dailyBonusManager = this;
  // Each instance schedules its own check, though only the first to wake takes the static handle.
  // The panels below stay hidden until that check.
  After(showTimer, &DailyBonusManager::DailyBonusStart);
  for (const Handle<Object>* panel :
       {&PopupView, &claimAdBtn, &AdText, &comebackTxt, &dailyRewardBtn}) {
    SetShown(*panel, false);
  }
}

void DailyBonusManager::Start() { log::Info("FirstPlay: {}", prefs::GetInt(keys::kFirstPlay)); }

// Days count from 1 and the list from 0. Any number without a tile gives null, which the callers
// test.
DailyBonus* DailyBonusManager::Tile(int number) const {
  if (number < 1 || number > std::ssize(_dailyBonuses)) return nullptr;
  return _dailyBonuses[number - 1].get();
}

// Gives 0 for the same day, 1 if the old date was yesterday, and less than 0 if it lies ahead.
int DailyBonusManager::CompareDates(const DateTime& dateOld, const DateTime& dateNew) const {
  log::Info("{} {}", Written(dateOld), Written(dateNew));
  return DaysBetween(dateOld, dateNew);
}

void DailyBonusManager::DailyBonusStart() {
  today = calendar::LocalNow().date();
  // Before the first play is recorded, neither the menu button nor the calendar is brought up.
  if (prefs::GetInt(keys::kFirstPlay) < 1) return;
  SetShown(dailyRewardBtn, true);

  previous = ReadDate(kNormalClaim);
  const int days = CompareDates(previous, today);
  // Also when the stored date lies ahead: the clock was set back.
  if (days < 1) {
    // Keeps ArrangeDailyBonus from opening the calendar by itself when DailyBonusExtra calls it.
    todayIsdone = true;
    SetShown(claimBtn, false);
    SetDaysStatus();
    DailyBonusExtra();
    return;
  }
  int claimed = ClaimedDays();
  // One day or more was missed. A fresh install also comes here, because its default date is years
  // back.
  if (days >= 2) {
    ResetDailyBonus();
    ArrangeDailyBonus(1);
    return;
  }
  // Exactly one day has passed. After day 10 the calendar begins again at day 1; with 3 days
  // claimed, day 4 is offered.
  if (claimed >= kDays) {
    ResetDailyBonus();
    claimed = 0;
  } else if (claimed >= 2) {
    ShiftStrip(claimed);
  }
  if (scroller) scroller->SetEnabled(true);
  ArrangeDailyBonus(claimed + 1);
  log::Info("Difference: {}", days);
}

/// Brings the day after `claimedDays` into view, with the two before it.
void DailyBonusManager::ShiftStrip(int claimedDays) {
  if (!scroller || !scroller->content) return;
  // Four claimed days give 4 * 324 - 2 * 324 = 648, two tiles to the left, so tile 3 takes the
  // place of tile 1. Two claimed days give 0. The shift is relative to the present position, so a
  // second call would move the strip further.
  const float move = kTilePitch * static_cast<float>(claimedDays) - 2.0f * kTilePitch;
  log::Info("Move: {}", move);
  Frame& strip = *scroller->content;
  strip.position.x -= move;
  strip.position.y -= content ? content->position.y : 0.0f;
}

void DailyBonusManager::ArrangeDailyBonus(int _dailyClaim) {
  SetCameraOrder(kOfferingOrder);
  // Whatever is stored here is what the next claim pays, for the button and for the video.
  day = _dailyClaim;
  MarkTiles(_dailyClaim - 1, _dailyClaim);
  const GUIManager* hub = GUIManager::instance.get();
  if (hub && !Shown(hub->mapGui) && Shown(hub->mainGui) && !todayIsdone) {
    SetShown(DailyBonusMenu, true);
  }
  HideBanner();
}

void DailyBonusManager::SetDaysStatus() {
  const int claimed = ClaimedDays();
  log::Info("{}DailyClaim", claimed);
  MarkTiles(claimed, 0);
}

// With 3 and 4, tiles 1 to 3 are claimed, 4 is ready and the rest wait. An offer of 0 matches no
// tile, which is how SetDaysStatus shows a calendar with nothing to claim. The tile handles are
// dereferenced unchecked, so the list may hold no empty ones.
void DailyBonusManager::MarkTiles(int claimedUpTo, int offered) {
  using enum DailyBonus::ClaimState;
  for (int i = 1; i <= std::ssize(_dailyBonuses); ++i) {
    DailyBonus& tile = *_dailyBonuses[i - 1];
    tile._claimState = i <= claimedUpTo ? claimed : i == offered ? readyToclaim : notReadyToClaim;
    tile.StateUpdate();
  }
}

void DailyBonusManager::ResetDailyBonus() {
  prefs::SetInt(kDailyClaim, 0);
  prefs::Flush();
}

void DailyBonusManager::ClaimBonus() {
  // The day, its date and its reward are saved together, or the day stays to be claimed.
  const PlayerAction action;
  log::Info("Claimed Bonus for day: {}", day);
  prefs::SetInt(kDailyClaim, day);
  // The day is handed over as an argument because DailyBonusExtra below may put the next day into
  // the member before the delay ends.
  Run(&DailyBonusManager::ShowPopUp, kPopUpDelay, day);
  MarkClaimed(day);
  AwardDailyBonus(today);
  Grant(day);
  // Has to come last: it reads the day number stored above, and it can change the day that Grant
  // pays.
  DailyBonusExtra();
}

void DailyBonusManager::AwardDailyBonus(const DateTime& date) {
  WriteDate(kNormalClaim, date);
  previous = date;
}

void DailyBonusManager::AwardDailyBonusExtra(const DateTime& date) {
  WriteDate(kSecondClaim, date);
  previous = date;
}

// Day 1 pays the first table entry, 5 medals. A day outside 1 to 10 pays nothing and plays no
// sound.
void DailyBonusManager::Grant(int dayBonus) {
  if (dayBonus < 1 || dayBonus > kDays) return;
  const DayReward& reward = kRewards[dayBonus - 1];
  switch (reward.kind) {
    case DayReward::Kind::Medals:
      AddMedals(reward.amount);
      break;
    case DayReward::Kind::Grenades:
      AddToPref(keys::kGrenades, reward.amount);
      break;
    case DayReward::Kind::Armor:
      AddToPref(keys::kHasArmor, reward.amount);
      break;
    case DayReward::Kind::Weapon: {
      const std::string name = NameOf(reward.weapon);
      prefs::SetInt(keys::WeaponPurchased(name), 1);
      if (reward.weapon == AllGuns::M4_3) AddToPref(keys::WeaponLevel(name), reward.amount);
      break;
    }
  }
  // A menu sound: heard the same wherever the calendar lies.
  if (SoundEffectsOn()) audio::Play(ClaimClip);
  prefs::Flush();
}

void DailyBonusManager::DailyBonusExtra() {
  SetShown(claimBtn, false);
  SetShown(regularTxt, false);
  SetShown(claimAdBtn, true);
  SetShown(AdText, true);
  // Read again because the claim may come long after the first check, even past midnight.
  today = calendar::LocalNow().date();
  previous = ReadDate(kSecondClaim);
  const int days = CompareDates(previous, today);
  if (days < 1) return RefuseSecondClaim();

  int claimed = ClaimedDays();
  int offered = claimed + 1;
  // A second claim yesterday and 7 days claimed restart the calendar at day 1; with 6 claimed, day
  // 7 is offered. After a longer gap the number is kept, so 4 claimed days offer day 5.
  if (days == 1) {
    if (claimed >= kRestartAfterSecondClaim) {
      ResetDailyBonus();
      offered = 1;
    }
  } else if (claimed == 0) {
    offered = 2;
  }
  // Past the last tile there is nothing to pay; the next day starts the calendar over.
  if (offered > kDays) return RefuseSecondClaim();
  secondClaimOffered_ = true;
  ArrangeDailyBonus(offered);
}

void DailyBonusManager::RefuseSecondClaim() {
  // Makes ClaimBonusFromAd return without paying if a video reward still arrives.
  secondClaimOffered_ = false;
  SetShown(claimAdBtn, false);
  SetShown(AdText, false);
  SetShown(comebackTxt, true);
  SetDaysStatus();
}

// Only asks for the video; the payment is made in ClaimBonusFromAd.
void DailyBonusManager::WatchAdToClaimDailyReward() {
  if (AdsManager_QMX* ads = AdsManager_QMX::_instance.get()) {
    ads->ShowRewardedAd(AdRewardType::dailyRewardClaim, 0);
  }
}

void DailyBonusManager::ClaimBonusFromAd() {
  // The offer is used up as it is tested, so a repeated reward call pays nothing until
  // DailyBonusExtra makes a new offer.
  if (!std::exchange(secondClaimOffered_, false)) return;
  const PlayerAction action;
  prefs::SetInt(kDailyClaim, day);
  SetShown(claimAdBtn, false);
  Run(&DailyBonusManager::ShowPopUpExtra, kPopUpExtraDelay, day);
  MarkClaimed(day);
  AwardDailyBonusExtra(today);
  Grant(day);
}

void DailyBonusManager::MarkClaimed(int dayBonus) {
  if (DailyBonus* tile = Tile(dayBonus)) {
    tile->_claimState = DailyBonus::ClaimState::claimed;
    tile->StateUpdate();
  }
}

void DailyBonusManager::OpenPopUp(int dayBonus) {
  SetShown(PopupView, true);
  if (DailyBonus* tile = Tile(dayBonus)) tile->ShowPopUpView(true);
}

// The pop-up opens after the given delay and closes three seconds later, about 3.1 seconds after a
// normal claim.
Routine DailyBonusManager::ShowPopUp(float seconds, int dayBonus) {
  co_await Seconds(seconds);
  OpenPopUp(dayBonus);
  After(kPopUpSeconds, &DailyBonusManager::CloseDailyBonus);
}

Routine DailyBonusManager::ShowPopUpExtra(float seconds, int dayBonus) {
  co_await Seconds(seconds);
  OpenPopUp(dayBonus);
  After(kPopUpSeconds, &DailyBonusManager::CloseDailyBonusExtra);
}

// The calendar itself stays open here, so that the second claim can follow; CloseDailyBonusExtra
// closes it too.
void DailyBonusManager::CloseDailyBonus() {
  SetCameraOrder(kRestingOrder);
  SetShown(PopupView, false);
  // Once the check has refused the second claim, its button stays away.
  SetShown(claimAdBtn, secondClaimOffered_);
  SetShown(AdText, secondClaimOffered_);
  HideTilePopUps();
}

void DailyBonusManager::CloseDailyBonusExtra() {
  SetCameraOrder(kRestingOrder);
  for (const Handle<Object>* panel : {&DailyBonusMenu, &PopupView, &claimAdBtn, &AdText}) {
    SetShown(*panel, false);
  }
  SetShown(comebackTxt, true);
  HideTilePopUps();
}

void DailyBonusManager::HideTilePopUps() {
  for (const Handle<DailyBonus>& tile : _dailyBonuses) tile->ShowPopUpView(false);
}

void DailyBonusManager::OpenDailyRewardPanel() { SetShown(DailyBonusMenu, true); }

void DailyBonusManager::VanishBonus() { SetShown(DailyBonusMenu, false); }

void DailyBonusManager::CloseDailyRewardPanel() {
  SetShown(DailyBonusMenu, false);
  HideTilePopUps();
}

// Changes the stored date alone, and the next DailyBonusStart acts on it. As that date is more
// than a day back, the calendar then restarts at day 1.
void DailyBonusManager::ResetPrevious() { WriteDate(kNormalClaim, kLongAgo); }

}  // namespace game
