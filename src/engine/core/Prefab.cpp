/*
 * Builds copies of prefabs inside nested build scopes, so that a copy wakes only when the
 * outermost scope ends.
 */
#include "engine/core/Prefab.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

BuildScope::BuildScope() : exceptions_(std::uncaught_exceptions()) { World::BeginBuilding(); }

BuildScope::~BuildScope() {
  // Comparing counts lets a scope opened during unwinding still end normally: 1 at the start and 1
  // at the end wakes its components.
  if (std::uncaught_exceptions() > exceptions_) {
    World::AbandonBuilding();
  } else {
    World::EndBuilding();
  }
}

Object& Instantiate(const Prefab& prefab) {
  if (!prefab) throw std::logic_error("made a copy of an empty prefab");
  const BuildScope scope;
  Object& root = scene::Create(prefab.name);
  prefab.build(root);
  return root;
}

Object& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation) {
  // Without this outer scope the copy could wake before it is placed.
  const BuildScope scope;
  return Instantiate(prefab).SetPosition(position).SetRotation(rotation);
}

Object& Instantiate(const Prefab& prefab, Object& parent) {
  const BuildScope scope;
  Object& root = Instantiate(prefab);
  root.SetParent(&parent, Keep::LocalPose);
  return root;
}

}  // namespace engine
