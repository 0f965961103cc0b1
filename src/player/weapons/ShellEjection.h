#pragma once

#include "engine/physics/Contacts.h"
#include "player/RigPart.h"
#include "player/Sounds.h"

namespace game {

/// The body of a spent case. It stays with the weapon for a moment, so that it leaves the port
/// cleanly however the player moves.
class ShellEjection final : public RigPart, public ContactListener {
 public:
  /// The model that follows it.
  Handle<Object> lerpShell;
  SoundList shellSounds;

 private:
  void Start() override;
  void Update() override;
  void PhysicsUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void Release(Vec3 velocity);
  void Vanish();

  float startTime = 0.0f;
  float shellRemovalTime = 0.0f;
  bool parentState = true;
  bool soundState = true;
};

/// A loose case that rings, and raises a puff, at every bounce.
class ShellDrop final : public Component, public ContactListener {
 public:
  Handle<AudioSource> audiosource;
  SoundList Sounds;
  Prefab ParticleHit;

 private:
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace game
