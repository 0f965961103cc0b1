#pragma once

#include "engine/physics/Contacts.h"
#include "foundation/Common.h"
#include "player/character/Usable.h"

namespace game {

/// Keeps some objects hidden until it is sprung.
class Ambush : public Component {
 public:
  std::vector<Handle<Object>> npcsToTrigger;

 protected:
  void ShowAll(bool shown);

 private:
  void Start() override { ShowAll(false); }
};

/// Sprung, once, by the player walking in.
class MonsterTrigger final : public Ambush, public TriggerListener {
 public:
  void OnTriggerEnter(Collider& other) override;
};

/// Sprung by the player using the item.
class MonsterItemTrap final : public Ambush, public Usable {
 public:
  void ActivateObject() override { ShowAll(true); }
};

}  // namespace game
