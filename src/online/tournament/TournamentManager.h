/*
 * Drives the tournament side of the menu: listing, joining, the ranking board and the claim of a
 * prize. Requests go out through TournamentServices and their results come back as events to the
 * private handlers, which update the state and switch the panels. tID names the tournament on
 * display, while the preference tournamentID names the one joined last; a player counts as having
 * joined when the two are equal. Texts and counts are kept in preferences under the tournament's
 * id, so they outlast its place in the server's list.
 */
#pragma once

#include "foundation/PrefKeys.h"
#include "online/BoardList.h"
#include "online/WebClient.h"
#include "online/tournament/TournamentReplies.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

namespace game {

class LeaderBoardEntryTournament;

/// The menu's tournament button, popup and board. Its object must stay shown.
class TournamentManager final : public Component {
 public:
  // Preference keys. The tournament's id follows each from rewardClaimedFor on.
  static constexpr std::string_view userID = keys::kTournamentUserId;
  static constexpr std::string_view userName = keys::kTournamentUserName;
  static constexpr std::string_view userEmail = keys::kTournamentUserEmail;
  static constexpr std::string_view tournamentID = keys::kTournamentId;
  static constexpr std::string_view rewardClaimedFor = "rewardClaimedForTournament:";
  static constexpr std::string_view rewardTextString = "rewardText_tournament";
  static constexpr std::string_view titleTextString = "titleText_tournament";
  static constexpr std::string_view rulesTextString = "rulesText_tournament";
  // This count and the next are stored by ShowListed for the listed tournament and read back for
  // the joined one.
  static constexpr std::string_view numberOfPeopleToShowInLeaderboard =
      "numberOfPeopleToShowInLeaderboard_tournament";
  static constexpr std::string_view numberOfPeopleToReward = "numberOfPeopleToReward_tournament";

  // Set in Awake, so other classes can reach the manager through it only from then on.
  static inline Handle<TournamentManager> instance;

  Handle<Object> tournamentButtonMain;
  Handle<Object> nextTornamentPanel;
  /// Each countdown and each badge is shown and hidden by its text's parent.
  std::vector<Handle<Text>> timerTexts;
  // Shows the time to the next tournament; its parent is shown once a reply announces an upcoming
  // one.
  Handle<Text> timerText2;
  Handle<Text> rewardNotificationKills, rewardNotificationTime, rewardNotificationTournament;
  std::vector<Handle<Image>> allImages;
  std::vector<Handle<Text>> infoTexts, rewardTexts, titleTexts;

  // The popup and its five views.
  Handle<Object> tournamentPopup;
  Handle<Object> loadingPanel, tournamentPanel, errorPanel, loginPanel, infoPanel;
  // Shown for a running tournament and hidden when only the one joined last is on display.
  Handle<Object> playButton;
  std::vector<Handle<Object>> androidLoginButts, iphoneLoginButts;

  // The board.
  Handle<Object> tournamentLeaderBoard;
  Handle<Text> headingText;
  // Only the item height departs from the defaults of BoardList.
  BoardList list{.itemHeight = 0.5f};
  Handle<Object> loadingScreen, errorScreen;
  Handle<LeaderBoardEntryTournament> userEntry;
  std::vector<Handle<Object>> tabButtonHighlight;
  Handle<Object> infoPopup;

  // The prize form and its three views.
  Handle<Object> rewardPopup;
  Handle<Object> rewardPopupMain, rewardPopupLoading, rewardPopupError;
  Handle<Text> errorString;
  Handle<InputField> mobileNumberField, emailField;

  /// Of the tournament that the player joined last; 0 without one.
  static int GetNumberOfPeopleToShowInLeaderboard();
  static int GetNumberOfPeopleToReward();

  void CheckTournamentsAndShowButton();
  void AndroidBack();

  void OpenTournamentPopup();
  void CloseTournamentPopup();
  void OpenInfoPanel() { ShowOnly(infoPanel); }
  void BackFromInfoPanel() { ShowOnly(tournamentPanel); }
  void EnableLoading() { ShowOnly(loadingPanel); }
  void ConnectionError();
  void Participate();

  void OpenTournamentLeaderBoard();
  void CloseTournamentLeaderBoard();
  void FetchScores();
  void SwitchList(int tabValue);
  void Claim();
  void OpenInfoPopup() { infoPopup->SetActive(true); }
  void CloseInfoPopup() { infoPopup->SetActive(false); }

  void OpenRewardPopup();
  void CloseRewardPopup();
  void SubmitPhone();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // An empty board adds nothing, so keys that are common to the whole tournament leave it out.
  static std::string Key(std::string_view prefix, std::string_view id, std::string_view board = {});
  void OnGetTournamentsComplete(const std::string& response);
  void ShowListed(const Tournament& tournament);
  void ShowJoinedLast(bool hasUpcoming);
  void ShowStoredTexts();
  Routine DownloadPicture(std::string address);
  void ShowOnly(const Handle<Object>& view);
  void OnRegisterUserComplete();
  void OnRegisterUserFailed();
  void OnPushScoresComplete();
  void OnPushScoresFailed();

  void OnGetScoresComplete(const std::string& response);
  void OnGetScoresFailed();
  void ShowBoardError();
  void PopulateScrollView();
  bool Wins(int rank) const;
  bool Claimed(std::string_view board) const;
  void CheckForPrize(std::string_view board);
  void OnGetScoresDummyComplete(const std::string& response);
  void OnGetScoresDummyFailed();
  void SetNotification(std::string_view board, bool shown);
  void ShowFormView(const Handle<Object>& view);
  void OnUpdateUserComplete();
  // Also handles updateUserFailed, so a failed update ends in the error view of the prize form.
  void RewardConnectionError() { ShowFormView(rewardPopupError); }

  // Empty until a list reply supplies a tournament or falls back on the stored one.
  std::string tID;
  // False for a listed tournament that is not running, and for one that is shown only because it
  // was joined last.
  bool tActive = false;
  Countdown untilEnd_;
  // Empty until a reply brings a countdown; Update advances it from then on.
  std::optional<Countdown> untilNext_;
  // Follows tID: ShowStoredTexts parses it anew from the stored reward text whenever the
  // tournament on display is set.
  Prizes prizes_;
  int rewardValue = 0;  ///< What a claim of the open board pays.
  /// The tournament joined before, while a registration is under way.
  std::optional<std::string> joinedBefore_;
  bool firstTime = false;  ///< The push that follows a registration is under way.

  // These two are views and own no text, so whatever is assigned must outlive its use here, as a
  // constant does.
  std::string_view flag = kKillsBoard;
  std::string_view flagDummy = kKillsBoard;
  RequestId boardRequest_ = 0;
  RequestId prizeCheck_ = 0;
  std::vector<Ranking::Row> allScores;
  int notificationCounter = 0;
};

}  // namespace game
