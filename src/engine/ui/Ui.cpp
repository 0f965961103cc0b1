/*
 * Runs the interface's part of a frame and answers what lies at a screen point. Touches go first,
 * because they set the selection that decides which field takes typing, and the landings that
 * immediate-mode buttons read while recording. Wheel and touches find their target through the
 * same search, which goes from the front canvas to the back and from the last child to the first.
 */
#include "engine/ui/Ui.h"

#include "engine/core/Application.h"
#include "engine/core/Backwards.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Immediate.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Placement.h"

namespace engine::ui {
namespace {

Handle<Object> selected;
Handle<InputField> focusedField;
// Kept in double precision, since a large float would lose part of the small times added to it.
double elapsed = 0.0;

Object* FrontmostIn(Object& object, const Placement& placement, Vec2 point) {
  bool catches = false;
  bool clips = false;
  bool letsThrough = false;
  ForEachElement(object, [&](const Element& element) {
    catches |= element.CatchesTouches();
    clips |= element.Clips();
    letsThrough |= element.LetsTouchesThrough();
  });
  const bool inside = placement.Contains(point);
  // Either case rules out the whole subtree. Without clipping, children that reach beyond their
  // parent's frame can still be found.
  if (letsThrough || (clips && !inside)) return nullptr;

  for (Object* child : Backwards(object.children())) {
    if (!BelongsToParentCanvas(*child)) continue;
    if (Object* found = FrontmostIn(*child, PlaceChild(*child, placement), point)) return found;
  }
  // The object itself comes after its children, which lie in front of it.
  return catches && inside ? &object : nullptr;
}

void ScrollWithWheel() {
  if (input::Wheel() == 0.0f || input::PointerCaptured()) return;
  for (Object* object = ObjectAt(input::PointerPosition()); object; object = object->parent()) {
    ScrollView* view = object->Get<ScrollView>();
    // A view with nothing to scroll leaves the wheel to one further out.
    if (!view || !view->usable() || view->visibleShare() >= 1.0f) continue;
    return view->ScrollBy(-input::Wheel() * ScrollView::kUnitsPerNotch);
  }
}

void TypeIntoField() {
  // Typing goes to the field that had the focus before this frame's touches, so text that arrives
  // together with a tap elsewhere is not lost. Return only clears the selection; the steps below
  // then end the typing in the same frame.
  if (focusedField) {
    focusedField->Enter(input::TypedText());
    if (input::KeyDown(Key::Return)) Select(nullptr);
  }
  InputField* field = selected ? selected->Get<InputField>() : nullptr;
  // A field that was hidden or disabled while selected loses the selection, and with it the focus.
  if (field && !field->usable()) {
    Select(nullptr);
    field = nullptr;
  }
  if (focusedField != field) {
    // The old field ends its edit before the new one starts.
    if (focusedField) focusedField->SetFocused(false);
    focusedField = field;
    if (field) field->SetFocused(true);
  }
  input::SetTextEntry(field != nullptr);
}

}  // namespace

Object* Selected() { return selected.get(); }

void Select(Object* object) { selected = object; }

bool IsOverUi(int touchId) {
  const Touch* touch = input::FindTouch(touchId);
  return touch && ObjectAt(touch->position);
}

Object* ObjectAt(Vec2 screenPoint) {
  const std::vector<Canvas*> canvases = Canvas::All();
  for (const Canvas* canvas : Backwards(canvases)) {
    if (canvas->space != Canvas::Space::Screen) continue;
    // While the game is held, other canvases neither catch touches nor cover those that still
    // work.
    if (app::Held() && !canvas->worksWhileHeld) continue;
    if (Object* found = FrontmostIn(canvas->object(), PlaceCanvas(*canvas), screenPoint)) {
      return found;
    }
  }
  return nullptr;
}

float Clock() { return static_cast<float>(elapsed); }

void Update(float realSeconds) {
  elapsed += realSeconds;
  Pointers::Get().Update();
  Guarded(nullptr, ScrollWithWheel);
  Guarded(nullptr, TypeIntoField);
  gui::Record();
}

void Reset() {
  Pointers::Get() = {};
  selected = nullptr;
  // Dropped without telling the field, so no onEndEdit is raised here.
  focusedField = nullptr;
  gui::Reset();
}

}  // namespace engine::ui
