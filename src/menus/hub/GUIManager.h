#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/ui/graphics/Sprite.h"
#include "foundation/Common.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

namespace game {

class ClickCheck;

/// The hub of the main menu: it opens and closes every screen, picks the mode, shows the header
/// counters and answers the back key for all screens. Which screen is open is exactly which
/// panels are shown; it keeps no other state.
class GUIManager final : public Component {
 public:
  static inline Handle<GUIManager> instance;
  /// Every menu start after the first of a process asks for an app-open ad.
  static inline bool appOpenOnMenuReturn = false;

  static Handle<GUIManager> Instance() { return instance; }

  Sound btnClick;
  Sound msnSelect;
  Sound upgradeSound;
  Sound buySound;

  Handle<Object> gunpannelGui;  ///< The weapon shop, shown and hidden through the shop.
  Handle<Object> shopGui;
  Handle<Object> mainGui;
  Handle<Object> Settingobject;
  Handle<Object> mapGui;       ///< The map's screen half; always with `mapGuiWorld`.
  Handle<Object> mapGuiWorld;  ///< The map's world half.
  Handle<Object> statsGui;
  Handle<Object> LanguagesPanel;
  Handle<Object> Settingspanel;
  Handle<Object> splash;
  Handle<Object> soldierImage;
  Handle<Object> flames;  ///< Shown only while no screen is open over the main panel.
  Handle<Text> MainMenuMedals;
  Sprite heroicSprite;
  Sprite legendarySprite;
  Handle<Image> gameModeImage;
  Handle<Text> gameModeText;
  Handle<Text> starsText;  ///< Shows the cash, whatever its name says.
  Handle<Text> starsTextReal;
  Handle<ClickCheck> clickCheck;
  Handle<Object> socialMenuObj;
  Handle<Object> GPGSMenuObj;
  Handle<Object> quitMenuObj;
  Handle<Object> achievements;
  Handle<Text> questsText;
  bool showCR = false;
  Handle<Object> cRButton;
  Handle<Object> languageSelectionParent;
  Handle<Object> languageSelectionBlocker;
  Handle<InputField> userName;
  Handle<InputField> userNameLeaderboard;
  Handle<Object> HeroicSelected;
  Handle<Object> Heroic;
  Handle<Object> LegendarySelected;
  Handle<Object> Legendary;
  Handle<Object> HeroicSelectedSettings;
  Handle<Object> HeroicSettings;
  Handle<Object> LegendarySelectedSettings;
  Handle<Object> LegendarySettings;
  Handle<Object> ModeErrorNotificationObject;
  Handle<Object> leaderBoardMenu;
  Handle<Object> leaderBoardLOGINPANEL;
  Handle<Object> watchVideoMission;
  Handle<Object> adRewardPopup;  ///< The reward popup's inner panel.
  Handle<Object> weaponBuyPopup;
  Handle<Object> weaponUpgradePopup;
  Handle<Object> ratePopup;
  Handle<Object> achievementsObj;  ///< Carries the achievements screen's component.
  bool debugMode = false;
  std::vector<Handle<Object>> debugPanels;
  Handle<Object> playerDamageOn;
  Handle<Object> playerDamageOff;
  Handle<InputField> additionalStars;

  // The statistics screen.
  Handle<Text> totalKillStats;
  Handle<Text> totalHeadShotKillStats;
  Handle<Text> overallAccuracyStats;
  Handle<Text> longestShotStats;
  Handle<Text> totalTimeStats;
  Handle<Text> totalMedalsStats;
  std::string timeString;  ///< The last text made by GetTimeString.

  // Opening and closing screens.
  void ShowMainMenu();
  void ShowMenu(const std::string& strBtn);
  /// Closes the open screen, waits for it where it has a way out, then opens the named one.
  Routine ShowMenuButton(std::string strBtn);
  void HideMenuRevAnim(std::string_view strBtn);
  void ShowMapGui();
  void BackFromMapGui();
  void HideMapGui();
  void showWeapons();
  void BackFromWeapons();
  void hideWeapons();
  void ShowStatsGui();
  void BackFromStatsGui();
  void HideStatsGui();
  void ShowSetting();
  void BackFromSettings();
  void HideSettings();
  void ShowAchievements();
  void UpdateQuestsCount();
  void ShowQuitDialogue();
  void HideQuitDialogue();
  void HideSocialDialogue();
  void HideGPGSDialogue();
  void LeaderBoardBack();
  void HideModeError();

  // The mode.
  void HeroicClicked();
  void LegendaryClicked();
  void HeroicModeSelected();
  /// Refused, with a notice, until every Heroic mission is done.
  void LegendaryModeSelected();

  void WatchVideoForMission();
  void ForceUnlockNextMission();

  void ButtonClick();
  void MissionSelect();
  void GunBuy();
  void GunUpgrade();
  void EnableCR();
  void DisableCR() {}
  void ActivateAnimator() {}
  void DisableAnimator() {}

  // Statistics.
  void UpdateStatsFunc(bool isHeroic);
  /// Such as "1h:2m".
  std::string GetTimeString(int timeTkn);

  // Online.
  void LeaderBoardButton();
  void LeaderBoardFB();
  void HideLeaderboardLoginPanel();
  void LoginLeaderboard();
  void LoginTournamentLeaderboard();
  void GPGSLogin();
  void GPGSShowLeaderboard();
  void GPGSShowAchievements();

  // Sharing, mail and the stores.
  void ShowSocialDialogue();
  void SocialFacebookClick();
  void SocialGoogleClick();
  void SocialTwitterClick();
  void EmailClicked();
  /// Form escaping, with every space as "%20".
  static std::string MyEscapeURL(std::string_view url);
  void Rate();
  /// 0 is the maker's page in the store; 1 to 4 are promoted games.
  void OpenStoreLink(int link);
  void QuitApplication();
  void ShowMediation() {}
  void FacebookButton() {}
  void FacebookButtonClose() {}
  void WatchVideoForWeapon() {}

  // Debugging.
  void DebugInit();
  void TogglePlayerDamage();
  void ResetProgress();
  void FreeMedals(int medalsRewardAmount);
  void FreeCash(int cashRewardAmount);
  void ForceLockAllMission();
  void ForceUnlockAllMission();
  void TestShowInterstial();
  void TestShowBanner();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  /// Every campaign mission done, by play or by videos, opens Legendary.
  void MarkCampaignCompleted();
  void ShowHeader();
  void ShowFlames();
  void OfferUnlockVideo();
  void DebugKeys();
  void BackKey();
  /// The group's screens that are shown.
  int OpenScreens() const;
  void PlaySound(const Sound& sound);
  void ShowDamageLook();
};

}  // namespace game
