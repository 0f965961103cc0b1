#pragma once

#include "engine/physics/Contacts.h"
#include "engine/render/Material.h"
#include "foundation/Common.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

/// A timed bomb. The player defuses it by standing over it, facing its way.
class BombScript final : public Component, public TriggerListener {
 public:
  Handle<Text> timerText;
  Handle<Object> redLight;
  SharedMaterial greenLightMat;
  Handle<Slider> slider;
  float totalDiffuseTime = 5.0f;

  int id = 0;
  bool activated = false;
  float timerValue = 120.0f;
  float diffuseTime = 0.0f;

  void SetTime(float seconds);
  void IncrementTime(float addTime);
  /// Also after it has been defused.
  void ForceExplode();

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void AbandonDefusing();
  void Defuse();
  void Deactivate();
};

}  // namespace game
