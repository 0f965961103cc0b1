#pragma once

#include "content/screens/kit/Kit.h"

namespace game {

class GUIManager;

/// What the builders of the main menu's screens share while the scene "Menu 1" is made. Each
/// builder makes its panels, shown or hidden as the scene starts, binds their buttons, and sets
/// the hub's fields that name them.
struct MenuBuild {
  Object& screen;      ///< The screen canvas; later builders draw in front of earlier ones.
  Object& world;       ///< The world canvas behind it, for the map's half.
  Object& controller;  ///< Carries the hub, the shop, the first-run gate and the older scrollers.
  GUIManager& hub;
};

/// The main panel, the header, settings, statistics, the rate prompt and the dialogues.
void BuildHubScreens(MenuBuild& build);
/// The chapter tabs, the mission lists and their cards, the loading bar and the download panel.
void BuildMapScreens(MenuBuild& build);
/// The weapon shop with its popups, and the first-run shop tutorial.
void BuildShopScreens(MenuBuild& build);
/// The ten-day bonus calendar.
void BuildBonusScreens(MenuBuild& build);
/// The achievements screen.
void BuildAchievementScreens(MenuBuild& build);

/// The older card shop, on the controller with a hidden panel of its own. After the shop.
void BuildOlderCardShop(MenuBuild& build);

/// The scene "Menu 1".
void BuildMenuScene();

}  // namespace game
