#pragma once

#include <string>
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

  void ForceUnlockNextMission();
  void WatchVideoForMission();
  void ButtonClick();
  void MissionSelect();
  void GunBuy();
  void GunUpgrade();
  void UpdateQuestsCount();
  void showWeapons();
  void ShowMapGui();
  void BackFromMapGui();
  void BackFromWeapons();
  void LoginTournamentLeaderboard();
  void GPGSLogin();
  void LeaderBoardButton();
};

}  // namespace game
