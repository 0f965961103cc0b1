#pragma once

#include "foundation/state/Enumerations.h"

namespace game {

class GameController;

/// What each mission does when a wave has been cleared.
class WaveRules {
 public:
  explicit WaveRules(GameController& controller) : game_(controller) {}

  /// Called in every frame of play.
  void Apply();

 private:
  using Rule = void (WaveRules::*)();

  void NextWave();
  /// The rule of a mission that has none of its own calls out reinforcements.
  static Rule RuleOf(AllMissions mission);
  /// Starts the next wave, and returns its index.
  int Advance();
  void FreeHostages();

  void Reinforcements();
  void StealthReinforcements();
  void Onward();
  void OnwardUnlessHeld();

  void AfterBombs();
  void AfterHostages();
  void Escort();
  void Patrols();
  void Blockage();
  void Bombers();
  void NightRaid();
  void Getaway();
  void TwoSniperPosts();
  void Documents();
  void Shipments();
  void HarbourCollection();
  void Convoy();

  GameController& game_;
};

}  // namespace game
