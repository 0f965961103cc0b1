/*
 * Shows a short message on a toast found by its tag, and hides it after notifyTimer seconds. When
 * a message is still up, Picked has it hidden first and a routine brings in the next.
 */
#include "player/feedback/PowerUpNotifier.h"

#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"

namespace game {

namespace {

/// Long enough for the last message to slide out.
constexpr float kChangeOver = 0.4f;

}  // namespace

PowerUpNotifier* PowerUpNotifier::Find(std::string_view tag) {
  const Object* toast = scene::FindWithTag(tag);
  return toast ? toast->Get<PowerUpNotifier>() : nullptr;
}

void PowerUpNotifier::Notify(std::string_view tag, std::string_view term) {
  // If no toast has the tag, the message is dropped.
  if (PowerUpNotifier* toast = Find(tag)) toast->Picked(term);
}

void PowerUpNotifier::Picked(std::string_view notifyText) {
  if (isPicked) {
    // A timer at its limit makes the next Update hide the current message, while ShowNext waits
    // for it to leave.
    timer = notifyTimer;
    Run(&PowerUpNotifier::ShowNext, Localized(notifyText));
  } else {
    ok(Localized(notifyText));
  }
}

// The text is taken by value because the routine outlives the caller's string.
Routine PowerUpNotifier::ShowNext(std::string text) {
  co_await Seconds(kChangeOver);
  ok(std::move(text));
}

void PowerUpNotifier::ok(std::string notifyText) { Show(true, std::move(notifyText)); }

void PowerUpNotifier::Update() {
  if (!isPicked) return;
  timer += time::Delta();
  if (timer < notifyTimer) return;
  // Reset here so that the next message gets its full time.
  timer = 0.0f;
  Show(false, "");
}

void PowerUpNotifier::Show(bool shown, std::string text) {
  isPicked = shown;
  if (Animator* anim = object().Get<Animator>()) anim->SetBool("Picked", shown);
  if (Image* plate = object().Get<Image>()) plate->SetEnabled(shown);
  if (Text* label = object().GetInChildren<Text>(Hidden::Include)) label->text = std::move(text);
  if (!isObjective) return;
  for (const Handle<Image>& image : images) image->SetEnabled(shown);
}

}  // namespace game
