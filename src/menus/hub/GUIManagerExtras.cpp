// The statistics, the online entry points, sharing, mail, the stores, quitting and the debug panel.
#include "ads/AdsManager_QMX.h"
#include "ads/promotion/Promoters.h"
#include "ads/rewards/AdRewardPopup.h"
#include "engine/core/Application.h"
#include "engine/core/Strings.h"
#include "engine/net/Encoding.h"
#include "engine/platform/Device.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "foundation/BuildInfo.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "menus/hub/GUIManager.h"
#include "menus/hub/HubPanels.h"
#include "menus/map/LevelManager.h"
#include "menus/map/MissionScroller.h"
#include "menus/rating/Rating.h"
#include "online/leaderboard/GetLeaderboardWebService.h"
#include "online/platform/GooglePlayServicesManager.h"
#include "online/tournament/TournamentManager.h"

namespace game {
namespace {

using hub::SetShown;
using hub::ShowBanner;

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr std::string_view kTwitterText = "Korvanth";

// Every platform other than iOS takes the Google side, so a desktop build would share
// googlePlayURL.
bool OnIphone() { return device::CurrentPlatform() == device::Platform::Ios; }

/// The game's own page in the store of this device.
std::string StorePage() {
  const GameState& state = GameState::GetInstance();
  return OnIphone() ? state.appleAppStoreURL : state.googlePlayURL;
}

/// A share service's page, with the game's store page as the value of the last key. The hosts are
/// settings, such as "share.facebook = https://share.example".
void Share(std::string_view service, std::string_view pathAndQuery) {
  const std::string host = settings::Get(fmt::format("share.{}", service));
  // Without a configured host nothing is opened, since the path alone is no address.
  if (host.empty()) return log::Info("No address to share with {}", service);
  // The store address is encoded because it may contain "?" and "&" itself, which the service
  // would otherwise read as part of its own query.
  device::OpenUrl(host + std::string(pathAndQuery) + encoding::PercentEncode(StorePage()));
}

}  // namespace

// Stars earned in the current mode over the most that can be earned, at three a mission. With 40
// Heroic missions and 57 stars it gives "57/120". The total is taken from the Heroic count in both
// modes.
std::string hub::StarHeader() {
  const GameState& state = GameState::GetInstance();
  return fmt::format("{}/{}", state.GetTotalStarsForCurrentMode(), 3 * state.totalMissionsHeroic);
}

// The flag chooses between the two modes' figures for kills, head shots, accuracy, longest shot
// and time. Medals and cash are shared by both modes, so they come out the same either way. It
// never changes the mode being played.
void GUIManager::UpdateStatsFunc(bool isHeroic) {
  const GameStatisticsManager* stats = GameStatisticsManager::instance.get();
  if (!stats) return;
  // A label that is not set is passed over, so a hub may carry only some of them.
  const auto write = [](const Handle<Text>& text, const std::string& value) {
    if (text) text->text = value;
  };
  write(totalKillStats, std::to_string(isHeroic ? stats->totalKills : stats->totalKillsLegendary));
  write(totalHeadShotKillStats,
        std::to_string(isHeroic ? stats->totalheadKills : stats->totalheadKillsLegendary));
  write(overallAccuracyStats,
        fmt::format("{}%", isHeroic ? stats->accuracy : stats->accuracyLegendary));
  write(longestShotStats, fmt::format("{}m", isHeroic ? stats->longestShotDistance
                                                      : stats->longestShotDistanceLegendary));
  const float seconds = isHeroic ? stats->totalTimePlayed : stats->totalTimePlayedLegendary;
  write(totalTimeStats, GetTimeString(static_cast<int>(seconds)));
  write(totalMedalsStats, std::to_string(stats->totalMedals));
  write(starsText, std::to_string(stats->totalCash));
}

// Whole hours and the whole minutes left over; the seconds are dropped. 7384 seconds are 2 hours
// with 184 left, which is 3 minutes, so the text is "2h:3m". Minutes get no leading zero, and
// hours run on past 24. Each call overwrites timeString.
std::string GUIManager::GetTimeString(int timeTkn) {
  const int hours = timeTkn / kSecondsPerHour;
  const int minutes = timeTkn % kSecondsPerHour / kSecondsPerMinute;
  timeString = fmt::format("{}h:{}m", hours, minutes);
  return timeString;
}

void GUIManager::LeaderBoardButton() {
  // Without a stored name only the login panel opens, and the main panel stays up behind it.
  if (!prefs::Has(keys::kLeaderboardUserName)) return SetShown(leaderBoardLOGINPANEL, true);
  ShowBanner();
  SetShown(leaderBoardMenu, true);
  SetShown(mainGui, false);
  GetLeaderboardWebService* board = GetLeaderboardWebService::instance.get();
  if (!board) return;
  // The board opens on the mode being played. The mode is compared by its name, and anything but
  // Heroic counts as Legendary.
  if (GameState::GetInstance().currentGameMode == NameOf(GameMode::Heroic)) {
    board->HeroicClicked();
  } else {
    board->LegendaryClicked();
  }
}

// Opens the leaderboard for a player who already has a tournament id. An id of one character or
// none counts as no id, and nothing happens.
void GUIManager::LeaderBoardFB() {
  const std::string id = prefs::GetString(TournamentManager::userID);
  if (strings::CharacterCount(id) <= 1) return;
  // A name already stored is kept. Otherwise one is made from both parts: id "1234" and name
  // "Player" give "1234*Player". It must be stored before LeaderBoardButton runs, which would ask
  // for a login if the key were missing.
  if (prefs::GetString(keys::kLeaderboardUserName).empty()) {
    prefs::SetString(keys::kLeaderboardUserName,
                     id + "*" + prefs::GetString(TournamentManager::userName));
  }
  prefs::Flush();
  LeaderBoardButton();
}

void GUIManager::HideLeaderboardLoginPanel() { SetShown(leaderBoardLOGINPANEL, false); }

void GUIManager::LoginLeaderboard() {
  GooglePlayServicesManager* glue = GooglePlayServicesManager::instance.get();
  if (!glue) return;
  // The manager gets this hub's input field before the login starts. The tournament login below
  // does the same with its own field.
  glue->userNameLeaderboard = userNameLeaderboard;
  glue->LoginLeaderboardPressedFromMenu();
}

void GUIManager::LoginTournamentLeaderboard() {
  GooglePlayServicesManager* glue = GooglePlayServicesManager::instance.get();
  if (!glue) return;
  glue->userName = userName;
  glue->LoginTournamentPressedFromMenu();
}

// A player already signed in gets the menu at once. Otherwise this only starts the login, passing
// a state that tells the manager which entry point asked, and does not open the menu itself.
void GUIManager::GPGSLogin() {
  if (GooglePlayServicesManager::SignedIn()) return SetShown(GPGSMenuObj, true);
  if (GooglePlayServicesManager* glue = GooglePlayServicesManager::instance.get()) {
    glue->GPGSLogin(GooglePlayServicesManager::LoginCallState::lcs_GPGS);
  }
}

void GUIManager::GPGSShowLeaderboard() {
  if (auto* glue = GooglePlayServicesManager::instance.get()) glue->GPGSShowLeaderboard();
}

void GUIManager::GPGSShowAchievements() {
  if (auto* glue = GooglePlayServicesManager::instance.get()) glue->GPGSShowAchievements();
}

void GUIManager::ShowSocialDialogue() { SetShown(socialMenuObj, true); }

void GUIManager::SocialFacebookClick() { Share("facebook", "/sharer/sharer.php?u="); }

void GUIManager::SocialGoogleClick() { Share("google", "/share?url="); }

void GUIManager::SocialTwitterClick() {
  // The "url" key has to stay last, because Share adds the store address straight after it.
  Share("twitter", fmt::format("/share?text={}&url=", kTwitterText));
}

std::string GUIManager::MyEscapeURL(std::string_view url) { return rating::EscapeForMail(url); }

void GUIManager::EmailClicked() {
  rating::SendFeedback(fmt::format("\n\nApp Version:{}\n\nApp Build Code:{}",
                                   CurrentBundleVersion::version, CurrentBundleCode::bundleCode));
}

void GUIManager::Rate() {
  const GameState& state = GameState::GetInstance();
  rating::OpenForPlatform(state.googlePlayURL, state.appleAppStoreURL, state.otherURL);
}

void GUIManager::OpenStoreLink(int link) {
  if (link == 0) {
    return device::OpenUrl(
        settings::Get(OnIphone() ? "promotion.developer.ios" : "promotion.developer.android"));
  }
  // Promoted games count from 1 here and from 0 in the list, so link 1 is entry 0 and link 4 is
  // entry 3. On iOS these links do nothing.
  if (!OnIphone()) device::OpenUrl(PromotedGameLink(link - 1));
}

void GUIManager::QuitApplication() { app::Quit(); }

void GUIManager::DebugInit() {
  for (const Handle<Object>& panel : debugPanels) SetShown(panel, debugMode);
  if (debugMode) {
    if (additionalStars) additionalStars->SetText(prefs::GetString(keys::kAdditionalStarsField));
  } else {
    // Outside debug mode player damage is switched back on at each start, so a setting left off by
    // a tester does not stay in normal play.
    prefs::SetInt(keys::kPlayerDamage, 1);
  }
  ShowDamageLook();
}

void GUIManager::ShowDamageLook() {
  // A missing value counts as on. TogglePlayerDamage uses the same default, so its first use on a
  // fresh install switches damage off.
  const bool damage = prefs::GetInt(keys::kPlayerDamage, 1) == 1;
  SetShown(playerDamageOn, damage);
  SetShown(playerDamageOff, !damage);
}

void GUIManager::TogglePlayerDamage() {
  prefs::SetInt(keys::kPlayerDamage, prefs::GetInt(keys::kPlayerDamage, 1) != 1 ? 1 : 0);
  prefs::Flush();
  ShowDamageLook();
}

// Erases every preference at once, settings as well as progress, and asks for no confirmation. The
// statistics object goes too, since it holds its own totals in memory, and then the first scene is
// loaded.
void GUIManager::ResetProgress() {
  prefs::DeleteAll();
  if (GameStatisticsManager* statistics = GameStatisticsManager::instance.get()) {
    statistics->object().Destroy();
  }
  prefs::Flush();
  scene::Load(0);
}

// No label is written here or in FreeCash: ShowHeader reads both totals again at the next update.
void GUIManager::FreeMedals(int medalsRewardAmount) {
  if (GameStatisticsManager* statistics = GameStatisticsManager::instance.get()) {
    statistics->IncrementMedals(medalsRewardAmount);
  }
  if (AdRewardPopup* popup = AdRewardPopup::instance.get()) {
    popup->ShowPopup(AdRewardType::low_currency_medals, medalsRewardAmount, true);
  }
}

void GUIManager::FreeCash(int cashRewardAmount) {
  if (GameStatisticsManager* statistics = GameStatisticsManager::instance.get()) {
    statistics->IncrementCash(cashRewardAmount);
  }
  if (AdRewardPopup* popup = AdRewardPopup::instance.get()) {
    popup->ShowPopup(AdRewardType::low_currency_cash, cashRewardAmount, true);
  }
}

// Sets the Heroic count to 1, not 0. The flags of single missions and the Legendary count are left
// as they are.
void GUIManager::ForceLockAllMission() {
  prefs::SetInt(keys::kMissionsCompleted, 1);
  prefs::Flush();
  if (LevelManager* map = LevelManager::instance.get()) map->CheckMissionLocksCompletedRewards();
}

void GUIManager::ForceUnlockAllMission() {
  const int total = GameState::GetInstance().totalMissionsHeroic;
  // With the count at the total, LegendaryModeSelected no longer refuses.
  prefs::SetInt(keys::kMissionsCompleted, total);
  prefs::Flush();
  if (LevelManager* map = LevelManager::instance.get()) map->CheckMissionLocksCompletedRewards();
  // The scroller's index starts at 0, so with 40 missions the last one is 39.
  if (auto* scroller = object().Get<MissionScroller>()) scroller->ScrollToIndex(total - 1);
}

void GUIManager::TestShowInterstial() {
  if (AdsManager_QMX* ads = AdsManager_QMX::_instance.get()) ads->ShowGamePauseAd();
}

void GUIManager::TestShowBanner() { ShowBanner(); }

}  // namespace game
