// The tournament list, the popup, and joining.
#include "online/tournament/TournamentManager.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "menus/hub/GUIManager.h"
#include "menus/map/LevelManager.h"
#include "online/OnlineIdentity.h"
#include "online/tournament/TournamentServices.h"

namespace game {
namespace {

using Services = TournamentServices;
using Self = TournamentManager;

// Bounds for a downloaded picture: 4 << 20 is 4194304 bytes of reply, and the side limit is
// applied when the bytes are turned into a texture.
constexpr std::size_t kLargestPictureBytes = 4 << 20;
constexpr int kLargestPictureSide = 2048;

void SetAll(const std::vector<Handle<Text>>& labels, const std::string& text) {
  for (const Handle<Text>& label : labels) label->text = text;
}

}  // namespace

// Joins the parts without a separator, so the prefix rulesText_tournament and the id 12 give
// rulesText_tournament12.
std::string TournamentManager::Key(std::string_view prefix, std::string_view id,
                                   std::string_view board) {
  return fmt::format("{}{}{}", prefix, id, board);
}

// tID is not used here, because it can name a listed tournament that the player has not joined.
int TournamentManager::GetNumberOfPeopleToShowInLeaderboard() {
  return prefs::GetInt(Key(numberOfPeopleToShowInLeaderboard, prefs::GetString(tournamentID)));
}

int TournamentManager::GetNumberOfPeopleToReward() {
  return prefs::GetInt(Key(numberOfPeopleToReward, prefs::GetString(tournamentID)));
}

// Connects the replies of TournamentServices to this object. An event added here must also stand
// in the list in OnDisable, or its subscription would remain after disabling.
void TournamentManager::Awake() {
  instance = this;
  Services::getTournamentsComplete.Add(*this, &Self::OnGetTournamentsComplete);
  Services::registerUserComplete.Add(*this, &Self::OnRegisterUserComplete);
  Services::registerUserFailed.Add(*this, &Self::OnRegisterUserFailed);
  Services::pushScoresComplete.Add(*this, &Self::OnPushScoresComplete);
  Services::pushScoresFailed.Add(*this, &Self::OnPushScoresFailed);
  Services::getScoresComplete.Add(*this, &Self::OnGetScoresComplete);
  Services::getScoresFailed.Add(*this, &Self::OnGetScoresFailed);
  Services::getScoresDummyComplete.Add(*this, &Self::OnGetScoresDummyComplete);
  Services::getScoresDummyFailed.Add(*this, &Self::OnGetScoresDummyFailed);
  Services::updateUserComplete.Add(*this, &Self::OnUpdateUserComplete);
  Services::updateUserFailed.Add(*this, &Self::RewardConnectionError);
}

// Subscribing happens in Awake and not on enabling, which is why the object has to stay shown to
// go on receiving replies.
void TournamentManager::OnDisable() {
  for (Event<std::string>* event :
       {&Services::getTournamentsComplete, &Services::registerUserComplete,
        &Services::registerUserFailed, &Services::pushScoresComplete, &Services::pushScoresFailed,
        &Services::getScoresComplete, &Services::getScoresFailed, &Services::getScoresDummyComplete,
        &Services::getScoresDummyFailed, &Services::updateUserComplete,
        &Services::updateUserFailed}) {
    event->Remove(*this);
  }
}

void TournamentManager::Start() {
  for (const auto& panel :
       {tournamentPopup, tournamentLeaderBoard, tournamentButtonMain, nextTornamentPanel}) {
    panel->SetActive(false);
  }
}

void TournamentManager::Update() {
  const bool watching = tournamentPopup->activeSelf() || tournamentLeaderBoard->activeSelf();
  if (tActive && watching) untilEnd_.elapsed += time::Delta();
  if (untilNext_) untilNext_->elapsed += time::Delta();
  SetAll(timerTexts, untilEnd_.Text());
  // With no next tournament known, a default Countdown supplies the text.
  timerText2->text = untilNext_.value_or(Countdown()).Text();
}

// The button stays hidden until the reply brings a running tournament or one joined earlier; an
// unreadable reply leaves it hidden.
void TournamentManager::CheckTournamentsAndShowButton() {
  tournamentButtonMain->SetActive(false);
  Services::Instance().GetTournaments();
}

void TournamentManager::OnGetTournamentsComplete(const std::string& response) {
  log::Info("OnGetTournamentsComplete RESPONCE (GUIManager) = {}", http::Quote(response));
  const std::optional<TournamentList> reply = TournamentList::Parse(response);
  if (!reply) return;
  if (reply->crossPromotionEnabled && GUIManager::instance) {
    GUIManager::instance->showCR = true;
    GUIManager::instance->cRButton->SetActive(true);
  }
  if (reply->current) {
    ShowListed(*reply->current);
  } else {
    ShowJoinedLast(reply->hasUpcoming);
  }
  // A reply without this countdown keeps the one that is already running.
  if (reply->untilNext) untilNext_ = reply->untilNext;
  if (reply->hasUpcoming) timerText2->object().parent()->SetActive(true);
}

// Takes over the listed tournament and stores its texts and counts under its id, so that
// ShowJoinedLast can still show it when the server has stopped listing it.
void TournamentManager::ShowListed(const Tournament& tournament) {
  tID = tournament.id;
  tActive = tournament.running;
  untilEnd_ = tournament.untilEnd;
  if (tActive) {
    tournamentButtonMain->SetActive(true);
    playButton->SetActive(true);
    // The map's tournament images are for a player who has joined this very tournament, and
    // LevelManager may be absent.
    if (prefs::GetString(tournamentID) == tID && LevelManager::instance) {
      LevelManager::instance->EnableEndlessTornamentImages();
    }
  }
  prefs::SetInt(Key(numberOfPeopleToShowInLeaderboard, tID), tournament.rowsShown);
  prefs::SetInt(Key(numberOfPeopleToReward, tID), tournament.winners);
  prefs::SetString(Key(rulesTextString, tID), tournament.rules);
  prefs::SetString(Key(rewardTextString, tID), tournament.reward);
  prefs::SetString(Key(titleTextString, tID), tournament.name);
  prefs::Flush();
  // Reads back the texts just stored, so it must follow the writes above.
  ShowStoredTexts();
  headingText->text = Localized("Tournament Rankings");
  Run(&Self::DownloadPicture, tournament.thumbPath);
}

// With no tournament listed, falls back on the one joined last and the texts stored while it was
// listed. If none was joined, tID keeps its value and the method ends with the play button hidden.
void TournamentManager::ShowJoinedLast(bool hasUpcoming) {
  playButton->SetActive(false);
  if (prefs::GetString(tournamentID).empty()) return;
  tID = prefs::GetString(tournamentID);
  tActive = false;
  tournamentButtonMain->SetActive(true);
  ShowStoredTexts();
  headingText->text = Localized("Congratulations Winners");
  for (const Handle<Text>& timer : timerTexts) timer->object().parent()->SetActive(false);
  CheckForPrize(kKillsBoard);
  if (hasUpcoming) nextTornamentPanel->SetActive(true);
}

void TournamentManager::ShowStoredTexts() {
  const std::string reward = prefs::GetString(Key(rewardTextString, tID));
  SetAll(infoTexts, prefs::GetString(Key(rulesTextString, tID)));
  SetAll(rewardTexts, reward);
  SetAll(titleTexts, prefs::GetString(Key(titleTextString, tID)));
  // A reward text that cannot be parsed gives default prizes, so those of a tournament shown
  // before do not linger.
  prizes_ = Prizes::Parse(reward).value_or(Prizes());
}

// The address is taken by value because the coroutine outlives the call that starts it. A failed
// transfer or an unreadable picture leaves the images as they were.
Routine TournamentManager::DownloadPicture(std::string address) {
  // The address comes from outside, so the request is unsigned and what it brings is bounded.
  http::Request request = http::Get(address);
  request.largestReply = kLargestPictureBytes;
  const http::Transfer transfer(request);
  co_await transfer.Finished();
  if (!transfer.response().ok()) co_return;
  const Texture picture = Texture::FromBytes(transfer.response().body, kLargestPictureSide);
  if (!picture) co_return;
  for (const Handle<Image>& image : allImages) image->sprite = picture;
}

// Each view is compared with the wanted one, so a null handle hides all five.
void TournamentManager::ShowOnly(const Handle<Object>& view) {
  for (const auto& each : {loadingPanel, tournamentPanel, errorPanel, loginPanel, infoPanel}) {
    each->SetActive(each == view);
  }
}

void TournamentManager::OpenTournamentPopup() {
  tournamentPopup->SetActive(true);
  ShowOnly(tournamentPanel);
  // For the tournament already joined, the board is opened on top of the popup.
  if (prefs::GetString(tournamentID) == tID) OpenTournamentLeaderBoard();
}

// Works as a step back: the info and login views return to the tournament view, and from the
// others the popup closes.
void TournamentManager::CloseTournamentPopup() {
  if (infoPanel->activeSelf() || loginPanel->activeSelf()) return ShowOnly(tournamentPanel);
  tournamentPopup->SetActive(false);
  ShowOnly(nullptr);
}

void TournamentManager::ConnectionError() {
  loadingPanel->SetActive(false);
  errorPanel->SetActive(true);
}

// With the board closed, a press goes to the popup. With it open, the info popup is closed in any
// case, and then the reward popup if it is shown, or else the board.
void TournamentManager::AndroidBack() {
  if (!tournamentLeaderBoard->activeSelf()) {
    if (tournamentPopup->activeSelf()) CloseTournamentPopup();
    return;
  }
  CloseInfoPopup();
  if (rewardPopup->activeSelf()) return CloseRewardPopup();
  CloseTournamentLeaderBoard();
}

// Registers the player for tID. Without a tournament identity it only shows the login view, and a
// tournament login calls it again once the identity is stored.
void TournamentManager::Participate() {
  if (!identity::HasTournamentId()) {
    tournamentPanel->SetActive(false);
    loginPanel->SetActive(true);
    for (const Handle<Object>& button : androidLoginButts) button->SetActive(true);
    for (const Handle<Object>& button : iphoneLoginButts) button->SetActive(false);
    return;
  }
  const std::string id = prefs::GetString(userID);
  const std::string name = prefs::GetString(userName);
  if (prefs::GetString(keys::kLeaderboardUserName).empty()) {
    // An empty leaderboard name is filled from the tournament identity: the id a1 and the name Bob
    // give a1*Bob.
    prefs::SetString(keys::kLeaderboardUserName, id + "*" + name);
  }
  // Saved before the next line overwrites it, and only if nothing is saved yet. With A joined and
  // B awaiting its reply, a second call would otherwise record B as the earlier tournament, and a
  // failure could not bring A back.
  if (!joinedBefore_) joinedBefore_ = prefs::GetString(tournamentID);
  prefs::SetString(tournamentID, tID);
  prefs::Flush();
  Services::Instance().ResgisterUser(prefs::GetString(userEmail), id, name, tID);
}

// The board opens only after this first push of zeros succeeds. firstTime must be set before
// PushScores, since the push handlers do nothing without it.
void TournamentManager::OnRegisterUserComplete() {
  joinedBefore_.reset();
  firstTime = true;
  loadingPanel->SetActive(true);
  tournamentPanel->SetActive(false);
  Services::Instance().PushScores(prefs::GetString(userEmail), prefs::GetString(userID),
                                  prefs::GetString(userName), tID, "0", "0", "0", "0", "0", "0",
                                  "0");
}

// For a player who had joined none, the saved value is empty, and writing it back restores exactly
// that state.
void TournamentManager::OnRegisterUserFailed() {
  // Or the player would count as joined, and never be offered Play again.
  if (joinedBefore_) prefs::SetString(tournamentID, *std::exchange(joinedBefore_, std::nullopt));
  prefs::Flush();
  ConnectionError();
}

// The exchange clears the mark, so later pushes finish without opening the board.
void TournamentManager::OnPushScoresComplete() {
  if (std::exchange(firstTime, false)) OpenTournamentLeaderBoard();
}

void TournamentManager::OnPushScoresFailed() {
  if (firstTime) ConnectionError();
}

}  // namespace game
