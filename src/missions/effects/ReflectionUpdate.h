#pragma once

#include "foundation/Common.h"

namespace engine {
class ReflectionProbe;
class Text;
}  // namespace engine

namespace game {

/// Keeps a reflection probe up to date with the scene's sky, and lets buttons choose how.
class ReflectionUpdate final : public Component {
 public:
  /// Over how many frames a refresh is spread.
  enum class TimeSlicingMode { AllFaces = 1, IndivFaces, NoSlicing };
  enum class RefreshMode { EveryFrame = 1, OnAwake, OnRequest };

  Handle<ReflectionProbe> reflection;  ///< The one beside it, when not set.
  /// Asks for a refresh every `refreshTime` seconds.
  bool drawReflection = false;
  float refreshTime = 0.0f;
  Handle<Text> buttonText;
  TimeSlicingMode _timeSlicingMode = TimeSlicingMode::AllFaces;
  RefreshMode refreshMode = RefreshMode::OnRequest;

  void ChangeTimeSlicingButton();
  void ChangeTimeSlicing();
  /// By the number of a RefreshMode; any other changes nothing.
  void ChangeRefreshMode(int index);

 private:
  void Start() override;
  void Update() override;
  Routine KeepFresh();
  Routine Refresh();

  int refreshFrames_ = 0;
};

}  // namespace game
