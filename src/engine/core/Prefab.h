#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace engine {

/// A template of an object: its name, and a function that fills in a new root at the origin.
struct Prefab {
  std::string name;
  std::function<void(Object& root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

/// Makes and places a copy. It wakes before this returns and starts later, so the caller can still
/// set its fields. An empty prefab throws.
Object& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation = kNoRotation);
/// A copy with the pose that its template gave it: in the world, or relative to a parent.
Object& Instantiate(const Prefab& prefab);
Object& Instantiate(const Prefab& prefab, Object& parent);

/// While one of these lives, new components wait; they wake together when the outermost ends.
/// Scene builders and prefabs already run inside one. One left by a throw (a damaged file, which
/// ends the game) wakes nothing on the way out.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  int exceptions_;  ///< Exceptions in flight when it began.
};

}  // namespace engine
