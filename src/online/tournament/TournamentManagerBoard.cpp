// The tournament's board, its prizes and the prize form.
#include "ads/rewards/AdRewardPopup.h"
#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Text.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "foundation/statistics/PlayerAction.h"
#include "menus/hub/GUIManager.h"
#include "online/tournament/LeaderBoardEntryTournament.h"
#include "online/tournament/TournamentManager.h"
#include "online/tournament/TournamentServices.h"

namespace game {
namespace {

bool IsEmailAddress(std::string_view text) {
  const std::vector<std::string> halves = strings::Split(text, '@');
  if (halves.size() < 2 || halves[0].empty()) return false;
  const std::vector<std::string> words = strings::Split(halves[1], '.');
  return words.size() >= 2 && !words[0].empty() && !words[1].empty();
}

void Fill(LeaderBoardEntry& entry, const Ranking::Row& row) {
  entry.PopulateTextItems(std::to_string(row.rank), row.name, row.points);
}

}  // namespace

void TournamentManager::OpenTournamentLeaderBoard() {
  CloseTournamentPopup();
  tournamentLeaderBoard->SetActive(true);
  FetchScores();
}

void TournamentManager::CloseTournamentLeaderBoard() {
  tournamentLeaderBoard->SetActive(false);
  if (GUIManager* menu = GUIManager::instance.get()) {
    menu->cRButton->SetActive(false).SetActive(menu->showCR);
  }
}

void TournamentManager::FetchScores() {
  list.scrollview->object().SetActive(false);
  userEntry->object().SetActive(false);
  errorScreen->SetActive(false);
  loadingScreen->SetActive(true);
  allScores.clear();
  Cancel(&TournamentManager::PopulateScrollView);
  boardRequest_ = TournamentServices::Instance().GetScores(
      prefs::GetString(userID), prefs::GetString(tournamentID),
      GetNumberOfPeopleToShowInLeaderboard(), std::string(flag));
}

void TournamentManager::SwitchList(int tabValue) {
  if (loadingScreen->activeSelf()) return;
  const std::string_view board =
      tabValue == 0 ? kKillsBoard : (tabValue == 1 ? kTimeBoard : kPointsBoard);
  if (std::exchange(flag, board) == board) return;
  for (int i = 0; i < std::ssize(tabButtonHighlight); ++i) {
    tabButtonHighlight[i]->SetActive(i == tabValue);
  }
  FetchScores();
}

bool TournamentManager::Wins(int rank) const {
  return !tActive && rank >= 1 && rank <= GetNumberOfPeopleToReward();
}

bool TournamentManager::Claimed(std::string_view board) const {
  return prefs::GetInt(Key(rewardClaimedFor, tID, board)) != 0;
}

void TournamentManager::OnGetScoresComplete(const std::string& response) {
  if (!WebClient::Answering(boardRequest_)) return;
  log::Info("RESPONCE (GUIManager) = {}", http::Quote(response));
  const std::optional<Ranking> ranking = Ranking::Parse(response, flag);
  if (!ranking) return ShowBoardError();
  if (!ranking->hasBoard) return CloseTournamentLeaderBoard();

  allScores = ranking->rows;
  if (ranking->own) {
    Fill(*userEntry, *ranking->own);
    if (Wins(ranking->own->rank) && !Claimed(flag)) {
      rewardValue = prizes_.For(ranking->own->rank);
      userEntry->EnableClaimButton();
    }
  } else {
    // Or the row, and the claim button, of the board before would stand.
    userEntry->PopulateTextItems("", "", "");
  }
  After(BoardList::kFillDelay, &TournamentManager::PopulateScrollView);
}

void TournamentManager::OnGetScoresFailed() {
  if (WebClient::Answering(boardRequest_)) ShowBoardError();
}

void TournamentManager::ShowBoardError() {
  loadingScreen->SetActive(false);
  errorScreen->SetActive(true);
}

void TournamentManager::PopulateScrollView() {
  list.scrollview->object().SetActive(true);
  userEntry->object().SetActive(true);
  loadingScreen->SetActive(false);
  errorScreen->SetActive(false);
  log::Info("ALSCORES-3: {}", allScores.size());
  auto score = allScores.begin();
  for (Object* row : list.Refill(static_cast<int>(allScores.size()))) {
    Fill(row->Require<LeaderBoardEntry>(), *score++);
  }
}

void TournamentManager::Claim() {
  if (!AdRewardPopup::instance || Claimed(flag)) return;
  userEntry->claimButton->SetActive(false);
  const PlayerAction action;
  prefs::SetInt(Key(rewardClaimedFor, tID, flag), 1);
  GameStatisticsManager::instance->IncrementMedals(rewardValue);
  AdRewardPopup::instance->ShowPopup(AdRewardType::IAP_medals, rewardValue, true);
  if (flag != kPointsBoard) SetNotification(flag, false);
}

void TournamentManager::CheckForPrize(std::string_view board) {
  flagDummy = board;
  prizeCheck_ = TournamentServices::Instance().GetScoresDummy(
      prefs::GetString(userID), prefs::GetString(tournamentID),
      GetNumberOfPeopleToShowInLeaderboard(), std::string(board));
}

void TournamentManager::OnGetScoresDummyComplete(const std::string& response) {
  if (!WebClient::Answering(prizeCheck_)) return;
  log::Info("RESPONCE (GUIManager) = {}", http::Quote(response));
  const std::optional<Ranking> ranking = Ranking::Parse(response, flagDummy);
  if (!ranking) return ShowBoardError();
  if (!ranking->hasBoard) return CloseTournamentLeaderBoard();
  if (!ranking->own) return;

  log::Info("RankRCVD: {}", ranking->own->rank);
  log::Info("RankMAX: {}", GetNumberOfPeopleToReward());
  if (!Wins(ranking->own->rank)) return;
  if (!Claimed(flagDummy)) SetNotification(flagDummy, true);
  if (flagDummy == kKillsBoard) CheckForPrize(kTimeBoard);
}

void TournamentManager::OnGetScoresDummyFailed() {
  if (WebClient::Answering(prizeCheck_)) ShowBoardError();
}

void TournamentManager::SetNotification(std::string_view board, bool shown) {
  Text& label = board == kKillsBoard ? *rewardNotificationKills : *rewardNotificationTime;
  Object& badge = *label.object().parent();
  if (badge.activeSelf() == shown) return;
  label.text = "1";
  badge.SetActive(shown);
  notificationCounter += shown ? 1 : -1;
  rewardNotificationTournament->text = std::to_string(notificationCounter);
  rewardNotificationTournament->object().parent()->SetActive(notificationCounter > 0);
}

void TournamentManager::ShowFormView(const Handle<Object>& view) {
  for (const auto& each : {rewardPopupMain, rewardPopupLoading, rewardPopupError}) {
    each->SetActive(each == view);
  }
}

void TournamentManager::OpenRewardPopup() {
  rewardPopup->SetActive(true);
  ShowFormView(rewardPopupMain);
}

void TournamentManager::CloseRewardPopup() {
  rewardPopup->SetActive(false);
  if (rewardPopupError->activeSelf()) CloseTournamentLeaderBoard();
}

void TournamentManager::SubmitPhone() {
  const bool hasAddress = IsEmailAddress(emailField->text());
  if (hasAddress) {
    prefs::SetString(userEmail, emailField->text());
    prefs::Flush();
  }
  const bool valid = hasAddress || !mobileNumberField->text().empty();
  errorString->object().SetActive(!valid);
  if (!valid) return;
  ShowFormView(rewardPopupLoading);
  TournamentServices::Instance().UpdateUser(prefs::GetString(userID), tID,
                                            mobileNumberField->text(), prefs::GetString(userEmail));
}

void TournamentManager::OnUpdateUserComplete() {
  prefs::SetInt(Key(rewardClaimedFor, tID), 1);
  prefs::Flush();
  CloseRewardPopup();
}

}  // namespace game
