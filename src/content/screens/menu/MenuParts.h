#pragma once

#include "content/screens/menu/MenuScreens.h"

// The pieces of the main menu that the hub's files share.
namespace game {

/// Where the main panel leaves room for the tournament button.
inline constexpr kit::Place kTournamentPlace = kit::BottomRight({24, 108}, {260, 84});

/// The drifting picture behind every screen, the soldier beside the main panel and its embers.
void MenuBackdrop(Object& backdrop, GUIManager& hub);
/// The settings screen with its language page, and the switches' component.
void AddSettingsScreen(MenuBuild& build);
/// The leaderboard with its name login, the tournaments and the ticket booking.
void AddOnlineScreens(Object& online, MenuBuild& build);
/// The first start's language chooser, in front of everything.
void AddFirstLanguageChooser(GUIManager& hub);

/// A button with a selected and a plain look, of which a behaviour shows one.
struct Choice {
  Button& button;
  Object& selected;
  Object& plain;
};
Choice AddChoice(Object& parent, kit::Name name, const kit::Place& place, kit::Term term,
                 kit::IconName icon);

}  // namespace game
