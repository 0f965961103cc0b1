#pragma once

#include "foundation/Common.h"

namespace engine {
class Animator;
}

// The small components that advertise the maker's other games.
namespace game {

/// The store link of a promoted game, counted from 0.
std::string PromotedGameLink(int slot);

/// A canvas of promoted games. It outlives scenes.
class OurMoreGames final : public Component {
 public:
  static constexpr int kSlots = 18;

  static inline Handle<OurMoreGames> instance;

  Handle<Object> OurMoreGamesCanvas;

  void OurMoreGamesCanvasActive() { OurMoreGamesCanvas->SetActive(true); }
  void BackFromOurMoreGames() { OurMoreGamesCanvas->SetActive(false); }
  void OurMoreGamesClick();
  void OpenGame(int slot);

 private:
  void Awake() override;
};

/// Two slowly scrolling strips of promoted games beside the quit dialogue.
class QuitPanelGamesPromoter final : public Component {
 public:
  static constexpr int kSlots = 15;

  static inline Handle<QuitPanelGamesPromoter> instance;

  Handle<Object> RightSidePromoter;
  Handle<Object> LeftSidePromoter;
  Handle<Animator> RightSidePromoterAnimator;
  Handle<Animator> LeftSidePromoterAnimator;
  Handle<Object> Ios_MoreGames;  ///< Shown instead of the strips on iOS.

  void OurMoreGamesClick();
  void OpenGame(int slot);

 private:
  void Awake() override { instance = this; }
  void Start() override;
};

/// Shows one of its first two buttons, by chance, each time it is shown itself.
class RandomButtonShower final : public Component {
 public:
  std::vector<Handle<Object>> gameButtons;

 private:
  void OnEnable() override;
};

/// The menu's promotion panel, which brings the banner and an interstitial with it.
class CrossPromoter final : public Component {
 public:
  void OpenURL(const std::string& url);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
