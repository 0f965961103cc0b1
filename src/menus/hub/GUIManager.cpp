// The hub's start, its frame, the mode and the unlock video.
#include "menus/hub/GUIManager.h"

#include "ads/AdsManager_QMX.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/LocalizedText.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SavedValues.h"
#include "foundation/SoundSettings.h"
#include "foundation/saving/SaveNotices.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "foundation/tables/MissionDetails.h"
#include "menus/achievements/AchievementsManager.h"
#include "menus/hub/HubPanels.h"
#include "menus/legacy/ClickCheck.h"
#include "menus/map/LevelManager.h"
#include "online/tournament/TournamentManager.h"

namespace game {

using hub::SetShown;
using hub::Shown;

// The newest hub to wake takes over the shared handle, replacing whatever an earlier hub left
// there.
void GUIManager::Awake() { instance = this; }

void GUIManager::Start() {
  // While the stored value is 0 the player must choose a language: both the panel and its blocker
  // are shown, and BackKey ignores presses as long as the panel is up.
  const bool chooseLanguage = prefs::GetInt(hub::kFirstTimeLanguage) == 0;
  SetShown(languageSelectionParent, chooseLanguage);
  SetShown(languageSelectionBlocker, chooseLanguage);
  // Told in the player's language, so after the first start's choice.
  if (!chooseLanguage) SaveNotices::TellOfDamagedSave();
  hub::HideBanner();
  if (appOpenOnMenuReturn) {
    if (AdsManager_QMX* ads = AdsManager_QMX::_instance.get()) ads->ShowAppOpenAdOnSplash();
  } else {
    appOpenOnMenuReturn = true;
  }
  DebugInit();
  app::KeepScreenAwake(false);
  UpdateQuestsCount();
  // Looked up on the hub's own object. DebugKeys tests the handle before using it, so a hub
  // without this component still runs.
  clickCheck = object().Get<ClickCheck>();

  GameState& state = GameState::GetInstance();
  // A one-time request to start on the map instead of the main menu. It is cleared at once,
  // because GameState keeps it beyond this start and the next one would open the map again.
  if (state.openMissionScreen) {
    state.openMissionScreen = false;
    log::Warning("turning off OPenMission:{}", state.openMissionScreen);
    SetShown(mapGui, true);
    SetShown(mapGuiWorld, true);
    for (const Handle<Object>* panel :
         {&soldierImage, &splash, &mainGui, &Settingobject, &gunpannelGui}) {
      SetShown(*panel, false);
    }
    if (LevelManager* map = LevelManager::instance.get()) map->OpenMissionSelection();
    // By then the map is already up, so ShowMenuButton opens it again without a wait. This pass
    // adds what the lines above leave out: the star counts of both modes and the tutorial step.
    After(1.0f, &GUIManager::ShowMapGui);
    if (TournamentManager* tournaments = TournamentManager::instance.get()) {
      tournaments->CheckTournamentsAndShowButton();
    }
  } else {
    ShowMainMenu();
  }
  time::SetScale(1.0f);
  // The statistics must be loaded before the mode is chosen below, because those calls write the
  // labels from them through UpdateStatsFunc.
  if (GameStatisticsManager* statistics = GameStatisticsManager::instance.get()) {
    statistics->LoadStats();
  }
  // This has to come before the mode is chosen: LegendaryModeSelected refuses while the completed
  // count is below the total, and this call may raise that count.
  MarkCampaignCompleted();
  // The first call of each pair sets the statistics labels and their buttons, the second the mode
  // itself. A refused Legendary leaves the first pair changed, shows the notice and keeps the
  // current mode text.
  if (state.currentGameMode == NameOf(GameMode::Heroic)) {
    HeroicClicked();
    HeroicModeSelected();
  } else {
    LegendaryClicked();
    LegendaryModeSelected();
  }
}

// Progress is kept in two forms: a count of missions done, and a flag for each mission that
// ForceUnlockNextMission opens in a later chapter. This joins them. With 10 of 12 done, flags 11
// and 12 must both be 1 before the count becomes 12; if 11 is missing, nothing is written.
void GUIManager::MarkCampaignCompleted() {
  const int total = GameState::GetInstance().totalMissionsHeroic;
  const int completed = saved::MissionsCompleted();
  if (completed >= total) return;
  for (int position = completed + 1; position <= total; ++position) {
    if (prefs::GetInt(keys::MissionUnlocked(position)) != 1) return;
  }
  prefs::SetInt(keys::kMissionsCompleted, total);
  prefs::Flush();
}

// The header, the flames and the video offer are worked out afresh on each update, so code that
// opens a screen or changes a total has no need to notify them.
void GUIManager::Update() {
  ShowHeader();
  ShowFlames();
  OfferUnlockVideo();
  DebugKeys();
  if (input::KeyUp(Key::Escape)) BackKey();
}

// Without a statistics object the labels keep their last text, the star total included.
void GUIManager::ShowHeader() {
  const GameStatisticsManager* statistics = GameStatisticsManager::instance.get();
  if (!statistics) return;
  const std::string medals = std::to_string(statistics->totalMedals);
  if (MainMenuMedals) MainMenuMedals->text = medals;
  if (totalMedalsStats) totalMedalsStats->text = medals;
  if (starsText) starsText->text = std::to_string(statistics->totalCash);
  if (starsTextReal) starsTextReal->text = hub::StarHeader();
}

// The flames go out as soon as one of these seven screens is shown. The quit, social and GPGS
// dialogues are not in the list, so the flames keep burning behind them.
void GUIManager::ShowFlames() {
  if (!flames) return;
  bool covered = false;
  for (const Handle<Object>* screen : {&mapGui, &gunpannelGui, &Settingobject, &statsGui, &shopGui,
                                       &achievementsObj, &leaderBoardMenu}) {
    covered = covered || Shown(*screen);
  }
  flames->SetActive(!covered);
}

void GUIManager::OfferUnlockVideo() {
  if (!watchVideoMission) return;
  // The checks stop at the first that fails, so the chapter's lock is asked about only when the
  // map is open, an ad is ready and a chapter has been entered. Chapters count from 0, so the
  // offer covers the first two. It ends when the Heroic count reaches its total, which is also
  // when Legendary opens.
  const auto offered = [this] {
    if (!Shown(mapGui)) return false;
    const AdsManager_QMX* ads = AdsManager_QMX::_instance.get();
    if (!ads || !ads->IsRewardedAdAvailable()) return false;
    if (saved::MissionsCompleted() >= GameState::GetInstance().totalMissionsHeroic) {
      return false;
    }
    LevelManager* map = LevelManager::instance.get();
    return map && map->selectedChapter <= 1 && map->chapterSelected &&
           !map->ChapterCheckLockedWarning(map->selectedChapter);
  };
  watchVideoMission->SetActive(offered());
}

namespace {

/// The mode's name, in the player's language when the label follows it.
void ShowModeName(const Handle<Text>& label, const std::string& mode) {
  if (!label) return;
  // A label with this component gets the name as a term and its text is left alone, so the plain
  // name does not overwrite the translation.
  if (auto* term = label->object().Get<LocalizedText>()) return term->SetTerm(mode);
  label->text = mode;
}

}  // namespace

// Changes which mode's statistics are on view, not the mode being played. Each mode has a selected
// object and a plain one, and exactly one of the two is meant to be up: HeroicSelected goes with
// Legendary, LegendarySelected with Heroic.
void GUIManager::HeroicClicked() {
  UpdateStatsFunc(true);
  SetShown(HeroicSelected, true);
  SetShown(Legendary, true);
  SetShown(Heroic, false);
  SetShown(LegendarySelected, false);
}

// Unlike LegendaryModeSelected this asks for no finished campaign, so the Legendary figures can be
// viewed while the mode is still closed.
void GUIManager::LegendaryClicked() {
  UpdateStatsFunc(false);
  SetShown(LegendarySelected, true);
  SetShown(Heroic, true);
  SetShown(Legendary, false);
  SetShown(HeroicSelected, false);
}

void GUIManager::HeroicModeSelected() {
  UpdateStatsFunc(true);
  SetShown(HeroicSelectedSettings, true);
  SetShown(LegendarySettings, true);
  SetShown(HeroicSettings, false);
  SetShown(LegendarySelectedSettings, false);
  const std::string mode = NameOf(GameMode::Heroic);
  prefs::SetString(hub::kGameModeKey, mode);
  // The mode must be set before ShowHeader, because the star total there is the current mode's.
  GameState::GetInstance().currentGameMode = mode;
  if (gameModeImage) gameModeImage->sprite = heroicSprite;
  ShowModeName(gameModeText, mode);
  ShowHeader();
  if (LevelManager* map = LevelManager::instance.get()) map->SwitchToHeroic();
}

void GUIManager::LegendaryModeSelected() {
  const int completed = saved::MissionsCompleted();
  log::Info("MissionsCompleted: {}", completed);
  // The refusal comes before anything is changed, so the buttons, the mode and the map stay as
  // they were. With 40 missions, 39 done gives the notice and 40 goes on.
  if (completed < GameState::GetInstance().totalMissionsHeroic) {
    SetShown(ModeErrorNotificationObject, true);
    return;
  }
  UpdateStatsFunc(false);
  SetShown(LegendarySelectedSettings, true);
  SetShown(HeroicSettings, true);
  SetShown(LegendarySettings, false);
  SetShown(HeroicSelectedSettings, false);
  const std::string mode = NameOf(GameMode::Legendary);
  GameState::GetInstance().currentGameMode = mode;
  if (gameModeImage) gameModeImage->sprite = legendarySprite;
  ShowModeName(gameModeText, mode);
  LevelManager* map = LevelManager::instance.get();
  if (map) map->CalculateAndShowStarsLegendary();
  if (starsText && GameStatisticsManager::instance) {
    starsText->text = std::to_string(GameStatisticsManager::instance->totalCash);
  }
  if (map) map->SwitchToLegendary();
}

void GUIManager::HideModeError() { SetShown(ModeErrorNotificationObject, false); }

// Only asks for the ad; no progress is written here.
void GUIManager::WatchVideoForMission() {
  if (AdsManager_QMX* ads = AdsManager_QMX::_instance.get()) {
    ads->ShowRewardedAd(AdRewardType::mission_unlock, 0);
  }
}

// Opens one more mission in the chapter on view, and nothing if that chapter is locked. Legendary
// and the first Heroic chapter move a count forward by one; later Heroic chapters set one flag for
// a single mission.
void GUIManager::ForceUnlockNextMission() {
  LevelManager* map = LevelManager::instance.get();
  if (!map || map->ChapterCheckLockedWarning(map->selectedChapter)) return;
  if (GameState::GetInstance().currentGameMode != NameOf(GameMode::Heroic)) {
    prefs::SetInt(keys::kMissionsCompletedLegendary, saved::MissionsCompletedLegendary() + 1);
    prefs::Flush();
    map->CheckMissionLocksCompletedRewardsLegendary();
    return;
  }
  if (map->selectedChapter == 0) {
    prefs::SetInt(keys::kMissionsCompleted, saved::MissionsCompleted() + 1);
    prefs::Flush();
    map->CheckMissionLocksCompletedRewards();
    return;
  }
  const auto& chapters = MissionDetails::GetInstance().chaptersList;
  // This also covers an empty chapter list, whose size of 0 rejects every index, so the call to
  // front() below has a first chapter to read.
  if (map->selectedChapter < 0 || map->selectedChapter >= static_cast<int>(chapters.size())) {
    return;
  }
  // Later chapters open card by card, counted on from the end of the first.
  const int base = static_cast<int>(chapters.front().size()) + 1;
  log::Info("CHAPTER 2 - Unlocking");
  log::Info("Chapter1 Count: {}", base);
  const int count = static_cast<int>(chapters[map->selectedChapter].size());
  // Finds the first mission still closed. If the first chapter has 20 missions, base is 21; in the
  // second chapter, with flag 21 set and 22 not, the loop passes 21, sets 22 and stops. With every
  // flag set it ends without a change.
  for (int i = 0; i < count; ++i) {
    const std::string key = keys::MissionUnlocked(base + i);
    if (prefs::GetInt(key) != 0) {
      log::Info("AlreadyUnlocked: {}", base + i);
      continue;
    }
    log::Info("Unlocking.. {}", base + i);
    // MarkCampaignCompleted looks for exactly this 1. It is stored before the map is told to check
    // its locks.
    prefs::SetInt(key, 1);
    prefs::Flush();
    map->CheckMissionLocksCompletedRewards();
    return;
  }
}

void GUIManager::PlaySound(const Sound& sound) {
  // The setting is read at each sound, so switching effects off counts from the next click.
  if (!SoundEffectsOn()) return;
  if (AudioSource* source = object().Get<AudioSource>()) source->PlayOneShot(sound);
}

void GUIManager::ButtonClick() { PlaySound(btnClick); }
void GUIManager::MissionSelect() { PlaySound(msnSelect); }
void GUIManager::GunBuy() { PlaySound(buySound); }
void GUIManager::GunUpgrade() { PlaySound(upgradeSound); }

void GUIManager::EnableCR() {
  if (!showCR || !cRButton) return;
  if (Animator* animator = cRButton->Get<Animator>()) animator->SetTrigger("animate");
}

// Update does not refresh this count, so it must be called again when the number of unclaimed
// medals changes. The text has at least two digits: 3 gives "03" and 12 gives "12".
void GUIManager::UpdateQuestsCount() {
  if (!questsText) return;
  questsText->text = fmt::format("{:02}", AchievementsManager::GetInstance().unclaimedMedals);
}

}  // namespace game
