#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine::scene {

/// Makes a scene's objects. Nothing wakes until it returns.
using Builder = std::function<void()>;

/// Scenes are numbered from 0 in order of registration. A known name gets the new builder.
void Register(std::string_view name, Builder builder);
bool Exists(std::string_view name);
/// Forgets every scene and any load asked for, before the first is registered. runtime::Start
/// calls this.
void Clear();

/// Asks for a load at the end of the frame; the last request wins. The caller runs on.
void Load(std::string_view name);
void Load(int index);
void Reload();

/// While a scene is being taken down this is still its name.
const std::string& CurrentName();
int CurrentIndex();

/// Raised between scenes: the old one is gone and the new one not yet built.
Event<>& Unloaded();
/// While Unloaded is raised: whether the scene about to be built is the one just taken down.
bool Repeating();

/// A new root object.
Object& Create(std::string name, Vec3 position = kZero, Quat rotation = kNoRotation);
/// Hidden ones too, in creation order.
std::vector<Object*> Roots();

// Searches see shown objects only (those kept across scenes too), in a stable order.

/// By name, or by a path such as "Canvas/Panel".
Object* Find(std::string_view name);
Object* FindWithTag(std::string_view tag);
std::vector<Object*> FindAllWithTag(std::string_view tag);

/// Walks the whole scene: keep the result rather than asking every frame.
template <class T>
std::vector<T*> FindAll(Hidden hidden = Hidden::Skip) {
  std::vector<T*> found;
  for (Object* root : Roots()) {
    if (hidden == Hidden::Skip && !root->active()) continue;
    for (T* component : root->GetAllInChildren<T>(hidden)) found.push_back(component);
  }
  return found;
}
template <class T>
T* FindFirst(Hidden hidden = Hidden::Skip) {
  for (Object* root : Roots()) {
    if (hidden == Hidden::Skip && !root->active()) continue;
    if (T* component = root->GetInChildren<T>(hidden)) return component;
  }
  return nullptr;
}

}  // namespace engine::scene
