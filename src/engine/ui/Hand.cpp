/*
 * Works the interface by queuing finger, mouse and key input and running frames for it to take
 * effect, so controls see the same events as from a player. Path calls look the object up, scroll
 * it into view, check that nothing hinders a touch, and then press its middle. Those that start
 * from a path or object build on the calls that work at screen points. The finger and its last
 * position are shared between calls, so a press must come before a move, and a release must
 * follow.
 */
#include "engine/ui/Hand.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/layout/Placement.h"

namespace engine {
namespace {

/// Far from the numbers of real and virtual fingers.
input::FingerSource nextFinger = input::FingerSource{1} << 40;

std::string PathOf(const Object& object) {
  return object.parent() ? PathOf(*object.parent()) + "/" + object.name() : object.name();
}

// The last piece has to be the object's own name, and the others are sought upwards, skipping
// levels that do not fit. For "Shop/Buy" on Shop/Panel/Buy, "Buy" goes first, "Panel" is passed
// over, and "Shop" empties the list, which means a match. Taking the nearest fit each time leaves
// the most ancestors for the remaining pieces.
bool Matches(const Object& object, std::vector<std::string> pieces) {
  if (object.name() != pieces.back()) return false;
  pieces.pop_back();
  for (const Object* above = object.parent(); above && !pieces.empty(); above = above->parent()) {
    if (above->name() == pieces.back()) pieces.pop_back();
  }
  return pieces.empty();
}

Vec2 MiddleOf(const Object& object) { return ui::PlacementOf(object).bounds().center(); }

// The checks run from the object's own state to what lies in front of it, and the first that fails
// gives the reason. An empty string means that a touch would arrive.
std::string ObstacleTo(const Object& object) {
  if (!object.active()) return "it is hidden";
  const Control* control = ui::ControlOf(&object);
  if (!control) return "it is not a control";
  if (!control->usable()) return "it is not interactable";
  const Vec2 middle = MiddleOf(object);
  if (!Rect{{}, app::ScreenSize()}.Contains(middle)) return "it is off the screen";
  const Object* front = ui::ObjectAt(middle);
  if (!front) return "it takes no touches there";
  // A drag on a scroll view may start on any of its items.
  const bool item = object.Get<ScrollView>() && front->IsInside(object);
  // The front object is often a child, such as a label, so what counts is the control that takes
  // its touches, not the object itself.
  return item || ui::ControlOf(front) == control ? "" : PathOf(*front) + " is in its place";
}

Object* Require(std::string_view path) {
  Object* object = Hand::Find(path);
  if (!object) log::Error("Cannot touch {}: nothing of that name is shown", path);
  return object;
}

template <class Kind>
Kind* RequireA(std::string_view path) {
  Object* object = Require(path);
  Kind* control = object ? object->Get<Kind>() : nullptr;
  if (object && !control) log::Error("Cannot work {}: it is another kind of control", path);
  return control;
}

}  // namespace

// Counting up gives each hand a finger of its own, so several can be down at once.
Hand::Hand(std::function<void()> step) : step_(std::move(step)), finger_(nextFinger++) {}

Object* Hand::Find(std::string_view path) {
  const std::vector<std::string> pieces = strings::Split(path, '/');
  Object* first = nullptr;
  for (const Canvas* canvas : Canvas::All()) {
    for (Object* object : canvas->object().Tree()) {
      // Comparing the last name first spares most objects the copy of the pieces that Matches uses
      // up.
      if (object->name() != pieces.back() || !Matches(*object, pieces)) continue;
      if (ObstacleTo(*object).empty()) return object;
      // A match that cannot be touched is kept as second best, so that callers can scroll to it or
      // say what hinders it.
      if (!first) first = object;
    }
  }
  return first;
}

std::string Hand::Obstacle(std::string_view path) {
  const Object* object = Find(path);
  return object ? ObstacleTo(*object) : "nothing of that name is shown";
}

bool Hand::Tap(std::string_view path) {
  Object* object = Require(path);
  return object && Tap(*object);
}

bool Hand::Tap(Object& control) {
  if (!Press(control)) return false;
  Release();
  return true;
}

bool Hand::Press(std::string_view path) {
  Object* object = Require(path);
  return object && Press(*object);
}

bool Hand::Press(Object& control) {
  const Handle<Object> target = control;
  // Scrolling comes before the check, because a control outside its view's frame may be clipped
  // there and would count as obstructed.
  ScrollTo(control);
  const std::string obstacle = ObstacleTo(*target);
  if (!obstacle.empty()) {
    log::Error("Cannot touch {}: {}", PathOf(control), obstacle);
    return false;
  }
  PressAt(MiddleOf(control));
  return true;
}

bool Hand::Drag(std::string_view path, Vec2 offset, int frames) {
  if (!Press(path)) return false;
  MoveTo(position_ + offset, frames);
  Release();
  return true;
}

bool Hand::Slide(std::string_view path, float share) {
  const Handle<Slider> slider = RequireA<Slider>(path);
  if (!slider || !Press(slider->object())) return false;
  const Rect track = slider->track().ScreenRect();
  // A share of 0.25 on a horizontal track that starts at x 100 and is 200 wide gives x 150,
  // halfway up the track. The move takes a single frame.
  MoveTo(track.min + track.size * (slider->vertical ? Vec2{0.5f, share} : Vec2{share, 0.5f}));
  Release();
  return true;
}

bool Hand::Choose(std::string_view path, int index) {
  const Dropdown* dropdown = RequireA<Dropdown>(path);
  // The order matters: the first tap runs the frames in which the list is built, and only then can
  // its row be found by name. A row further down is scrolled into view by the second tap.
  return dropdown && Tap(dropdown->object()) && Tap(fmt::format("Dropdown List/Option {}", index));
}

bool Hand::Type(std::string_view path, std::string_view text) {
  const Handle<InputField> field = RequireA<InputField>(path);
  if (!field || !Tap(field->object())) return false;
  // One backspace for each character of the present text clears it before the new text arrives:
  // "abc" gets three. No frame runs before the Return, which works because the field takes typed
  // text before Return ends the typing.
  input::PushText(std::string(strings::CharacterCount(field->text()), '\b').append(text));
  Hit(Key::Return);
  return true;
}

void Hand::PressAt(Vec2 point) {
  position_ = point;
  input::PushFingerDown(finger_, point);
  step_();
}

// Moves in equal steps and ends exactly on the point: 80 pixels in 8 frames are 10 per frame. With
// no frames, nothing is sent and the position stays.
void Hand::MoveTo(Vec2 point, int frames) {
  const Vec2 from = position_;
  for (int i = 1; i <= frames; ++i) {
    position_ = Lerp(from, point, static_cast<float>(i) / frames);
    input::PushFingerMove(finger_, position_);
    step_();
  }
}

void Hand::Release() {
  input::PushFingerUp(finger_);
  step_();
}

void Hand::TapAt(Vec2 point) {
  PressAt(point);
  Release();
}

void Hand::Hit(Key key) {
  // Down and up get a frame each, so that the key is seen as held in between.
  for (const bool down : {true, false}) {
    input::PushKey(key, down);
    step_();
  }
}

void Hand::ScrollTo(Object& control) {
  // The search starts at the parent, so a control that is itself a scroll view is brought into
  // view by the one around it.
  ScrollView* view = control.parent() ? control.parent()->GetInParents<ScrollView>() : nullptr;
  if (!view || view->frame().Contains(MiddleOf(control))) return;
  // How far the control's middle lies from the middle of the view, so that the scroll aims to
  // centre it.
  const Vec2 beyond = view->frame().FromScreen(MiddleOf(control)) - view->frame().size() * 0.5f;
  // The wheel goes to the view under the pointer, so the mouse has to be there first.
  input::PushMouseMove(MiddleOf(view->object()), {});
  // ScrollWithWheel multiplies by the same units per notch and turns the sign. A control 300 units
  // below the middle thus scrolls a vertical view by 300.
  input::PushWheel((view->vertical ? beyond.y : -beyond.x) / ScrollView::kUnitsPerNotch);
  step_();
}

}  // namespace engine
