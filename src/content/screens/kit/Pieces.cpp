/*
 * Puts the kit's basics and controls together into larger pieces, from title bars and dialogs to
 * bars, badges and stars. The callers get back the parts that change, such as a label, a fill or a
 * row for more buttons, while the decoration around them stays internal. Several parts get fixed
 * names in place of their terms, so that they can be found whatever the text is.
 */
#include "content/screens/kit/Pieces.h"

namespace game::kit {
namespace {

constexpr float kDialogHeader = 72.0f;

}  // namespace

TitleBar AddTitleBar(Object& parent, Term title) {
  Object& bar =
      AddColor(parent, "TitleBar", TopStrip(kTitleBarHeight), kNight.WithAlpha(0.86f)).object();
  AddColor(bar, "Rule", BottomStrip(2.0f), kSteel.WithAlpha(0.55f));
  Image& accent = AddPicture(bar, "Accent", BottomLeft({}, {560, 2}), "UI/FadeRight", kAmber);
  accent.fit = Image::Fit::Stretch;

  Button& back = AddIconButton(bar, "Back", Left({kMargin, 1}, {76, 60}), "arrow_back");
  // The middle of the bar is left to a banner, as wide as the one that ads show there.
  const Place heading = Share({0.0f, 0.0f}, {0.5f, 1.0f}).Inset(kMargin + 96.0f, 12, 172, 12);
  Text& label = AddLabel(bar, heading, title, kTitle.Left());
  label.object().SetName("Title");
  Object& right = AddRow(bar, "Right", Share({0.5f, 0.0f}, {1.0f, 1.0f}).Inset(kMargin, 0), 12.0f);
  // Rows are centred by default; this packs whatever is added later against the right end.
  right.Require<LineLayout>().alignment.x = 1.0f;
  return {bar, back, label, right};
}

Dialog AddDialog(Object& parent, Name name, Term title, Vec2 size) {
  // The blocker is the root, and it fills the parent and catches touches. To close the dialog,
  // hide or destroy the root: without its panel it would still block the screen.
  Object& root = FadeIn(AddBlocker(parent, name));
  Object& panel = PopIn(AddPanel(root, "Panel", Center({}, size), kPanel.WithAlpha(1.0f)));
  AddPicture(panel, "Stripes", TopRight({2, 2}, {200, kDialogHeader - 2}), "UI/Stripes",
             kSteel.WithAlpha(0.3f))
      .fit = Image::Fit::Cover;
  AddColor(panel, "Rule", TopStrip(2.0f, kDialogHeader), kAmber);
  // The 80 on the right leaves room for AddCloseButton, which takes a square of 72 in that corner.
  const Place heading = TopStrip(kDialogHeader).Inset(32, 10, 80, 6);
  Text& label = AddLabel(panel, heading, title, kTitle.Sized(32.0f).Left());
  label.object().SetName("Title");

  // The buttons' height, their distance from the bottom edge and a gap of 16, so the body ends
  // above the buttons.
  const float footer = kButtonSize.y + kMargin + 16.0f;
  Object& body = AddBox(panel, "Body", Fill().Inset(32, kDialogHeader + 18.0f, 32, footer));
  Object& buttons = AddRow(panel, "Buttons", BottomStrip(kButtonSize.y, kMargin).Inset(32, 0));
  buttons.Require<LineLayout>().sharesEqually = true;
  return {root, panel, label, body, buttons};
}

Button& AddCloseButton(Object& panel) {
  // Meant for a panel with the dialog's header, whose height sets the size of the square. The icon
  // is inset by 17 on each side, which leaves it 38 of the 72.
  Object& button = AddBox(panel, "Close", TopRight({}, Vec2{kDialogHeader}));
  AddIcon(button, "Icon", Fill(17.0f), "close", kPaper);
  return MakeButton(button);
}

Text& AddSectionHeading(Object& parent, const Place& place, Term term) {
  Object& box = AddBox(parent, "Section", place);
  AddColor(box, "Tick", Left({}, {5, 22}), kAmber);
  AddColor(box, "Rule", BottomStrip(1.0f), kSteel.WithAlpha(0.7f));
  // The caller gets the label and not the box. Hiding the label alone would leave the tick and the
  // rule in view.
  return AddLabel(box, Fill().Inset(16, 0, 0, 0), term, kHeading.Left());
}

Image& AddBar(Object& parent, Name name, const Place& place, Color color, float fill) {
  Object& track = AddShape(parent, name, place, Shape::Round, kSunken.WithAlpha(0.85f)).object();
  // The image is added directly because AddPicture would make it keep its proportions, and the bar
  // has to take the shape of its track.
  Image& bar = AddBox(track, "Fill", Fill(2.0f)).Add<Image>("UI/BarFill", color);
  bar.SetFill(fill);
  return bar;
}

Slider& AddGauge(Object& parent, Name name, const Place& place, Color color) {
  Object& bar = AddShape(parent, name, place, Shape::Round, kSunken.WithAlpha(0.85f)).object();
  // The gauge is a slider without a knob, used to show a value. Letting touches through keeps the
  // player from dragging it.
  bar.Add<Group>().catchesTouches = false;
  Slider& gauge = bar.Add<Slider>();
  // The extra "Track" box keeps the rim of 2 units: the slider is given the fill's frame, which
  // lies inside that box and not directly in the bar.
  gauge.fill =
      AddBox(AddBox(bar, "Track", Fill(2.0f)), "Fill").Add<Image>("UI/BarFill", color).frame();
  return gauge;
}

Image& AddRing(Object& parent, Name name, const Place& place, Color color, float fill) {
  Object& track = AddPicture(parent, name, place, "UI/Ring", kSunken.WithAlpha(0.7f)).object();
  // The same picture as the track, so the coloured part lies exactly on the dark ring.
  Image& ring = AddPicture(track, "Fill", Fill(), "UI/Ring", color);
  ring.fillFrom = Image::FillFrom::Clockwise;
  ring.SetFill(fill);
  return ring;
}

Text& AddChip(Object& parent, Name name, const Place& place, IconName icon,
              std::string_view amount) {
  Object& chip = AddCard(parent, name, place, kRaised);
  AddIcon(chip, "Icon", LeftStrip(42.0f, 10.0f).Inset(0, 4), icon);
  // The icon ends at 10 + 42 = 52, so the amount starts 6 units after it.
  return AddText(chip, "Amount", Fill().Inset(58, 4, 16, 4), amount, kNumber.Sized(27.0f).Right());
}

Text& AddBadge(Object& parent, Name name, const Place& place, Term term, Color color) {
  Object& badge = AddShape(parent, name, place, Shape::Pill, color).object();
  // The ink is chosen from the badge's colour at this point; code that recolours the badge later
  // has to change the text as well.
  Text& label = AddLabel(badge, Fill().Inset(6, 2), term, Capitals(18.0f, InkFor(color)));
  label.object().SetName("Label");
  return label;
}

std::vector<Handle<Object>> AddStars(Object& parent, Name name, const Place& place, int lit,
                                     int count) {
  Object& row = AddBox(parent, name, place);
  std::vector<Handle<Object>> stars;
  for (int i = 0; i < count; ++i) {
    // Multiplying by 1.0f first avoids integer division. With a count of 3 the cells start at 0,
    // 0.33 and 0.67. A count of 0 never gets here and gives an empty list.
    const Place cell = Share({1.0f * i / count, 0.0f}, {(i + 1.0f) / count, 1.0f});
    Object& socket = AddPicture(row, fmt::format("Socket {}", i), cell, "UI/StarEmpty").object();
    // Unlit stars are made too, but hidden, so a behaviour can light them later while the sockets
    // stay in view. With 2 lit, stars 0 and 1 show; a number above the count lights them all.
    stars.emplace_back(AddPicture(socket, "Star", Fill(), "UI/Star").object().SetActive(i < lit));
  }
  return stars;
}

Object& AddSpinner(Object& parent, Name name, const Place& place) {
  return AddPicture(parent, name, place, "UI/Spinner", kAmber).object().Add<Spin>().object();
}

}  // namespace game::kit
