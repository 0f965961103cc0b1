#pragma once

#include "foundation/Common.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace game {

class MiniMap;
class PowerUpNotifier;

/// The rows of the objectives panel, and the banners. Others decide when an objective is done.
class ObjectivesManager final : public Component {
 public:
  /// One row. Its widgets start hidden.
  struct Objectives {
    std::string objective;  ///< A term at first; the text as shown after that.
    Handle<Text> inMapObjective;
    bool isComplete = false;
    Handle<Toggle> inMapComplete;
  };

  static inline Handle<ObjectivesManager> instance;

  /// The rows that the mission does not use are removed at the start.
  std::vector<Objectives> missionObjectives;
  Handle<PowerUpNotifier> notifier;  ///< The banner of a completed objective.
  Handle<PowerUpNotifier> notificiationAlert;
  Handle<Text> missionDescriptionText;

  // The mission's special enemies, and how many of them have died.
  int gunners = 0;
  int suicdeBombers = 0;
  int snipers = 0;
  int bazookas = 0;
  int gunnersDied = 0;
  int suicideDied = 0;
  int snipersDied = 0;
  int bazookasDied = 0;

  void ObjectiveCompleted(int index);
  /// Shows a term on the notification banner after `time` seconds.
  void ShowNotificiationAlert(std::string_view text, float time);
  /// The same for the text of a row.
  void AnnounceRow(int index, float time);
  void UpdateStatus();

  /// The rows are fitted before the controller announces any.
  int priority() const override { return -110; }

 private:
  void Awake() override;
  void Start() override;
  /// Logs an error when it has not.
  bool HasRow(int index) const;
  Routine Show(std::string message, float seconds);

  Handle<MiniMap> miniMap_;
};

}  // namespace game
