/*
 * Passes changes in a component's state on to World, which carries them out, and words the log
 * line for a failed callback.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  // Before the component has an object only the flag changes. Setting the same value again does
  // nothing.
  if (std::exchange(enabled_, enabled) != enabled && object_) World::Settle(*this);
}

void Component::Remove() { World::Doom(*this); }

void Component::WatchTransform() {
  // Needs object_, so it cannot be called from a constructor.
  std::vector<Component*>& watchers = object_->watchers_;
  if (std::find(watchers.begin(), watchers.end(), this) == watchers.end()) watchers.push_back(this);
}

void ReportCallbackFailure(const Component* source, const std::exception& error) {
  if (!source) return log::Error("A callback failed: {}", error.what());
  log::Error("{} on \"{}\" failed: {}", ReadableTypeName(typeid(*source).name()),
             source->object().name(), error.what());
}

}  // namespace engine
