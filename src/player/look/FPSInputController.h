#pragma once

#include "engine/input/Input.h"
#include "player/UpdateOrder.h"
#include "player/look/TouchScreenVal.h"

namespace game {

/// The tag, and the name, of the HUD's look area.
inline constexpr std::string_view kLookArea = "Panning";

/// Picks the look finger from among the touches, and hands its drag to the FPSController beside it.
class FPSInputController final : public Component {
 public:
  static constexpr int kNoFinger = -1;
  static inline int firecount = 0;

  /// The captured mouse's share of this frame's drag.
  Vec2 pointerDrag;
  bool enablePanning = true;
  bool panning = false;
  int currPanningID = kNoFinger;
  /// A second finger on the look area; it takes over when the first lifts.
  int secPanningID = kNoFinger;

  void EnablePanning() { enablePanning = true; }

  int priority() const override { return order::kLookInput; }

 private:
  void Start() override { firecount = 0; }
  void Update() override;
  void ForgetFingers();
  void FingerLanded(const Touch& touch);
  Vec2 FingerMoved(const Touch& touch);
  void FingerLifted(const Touch& touch);
  void LookWith(const Touch& touch);

  TouchScreenVal touchMove;
};

}  // namespace game
