#pragma once

#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "foundation/Common.h"
#include "foundation/state/Enumerations.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ChapterButton;
class MissionScrollerMultiple;
class ZAV_DownloadingScreen;

/// The mission map: which chapters and missions are open, their stars, the switch between the
/// chapter list and a chapter's missions, and the launch of the mission that the player taps.
/// Its object stays shown for the life of the menu, so a launch survives the map being closed.
class LevelManager final : public Component {
 public:
  static inline Handle<LevelManager> instance;
  static Handle<LevelManager> Instance() { return instance; }

  // The lists and their looks.
  int selectedChapter = 0;       ///< Shown now, or last.
  bool chapterSelected = false;  ///< A chapter's missions are shown, not the chapter list.
  int missionsCompleted = 0;     ///< "MissionsCompleted" as last read.
  Handle<MissionScrollerMultiple> missionScrollerMultiple;
  std::vector<Handle<ChapterButton>> chapterButtons;  ///< By chapter index.
  Handle<Text> titleText;
  Handle<Object> missionsCanvas;
  Handle<Object> chaptersCanvas;
  /// Over the missions of a chapter that lacks stars.
  Handle<Object> chapterLockDialogue;
  Handle<Text> chapterLockText;
  Handle<Image> chapterLockProgress;
  /// When a card of such a chapter is tapped.
  Handle<Object> chapterLockedWindow;
  Handle<Text> percentageText;
  Handle<Text> fractionText;
  Handle<Image> progressIMage;
  /// The looks of the endless missions' cards.
  std::vector<Handle<Object>> endlessNormalImages;
  std::vector<Handle<Object>> endlessTournamentImages;

  // The launch.
  Sound btnClick;  ///< Taken from the menu's mission-select sound.
  std::vector<std::vector<Handle<Image>>> progressBar;  ///< Each card's load bar, by chapter.
  int lastSelectedMission = -1;                         ///< The identifier launched; -1 until then.
  bool startingLevel = false;

  // The download of mission content.
  Handle<Object> downloadPanel;
  Handle<Image> downloadBar;
  Handle<Text> downloadText;
  Handle<Text> downloadTextHeading;
  Handle<Text> errorText;
  Handle<ZAV_DownloadingScreen> sceneAssetDownloader;

  // Mission statements, typed out a letter at a time.
  std::vector<Handle<Text>> missionMainStatements;
  std::vector<std::string> missionSecStatements;
  Handle<Text> missionMainText;
  Handle<Text> missionSecText;
  std::string tempStatement;
  bool setStatement = false;
  float timer = 0.0f;  ///< Seconds to the next letter.
  int indexSecStatement = 0;

  // Red locks: child 1 of each lock object flashes.
  std::vector<Handle<Object>> levelLocks;
  std::vector<Handle<Object>> BtnDescription;

  // The weapon that one mission insists on.
  Handle<Object> missionErrorNotification;
  Handle<Text> missionErrorText;
  std::vector<Handle<Object>> playButtons;
  std::vector<Handle<Object>> selectionFrames;

  // The remote switch of the missions button.
  Handle<Object> missions;
  Handle<Text> missionsText;
  Color textColorActive{0.8745098f, 0.6666667f, 0.047058824f, 1.0f};
  Color textColorInActive{0.2f, 0.19215687f, 0.09019608f, 1.0f};

  // Unlock rules and stars.
  bool ChapterCheckLockedWarning(int chapter) const;
  void CheckAndUpdateChapterLockState();
  void CheckMissionLocksCompletedRewards();
  void CalculateAndShowStars();
  void OpenChapterSelection();
  void OpenMissionSelection();
  void SelectChapter(int chapter);
  void EnableChapterLock();
  void DisableChapterLock();
  void ShowWarningChapterWarning();
  void HideChapterLockWindow();
  void CheckMissionLocksCompletedRewardsLegendary() {}
  void CalculateAndShowStarsLegendary() {}
  /// A mode change: the tabs, the locks and the banner follow the new mode's stars.
  void SwitchToHeroic();
  void SwitchToLegendary();
  void Reset() {}
  void EnableEndlessNormalImages();
  void EnableEndlessTornamentImages();

  // The launch and its neighbours.
  void OpenMissionStatement(int mission);
  void PlayLevel(int mission);
  Routine LoadRoutine(int number);
  Routine LoadRoutineLegendary(int number);
  std::vector<Handle<Image>> progressBarLegendary;
  void PlayLevelLegendary(int /*mission*/) {}
  void GunSetup(int /*number*/) {}
  void SetMissionStatement(int number);
  void LockedClicked(int slot);
  void RedLockedOFF();
  bool CheckMissionValidity(int mission);
  void TakeToShop();

  void DownloadScene(int mission);
  void UpdateDownloadPanel(float progress);
  void CloseDownloadPanel();
  void CloseDownloadPanelAfterAWhile();
  void CloseDownloadPanelButton();
  void ShowDownloadError(const std::string& error);
  bool MissionAlreadyDownloaded() const { return false; }

  Routine TestEnableMissions();
  void EnableMission();
  void DisableMission();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  /// The banner, in a mission list, as the selected chapter's lock says.
  void RefreshChapterLock();
  void RefreshAfterModeChange();
  Routine FillLoadBar(Handle<Image> bar);
  void ShowTitle(std::string_view term);

  int downloadingMission_ = -1;  ///< The mission whose content the download panel fetches.
};

}  // namespace game
