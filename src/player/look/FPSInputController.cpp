/*
 * Follows one finger on the look area and hands its drag to FPSController each frame. A landing
 * finger becomes the look finger or, if there is one already, the spare that takes over when the
 * first lifts. The ids live on between frames, and the end of play clears them so that no old
 * finger steers afterwards.
 */
#include "player/look/FPSInputController.h"

#include "engine/core/Application.h"
#include "engine/core/Strings.h"
#include "engine/ui/Ui.h"
#include "engine/ui/text/Text.h"
#include "missions/GUIManagerInGame.h"
#include "missions/legacy/GUI_Controllerr.h"
#include "player/MissionStatus.h"
#include "player/look/FPSController.h"

namespace game {

namespace {

template <class... Args>
void ShowDebugLine(fmt::format_string<Args...> format, Args&&... args) {
  const auto& hud = GUIManagerInGame::instance;
  if (hud && hud->LogText) hud->LogText->text = fmt::format(format, std::forward<Args>(args)...);
}

bool RewardShownAfterFailure() {
  const auto& hud = GUIManagerInGame::instance;
  return status::Failed() && hud && hud->adRewardPanel && hud->adRewardPanel->activeSelf();
}

}  // namespace

void FPSInputController::Update() {
  FPSController& look = object().Require<FPSController>();
  if (RewardShownAfterFailure()) {
    ForgetFingers();
    // Aim's last drag stays in force, so a zero one is needed to stop the turning.
    look.Aim({}, true);
    return;
  }
  if (GUI_Controllerr::gameover || !status::Playing()) {
    ForgetFingers();
    return;
  }

  if (!panning) ShowDebugLine("Not Panning {}", currPanningID);
  // Set each frame, so the area follows the screen size and on-screen touches count as inside.
  touchMove.AreaTouch = {{}, app::ScreenSize()};
  Vec2 drag = pointerDrag;
  for (const Touch& touch : input::Touches()) {
    if (touch.phase == TouchPhase::Began) FingerLanded(touch);
    if (touch.phase == TouchPhase::Moved) drag += FingerMoved(touch);
    if (touch.lifted()) FingerLifted(touch);
  }
  look.Aim(drag, false);
}

void FPSInputController::ForgetFingers() {
  panning = false;
  currPanningID = secPanningID = kNoFinger;
}

// The finger's own control is asked for, as two fingers may land in one frame.
void FPSInputController::FingerLanded(const Touch& touch) {
  const Object* area = ui::ObjectAt(touch.position);
  if (!area || area->tag() != kLookArea) return;
  // Only an area with the name as well keeps a spare; under the tag alone the new finger takes
  // over at once.
  if (panning && area->name() == kLookArea) {
    secPanningID = touch.id;
  } else {
    LookWith(touch);
  }
}

Vec2 FPSInputController::FingerMoved(const Touch& touch) {
  ShowDebugLine("Moved ID: {} PanID: {} {} SecPanID:{}", touch.id, currPanningID,
                strings::FromBool(panning), secPanningID);
  if (touch.id != currPanningID) return {};
  return touchMove.OnDragDirectionFingerIndex(true, touch.id, TouchScreenVal::Stroke::Moves,
                                              touch.position);
}

void FPSInputController::FingerLifted(const Touch& touch) {
  if (touch.id == secPanningID) secPanningID = kNoFinger;
  if (touch.id != currPanningID) return;
  // Looked up before ForgetFingers wipes the id.
  const Touch* second = input::FindTouch(secPanningID);
  ForgetFingers();
  // Both fingers may lift in one frame; then neither takes over.
  if (second && !second->lifted()) LookWith(*second);
}

void FPSInputController::LookWith(const Touch& touch) {
  panning = true;
  currPanningID = touch.id;
  // Starts the drag at the finger's present place, so a takeover does not jerk the view.
  touchMove.OnDragDirectionFingerIndex(true, touch.id, TouchScreenVal::Stroke::Begins,
                                       touch.position);
}

}  // namespace game
