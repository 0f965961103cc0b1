/*
 * Shows or hides the listed objects together, skipping empty handles.
 */
#include "enemies/props/Ambush.h"

#include "foundation/Tags.h"

namespace game {

void Ambush::ShowAll(bool shown) {
  for (const Handle<Object>& hidden : npcsToTrigger) {
    if (hidden) hidden->SetActive(shown);
  }
}

void MonsterTrigger::OnTriggerEnter(Collider& other) {
  if (other.object().tag() != tags::kPlayer) return;
  ShowAll(true);
  // Removing the trigger keeps it from springing twice.
  object().Destroy();
}

}  // namespace game
