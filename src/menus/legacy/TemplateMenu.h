#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/physics/Pointing.h"
#include "engine/ui/graphics/Sprite.h"
#include "foundation/Common.h"

namespace game {

/// A message by name, for the older template menus whose buttons name what they call.
class NamedMessage {
 public:
  /// A message that the receiver does not know is passed over.
  virtual void Receive(std::string_view message) = 0;

 protected:
  ~NamedMessage() = default;
};

/// What the live settings panel asks of the object named "PlayBtn".
class SettingStopper {
 public:
  virtual void StopSetting() = 0;

 protected:
  ~SettingStopper() = default;
};

/// The older template menu: a carousel of eight maps, each with its grid of levels, and one of
/// nineteen weapons, with unlock keys of its own. It opens every map and weapon at each start.
class MenuController1 final : public Component, public NamedMessage, public SettingStopper {
 public:
  static constexpr int kMaps = 8;
  /// The page of maps shown last.
  static constexpr std::string_view kCurrentMapKey = "currentMap";
  static constexpr int kWeapons = 19;
  /// The object that would show the ads of the template's unlock buttons.
  static constexpr std::string_view kAdsObject = "GameObjectAds";

  std::vector<Handle<Object>> waponsList;
  std::vector<Handle<Object>> Maps;
  std::vector<Handle<Object>> Levels;
  Handle<Object> levelGui;
  int mapIndex = 0;
  int gunIndex = 0;
  Sound btnClick;
  std::array<Handle<Object>, 2> gunpannelGui;
  Handle<Object> mainGui;
  Handle<Object> Settingobject;
  Handle<Object> mapGui;
  Handle<Object> nextButton;
  Handle<Object> prevButton;
  Handle<Object> watchButton;
  Handle<Object> lockButton;
  Handle<Object> selectButton;
  Handle<Object> watchVidGun;
  Handle<Object> lockGUn;
  Handle<Object> selectGun;

  static std::string MapKey(int map);  ///< "level" + (map + 1) + "Unlock".
  static std::string GunKey(int gun);  ///< "gun" + (gun + 1) + "Unlock".

  void UnlockAllMaps();
  void UnlockAllGuns();
  void HideLevel();
  void SelectedMap();
  void ShowGamePlay();
  void UnlockMaps();
  void ReleaseGuns();
  void UnlockByWatchVid();
  void unlockGunshere();
  void UnlokMapReward();
  void ReleaseGunonADD();
  void nextMap();
  void BackMap();
  void NextFunction();
  void BackFunction();
  void SelectedGun();
  void showWeapons();
  void hideWeapons();
  void ShowMapGui();
  void HideMapGui();
  void StopSetting() override;
  void Rate();
  void More();
  void ButtonClick();

  void Receive(std::string_view message) override;

 private:
  void Awake() override;
  void Start() override;
  void ShowMapPage(int from, int to);
  bool MapOpen(int map) const;
};

/// The look of one campaign's sixteen level buttons, open up to the levels completed.
class CampaignUnlock : public Component {
 public:
  static constexpr int kLevels = 16;

  std::array<Handle<Object>, kLevels> locked;
  std::array<Handle<Object>, kLevels> unlocked;
  int unlockedCount = 0;

 protected:
  explicit CampaignUnlock(int campaign) : campaign_(campaign) {}

 private:
  void Awake() override;
  void Start() override;

  int campaign_;
};

template <int Campaign>
class CampaignUnlockOf final : public CampaignUnlock {
 public:
  CampaignUnlockOf() : CampaignUnlock(Campaign) {}
};

using Campaign1_Unlock = CampaignUnlockOf<1>;
using Campaign2_Unlock = CampaignUnlockOf<2>;
using Campaign3_Unlock = CampaignUnlockOf<3>;
using Campaign4_Unlock = CampaignUnlockOf<4>;
using Campaign5_Unlock = CampaignUnlockOf<5>;
using Campaign6_Unlock = CampaignUnlockOf<6>;
using Campaign7_Unlock = CampaignUnlockOf<7>;
using Campaign8_Unlock = CampaignUnlockOf<8>;

/// Removes the fade that the template's scenes begin under.
class MenuController final : public Component {
 public:
  static constexpr std::string_view kFadeTag = "fadein";

 private:
  void Start() override;
};

/// A button on a collider that calls the menu controller by name, after a pause.
class CustomButton final : public Component, public PointerPressable {
 public:
  static constexpr std::string_view kReceiver = "MenuController";

  std::string functionname;
  float delay = 0.0f;

  void Delay();

 private:
  void OnPointerPress() override;
};

/// Holders of the template's level buttons and campaign pages, with no behaviour of their own.
struct LevelButtonClicker final : Component {
  int loadcampaign = 1;
  std::string levelname;
  std::string loadlevel;
  Sprite bgnormalTex;
  Sprite bghoverTex;
  Sound btnClick;
};

struct Compaign1Controller final : Component {
  static inline int compaingSelected = 1;
  std::vector<Handle<Object>> compaign1Levels;
  std::vector<Handle<Object>> compaign2Levels;
  std::vector<Handle<Object>> compaign3Levels;
  Sprite normalTex;
  Sprite hoverTex;
  Sound btnClick;
};

struct Compaign2Controller final : Component {
  bool campaign2Locked = true;
  std::vector<Handle<Object>> levels;
  Handle<Object> textLocked;
  Sprite normalTex;
  Sprite hoverTex;
  Sound btnClick;
};

/// The third and fourth campaign pages share their holder.
struct Compaign3Controller : Component {
  bool campaign3Locked = true;
  std::vector<Handle<Object>> levels;
  Sprite normalTex;
  Sprite hoverTex;
  Sound btnClick;
};

struct Compaign4Controller final : Compaign3Controller {};

/// Plays a page's incoming and outgoing states, where the page has them.
class PageAnimation : public Component {
 public:
  /// The two full state names, as the animator knows them.
  std::string incoming;
  std::string outgoing;

  void loadAnimation();
  void stopanimation();

 protected:
  PageAnimation(std::string_view in, std::string_view out, bool plays)
      : incoming(in), outgoing(out), plays_(plays) {}

 private:
  void Start() override;

  Handle<Animator> animator_;
  bool plays_;
};

struct compaign1Animation final : PageAnimation {
  compaign1Animation()
      : PageAnimation("Base Layer.Compaign1incoming", "Base Layer.Compaign1outgoing", false) {}
};

/// The only page whose states play.
struct compaign2Animation final : PageAnimation {
  compaign2Animation()
      : PageAnimation("Base Layer.Compaign2incoming", "Base Layer.Compaign2outgoing", true) {}
};

struct compaign3Animation final : PageAnimation {
  compaign3Animation()
      : PageAnimation("Base Layer.Compaign3incoming", "Base Layer.Compaign3outgoing", false) {}
};

struct LevelAnimationLoader final : PageAnimation {
  LevelAnimationLoader()
      : PageAnimation("Base Layer.LevelsSelectBGincomingAnimation",
                      "Base Layer.LevelsSelectBGOutgoingAnimation", false) {}
};

}  // namespace game
