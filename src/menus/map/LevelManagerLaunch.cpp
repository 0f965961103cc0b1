// The launch of a mission from its card, and the map's smaller helpers: the download panel, the
// typewriter, the red locks, the weapon check and the remote switch of the missions button.

#include "engine/audio/AudioSource.h"
#include "engine/net/Encoding.h"
#include "engine/net/Http.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SavedValues.h"
#include "foundation/SceneNames.h"
#include "foundation/SoundSettings.h"
#include "foundation/download/ZAV_DownloadingScreen.h"
#include "foundation/tables/MissionDetails.h"
#include "menus/hub/GUIManager.h"
#include "menus/map/LevelManager.h"
#include "online/analytics/TimeEvents.h"

namespace game {
namespace {

// The two uses multiply out to the length of the load bar's run: twenty steps of 0.05 seconds,
// about one second before the scene loads.
constexpr float kLoadStep = 0.05f;  ///< Of the bar, and seconds between steps.
constexpr float kFirstLetter = 0.1f;
constexpr float kLetterInterval = 0.05f;
constexpr float kRedLockTime = 2.1f;
constexpr float kDownloadShownDone = 1.0f;
constexpr std::string_view kSwitchPath = "/irnmeadwws/ws/ironMeadows";

void Show(const Handle<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const Handle<Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

// The cast cuts the fraction off, so 0.996 reads "99% Done" and 100 appears only once progress
// reaches 1.
std::string ProgressText(float progress) {
  return fmt::format("{}% Done", static_cast<int>(progress * 100.0f));
}

/// The bytes of the UTF-8 character that starts there, so that no letter is shown in halves.
int LetterLength(std::string_view text, int at) {
  // Starts at one, so the typewriter moves on even over a malformed byte. Bytes of the form
  // 10xxxxxx continue a character: for "é", stored as C3 A9, the second byte passes the mask test
  // and the result is 2.
  int length = 1;
  while (at + length < std::ssize(text) &&
         (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) {
    ++length;
  }
  return length;
}

bool IsSniper(AllGuns gun) {
  return gun == AllGuns::Sniper || gun == AllGuns::Sniper_1 || gun == AllGuns::Sniper_2;
}

}  // namespace

// The first tap takes the latch and later taps are ignored, so two quick taps cannot start two
// launches. PlayLevel itself does not look at the latch, which lets the launch after a download go
// straight to it.
void LevelManager::OpenMissionStatement(int mission) {
  if (lastSelectedMission != -1) return;
  lastSelectedMission = mission;
  PlayLevel(mission);
}

void LevelManager::PlayLevel(int mission) {
  if (SoundEffectsOn() && btnClick) object().Require<AudioSource>().PlayOneShot(btnClick);
  missionsCompleted = saved::MissionsCompleted();
  log::Info("missionsCompleted: {}", missionsCompleted);
  log::Info("missionNum: {}", mission);
  // Returning here leaves startingLevel, the game state and the saved level as they were; only the
  // click and the refreshed missionsCompleted have happened.
  if (!GameState::CheckIsGameDownloaded(mission)) return;
  startingLevel = true;
  if (TimeEvents::instance) TimeEvents::instance->AddMissionNum(mission);

  GameState& state = GameState::GetInstance();
  const MissionDetails& details = MissionDetails::GetInstance();
  state.currentMission = static_cast<AllMissions>(mission);
  // The table lists the missions in the order of their identifiers.
  if (const MissionDetails::Mission* listed = details.FindByNumber(mission)) {
    state.currentMissionTitle = listed->title;
  }
  // The position counts from 1, unlike a list index. It is stored and also handed to LoadRoutine,
  // which subtracts 1 to find the card. State and preference are both written before the routine
  // starts, so they are in place when the next scene loads.
  const int position = details.GetMissionNumberFromEnum(state.currentMission);
  prefs::SetInt(keys::kCurrentLevel, position);
  log::Info("Current Mission = {}", NameOf(state.currentMission));
  Run(&LevelManager::LoadRoutine, position);
}

Routine LevelManager::LoadRoutine(int number) {
  const MissionDetails::ChapterAndIndex card =
      MissionDetails::GetInstance().GetMissionChapterAndIndex(number - 1);
  Handle<Image> bar;
  // A card with no bar in the table leaves the handle empty. FillLoadBar still waits its full time
  // then, so the scene loads with the same delay.
  if (card.chapter < std::ssize(progressBar) &&
      card.index < std::ssize(progressBar[card.chapter])) {
    bar = progressBar[card.chapter][card.index];
  }
  co_await FillLoadBar(bar);
  // Position 1, the first mission in the table, gets its own intro scene.
  scene::Load(number == 1 ? scenes::kGameIntro : scenes::kMissionIntro);
  co_await NextFrame();
}

Routine LevelManager::LoadRoutineLegendary(int number) {
  Handle<Image> bar;
  // These bars form one flat list without chapters, and number counts from 1: number 3 fills
  // element 2.
  if (number >= 1 && number <= std::ssize(progressBarLegendary)) {
    bar = progressBarLegendary[number - 1];
  }
  co_await FillLoadBar(bar);
  scene::Load(scenes::kMissionIntro);
  co_await NextFrame();
}

Routine LevelManager::FillLoadBar(Handle<Image> bar) {
  // The bar sits inside a parent that may be hidden, so the parent is shown before the first fill.
  if (bar && bar->object().parent()) bar->object().parent()->SetActive(true);
  // The twentieth step of 0.05 lands just above 1, so the bar is full after twenty waits.
  float fill = kLoadStep;
  while (true) {
    if (bar) bar->SetFill(fill);
    co_await Seconds(kLoadStep);
    // Tested after the wait, so the full bar stays visible for one step before the caller loads
    // the scene.
    if (fill >= 1.0f) break;
    fill += kLoadStep;
  }
}

// Shows the main statement at once and leaves the second one to Update, which types it. Here
// number is an index from 0, checked against each list separately because their lengths may
// differ; outside a list, that text is empty.
void LevelManager::SetMissionStatement(int number) {
  SetText(missionSecText, "");
  tempStatement = number >= 0 && number < std::ssize(missionSecStatements)
                      ? missionSecStatements[number]
                      : std::string();
  const bool hasMain =
      number >= 0 && number < std::ssize(missionMainStatements) && missionMainStatements[number];
  SetText(missionMainText, hasMain ? missionMainStatements[number]->text : std::string());
  // With nothing to type there is nothing to wait for.
  setStatement = !tempStatement.empty();
  timer = kFirstLetter;
  indexSecStatement = 0;
}

// Types at most one character a frame. The timer is set afresh instead of carrying over the
// overshoot, so five letters take at least 0.1 + 4 × 0.05 = 0.3 seconds, and longer at low frame
// rates.
void LevelManager::Update() {
  if (timer > 0.0f) timer -= time::Delta();
  if (!setStatement || timer > 0.0f) return;
  timer = kLetterInterval;
  const int letter = LetterLength(tempStatement, indexSecStatement);
  if (missionSecText) missionSecText->text += tempStatement.substr(indexSecStatement, letter);
  // The index counts bytes, not letters, so it moves by the whole character. Typing stops as soon
  // as it reaches the end, which keeps the substr above within the string.
  indexSecStatement += letter;
  if (indexSecStatement >= std::ssize(tempStatement)) setStatement = false;
}

void LevelManager::LockedClicked(int slot) {
  if (startingLevel) return;
  for (const Handle<Object>& description : BtnDescription) Show(description, false);
  SetText(missionSecText, "");
  SetText(missionMainText, "");
  // Without this, Update would go on adding letters to the text just cleared.
  setStatement = false;
  // Also drops the timer of an earlier tap. If a second lock is tapped one second after the first,
  // it flashes for its full 2.1 seconds instead of going dark after 1.1.
  RedLockedOFF();
  // Slots count from 1, and the flashing part is the second child, hence the test for more than
  // one child.
  if (slot >= 1 && slot <= std::ssize(levelLocks)) {
    const Handle<Object>& lock = levelLocks[slot - 1];
    if (lock && lock->childCount() > 1) lock->child(1).SetActive(true);
  }
  After(kRedLockTime, &LevelManager::RedLockedOFF);
}

// Runs both from the timer and directly; cancelling first means a direct call leaves no later one
// pending.
void LevelManager::RedLockedOFF() {
  Cancel(&LevelManager::RedLockedOFF);
  for (const Handle<Object>& lock : levelLocks) {
    if (lock && lock->childCount() > 1) lock->child(1).SetActive(false);
  }
}

// Just one mission has a weapon rule, and any of the three sniper values meets it. A refusal also
// hides the play buttons and selection frames; a later success hides the notification but does not
// bring those back.
bool LevelManager::CheckMissionValidity(int mission) {
  const bool needsSniper = mission == NumberOf(AllMissions::k_PathwayToTunnel_Part2);
  if (!needsSniper || IsSniper(GameState::GetInstance().primaryWeapon)) {
    Show(missionErrorNotification, false);
    return true;
  }
  SetText(missionErrorText, Localized("Primary weapon must be a Sniper Rifle for this mission"));
  Show(missionErrorNotification, true);
  for (const Handle<Object>& button : playButtons) Show(button, false);
  for (const Handle<Object>& frame : selectionFrames) Show(frame, false);
  return false;
}

void LevelManager::TakeToShop() {
  if (GUIManager::instance) GUIManager::instance->showWeapons();
}

void LevelManager::DownloadScene(int mission) {
  // Undoes the swap made by ShowDownloadError, so a retry shows progress again instead of the old
  // error.
  if (errorText) errorText->object().SetActive(false);
  if (downloadText) downloadText->object().SetActive(true);
  if (downloadTextHeading) downloadTextHeading->object().SetActive(true);
  log::Info("index: {}", mission);
  // Kept until the download ends, because CloseDownloadPanelAfterAWhile has no other way to know
  // what to launch.
  downloadingMission_ = mission;
  if (downloadBar) downloadBar->SetFill(0.0f);
  SetText(downloadText, ProgressText(0.0f));
  Show(downloadPanel, true);
  UpdateDownloadPanel(0.0f);
  if (sceneAssetDownloader) {
    sceneAssetDownloader->DownloadScene(std::string(GameState::SceneName(mission)));
  }
}

void LevelManager::UpdateDownloadPanel(float progress) {
  if (downloadBar) downloadBar->SetFill(progress);
  SetText(downloadText, ProgressText(progress));
}

// Leaves the full bar and "100% Done" on show for one second before the panel closes and the
// mission starts.
void LevelManager::CloseDownloadPanel() {
  UpdateDownloadPanel(1.0f);
  After(kDownloadShownDone, &LevelManager::CloseDownloadPanelAfterAWhile);
}

void LevelManager::CloseDownloadPanelAfterAWhile() {
  Show(downloadPanel, false);
  // The mission that the download was for; the downloader does not keep it.
  if (downloadingMission_ > 0) PlayLevel(std::exchange(downloadingMission_, -1));
}

void LevelManager::CloseDownloadPanelButton() {
  // Closing the panel in the second after a finished download launches nothing.
  Cancel(&LevelManager::CloseDownloadPanelAfterAWhile);
  // Should CloseDownloadPanel still be called later, it will find no mission to launch.
  downloadingMission_ = -1;
  Show(downloadPanel, false);
  if (sceneAssetDownloader) sceneAssetDownloader->DownloadFailed();
}

// The error takes the place of the progress texts; the panel stays as it is, and the mission
// remains remembered.
void LevelManager::ShowDownloadError(const std::string& error) {
  SetText(errorText, fmt::format("{}: {}", Localized("Download Error"), error));
  if (errorText) errorText->object().SetActive(true);
  if (downloadText) downloadText->object().SetActive(false);
  if (downloadTextHeading) downloadTextHeading->object().SetActive(false);
}

Routine LevelManager::TestEnableMissions() {
  // Switched off before the request, so a failed request, an unreadable body or a missing "check"
  // leaves the button disabled. Only a true value turns it on.
  DisableMission();
  const std::string token = encoding::PercentEncode(settings::Get("missions.switchToken"));
  const http::Transfer transfer(http::Get(fmt::format(
      "{}{}?auth_token={}", settings::Get("missions.switchAddress"), kSwitchPath, token)));
  co_await transfer.Finished();
  const http::Response& reply = transfer.response();
  if (!reply.ok()) {
    log::Info("Error{}", reply.error);
    co_return;
  }
  log::Info("Success Get Scores = {}", http::Quote(reply.body));
  const std::optional<Value> body = json::Parse(reply.body);
  // The order of the tests matters: the key is looked up only once the body has parsed and is a
  // dictionary.
  const bool enabled = body && body->IsDictionary() && (*body)["check"].AsBool() == true;
  if (enabled) {
    EnableMission();
  } else {
    log::Info("Not Enabled");
  }
}

// Input and colour change together, and DisableMission reverses the same settings. Button and
// Image are looked up separately, so an object with just one of them still works.
void LevelManager::EnableMission() {
  if (missions) {
    if (Button* button = missions->Get<Button>()) button->interactable = true;
    if (Image* image = missions->Get<Image>()) image->catchesTouches = true;
  }
  if (missionsText) missionsText->color = textColorActive;
}

void LevelManager::DisableMission() {
  if (missions) {
    if (Button* button = missions->Get<Button>()) button->interactable = false;
    if (Image* image = missions->Get<Image>()) image->catchesTouches = false;
  }
  if (missionsText) missionsText->color = textColorInActive;
}

}  // namespace game
