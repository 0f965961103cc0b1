#pragma once

#include "content/screens/hud/Hud.h"

// What BuildHud puts together.
namespace game {

class PowerUpNotifier;

/// The free border around what is shown during play.
inline constexpr float kHudMargin = 18.0f;
inline constexpr Color kArmorBlue = Color::Hex(0x58B6F0);

/// The scope and the marks of being hit, behind the controls.
void BuildOverlays();
void AddControls(Hud& hud);
void AddCounters(Hud& hud);
void AddMapAndObjectives(Hud& hud, const std::vector<std::string_view>& objectives);
void AddNotices(Hud& hud);
void AddDialogs(Hud& hud);
void AddResults(Hud& hud);
void AddGiftBox(Hud& hud);
/// In front of the results, which call it at every third success.
void AddRatePrompts(Hud& hud);
/// The button that opens the gift box after a video.
Object& AddGiftOffer(GUIManagerInGame& manager, Object& parent, const kit::Place& place);

/// A box that is hidden while the player looks through a scope.
Object& AddUnscopedBox(Hud& hud, kit::Name name);
/// A message plate with an icon, unseen until it has something to say.
PowerUpNotifier& AddToast(Object& parent, kit::Name name, const kit::Place& place,
                          kit::IconName icon, Color accent, float textSize);
/// A tip with its light bulb.
Text& AddHint(Object& parent, const kit::Place& place);
/// The title of the running mission, translated.
Text& AddMissionTitle(Object& parent, const kit::Place& place, const kit::Type& type);

}  // namespace game
