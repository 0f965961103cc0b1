/*
 * Keeps the table of registered scenes and changes from one to another. Load just notes an index;
 * World::LoadRequestedScene takes it up later, destroys the old scene, raises Unloaded, runs the
 * builder and starts the new components. The searches walk the active part of the object tree from
 * the roots.
 */
#include "engine/core/Scene.h"

#include <malloc.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr int kNoScene = -1;

struct Registered {
  std::string name;
  scene::Builder builder;
};

std::vector<Registered> scenes;
int current = kNoScene;
int requested = kNoScene;
int building = kNoScene;

int IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    if (scenes[i].name == name) return static_cast<int>(i);
  }
  return kNoScene;
}

/// Walks the shown objects, parents first, until `visit` returns one.
template <class Visit>
Object* Search(const std::vector<Object*>& objects, const Visit& visit) {
  for (Object* object : objects) {
    // An inactive object hides its whole subtree from the search.
    if (!object->active()) continue;
    if (Object* found = visit(*object)) return found;
    if (Object* found = Search(object->children(), visit)) return found;
  }
  return nullptr;
}

}  // namespace

void World::LoadRequestedScene() {
  if (requested == kNoScene) return;
  // Cleared before any callback runs, so a Load made during the teardown or by the builder stays
  // noted for the next call.
  const int next = std::exchange(requested, kNoScene);
  DestroyScene();
  // Until `current` follows below, it still names the old scene, which is what lets Repeating
  // compare the two while Unloaded is raised.
  building = next;
  scene::Unloaded().Raise();
  // What the old scene held goes back before the new one is built, which would otherwise come to
  // lie on top of it.
  malloc_trim(0);
  current = next;
  Clock::Get().sceneLoadedAt = Clock::Get().now;
  {
    const BuildScope scope;
    // Runs a copy, because a builder that calls Register may move the table or replace its own
    // entry.
    Guarded(nullptr, scene::Builder(scenes[next].builder));
  }
  StartPending();
  // The old scene and the files read for the new one leave holes that the allocator would keep.
  malloc_trim(0);
}

namespace scene {

void Register(std::string_view name, Builder builder) {
  // A known name keeps its index, so a request already noted stays right.
  if (!Exists(name)) scenes.push_back({std::string(name), {}});
  scenes[IndexOf(name)].builder = std::move(builder);
}

bool Exists(std::string_view name) { return IndexOf(name) != kNoScene; }

void Clear() {
  scenes.clear();
  current = requested = building = kNoScene;
}

void Load(std::string_view name) {
  if (!Exists(name)) return log::Error("There is no scene \"{}\"", name);
  requested = IndexOf(name);
}

void Load(int index) {
  if (index < 0 || index >= std::ssize(scenes)) return log::Error("There is no scene {}", index);
  requested = index;
}

// Before the first load the index is -1, which Load reports as an error.
void Reload() { Load(current); }

const std::string& CurrentName() {
  static const std::string kNone;
  return current == kNoScene ? kNone : scenes[current].name;
}

int CurrentIndex() { return current; }

bool Repeating() { return building == current; }

Event<>& Unloaded() {
  static Event<> event;
  return event;
}

Object& Create(std::string name, Vec3 position, Quat rotation) {
  Object& object = World::CreateObject(std::move(name), nullptr);
  return object.SetLocalPosition(position).SetLocalRotation(rotation);
}

std::vector<Object*> Roots() { return World::Roots(); }

Object* Find(std::string_view name) {
  const std::size_t slash = name.find('/');
  return Search(World::Roots(), [&](Object& object) -> Object* {
    if (object.name() == name) return &object;
    // For "Canvas/Panel", an object named "Canvas" is asked for its child "Panel". If that child
    // is absent or hidden, the null result lets the walk go on to another "Canvas".
    if (slash == std::string_view::npos || object.name() != name.substr(0, slash)) return nullptr;
    Object* found = object.FindChild(name.substr(slash + 1));
    return found && found->active() ? found : nullptr;
  });
}

Object* FindWithTag(std::string_view tag) {
  return Search(World::Roots(),
                [&](Object& object) { return object.tag() == tag ? &object : nullptr; });
}

std::vector<Object*> FindAllWithTag(std::string_view tag) {
  std::vector<Object*> found;
  Search(World::Roots(), [&](Object& object) -> Object* {
    if (object.tag() == tag) found.push_back(&object);
    // Never ends the walk, so it passes all active objects.
    return nullptr;
  });
  return found;
}

}  // namespace scene
}  // namespace engine
