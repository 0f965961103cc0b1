#pragma once

#include "content/screens/kit/Controls.h"

// Pictures under "UI/". In colour: Backdrop, Logo, Icon, Cash, Medal, Star, StarEmpty, StarRow and
// StarRowEmpty (three stars in a row), Blood (a vignette). White, to be tinted: Lock, Disc, Ring,
// ThinRing, Glow, Rays, Vignette, FadeUp and FadeRight (solid at the bottom, or the left), Stripes,
// Spinner, Arrow (points up), Marker (a pin), Crosshair, HitMarker, DirectionArc (above its centre:
// turn the whole picture), Skull, and in "UI/Hud/": Fire, Aim, Reload, Jump, Grenade, Knife, Armor,
// Goggles, Bullet, Switch, Health.
namespace game::kit {

struct TitleBar {
  Object& bar;
  Button& back;  ///< Named "Back".
  Text& title;
  Object& right;  ///< A row at the right end, for currency chips and icon buttons.
};
/// Along the top of its parent, kTitleBarHeight high.
TitleBar AddTitleBar(Object& parent, Term title);
/// The rest of the screen, inside the margins.
constexpr Place BelowTitleBar() { return Fill(kMargin).Inset(0, kTitleBarHeight, 0, 0); }

struct Dialog {
  Object& root;  ///< The blocker, with all else below it: show and hide this. It starts shown.
  Object& panel;
  Text& title;
  Object& body;     ///< The room between the title and the buttons.
  Object& buttons;  ///< A row along the bottom, whose children share its width.
};
Dialog AddDialog(Object& parent, Name name, Term title, Vec2 size = {640.0f, 400.0f});
/// A cross in the top right corner, named "Close".
Button& AddCloseButton(Object& panel);

/// A heading with an amber tick before it and a rule below.
Text& AddSectionHeading(Object& parent, const Place& place, Term term);

/// A track with a fill, which is returned: call SetFill on it. The track is its parent.
Image& AddBar(Object& parent, Name name, const Place& place, Color color = kAmber,
              float fill = 1.0f);
/// The same for a behaviour that wants a Slider. It takes no touches, and starts empty.
Slider& AddGauge(Object& parent, Name name, const Place& place, Color color = kAmber);
/// A bar around a circle.
Image& AddRing(Object& parent, Name name, const Place& place, Color color = kAmber,
               float fill = 1.0f);

inline constexpr Vec2 kChipSize{168.0f, 48.0f};
/// An icon ("UI/Cash", "UI/Medal") and an amount, which is returned. The chip is its parent.
Text& AddChip(Object& parent, Name name, const Place& place, IconName icon,
              std::string_view amount = "0");
/// A small coloured plate with a word or a number on it, which is returned.
Text& AddBadge(Object& parent, Name name, const Place& place, Term term, Color color = kDanger);

/// A row of empty stars. The gold ones that lie over them are returned, the first `lit` shown.
std::vector<Handle<Object>> AddStars(Object& parent, Name name, const Place& place, int lit = 0,
                                     int count = 3);

Object& AddSpinner(Object& parent, Name name, const Place& place);

}  // namespace game::kit
