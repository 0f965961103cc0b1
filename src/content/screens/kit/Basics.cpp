/*
 * Makes the basic objects that the rest of the kit is put together from. The functions build on
 * one another: a box is a named, placed child, a picture or a text is a box with one component,
 * and panels, cards and backdrops are pictures with other settings. Each returns a reference into
 * the scene, where the parent holds the new child, so callers can go on adjusting it.
 */
#include "content/screens/kit/Basics.h"

#include "engine/core/Strings.h"

namespace game::kit {
namespace {

/// The shapes are baked at twice their size, for dense screens.
constexpr float kShapeDensity = 2.0f;
constexpr float kLargestIcon = 512.0f;

}  // namespace

Sprite SpriteOf(Shape shape) {
  switch (shape) {
    case Shape::Panel:
      return Sprite::Sliced("UI/Shapes/Panel", 48.0f, kShapeDensity);
    case Shape::Card:
      return Sprite::Sliced("UI/Shapes/Card", 28.0f, kShapeDensity);
    case Shape::Button:
      return Sprite::Sliced("UI/Shapes/Button", 28.0f, kShapeDensity);
    case Shape::Outline:
      return Sprite::Sliced("UI/Shapes/Outline", 28.0f, kShapeDensity);
    case Shape::Round:
      return Sprite::Sliced("UI/Shapes/Round", 12.0f, kShapeDensity);
    case Shape::Pill:
      // Pill and Halo leave the density at its default, unlike the shapes above.
      return Sprite::Sliced("UI/Shapes/Pill", 31.0f);
    case Shape::Halo:
      return Sprite::Sliced("UI/Shapes/Halo", 48.0f);
  }
  return {};
}

Object& AddScreen(Name name, int order) {
  return scene::Create(std::string(name)).Add<Canvas>(order).object();
}

// The other Add functions here, apart from AddScreen, end up in this one. The name is copied into
// a string, so a view of a temporary may be passed.
Object& AddBox(Object& parent, Name name, const Place& place) {
  return Put(parent.AddChild(std::string(name)), place);
}

Object& AddRow(Object& parent, Name name, const Place& place, float spacing) {
  return AddBox(parent, name, place).Add<LineLayout>(LineLayout::Direction::Row, spacing).object();
}

Object& AddColumn(Object& parent, Name name, const Place& place, float spacing) {
  Object& column = AddBox(parent, name, place);
  return column.Add<LineLayout>(LineLayout::Direction::Column, spacing).object();
}

Object& AddGrid(Object& parent, Name name, const Place& place, int columns, Vec2 cell,
                float spacing) {
  return AddBox(parent, name, place).Add<GridLayout>(columns, cell, Vec2{spacing}).object();
}

Image& AddColor(Object& parent, Name name, const Place& place, Color color) {
  return AddBox(parent, name, place).Add<Image>(Sprite{}, color);
}

Image& AddShape(Object& parent, Name name, const Place& place, Shape shape, Color color) {
  Image& image = AddBox(parent, name, place).Add<Image>(SpriteOf(shape), color);
  // The outline is a rim around nothing, so it is the one shape marked as hollow.
  image.hollow = shape == Shape::Outline;
  return image;
}

Image& AddPicture(Object& parent, Name name, const Place& place, Sprite sprite, Color tint) {
  Image& image = AddBox(parent, name, place).Add<Image>(std::move(sprite), tint);
  image.fit = Image::Fit::Inside;
  return image;
}

Graphic& AddIcon(Object& parent, Name name, const Place& place, IconName icon, Color tint) {
  // The slash tells the two kinds apart: "UI/Cash" is loaded as a picture, while "settings" is
  // written as text in the icon font, which draws the name as one glyph. A picture's path without
  // a slash would be taken for a glyph's name.
  if (strings::Contains(icon, "/")) return AddPicture(parent, name, place, icon, tint);
  // Wrapping is off because the name must stay whole on one line to become a glyph.
  const TextStyle style{.size = kLargestIcon, .font = Font::Icons, .wraps = false};
  return AddText(parent, name, place, icon, {style, tint});
}

Object& AddPanel(Object& parent, Name name, const Place& place, Color color) {
  Image& panel = AddShape(parent, name, place, Shape::Panel, color);
  panel.catchesTouches = true;
  return panel.object();
}

Object& AddCard(Object& parent, Name name, const Place& place, Color color) {
  return AddShape(parent, name, place, Shape::Card, color).object();
}

Image& AddBackdrop(Object& parent, Sprite picture) {
  Image& backdrop = AddPicture(parent, "Backdrop", Fill(), std::move(picture));
  // AddPicture has just set the fit to Inside, which would leave gaps at the edges on screens of
  // other proportions.
  backdrop.fit = Image::Fit::Cover;
  backdrop.catchesTouches = true;
  return backdrop;
}

Object& AddBlocker(Object& parent, Name name, float darkness) {
  Image& blocker = AddColor(parent, name, Fill(), kNight.Scaled(0.4f).WithAlpha(darkness));
  blocker.catchesTouches = true;
  return blocker.object();
}

Text& AddLabel(Object& parent, const Place& place, Term term, const Type& type) {
  // The term serves as the name too, so two labels with the same term under one parent share a
  // name. Rename the label, or use the other overload, if code has to find it.
  return AddLabel(parent, term, place, term, type);
}

Text& AddLabel(Object& parent, Name name, const Place& place, Term term, const Type& type) {
  Text& label = AddText(parent, name, place, {}, type);
  // The text starts empty and LocalizedText supplies it. Without a term that component is left
  // out, so it cannot interfere with what a behaviour writes.
  if (!term.empty()) label.object().Add<LocalizedText>(std::string(term));
  return label;
}

Text& AddText(Object& parent, Name name, const Place& place, std::string_view text,
              const Type& type) {
  Text& label = AddBox(parent, name, place).Add<Text>(std::string(text), type.style, type.color);
  if (type.shadowed) {
    label.shadow = colors::kBlack.WithAlpha(0.7f);
    // Large text gets a longer shadow: size 56 doubles the offset. Up to size 28 the factor stays
    // at 1, so small text keeps the default offset.
    label.shadowOffset *= std::max(type.style.size / 28.0f, 1.0f);
  }
  return label;
}

// A slide over no distance, which leaves just the fade.
Object& FadeIn(Object& object, float delay) { return SlideIn(object, {}, delay); }

Object& PopIn(Object& object, float delay) {
  return object.Add<Entrance>(Vec2{}, 0.88f, delay).object();
}

Object& SlideIn(Object& object, Vec2 from, float delay) {
  return object.Add<Entrance>(from, 1.0f, delay).object();
}

}  // namespace game::kit
