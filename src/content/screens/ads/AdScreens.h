#pragma once

#include "content/screens/kit/Kit.h"
#include "foundation/state/Enumerations.h"

namespace game {

class AdButton;
class AdRewardPopup;

/// The banner lies in the middle of the top or the bottom edge; screens keep that free of controls.
inline constexpr Vec2 kBannerSize{320.0f, 50.0f};

/// The facade, both networks and the house ads, for the object that outlives scenes.
void AddAdServices(Object& managers);

/// A new root in front of every screen, for the menu and for each mission.
AdRewardPopup& BuildRewardPopup();
/// The picture of a kind of reward.
kit::IconName RewardIcon(AdRewardType kind);

/// A wide button that offers one reward for a video, and greys out while there is none.
AdButton& AddOfferButton(Object& parent, kit::Name name, const kit::Place& place, AdRewardType kind,
                         int quantity = 1);
inline constexpr Vec2 kHudOfferSize{148.0f, 56.0f};
/// The mission's rotation of five offers, one at a time in the same place.
void AddHudOffers(Object& parent, const kit::Place& place);

// Screens of the menu. They start hidden and close by their own back button: show them to open.

Object& AddRewardLadder(Object& parent);
/// The native ad and two promoted games. It leads on to the canvas of all of them.
Object& AddPromotionPanel(Object& parent);
/// Strips of promoted games down both sides of the quit dialogue's blocker.
void AddQuitPromotions(Object& dialogRoot);

}  // namespace game
