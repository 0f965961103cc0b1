#pragma once

#include "engine/physics/Contacts.h"
#include "foundation/Common.h"

// Components that show, hide or remove something.
namespace game {

/// Hides its object some time after each showing.
class DeActivate final : public Component {
 public:
  explicit DeActivate(float seconds = 7.0f) : time(seconds) {}

  float time;

  void Deactivate() { object().SetActive(false); }

 private:
  void OnEnable() override { After(time, &DeActivate::Deactivate); }
  void OnDisable() override { Cancel(&DeActivate::Deactivate); }
};

/// Removes its object some time after its first frame.
class DestroyTimed final : public Component {
 public:
  float DestroyTime = 10.0f;

 private:
  void Start() override { object().Destroy(DestroyTime); }
};

/// A line of dialogue, which its animation or a button hides.
class DialogueScript final : public Component {
 public:
  void HideMe() { object().SetActive(false); }
};

/// Hides an object that only helps in laying a level out.
class TurnOffMesh final : public Component {
 private:
  void Start() override { object().SetActive(false); }
};

/// Shows an effect with a pop.
class EnableEffect final : public Component {
 public:
  Handle<Object> effectObj;

  void EnableEffectObj();
};

/// Arms a ledge's trigger once anything has come through this one.
class EdgeClimbTriggerActivate final : public Component, public TriggerListener {
 public:
  Handle<BoxCollider> triggerToActivate;

 private:
  void OnTriggerEnter(Collider& /*other*/) override { triggerToActivate->SetEnabled(true); }
};

}  // namespace game
