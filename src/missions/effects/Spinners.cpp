/*
 * Turns objects by elapsed time and scrolls a texture by physics step.
 */
#include "missions/effects/Spinners.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void rotateMe::Start() {
  orignalRot_ = object().rotation();
  TurnBy(-20.0f);
}

void rotateMe::Update() { TurnBy(time::Delta() * 40.0f); }

void rotateMe::OnDisable() {
  // Before Start, orignalRot_ is still kNoRotation, and restoring it would lose the placed
  // rotation.
  if (started()) object().SetRotation(orignalRot_);
}

void rotateMe::TurnBy(float degrees) {
  object().SetEulerAngles(object().localEulerAngles() + kUp * degrees);
}

void Rotate::Update() {
  // The angle is kept apart from the object, so a turn made elsewhere is overwritten.
  angle_.y += time::Delta() * 100.0f;
  object().SetEulerAngles(angle_);
}

void TextureOffsetIterate::PhysicsUpdate() {
  if (iterate) object().Require<MeshRenderer>().material().offset += Vec2{xOffset, yOffset};
}

}  // namespace game
