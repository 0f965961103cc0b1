/*
 * Keeps the object tree and takes components through their life. Adopt holds a new component until
 * its build ends; Settle then wakes and enables it, StartPending starts it and puts it on the
 * phase lists, and RunPhase makes the per-frame calls. Destruction first retires a whole group,
 * with its callbacks, and then frees it. Queues hold Handles, since a callback may lead to the end
 * of something still queued, and callbacks go by priority, then by age.
 */
#include "engine/core/World.h"

#include <tuple>

#include "engine/core/Clock.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

struct DoomedObject {
  Handle<Object> object;
  // In game time; 0 means at the next DestroyDoomed.
  double due;
};

std::vector<Object*> roots;
std::vector<Handle<Component>> beingBuilt;
std::vector<Handle<Component>> awaitingStart;
std::vector<DoomedObject> doomedObjects;
std::vector<Handle<Component>> doomedComponents;
std::uint64_t nextSerial = 0;
int buildDepth = 0;

}  // namespace

struct World::Member {
  Handle<Component> component;
  // Priority and serial are copies, so a list can still be sorted when some of its components are
  // gone.
  int priority;
  std::uint64_t serial;

  bool operator<(const Member& other) const {
    return std::tie(priority, serial) < std::tie(other.priority, other.serial);
  }
};

/// The started components that may use one of the per-frame callbacks.
struct World::PhaseList {
  std::vector<Member> members;
  bool sorted = true;

  void Add(const Member& member) {
    // Joining in order keeps the list sorted, so RunPhase sorts only after a member arrived out of
    // turn.
    if (!members.empty() && member < members.back()) sorted = false;
    members.push_back(member);
  }
};

World::PhaseList World::physicsList_;
World::PhaseList World::updateList_;
World::PhaseList World::lateList_;

Object& World::CreateObject(std::string name, Object* parent) {
  auto* object = new Object(std::move(name));
  object->parent_ = parent;
  object->active_ = !parent || parent->active_;
  (parent ? parent->children_ : roots).push_back(object);
  return *object;
}

const std::vector<Object*>& World::Roots() { return roots; }

// Moves the object to the end of its new siblings. Its active state is not worked out again here.
void World::Link(Object& object, Object* parent) {
  std::erase(object.parent_ ? object.parent_->children_ : roots, &object);
  object.parent_ = parent;
  (parent ? parent->children_ : roots).push_back(&object);
}

std::vector<World::Member> World::InCallOrder(const std::vector<Handle<Component>>& components) {
  std::vector<Member> members;
  members.reserve(components.size());
  for (const Handle<Component>& component : components) {
    if (component) members.push_back({component, component->priority(), component->serial_});
  }
  std::sort(members.begin(), members.end());
  return members;
}

void World::SpreadActivity(Object& object, std::vector<Handle<Component>>& affected) {
  const bool active =
      object.activeSelf_ && !object.dying_ && (!object.parent_ || object.parent_->active_);
  // Children depend on this object's state alone, so if it has not changed, the subtree need not
  // be visited.
  if (active == object.active_) return;
  object.active_ = active;
  for (const auto& component : object.components_) {
    if (!active) component->StopAllRoutines();
    affected.emplace_back(*component);
  }
  for (Object* child : object.children_) SpreadActivity(*child, affected);
}

void World::RefreshActivity(Object& object) {
  std::vector<Handle<Component>> affected;
  // The flags of the whole subtree change before the first callback, so no callback sees it half
  // shown.
  SpreadActivity(object, affected);
  for (const Member& member : InCallOrder(affected)) Settle(*member.component);
}

void World::Adopt(Component& component) {
  component.serial_ = nextSerial++;
  // Whatever OnAttach adds wakes along with the component itself.
  const BuildScope scope;
  // While held, Settle treats the component as not shown; EndBuilding lets it go.
  component.held_ = true;
  beingBuilt.emplace_back(component);
  Guarded(&component, [&] { component.OnAttach(); });
}

