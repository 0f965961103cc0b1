/*
 * Builds the controls that hold a value or scroll, and dresses the joystick. Each function makes
 * the visible parts first or alongside the component, then hands them to it, since the components
 * move, fill or switch these parts afterwards. Text entry and dropdowns share one sunken well, and
 * both scroll lists are a scroll area with a layout added to its content.
 */
#include "content/screens/kit/Controls.h"

namespace game::kit {
namespace {

constexpr float kKnobSide = 34.0f;
constexpr float kTrackWidth = 10.0f;
constexpr float kScrollbarRoom = 16.0f;
constexpr float kStickSide = 200.0f;

/// A dark well with a rim, for the controls that hold a value.
Object& AddWell(Object& parent, Name name, const Place& place) {
  Object& well = AddCard(parent, name, place, kSunken);
  AddShape(well, "Rim", Fill(), Shape::Outline, kSteel.WithAlpha(0.8f));
  return well;
}

template <class Kind, class... Args>
void LayOut(const ScrollList& list, Args... args) {
  // With `fitsContent` the content takes its size from its items, which gives the view something
  // to scroll.
  Layout& layout = list.content.Add<Kind>(args...);
  layout.fitsContent = true;
}

}  // namespace

Slider& AddSlider(Object& parent, Name name, const Place& place, float min, float max) {
  Object& object = AddBox(parent, name, place);
  Slider& slider = object.Add<Slider>();
  const Vec2 size = slider.frame().size();
  // The size is read after the box has been placed. A width of zero or less, as a frame without a
  // size may report, counts as horizontal.
  slider.vertical = size.y > size.x && size.x > 0.0f;
  slider.minValue = min;
  slider.maxValue = max;

  const Vec2 along = slider.vertical ? Vec2{0.0f, 1.0f} : Vec2{1.0f, 0.0f};
  const Vec2 across = 1.0f - along;
  // For a horizontal slider this is (17, -5). The 17 shortens the track by half a knob at each
  // end; the -5 widens a line of no height to the track's 10 units. An upright slider gets the
  // same with x and y exchanged.
  const Vec2 inset = (along * kKnobSide - across * kTrackWidth) * 0.5f;
  const Place line = Share(across * 0.5f, across * 0.5f + along).Inset(inset.x, inset.y);
  Object& track = AddBox(object, "Track", line);
  AddShape(track, "Groove", Fill(-2.0f), Shape::Pill, kSunken);
  slider.fill = AddShape(track, "Fill", Fill(), Shape::Pill, kAmber).frame();
  // The picture is 42.5 wide, though the ends leave room for 34, so it reaches 4.25 past the
  // slider's frame at either end.
  slider.knob = AddPicture(track, "Knob", Center({}, Vec2{kKnobSide * 1.25f}), "UI/Knob").frame();
  return slider;
}

Object& AddSwitchFace(Object& parent, Name name, const Place& place, bool on) {
  Object& face = AddShape(parent, name, place, Shape::Pill, on ? kAmber : kSteel).object();
  if (!on) AddShape(face, "Well", Fill(2.0f), Shape::Pill, kSunken);
  // The knob's cell is 52% of the width, at the right for on and at the left for off. In a switch
  // of 92 by 48 that is 47.8 by 48, nearly square, so the round knob fills the height. Other
  // proportions make it smaller.
  const Place knob = on ? Share({0.48f, 0.0f}, {1.0f, 1.0f}) : Share({0.0f, 0.0f}, {0.52f, 1.0f});
  AddPicture(face, "Knob", knob, "UI/Knob", on ? colors::kWhite : kMuted);
  return face;
}

Dropdown& AddDropdown(Object& parent, Name name, const Place& place,
                      std::vector<std::string> options) {
  Object& well = AddWell(parent, name, place);
  AddIcon(well, "Arrow", Right({10, 0}, {36, 36}), "expand_more", kAmber);
  Dropdown& dropdown = well.Add<Dropdown>();
  // The 48 on the right keeps long options clear of the arrow, which takes up 46.
  dropdown.caption = AddText(well, "Label", Fill().Inset(18, 4, 48, 4), {}, kBody.Left());
  dropdown.pressedTint = colors::kWhite.Scaled(0.8f);
  dropdown.listSprite = SpriteOf(Shape::Card);
  dropdown.listColor = kRaised;
  dropdown.chosenColor = kAmber;
  // The options go in last, when the caption and the looks of the list are already set.
  dropdown.SetOptions(std::move(options));
  return dropdown;
}

InputField& AddInputField(Object& parent, Name name, const Place& place, Term placeholder,
                          int characterLimit) {
  Object& well = AddWell(parent, name, place);
  const Place inside = Fill().Inset(18, 4);
  InputField& field = well.Add<InputField>();
  field.characterLimit = characterLimit;
  field.label = AddText(well, "Label", inside, {}, kBody.Left());
  field.placeholder = AddLabel(well, inside, placeholder, kBody.Left().Tinted(kMuted.Scaled(0.8f)))
                          .object()
                          .SetName("Placeholder");
  field.focusMark = AddShape(well, "Focus", Fill(), Shape::Outline, kAmber).object();
  // Set after the label, the placeholder and the focus mark are in place, so that the field starts
  // out empty with all its parts known.
  field.SetText({});
  return field;
}

ScrollList AddScrollArea(Object& parent, Name name, const Place& place, bool vertical) {
  Object& area = AddBox(parent, name, place);
  // The bar is 6 thick and the view gives up 16 for it, which leaves a gap of 10 between them.
  const Place window =
      vertical ? Fill().Inset(0, 0, kScrollbarRoom, 0) : Fill().Inset(0, 0, 0, kScrollbarRoom);
  ScrollView& view = AddBox(area, "View", window).Add<ScrollView>(vertical);
  // The pivot at the top left holds that corner still, so content that grows extends down or to
  // the right.
  Object& content = AddBox(view.object(), "Content", {.pivot = {0.0f, 1.0f}});
  view.content = content.Require<Frame>();

  const Place edge = vertical ? RightStrip(6.0f) : BottomStrip(6.0f);
  Object& bar = AddShape(area, "Scrollbar", edge, Shape::Pill, kSunken).object();
  Scrollbar& scrollbar = bar.Add<Scrollbar>();
  scrollbar.view = view;
  scrollbar.thumb = AddShape(bar, "Thumb", Fill(), Shape::Pill, kMuted).frame();
  // The result holds references and owns nothing: do not use it after the area is destroyed.
  return {view, scrollbar, content};
}

ScrollList AddScrollList(Object& parent, Name name, const Place& place, float spacing) {
  const ScrollList list = AddScrollArea(parent, name, place);
  LayOut<LineLayout>(list, LineLayout::Direction::Column, spacing);
  return list;
}

ScrollList AddScrollRow(Object& parent, Name name, const Place& place, float spacing) {
  const ScrollList list = AddScrollArea(parent, name, place, false);
  LayOut<LineLayout>(list, LineLayout::Direction::Row, spacing);
  return list;
}

Joystick& DressStick(Joystick& stick, Vec2 rest) {
  // `rest` is the centre of the stick, while a place starts at its corner, so half the side comes
  // off: a rest of (150, 150) puts the corner at (50, 50).
  const Place home = BottomLeft(rest - kStickSide * 0.5f, Vec2{kStickSide});
  Object& base = AddPicture(stick.object(), "Base", home, "UI/StickBase").object();
  stick.base = base.Require<Frame>();
  // The ring and the knob are children of the base, so they go along when the floating stick
  // moves.
  stick.whenHeld =
      AddPicture(base, "Held", Fill(), "UI/ThinRing", kAmber).object().SetActive(false);
  stick.knob = AddPicture(base, "Knob", Center({}, Vec2{92.0f}), "UI/StickKnob").frame();
  stick.radius = 72.0f;
  stick.floating = true;
  return stick;
}

}  // namespace game::kit
