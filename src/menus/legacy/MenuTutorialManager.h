#pragma once

#include "foundation/Common.h"

namespace game {

/// The older first-run tutorial: it brings menu items and shop cards forward in the drawing order,
/// one step after another, and can start the training.
class MenuTutorialManager final : public Component {
 public:
  Handle<Object> shop;
  Handle<Object> tutorial;
  Handle<Object> selectMap;
  Handle<Object> fade;
  int eventNumber = 1;
  int ShopTut = 0;
  int trainTut = 0;
  int compTut = 0;
  int grenadesEquipped = 0;
  int shopEventNumber = 1;
  Handle<Object> grenade;
  Handle<Object> pistol;
  Handle<Object> mp5;
  Handle<Object> fade1;
  Handle<Object> fade2;
  /// True while that shop step is still to come.
  bool grenadesBought = true;
  bool pistolBought = true;
  bool riflebought = true;
  Handle<Object> primaryImage;
  Handle<Object> secondaryImage;
  Handle<Object> primaryTrans;
  Handle<Object> secondaryTrans;
  Handle<Object> nextTrans;
  Handle<Object> backButton;
  bool shopDone = false;

  void ShopTutorialDone();
  void TutorialCompleted();
  void RunTutorial();
  void UpdateEventNumber(int step);
  void UpdateShopEvent(int step);
  void SwapPrimSec(int what);

 private:
  void Start() override;
  void Update() override;
  void ReadKeys();
};

}  // namespace game