// Brings a component in line with its flags, and does nothing if it already is. Each flag changes
// before its callback, so a nested Settle made by that callback does not repeat it.
void World::Settle(Component& component) {
  const auto shown = [&] {
    return component.object_->active_ && !component.held_ && !component.dying_;
  };
  if (shown() && !component.awake_) {
    component.awake_ = true;
    Guarded(&component, [&] { component.Awake(); });
  }
  // Looked at again, because Awake may have hidden or disabled the component.
  const bool running = shown() && component.enabled_;
  if (running == component.running_) return;
  component.running_ = running;
  if (!running) return Guarded(&component, [&] { component.OnDisable(); });
  // One enabled, disabled and enabled again before its start is queued twice; StartPending skips
  // the second entry.
  if (!component.started_) awaitingStart.emplace_back(component);
  Guarded(&component, [&] { component.OnEnable(); });
}

void World::BeginBuilding() { ++buildDepth; }

void World::AbandonBuilding() {
  if (--buildDepth == 0) beingBuilt.clear();
}

void World::EndBuilding() {
  // Nested builds leave the waking to the outermost one.
  if (--buildDepth > 0) return;
  // Each is released only at its turn, so that an earlier one showing or enabling it keeps the
  // order. Hidden ones go first: they wake inside the call that shows them.
  const std::vector<Member> built = InCallOrder(std::exchange(beingBuilt, {}));
  for (const Member& member : built) {
    if (!member.component->object_->active_) member.component->held_ = false;
  }
  for (const Member& member : built) {
    member.component->held_ = false;
    Settle(*member.component);
  }
}

void World::StartPending() {
  // Start may enable further components, which join a fresh queue, so this repeats until none
  // wait.
  while (!awaitingStart.empty()) {
    for (const Member& member : InCallOrder(std::exchange(awaitingStart, {}))) {
      Component& component = *member.component;
      if (!component.running_ || component.started_) continue;
      component.started_ = true;
      // It joins all three lists at first; RunPhase later drops it from those whose callback it
      // does not use.
      for (PhaseList* list : {&physicsList_, &updateList_, &lateList_}) list->Add(member);
      Guarded(&component, [&] { component.Start(); });
    }
  }
}

void World::RunPhase(PhaseList& list, Component::Phase phase, void (Component::*callback)()) {
  // Gives Start its place before the first per-frame callback. It also adds to the lists, so it
  // must not run inside the loop below, where a growing vector would break the walk.
  StartPending();
  if (!std::exchange(list.sorted, true)) std::sort(list.members.begin(), list.members.end());
  bool anyStale = false;
  for (const Member& member : list.members) {
    Component* component = member.component.get();
    if (component && component->running_) Guarded(component, [&] { (component->*callback)(); });
    // Read after the callback, so a phase marked unused during that call is dropped in this same
    // run.
    anyStale |= !component || component->unusedPhases_ & phase;
  }
  if (!anyStale) return;
  std::erase_if(list.members, [&](const Member& member) {
    return !member.component || member.component->unusedPhases_ & phase;
  });
}

void World::RunPhysicsUpdates() {
  RunPhase(physicsList_, Component::kPhysicsPhase, &Component::PhysicsUpdate);
}
void World::RunUpdates() { RunPhase(updateList_, Component::kUpdatePhase, &Component::Update); }
void World::RunLateUpdates() { RunPhase(lateList_, Component::kLatePhase, &Component::LateUpdate); }

void World::AnnouncePause(bool paused) {
  for (Component* component : scene::FindAll<Component>()) {
    if (component->awake_) Guarded(component, [&] { component->OnApplicationPause(paused); });
  }
}

void World::AnnounceQuit() {
  for (Component* component : scene::FindAll<Component>()) {
    if (component->awake_) Guarded(component, [&] { component->OnApplicationQuit(); });
  }
}

