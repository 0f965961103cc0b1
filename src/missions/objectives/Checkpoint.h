#pragma once

#include <optional>

#include "engine/physics/Contacts.h"
#include "foundation/Common.h"

namespace game {

/// A place for the player to reach, with a sphere trigger beside this component.
class Checkpoint final : public Component, public TriggerListener {
 public:
  enum class CheckpointType {
    k_Finish,
    k_NextWave,
    k_ForceNextWave,
    k_FinishIfAllKilled,
    k_Collectible,
    k_Destructible,
    k_Empty,
  };
  using enum CheckpointType;

  CheckpointType type = k_Finish;
  int nextWaveIndex = 2;  ///< The wave that a k_ForceNextWave point starts.
  Handle<Object> marker;  ///< What shows where it is.
  /// Shown and hidden by EnableChildren and DisableChildren.
  std::vector<Handle<Object>> children;

  /// A countdown that fails the mission.
  bool timerCheckpoint = false;
  bool timerStarted = false;
  float timerLimit = 120.0f;
  float timerValue = 0.0f;

  /// The one on the object tagged "Checkpoint"; null, and a logged error, without one.
  static Checkpoint* Tagged();

  /// Enables the tagged one, and points the arrow at it. With `seconds` it gets a countdown.
  static void OpenExit(std::optional<float> seconds = std::nullopt);

  /// Switches the marker, the trigger and the blip.
  void Arm(bool live);
  void Enable() { Arm(true); }
  /// The blip goes for good.
  void Disable();
  void EnableChildren() { ShowChildren(true); }
  void DisableChildren() { ShowChildren(false); }
  void EnableTimer(float time);
  void TimerOut();
  void DestructDestructible();

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void ShowChildren(bool shown);
  void Vanish();
  void Finish();
};

}  // namespace game
