#pragma once

#include <array>

#include "engine/audio/Sound.h"
#include "foundation/Common.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class RatePopUpScript;

/// The in-game HUD. It holds the flags and counters that the whole mission shares, decides when the
/// mission is won, shows the pause and result screens, and books the result once.
class GUIManagerInGame final : public Component {
 public:
  enum class GamePlayState { GAME, PAUSE, FAILED, SUCCESS, SETTINGS, EMPTY };
  using enum GamePlayState;

  static inline Handle<GUIManagerInGame> instance;
  static inline bool resume = false;
  static inline bool missionfailed = false;
  static inline bool missionSuccess = false;
  static inline bool gameover = true;
  static inline bool gamestart = true;
  // Written by the weapon, the health readout and the enemies.
  static inline int magazinebullets = 0;
  static inline int totalbullets = 0;
  static inline int totalbulletsPerMagazine = 0;
  static inline float health = 0.0f;
  static inline int KilledAnimals = 0;

  GamePlayState stateGame = GAME;
  Handle<Object> playerObj;
  Handle<Object> powerUpNotifier;
  float timeSinceMissionBegun = 0.0f;
  int lowTimeCutoff = 10;  ///< Countdowns turn red under this many seconds.
  /// Seconds left to reach a timed checkpoint; -1 without one.
  float timerValueFromCP = -1.0f;
  bool killedBySniper = false;

  // Panels.
  Handle<Object> gamePlayPanelObj;
  Handle<Object> pausePanelObj;
  Handle<Object> settingsPanel;
  Handle<Object> loadingPanel;
  Handle<Object> successFailedPanelObj;  ///< Holds every result panel.
  Handle<Object> succesPanelObj;
  Handle<Object> failedPanelObj;
  Handle<Object> endlessPanelObj;
  Handle<Object> successAdPanelObj;
  Handle<Object> failedAdPanelObj;
  Handle<Object> endlessStatsPanel;
  Handle<Object> otherStatsPanel;
  Handle<Object> adRewardPanel;
  Handle<Object> leaderBoardMenu;
  Handle<Object> fbPanel;
  Handle<RatePopUpScript> rpScript;

  // Controls.
  Handle<Object> joystick;
  Handle<Object> miniMap;
  Handle<Object> pauseBtnObj;
  Handle<Object> settingsButton;
  Handle<Object> nightVisionButton;
  Handle<Object> armorHUDEquipButton;
  Handle<Object> armorGlow;
  Handle<Object> soundOnTexture;
  Handle<Object> soundOffTexture;
  Handle<Slider> sniperZoomSlider;
  Handle<Object> sniperZoomScope;
  std::vector<Handle<Object>> offOnSniperZoom;
  float minZoom = 2.0f;
  float maxZoom = 45.0f;

  // Counters.
  Handle<Slider> healthCounter;
  /// Covers the red of the health bar; the low-health animation makes it blink.
  Handle<Image> healthImage;
  Handle<Text> killCounter;
  Handle<Text> ammoCounter;
  std::vector<Handle<Object>> ammoBulletsHUD;
  Handle<Text> levelTimeText;
  Handle<Text> totalMedalsText;
  Handle<Text> totalPointsText;  ///< Cash.
  Handle<Text> ArmorText;
  Handle<Text> GrenText;
  Handle<Text> LogText;
  Handle<Object> medalsGainedAnim;
  Handle<Object> cashGainedAnim;
  Handle<Text> hint;
  Handle<Text> hintOnSuccess;
  Handle<Text> hintOnFailed;

  // The warning of a suicide bomber.
  Handle<Object> suicideAttackWarning;
  Handle<Object> attackWarning;
  Handle<Object> rangeWarning;
  Handle<Text> suicideDistance;

  // The revive offer. The player's input is suspended while it shows.
  Handle<Object> AdHealthMenu;
  bool adPanelSkipped = false;
  float tempGlobalDamage = 0.0f;  ///< The lethal damage that is being held back.

  // The recovery kit.
  Handle<Object> injectionPanel;
  Handle<Object> injectionButtonAds;
  Handle<Object> injectionButtonMedals;
  int injectionPrice = 20;  ///< Medals.
  bool injectionAlreadyShown = false;

  // The gift box: grenades, medals or armour.
  Handle<Object> GiftBox;
  Handle<Object> canvas;
  Handle<Object> completeFade;
  Handle<Object> gift1, gift2, gift3;
  Handle<Object> gift1Ray, gift2Ray, gift3Ray;
  Handle<Text> grenadeCount, medalCount, armorCount;
  Handle<Object> watchVideoGiftBox;
  bool giftBoxVideoAvailed = false;
  int boxNumber = 0;