void World::Doom(Object& object, float afterSeconds) {
  // With now at 12, a delay of 3 gives 15. A delay of 0 or less is due at once.
  doomedObjects.push_back({object, afterSeconds > 0.0f ? Clock::Get().now + afterSeconds : 0.0});
}

void World::Doom(Component& component) { doomedComponents.emplace_back(component); }

void World::DestroyDoomed() {
  while (!doomedComponents.empty()) {
    for (const Handle<Component>& handle : std::exchange(doomedComponents, {})) {
      Component* component = handle.get();
      // A component doomed twice is already gone at its second entry.
      if (!component) continue;
      Retire(*component);
      std::erase(component->object_->watchers_, component);
      std::erase_if(component->object_->components_,
                    [&](const auto& owned) { return owned.get() == component; });
    }
  }
  while (true) {
    std::vector<Object*> due;
    std::erase_if(doomedObjects, [&](const DoomedObject& doomed) {
      // An object not yet due stays on the list; entries whose object is gone are dropped.
      if (doomed.object && doomed.due > Clock::Get().now + Clock::kSlack) return false;
      if (doomed.object) due.push_back(doomed.object.get());
      return true;
    });
    // Callbacks may doom more objects, so the list is gone through again until none is due.
    if (due.empty()) return;
    Destroy(due);
  }
}

void World::DestroyScene() {
  // Dying components may leave new objects behind.
  while (true) {
    // A copy, since Destroy takes objects out of `roots`.
    std::vector<Object*> mortal = roots;
    std::erase_if(mortal, [](const Object* root) { return root->persistent_; });
    if (mortal.empty()) break;
    Destroy(mortal);
  }
  // A phase that never ran, such as physics while the game is paused, would keep the dead.
  for (PhaseList* list : {&physicsList_, &updateList_, &lateList_}) {
    std::erase_if(list->members, [](const Member& member) { return !member.component; });
  }
}

void World::DestroyEverything() {
  DestroyScene();
  while (!roots.empty()) Destroy(std::vector(roots));
}

void World::Retire(Component& component) {
  // Makes a second call harmless, so OnDestroy runs at most once.
  if (std::exchange(component.dying_, true)) return;
  component.StopAllRoutines();
  // With dying_ set the component no longer counts as shown, so a running one gets OnDisable here,
  // before OnDestroy. One that never woke gets neither.
  Settle(component);
  if (component.awake_) Guarded(&component, [&] { component.OnDestroy(); });
}

void World::Retire(const std::vector<Object*>& tops) {
  for (Object* top : tops) {
    top->dying_ = true;
    // The whole group is hidden before any OnDestroy runs. That is why the loop below has to
    // include hidden components.
    RefreshActivity(*top);
  }
  for (Object* top : tops) {
    for (Component* component : top->GetAllInChildren<Component>(Hidden::Include)) {
      Retire(*component);
    }
  }
}

void World::Destroy(const std::vector<Object*>& tops) {
  // Handles, because one of the tops may lie under another, or be listed twice, and go with the
  // first deletion.
  const std::vector<Handle<Object>> handles(tops.begin(), tops.end());
  // All callbacks run before anything is freed, so members of the group can still reach each other
  // in them.
  Retire(tops);
  for (const Handle<Object>& handle : handles) {
    Object* top = handle.get();
    if (!top) continue;
    std::erase(top->parent_ ? top->parent_->children_ : roots, top);
    Delete(*top);
  }
}

void World::Delete(Object& object) {
  // Children go before their parent, and components from the last to the first. The list is
  // emptied beforehand, so nothing can reach a freed child through it.
  for (Object* child : std::exchange(object.children_, {})) Delete(*child);
  object.watchers_.clear();
  while (!object.components_.empty()) {
    // Off the list first, so that a destructor which looks for a sibling finds only whole ones.
    const std::unique_ptr<Component> last = std::move(object.components_.back());
    object.components_.pop_back();
  }
  delete &object;
}

}  // namespace engine
