#pragma once

#include "content/prefabs/player/PlayerRig.h"
#include "content/screens/kit/Kit.h"
#include "missions/GUIManagerInGame.h"

namespace game {

class ObjectivesManager;
class TutorialManager;

/// The HUD of a mission scene: three screens, from back to front, and what drives them.
struct Hud {
  GUIManagerInGame& manager;
  ObjectivesManager& objectives;
  /// The controls and counters, shown only during play.
  Object& play;
  /// Banners and warnings, over the fader.
  Object& notices;
  /// Pause, settings, the revive offer and the results.
  Object& dialogs;
  /// Gathered while the HUD is built.
  PlayerHud player;
};

/// The whole HUD with its fader, bound to the player. `objectives` are the terms of the rows.
Hud BuildHud(const PlayerRig& rig, const std::vector<std::string_view>& objectives);

/// The training's hints, overlays and skip button.
void AddTrainingHints(Hud& hud, TutorialManager& tutorial);

}  // namespace game
