#pragma once

#include <string>
#include <string_view>

#include "foundation/Common.h"

// What the hub's source files share.
namespace game::hub {

inline constexpr std::string_view kFirstTimeLanguage = "firstTimeLanguage";
/// Written when Heroic is chosen; nothing reads it back.
inline constexpr std::string_view kGameModeKey = "IronMeadows_GameMode";

/// Whether a panel that the scene may leave out is shown by its own flag.
inline bool Shown(const Handle<Object>& panel) { return panel && panel->activeSelf(); }
inline void SetShown(const Handle<Object>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

/// The banner at the top of the screen, where the ads are served.
void ShowBanner();
void HideBanner();

/// The stars earned in the current mode, out of those there are: "12/108".
std::string StarHeader();

}  // namespace game::hub
