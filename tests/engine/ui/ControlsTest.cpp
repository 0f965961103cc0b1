/*
 * Works the controls with a simulated hand and checks what they report. Buttons write their events
 * into one string, so a single comparison covers which events came, how often and in what order.
 * Other controls are checked by the values passed to their listeners and by their state
 * afterwards.
 */
#include "UiTest.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Immediate.h"
#include "engine/ui/controls/ColliderButton.h"

namespace engine {
namespace {

class ControlsTest : public UiTest {
 protected:
  /// Writes v for a press, ^ for a release and ! for a click.
  template <class Pressable>
  Pressable& Traced(Pressable& button) {
    button.onPress.Add([this] { trace += 'v'; });
    button.onRelease.Add([this] { trace += '^'; });
    button.onClick.Add([this] { trace += '!'; });
    return button;
  }
  Button& AddButton() { return Traced(Box(*screen, "Go", {100, 100}, {200, 80}).Add<Button>()); }

  std::string trace;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenTheFingerLiftsOnIt) {
  Button& button = AddButton();
  button.onClick.Add([&] { EXPECT_EQ(ui::Selected(), &button.object()); });
  time::SetScale(0.0f);
  hand.Tap("Screen/Go");
  hand.Drag("Go", {400, 0});
  // The tap gives press, release and click, in that order. The drag ends 400 to the side, off the
  // button, so it adds no click. Game time stands still meanwhile, and the controls must work all
  // the same.
  EXPECT_EQ(trace, "v^!v^");
  hand.TapAt({900, 600});
  EXPECT_EQ(ui::Selected(), nullptr);
}

TEST_F(ControlsTest, TheReleaseArrivesAfterAHeldButtonIsHiddenOrDisabled) {
  Button& button = AddButton();
  hand.Press("Go");
  button.object().SetActive(false);
  hand.Release();
  button.object().SetActive(true);
  hand.Press("Go");
  button.interactable = false;
  hand.Release();
  EXPECT_EQ(trace, "v^v^");
}

TEST_F(ControlsTest, WhatCoversOrDisablesAButtonStopsBothFingerAndHand) {
  AddButton();
  Object& veil = scene::Create("Veil").Add<Canvas>(1).object();
  veil.Add<Image>().catchesTouches = true;
  hand.TapAt({200, 140});
  EXPECT_FALSE(hand.Tap("Go"));
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Cannot touch Screen/Go: Veil is in its place"});

  veil.Add<Group>().catchesTouches = false;
  // Shows that the veil no longer blocks, so the silence of the taps below comes from the hold and
  // then from the disabled group.
  EXPECT_TRUE(Hand::CanTap("Go"));
  app::Hold();
  hand.TapAt({200, 140});
  app::Release();
  screen->Add<Group>().interactable = false;
  hand.TapAt({200, 140});
  EXPECT_EQ(trace, "");
}

TEST_F(ControlsTest, OneThumbSteersWhileAnotherFires) {
  AddButton();
  auto& stick = Box(*screen, "Stick", {600, 0}, {400, 400}).Add<AxisJoystick>();
  stick.base = Box(stick.object(), "Base", {}, {100, 100}).Require<Frame>();
  stick.knob = stick.base->object().AddChild("Knob").Add<Frame>();
  stick.floating = true;
  hand.Press("Stick");
  hand.MoveTo(hand.position() + Vec2{0, 500});
  NewHand().Tap("Go");
  EXPECT_EQ(trace, "v^!");
  // The knob is pulled 500 up, and the axis stops at 1. The first hand is still down while the
  // second taps.
  EXPECT_EQ(input::GetAxis(Axis::Vertical), 1.0f);
  EXPECT_FALSE(ui::IsOverUi(0));

  // Hiding the stick under a finger has to let go of it, or the axis would stay at 1.
  stick.object().SetActive(false);
  Step();
  EXPECT_EQ(input::GetAxis(Axis::Vertical), 0.0f);
  EXPECT_EQ(stick.base->position, Vec2(0, 0));
}

TEST_F(ControlsTest, ADragOnAListScrollsItInsteadOfClickingTheRow) {
  auto& view = Box(*screen, "List", {100, 100}, {200, 300}).Add<ScrollView>();
  Object& content = view.object().AddChild("Content");
  content.Add<LineLayout>(LineLayout::Direction::Column).fitsContent = true;
  view.content = content.Require<Frame>();
  view.content->pivot.y = 1.0f;
  for (int i = 0; i < 13; ++i)
    Traced(Box(content, std::to_string(i), {}, {200, 100}).Add<Button>());

  EXPECT_EQ(view.position(), 1.0f);
  EXPECT_FALSE(Hand::CanTap("3"));
  hand.Drag("2", {0, 200});
  EXPECT_EQ(trace, "v^");
  // Thirteen rows of 100 in a view of 300 leave 1000 to scroll, so a drag of 200 moves the
  // position from 1 to 0.8. The list then coasts on by itself. Tapping the last row brings it into
  // view, which is the end of the list at 0.
  EXPECT_NEAR(view.position(), 0.8f, 0.03f);
  StepFor(0.5f);
  EXPECT_LT(view.position(), 0.7f);
  hand.Tap("12");
  EXPECT_EQ(trace, "v^v^!");
  EXPECT_EQ(view.position(), 0.0f);
}

TEST_F(ControlsTest, ASliderClampsAndReportsOnlyChanges) {
  auto& slider = Box(*screen, "Zoom", {100, 100}, {400, 40}).Add<Slider>();
  slider.maxValue = 8.0f;
  std::vector<float> values;
  slider.onChange.Add([&](float value) { values.push_back(value); });
  hand.Slide("Zoom", 0.25f);
  slider.SetValue(20.0f);
  slider.SetValue(30.0f);
  // The press lands in the middle and reports 4, then the slide to a quarter reports 2. Setting 20
  // is clamped to 8 and reported; 30 gives 8 again and is not.
  EXPECT_EQ(values, (std::vector{4.0f, 2.0f, 8.0f}));
}

TEST_F(ControlsTest, ADropdownReportsOnlyThePlayersChoice) {
  auto& dropdown = Box(*screen, "City", {100, 50}, {300, 50}).Add<Dropdown>();
  dropdown.caption = dropdown.object().AddChild("Label").Add<Text>();
  dropdown.onChange.Add([&](int index) { trace += std::to_string(index); });
  dropdown.SetOptions({"a", "b", "c", "d", "e", "f", "g", "h"});
  // An index past the end picks the last option, and a value set by the program is not reported.
  dropdown.SetValue(99);
  EXPECT_EQ(dropdown.caption->text, "h");
  hand.Choose("City", 1);
  hand.Tap("City");
  hand.TapAt({900, 600});
  EXPECT_FALSE(dropdown.open());
  EXPECT_EQ(trace + dropdown.caption->text, "1b");
}

TEST_F(ControlsTest, AFieldCountsCharactersAndKeepsItsKeysFromTheGame) {
  auto& field = Box(*screen, "Name", {100, 100}, {300, 50}).Add<InputField>();
  field.characterLimit = 4;
  field.SetText("old");
  field.onEndEdit.Add([&](const std::string& text) { trace += text; });
  // Five Cyrillic letters of two bytes each in UTF-8: four are kept, so the limit counts
  // characters and not bytes. Backspace later removes a whole letter too.
  hand.Type("Name", "Жанна");
  EXPECT_EQ(trace, "Жанн");

  hand.Tap("Name");
  hand.Hit(Key::Backspace);
  EXPECT_EQ(field.text(), "Жан");
  EXPECT_FALSE(input::KeyUp(Key::Backspace));
}

TEST_F(ControlsTest, AColliderIsPressedThroughTheCamera) {
  scene::Create("Camera").Add<Camera>();
  Object& crate = scene::Create("Crate", {0, 0, 5});
  crate.Add<BoxCollider>();
  Traced(crate.Add<ColliderButton>());
  hand.TapAt({10, 10});
  hand.TapAt({640, 360});
  EXPECT_EQ(trace, "v^!");
}

TEST_F(ControlsTest, AnImmediateButtonLiesInItsVirtualCanvas) {
  struct Panel final : ImmediateGui {
    int clicks = 0;
    void OnGui() override {
      gui::SetVirtualSize({100, 100});
      clicks += gui::Button({{0, 0}, {10, 10}}, "Pause");
    }
  };
  const Panel& panel = scene::Create("Panel").Add<Panel>();
  hand.TapAt({120, 20});
  // The middle of the screen is (640, 360), so a tenth of the canvas is 128 by 72 pixels and x =
  // 120 still hits. The taps lie near opposite edges, and only one of them may count.
  hand.TapAt({120, 700});
  EXPECT_EQ(panel.clicks, 1);
}

}  // namespace
}  // namespace engine
