#pragma once

namespace game {

class GameController;

/// What each mission does when a wave has been cleared.
class WaveRules {
 public:
  explicit WaveRules(GameController& controller) : game_(controller) {}

  /// Called in every frame of play.
  void Apply();

 private:
  void NextWave();
  /// Starts the next wave, and returns its index.
  int Advance();
  void FreeHostages();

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
