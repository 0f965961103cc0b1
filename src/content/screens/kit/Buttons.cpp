/*
 * Builds the kit's buttons and tabs and gives them their click sound. A button is made in three
 * steps: a shape for the plate, a face of icon and label sized from the plate's height, and
 * MakeButton, which adds the component and the sound. The HUD buttons skip that last step and add
 * the component themselves, which is why they are silent.
 */
#include "content/screens/kit/Controls.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "foundation/SoundSettings.h"

namespace game::kit {
namespace {

constexpr const char* kClickSound = "Sounds/UI/Click";

/// Clicks once the tap's other handlers have run, unless one of them has.
void Click() {
  // The count is taken at the tap and compared once the posted call runs. If it was 7 and a
  // handler has played the click, it is now 8 and nothing more is played. The call keeps no
  // reference to the button, so a handler may destroy it.
  app::Post([before = audio::TimesPlayed(kClickSound)] {
    if (SoundEffectsOn() && audio::TimesPlayed(kClickSound) == before) audio::Play(kClickSound);
  });
}

float HeightOf(const Place& place) {
  // Equal anchors mean that the offsets alone give the height, as in a place of 168 by 56. A
  // stretched place depends on its parent's size, which is not known here, so the standard button
  // height stands in.
  const bool fixed = place.anchorMin.y == place.anchorMax.y;
  return fixed ? place.offsetMax.y - place.offsetMin.y : kButtonSize.y;
}

/// Pictures in colour keep their colours.
Color TintFor(IconName icon, Color ink) {
  // A new picture in colour must be added to this list, or it is drawn in the ink's colour.
  const bool coloured = icon == "UI/Cash" || icon == "UI/Medal" || icon == "UI/Star";
  return coloured ? colors::kWhite : ink;
}

/// An icon at the left, and the label in the rest.
void AddFace(Object& button, float height, Term term, IconName icon, Color ink) {
  // At a height of 56 the text size is 22.4, the edge 12.3 and the icon 29.1 wide, so the label
  // starts at 45.8. Without an icon its width counts as 0, and the label has the same edge on both
  // sides.
  const float size = Clamp(height * 0.4f, 18.0f, 34.0f);
  const float edge = std::min(height * 0.22f, 18.0f);
  const float iconSide = icon.empty() ? 0.0f : size * 1.3f;
  if (!icon.empty()) {
    AddIcon(button, "Icon", Left({edge, 0.0f}, Vec2{iconSide}), icon, TintFor(icon, ink));
  }
  const Place place = Fill().Inset(edge + iconSide * 1.15f, height * 0.14f, edge, height * 0.16f);
  Type type = Capitals(size, ink);
  type.style.lineSpacing = 1.05f;
  // AddLabel has named the object after its term; LabelOf needs this fixed name.
  AddLabel(button, place, term, type).object().SetName("Label");
}

}  // namespace

void AddClick(Event<>& event) { event.Add(Click); }

Button& MakeButton(Object& object) {
  Button& button = object.Add<Button>();
  AddClick(button.onClick);
  return button;
}

Button& AddPrimaryButton(Object& parent, Name name, const Place& place, Term term, IconName icon) {
  return AddButton(parent, name, place, term, icon, kAmber);
}

Button& AddButton(Object& parent, Name name, const Place& place, Term term, IconName icon,
                  Color color) {
  Object& button = AddShape(parent, name, place, Shape::Button, color).object();
  AddFace(button, HeightOf(place), term, icon, InkFor(color));
  return MakeButton(button);
}

Button& AddIconButton(Object& parent, Name name, const Place& place, IconName icon, Color color) {
  Object& button = AddShape(parent, name, place, Shape::Button, color).object();
  AddIcon(button, "Icon", Share({0.2f, 0.22f}, {0.8f, 0.82f}), icon, TintFor(icon, InkFor(color)));
  return MakeButton(button);
}

Button& AddHudButton(Object& parent, Name name, const Place& place, IconName icon) {
  Object& object = AddPicture(parent, name, place, "UI/HudButton").object();
  if (!icon.empty()) AddIcon(object, "Icon", Share(Vec2{0.2f}, Vec2{0.8f}), icon);
  Button& button = object.Add<Button>();
  button.pressedTint = kAmber;
  button.pressedScale = 0.92f;
  return button;
}

// AddIconButton and AddHudButton make no "Label", so their buttons do not belong here.
Text& LabelOf(const Button& button) { return button.object().Part("Label").Require<Text>(); }

Tab AddTab(Object& parent, Name name, const Place& place, Term term, IconName icon) {
  Object& tab = AddCard(parent, name, place);
  AddFace(tab, HeightOf(place), term, icon, kMuted);
  // The face is drawn twice, and this amber copy covers the muted one when shown. They are
  // separate labels, so text written into one does not reach the other.
  Object& chosen = AddShape(tab, "Chosen", Fill(), Shape::Card, kSteel).object();
  AddFace(chosen, HeightOf(place), term, icon, kAmber);
  AddColor(chosen, "Underline", BottomStrip(4.0f).Inset(0, 0, 9, 0), kAmber);
  return {MakeButton(tab), chosen.SetActive(false)};
}

}  // namespace game::kit
