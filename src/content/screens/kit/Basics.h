#pragma once

#include "content/screens/kit/Place.h"
#include "content/screens/kit/Theme.h"
#include "engine/ui/Widgets.h"

namespace game::kit {

/// An object's name, or a localization term.
using Name = std::string_view;
using Term = std::string_view;
/// A Material Design icon's name ("settings"), or a picture's path ("UI/Cash").
using IconName = std::string_view;

/// The kit's sliced shapes. They are pale, to be tinted.
enum class Shape {
  Panel,    ///< Two cut corners and a faint rim.
  Card,     ///< The same, for smaller things.
  Button,   ///< Shaded from top to bottom.
  Outline,  ///< The rim of a card or a button alone, to mark a choice.
  Round,    ///< Slightly rounded corners.
  Pill,
  Halo,  ///< A soft shadow or glow; make it 24 larger on each side than what it lies behind.
};
Sprite SpriteOf(Shape shape);

/// A new root that covers the screen. Higher orders are in front.
Object& AddScreen(Name name, int order = 0);
/// An empty frame, to group things or to switch them together.
Object& AddBox(Object& parent, Name name, const Place& place = Fill());
/// Boxes that line up their children, centred unless the layout is told otherwise.
Object& AddRow(Object& parent, Name name, const Place& place, float spacing = 16.0f);
Object& AddColumn(Object& parent, Name name, const Place& place, float spacing = 12.0f);
Object& AddGrid(Object& parent, Name name, const Place& place, int columns, Vec2 cell,
                float spacing = 12.0f);

/// A plain rectangle of one colour.
Image& AddColor(Object& parent, Name name, const Place& place, Color color);
Image& AddShape(Object& parent, Name name, const Place& place, Shape shape, Color color);
/// It keeps its proportions inside the place; change `fit` to stretch or to crop it.
Image& AddPicture(Object& parent, Name name, const Place& place, Sprite sprite,
                  Color tint = colors::kWhite);
Graphic& AddIcon(Object& parent, Name name, const Place& place, IconName icon,
                 Color tint = colors::kWhite);

/// A slate panel, which keeps touches from what is behind it.
Object& AddPanel(Object& parent, Name name, const Place& place, Color color = kPanel);
/// A lighter plate for one item on a panel or in a list.
Object& AddCard(Object& parent, Name name, const Place& place, Color color = kRaised);
/// Fills its parent with a picture, cropped to fit, and keeps touches from what is behind it.
Image& AddBackdrop(Object& parent, Sprite picture = "UI/Backdrop");
/// Dims all that is behind it, and keeps touches from it.
Object& AddBlocker(Object& parent, Name name, float darkness = 0.72f);

/// Text by term, which follows the player's language. The object is named after the term.
Text& AddLabel(Object& parent, const Place& place, Term term, const Type& type = kBody);
/// The same, with a name of its own.
Text& AddLabel(Object& parent, Name name, const Place& place, Term term, const Type& type = kBody);
/// Text that is shown as it is: numbers, names, and whatever a behaviour writes.
Text& AddText(Object& parent, Name name, const Place& place, std::string_view text = {},
              const Type& type = kBody);

// Short transitions that play whenever the object is shown, also at time scale 0.

Object& FadeIn(Object& object, float delay = 0.0f);
Object& PopIn(Object& object, float delay = 0.0f);
Object& SlideIn(Object& object, Vec2 from, float delay = 0.0f);

}  // namespace game::kit
