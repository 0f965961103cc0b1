#pragma once

#include "content/screens/kit/Basics.h"

namespace game::kit {

// Buttons click when tapped, unless a handler has played the click itself. Their children are
// named "Label" and "Icon"; the term or the icon may be empty.

/// Amber: the one thing that a screen wants the player to do.
Button& AddPrimaryButton(Object& parent, Name name, const Place& place, Term term,
                         IconName icon = {});
Button& AddButton(Object& parent, Name name, const Place& place, Term term, IconName icon = {},
                  Color color = kSteel);
Button& AddIconButton(Object& parent, Name name, const Place& place, IconName icon,
                      Color color = kSteel);
/// A round, see-through and silent button for a thumb in play.
Button& AddHudButton(Object& parent, Name name, const Place& place, IconName icon);
/// Makes anything a button, such as a card or a picture.
Button& MakeButton(Object& object);
/// Gives any event the buttons' click.
void AddClick(Event<>& event);
/// A button's "Label", for a behaviour to write into. Give such a button an empty term.
Text& LabelOf(const Button& button);

/// One of a row of tabs. It does not mark itself: show `chosen` for the open one.
struct Tab {
  Button& button;
  Object& chosen;
};
Tab AddTab(Object& parent, Name name, const Place& place, Term term, IconName icon = {});

/// Upright when the place is higher than it is wide. Give it about 48 across, for the thumb.
Slider& AddSlider(Object& parent, Name name, const Place& place, float min = 0.0f,
                  float max = 1.0f);

inline constexpr Vec2 kSwitchSize{92.0f, 48.0f};
/// The look of a switch that is on or off, for behaviours that show one button for each state.
Object& AddSwitchFace(Object& parent, Name name, const Place& place, bool on);

Dropdown& AddDropdown(Object& parent, Name name, const Place& place,
                      std::vector<std::string> options = {});
InputField& AddInputField(Object& parent, Name name, const Place& place, Term placeholder = {},
                          int characterLimit = 0);

struct ScrollList {
  ScrollView& view;
  Scrollbar& scrollbar;
  Object& content;  ///< Add the items here.
};
/// Its content fills the view and has no layout: size it yourself.
ScrollList AddScrollArea(Object& parent, Name name, const Place& place, bool vertical = true);
/// These grow with their items. Place a list's with TopStrip, and a row's with LeftStrip.
ScrollList AddScrollList(Object& parent, Name name, const Place& place, float spacing = 8.0f);
ScrollList AddScrollRow(Object& parent, Name name, const Place& place, float spacing = 16.0f);

/// Gives a stick its looks. It rests at `rest` units from its area's bottom left, and jumps to the
/// thumb. Its `whenHeld` is shown only while it is held.
Joystick& DressStick(Joystick& stick, Vec2 rest);

}  // namespace game::kit
