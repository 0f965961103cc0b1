#pragma once

#include "content/screens/kit/Kit.h"

namespace game {

class SettingsManager;

/// The four switches in a column, bound to the settings and set as their looks. The menu and a
/// mission's pause menu share them.
void AddSettingsSwitches(Object& parent, const kit::Place& place, float rowHeight,
                         SettingsManager& settings);

}  // namespace game
