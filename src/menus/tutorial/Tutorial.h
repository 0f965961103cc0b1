#pragma once

#include <vector>

#include "foundation/Common.h"

namespace engine {
class Group;
class Throb;
}  // namespace engine

namespace game {

/// The first-run gate of the main menu. Until the player has bought two weapons, played the
/// training and opened the mission map, it fades every main-menu item but the next one to use,
/// and it starts the training when the shop part is done.
class Tutorial final : public Component {
 public:
  enum class TutorialState { ShopTutorial, ShopDone, TrainingTutorial, TrainingDone, AllDone };
  /// The steps of the older card shop.
  enum class ShopTutorialState {
    SelectWeapon1,
    PurchaseWeapon1,
    SelectAsPrimary,
    SelectWeapon2,
    PurchaseWeapon2,
    SelectAsSecondary,
    Done,
    Complete
  };

  /// One main-menu item, faded as a whole.
  struct MenuItem {
    Handle<Group> group;
    Handle<Throb> pulse;  ///< Draws the eye to the item to use; may be empty.
  };

  /// 0 opens the mission map, 1 the shop, 4 the training.
  std::vector<MenuItem> MainMenuItems;
  /// The older card shop's cards.
  std::vector<Handle<Group>> AllWeapons;
  /// Where the older card shop's cards are, for PopulateTutorial.
  Handle<Object> olderShopContent;
  float fade = 0.3f;  ///< The alpha of a faded item.

  int ShopTutorialDone = 0;
  int TrainingTutorialDone = 0;
  int completeTutorialDone = 0;

  void MenuTutorialProgress(TutorialState state);
  void ShopTutorialProgress(ShopTutorialState state);
  void isShopTutorialDone();
  void RunTutorial();
  void isTrainingDone();
  void isCompleteTutorialDone();

  // For the older card shop.
  void PopulateTutorial(int count);
  void ClickedInShop(int index) { ShopTutorialProgress(static_cast<ShopTutorialState>(index)); }
  void stateSecondary() { ShopTutorialProgress(ShopTutorialState::Done); }
  void WeaponPurchased(bool /*animate*/) {}

 private:
  void Start() override;

  void Highlight(size_t item);
  void SetWeapon(size_t entry, bool full);
};

}  // namespace game
