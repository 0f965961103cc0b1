#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "foundation/Common.h"

namespace game {

/// A target that a mission asks the player to destroy.
class DestructableObject final : public Component {
 public:
  Handle<Object> explosionEffect;  ///< Hidden until then.
  Sound explosionSound;
  std::vector<Handle<RigidBody>> rigidBodies;  ///< An animator under the second plays the collapse.
  bool destructed = false;

  void Destruct();
};

}  // namespace game
