/*
 * Turns keys, the fire button and the autofire lock into the player's actions. After a failure or
 * during a revive offer it reads nothing.
 */
#include "player/controls/InputControl.h"

#include "engine/input/Input.h"
#include "player/MissionStatus.h"
#include "player/character/FPSPlayer.h"

namespace game {

void InputControl::Update() {
  if (status::Failed() || status::HeldByReviveOffer()) {
    // Without this, a trigger held at that moment would go on firing.
    fireHold = false;
    return;
  }
  const bool fireKey = input::KeyHeld(Key::Return) || input::KeyHeld(Key::F2);
  fireHold = (player().autofireTargetLocked || fireButtonDown || fireKey) && status::Playing();
  ReadKeys();
}

void InputControl::ReadKeys() {
  // Both keys work the same switch, and press and release are passed on separately.
  for (Key key : {Key::Q, Key::Digit1}) {
    if (input::KeyDown(key)) SwitchDown();
    if (input::KeyUp(key)) SwitchUp();
  }
  if (input::KeyDown(Key::Space)) JumpDown();
  if (input::KeyUp(Key::Space)) JumpUp();
  if (input::KeyUp(Key::R)) ReloadUp();
  if (input::KeyDown(Key::R)) ReloadDown();
  if (input::KeyUp(Key::H)) player().EquipArmor();
}

}  // namespace game
