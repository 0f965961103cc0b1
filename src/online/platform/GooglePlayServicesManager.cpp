/*
 * Wraps the games services and turns a typed name into the player's stored identity. The services
 * side signs in on demand: a show call made while signed out starts a sign-in that carries the
 * wanted screen along, and success calls the show method again. The name side keeps the typed name
 * and a flag for what to open, then ProcessAuthentication stores the name and acts on the flag.
 */
#include "online/platform/GooglePlayServicesManager.h"

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/services/GamesServices.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/ui/controls/InputField.h"
#include "menus/hub/GUIManager.h"
#include "online/OnlineIdentity.h"
#include "online/tournament/TournamentManager.h"

namespace game {
namespace {

// Kept for saves of older versions; nothing reads them.
constexpr std::string_view kSignedInKey = "GPGSSignIn";
constexpr std::string_view kEmailKey = "emailGooglePlay";

// Looks the id up in the settings and falls back on the name itself: without an entry
// games.kills50, the id is kills50.
std::string PlatformId(std::string_view name) {
  const std::string id = settings::Get(fmt::format("games.{}", name));
  return id.empty() ? std::string(name) : id;
}

}  // namespace

// Both tables are indexed by the Leaderboard and Achievements values of the header, so the orders
// must match: l3_longestShot is 3 and has to find the id of longestShot.
GooglePlayServicesManager::GooglePlayServicesManager()
    : leaderboardIDs{"removed",
                     PlatformId("timePlayed"),
                     PlatformId("accuracy"),
                     PlatformId("longestShot"),
                     PlatformId("headshots"),
                     PlatformId("totalKills")},
      achievementIDs{PlatformId("kills50"),      PlatformId("kills100"),
                     PlatformId("kills200"),     PlatformId("headshots50"),
                     PlatformId("headshots100"), PlatformId("headshots200")} {}

void GooglePlayServicesManager::Awake() { instance = this; }

void GooglePlayServicesManager::Start() {
  services::Games().Initialize();
  log::Info("Init Called");
}

bool GooglePlayServicesManager::SignedIn() { return services::Games().signedIn(); }

void GooglePlayServicesManager::GPGSLogin(LoginCallState then) {
  // The answer may come after this component is gone, so the callback holds a handle and tests it
  // first.
  services::Games().SignIn([self = Handle(this), then](bool success) {
    if (self) self->OnSignIn(then, success);
  });
}

void GooglePlayServicesManager::OnSignIn(LoginCallState then, bool success) {
  if (!success) return log::Info("login FAILURE");
  prefs::SetInt(kSignedInKey, 1);
  prefs::Flush();
  // lcs_normal matches none of these cases, so such a sign-in opens nothing.
  if (then == LoginCallState::lcs_GPGS && GUIManager::instance) GUIManager::instance->GPGSLogin();
  if (then == LoginCallState::lcs_achievement) GPGSShowAchievements();
  if (then == LoginCallState::lcs_leaderboard) GPGSShowLeaderboard();
  log::Info("login SUCCESS");
}

void GooglePlayServicesManager::GPGSShowLeaderboard() {
  // OnSignIn calls this method again after a successful sign-in; after a failed one nothing opens.
  if (!SignedIn()) return GPGSLogin(LoginCallState::lcs_leaderboard);
  services::Games().ShowLeaderboards();
}

void GooglePlayServicesManager::GPGSShowAchievements() {
  if (!SignedIn()) return GPGSLogin(LoginCallState::lcs_achievement);
  services::Games().ShowAchievements();
}

// A score that arrives while signed out is dropped, not queued. An id outside 0 to 5 makes at()
// throw once signed in.
void GooglePlayServicesManager::GPSGPostScoreToLeaderBoard(int id, std::int64_t score) {
  if (SignedIn()) services::Games().ReportScore(leaderboardIDs.at(id), score, {});
}

void GooglePlayServicesManager::GPSGPostAchievement(int id, double progress) {
  log::Info("Achievement:{}", id);
  // The mark under this key is written only when the service confirms the report, so a failed
  // report is sent again at the next call and a confirmed one is skipped.
  const std::string reportedKey = "Achievement" + achievementIDs.at(id);
  if (prefs::GetInt(reportedKey) != 0 || !SignedIn()) return;
  log::Info("Achievement:{}Condition TRUE", id);
  services::Games().ReportProgress(achievementIDs[id], progress, [id, reportedKey](bool success) {
    if (!success) return log::Info("Achievement:{}ach push FAIL", id);
    prefs::SetInt(reportedKey, 1);
    prefs::Flush();
    log::Info("Achievement:{}ach push SUCCESS", id);
  });
}

void GooglePlayServicesManager::LoginLeaderboardPressedFromMenu() {
  // An empty name leaves the panel open and the stored identity untouched.
  if (userNameLeaderboard->text().empty()) return;
  userNameToUse = userNameLeaderboard->text();
  GUIManager::instance->leaderBoardLOGINPANEL->SetActive(false);
  Login(true);
}

void GooglePlayServicesManager::LoginTournamentPressedFromMenu() {
  if (userName->text().empty()) return;
  userNameToUse = userName->text();
  LoginTournament();
}

void GooglePlayServicesManager::LoginTournament() {
  // Must be set before ProcessAuthentication, which reads it to decide whether to go on to
  // joining.
  openTournament = true;
  TournamentManager::instance->EnableLoading();
  ProcessAuthentication(true);
}

void GooglePlayServicesManager::Login(bool openLBoard) {
  openLeaderBoard = openLBoard;
  ProcessAuthentication(true);
}

void GooglePlayServicesManager::ProcessAuthentication(bool success) {
  // Read and cleared in one step, so a wish for the board does not outlast this attempt, even a
  // failed one.
  const bool leaderboardWanted = std::exchange(openLeaderBoard, false);
  if (!success) {
    if (openTournament) TournamentManager::instance->ConnectionError();
    return log::Info("Failed to authenticate");
  }
  log::Info("AUTHENTICATED!");
  prefs::SetString(keys::kLeaderboardUserName, userNameToUse);
  prefs::SetInt(identity::kTypedNameKey, 1);
  prefs::SetString(kEmailKey, "");
  prefs::Flush();
  if (leaderboardWanted) GUIManager::instance->LeaderBoardButton();

  // An existing tournament identity is kept: a new name then changes only the leaderboard name,
  // and the method ends here.
  if (identity::HasTournamentId()) {
    const std::string email = prefs::GetString(keys::kTournamentUserEmail);
    if (strings::CharacterCount(email) <= 1) prefs::SetString(keys::kTournamentUserEmail, "");
    return;
  }
  // The device's id is appended so that the same name typed on two devices gives two different
  // ids.
  prefs::SetString(keys::kTournamentUserId, userNameToUse + device::UniqueId());
  prefs::SetString(keys::kTournamentUserName, userNameToUse);
  prefs::SetString(keys::kTournamentUserEmail, "");
  prefs::Flush();
  // Participate asks for a tournament id and would go back to the login view had it not been
  // stored above.
  if (openTournament) TournamentManager::instance->Participate();
}

}  // namespace game
