/*
 * Holds the one current environment; its first use registers a callback that restores the defaults
 * when a scene unloads.
 */
#include "engine/render/Environment.h"

#include "engine/core/Scene.h"

namespace engine {

Environment& environment() {
  static Environment current = [] {
    scene::Unloaded().Add([] { environment() = {}; });
    return Environment{};
  }();
  return current;
}

}  // namespace engine