  // The result screen.
  int randomCash = 0;  ///< What the result paid.
  int maxBonusPoints = 500;
  Handle<Text> headShotGameOverText;
  Handle<Text> accuracyGameOverText;
  Handle<Text> longestShotGameOverText;
  Handle<Text> BonusPointsGameOverText;
  std::array<Handle<Slider>, 4> statsBar;
  Handle<Text> totalCahsOnSuccessText, totalQuestsOnSuccessText;
  Handle<Image> totalCahsOnSuccessImage, totalQuestsOnSuccessImage;
  Handle<Text> totalCashEndlessText, totalQuestsEndlessText;
  Handle<Image> totalCashEndlessImage, totalQuestsEndlessImage;
  Handle<Text> totalKillsEndlessText, totalTimeEndlessText;
  Handle<Image> totalKillsEndlessImage, totalTimeEndlessImage;
  std::vector<Handle<Object>> endScreenButtons;
  std::vector<Handle<Text>> endScreenTexts;
  /// Raised with the stars of a success.
  Event<int> onRated;

  Sound btnClick, popClip, missionPass, missionFail, grenadeThrowSound;

  static bool AllKilled();
  /// "mm:ss".
  static std::string GetTimeString(int seconds);
  /// Fails the mission at once, on this HUD and the older one.
  void FailMission();
  void FailMissionWithWait(float sec);
  void CheckMissionEndStatus();
  void GameOverStats(int headShotsCount, int accuracyCount, int longestShot, int bonusPoints);
  static void PushScores();
  /// The result screen is still counting its rewards up.
  bool CountingUp() const;

  void PauseBtn();
  void SettingsButton();
  void Resume();
  void SettingDone();
  void Retry();
  void Next();
  void Menu();
  void SoundOnOff();
  void FacebookButton();
  void LeaderBoardButton();
  void LeaderBoardBack();
  void EnableGameUI();
  void DisableGameUI();

  void TrigGift();
  void VanishGift();
  void IncrementGrenades(int amount);
  void IncrementArmor(int amount);
  void IncrementArmorAndEquip(int amount);
  void EnableInjection();
  void DisableInjection();
  void InjectionWithAds();
  void InjectionWithMedals();
  void ShowFullHealthAdPanel();
  void ShowAD();
  void SkipFullHealthAdPanel();
  bool CheckRateCriteria() const;

  void AnimateLowHealth();
  void DeAnimateLowHealth();
  void TriggerLowTime();
  void UnTriggerLowTime();
  void EnableSuicideWarning(bool show);
  void SetSuicideWarningTypeAttack(bool isAttack);
  /// Hides the range warning `sec` seconds after the latest call.
  void DisableWarningAfterDelay(float sec);
  void DisableSuicideWarning();

  void ButtonClick() { PlaySound(btnClick); }
  void PopSound() { PlaySound(popClip); }
  void MissionPassSound() { PlaySound(missionPass); }
  void MissionFailSound() { PlaySound(missionFail); }
  void GrenadeThrowSound() { PlaySound(grenadeThrowSound); }

  /// Just after the controller, so that the player and the enemies find both ready.
  int priority() const override { return -90; }

 private:
  /// Head shots, accuracy, longest shot and bonus.
  struct ResultStatistics {
    std::array<float, 4> shares;
    std::array<int, 4> values;
  };

  void Awake() override;
  void Start() override;
  void Update() override;

  static void ResetFlags();
  static bool RewardedAdAvailable();
  static void ShowBanner();
  void PlaySound(const Sound& sound);
  void PickHint();
  std::string Hint() const;
  std::string FailureHint() const;
  void ShowPause();
  void ShowSettings();
  void FreezeTime();
  void LeaveScene();
  void Interrupt(GamePlayState state, float freezeAfter);
  void PrepareMissionPanels();
  bool Interrupted() const { return stateGame == PAUSE || stateGame == SETTINGS; }

  void RefreshGameplay();
  std::string TimerText() const;
  void RefreshCounters();
  void GiftBoxAward();
  void EnableVanishGift() { shouldVanishGift_ = true; }
  void AddArmor(int amount);

  void DeclareSuccess();
  void ShowFailure();
  void ShowSuccess();
  void ShowResultFrame(bool success);
  void BookFailure();
  void BookSuccess();
  void BeginResult(const Sound& fanfare);
  void SaveProgress();
  void SaveStars();
  void PayReward(int cash);

  void SetEndScreenButtons(bool enabled);
  void EnableEndScreenButtons();
  void ShowSuccessRewardImages();
  void ShowSuccessRewardTexts();
  void ShowInterstitial();
  void CheckAndShowRatePopup();
  void GameEndSequence();
  Routine CountUpCash();
  Routine CountUp(int target, std::vector<Handle<Text>> labels);
  Routine CountUpTime();
  Routine CountUpStatistics(ResultStatistics statistics);

  int hintno_ = 1;
  bool successPending_ = true;    ///< The mission's success rule has not fired yet.
  bool milestonePending_ = true;  ///< Nor has its kill milestone.
  bool onceStatsUpdate_ = true;   ///< The result has yet to be booked.
  bool shouldVanishGift_ = false;
};

}  // namespace game
