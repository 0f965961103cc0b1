/*
 * Implements the nodes of the scene tree. Each node stores a local pose and caches its world pose:
 * a change marks the cache stale downwards through InvalidatePose, and the next read recomputes it
 * upwards through RefreshPose. World-space setters convert into the parent's space and end in the
 * local ones. Linking, activity and destruction go through World, and component searches take a
 * cast function from the header's templates.
 */
#include "engine/core/Object.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The starting object is listed even when hidden, but with Hidden::Skip a child that is switched
// off cuts off its whole branch.
void CollectTree(Object& object, Hidden hidden, std::vector<Object*>& tree) {
  tree.push_back(&object);
  for (Object* child : object.children()) {
    if (hidden == Hidden::Include || child->activeSelf()) CollectTree(*child, hidden, tree);
  }
}

/// An axis that is scaled to nothing gives 0.
Vec3 Unscale(Vec3 v, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] != 0.0f ? v[axis] / scale[axis] : 0.0f;
  return v;
}

}  // namespace

Object::Object(std::string name) : name_(std::move(name)) {}
Object::~Object() = default;

Object& Object::SetName(std::string name) {
  name_ = std::move(name);
  return *this;
}

Object& Object::SetTag(std::string_view tag) {
  tag_ = tag;
  return *this;
}

Object& Object::SetLayer(int layer) {
  layer_ = layer;
  // Colliders pick up their layer along with their pose.
  for (Component* watcher : watchers_) watcher->OnMoved();
  return *this;
}

Object& Object::SetLayerInTree(int layer) {
  for (Object* object : Tree(Hidden::Include)) object->SetLayer(layer);
  return *this;
}

Object& Object::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) World::RefreshActivity(*this);
  return *this;
}

void Object::Destroy(float afterSeconds) { World::Doom(*this, afterSeconds); }

void Object::KeepAcrossScenes() {
  // SetParent clears persistent_, so the flag must be set after it.
  SetParent(nullptr);
  persistent_ = true;
}

Object& Object::root() { return parent_ ? parent_->root() : *this; }

// Names are matched as prefixes: for "Arm/Hand", a child "Ar" leaves "m/Hand" and is passed over,
// while "Arm" leaves "/Hand" and is searched for "Hand". If that fails, a later sibling of the
// same name still gets its turn.
Object* Object::FindChild(std::string_view path) const {
  for (Object* child : children_) {
    if (!path.starts_with(child->name_)) continue;
    const std::string_view rest = path.substr(child->name_.size());
    if (rest.empty()) return child;
    if (rest.front() != '/') continue;
    if (Object* found = child->FindChild(rest.substr(1))) return found;
  }
  return nullptr;
}

Object* Object::FindInTree(std::string_view name) {
  if (name_ == name) return this;
  for (Object* child : children_) {
    if (Object* found = child->FindInTree(name)) return found;
  }
  return nullptr;
}

Object& Object::Part(std::string_view name) {
  Object* part = FindInTree(name);
  if (!part) throw std::logic_error(fmt::format("\"{}\" has no part \"{}\"", name_, name));
  return *part;
}

std::vector<Object*> Object::Tree(Hidden hidden) {
  std::vector<Object*> tree;
  CollectTree(*this, hidden, tree);
  return tree;
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Object& Object::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
  Object& child = World::CreateObject(std::move(name), this);
  child.layer_ = layer_;
  child.localPosition_ = localPosition;
  child.localRotation_ = localRotation;
  return child;
}

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == parent_) return;
  // IsInside counts an object as inside itself, so this also refuses the object as its own parent.
  // A loop would make recursive walks such as root() endless.
  if (parent && parent->IsInside(*this)) {
    throw std::logic_error(fmt::format("\"{}\" cannot be put inside itself", name_));
  }
  // Read before the link changes, and copied because world_ is overwritten later. Reading also
  // clears poseStale_, without which InvalidatePose below would return early and tell no watcher.
  const Pose pose = world();
  World::Link(*this, parent);
  persistent_ = false;
  if (keep == Keep::WorldPose) {
    // With an unrotated parent at x = 10 and scale 2, a world x of 14 becomes (14 - 10) / 2 = 2.
    localPosition_ = parent ? parent->InverseTransformPoint(pose.position) : pose.position;
    localRotation_ = parent ? Inverse(parent->rotation()) * pose.rotation : pose.rotation;
    localScale_ = parent ? Unscale(pose.scale, parent->scale()) : pose.scale;
  }
  InvalidatePose();
  World::RefreshActivity(*this);
}

void Object::DetachChildren() {
  // Walks a copy, because children_ shrinks as each child leaves.
  for (Object* child : std::vector(children_)) child->SetParent(nullptr);
}

int Object::siblingIndex() const {
  const std::vector<Object*>& siblings = parent_ ? parent_->children_ : World::Roots();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  std::vector<Object*>& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts places after the removal: moving A in A, B, C to 2 leaves B, C and inserts at
  // the end. Larger values end up there too, and negative ones at the front.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), this);
}

Object& Object::SetLocalPosition(Vec3 position) {
  if (std::exchange(localPosition_, position) != position) InvalidatePose();
  return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
  if (std::exchange(localRotation_, rotation) != rotation) InvalidatePose();
  return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale_, scale) != scale) InvalidatePose();
  return *this;
}

Mat4 Object::matrix() const { return Compose(position(), rotation(), scale()); }

Object& Object::SetPosition(Vec3 position) {
  return SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
  return SetLocalRotation(Normalized(parent_ ? Inverse(parent_->rotation()) * rotation : rotation));
}

// Normalized so that rounding errors do not pile up over many small turns.
void Object::Turn(Vec3 angles) { SetLocalRotation(Normalized(localRotation_ * Euler(angles))); }

void Object::TurnAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

void Object::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - position());
  if (direction != kZero) SetRotation(LookRotation(direction, up));
}

Vec3 Object::TransformPoint(Vec3 local) const {
  const Pose& pose = world();
  return pose.position + pose.rotation * (pose.scale * local);
}

Vec3 Object::InverseTransformPoint(Vec3 point) const {
  // Undoes TransformPoint in reverse order: offset, rotation, then scale.
  return Unscale(InverseTransformDirection(point - position()), scale());
}

Vec3 Object::TransformDirection(Vec3 local) const { return rotation() * local; }

Vec3 Object::InverseTransformDirection(Vec3 direction) const {
  return Inverse(rotation()) * direction;
}

void Object::RefreshPose() const {
  poseStale_ = false;
  if (!parent_) {
    world_ = {localPosition_, localRotation_, localScale_};
    return;
  }
  // This refreshes a stale parent first, so an object with a fresh pose has fresh ancestors.
  // InvalidatePose relies on that to stop early.
  const Pose& above = parent_->world();
  world_ = {above.position + above.rotation * (above.scale * localPosition_),
            above.rotation * localRotation_, above.scale * localScale_};
}

// Watchers hear of the first change only; further ones stay silent until something reads the pose
// again.
void Object::InvalidatePose() {
  // Everything below a stale object is stale already.
  if (std::exchange(poseStale_, true)) return;
  for (Component* watcher : watchers_) watcher->OnMoved();
  for (Object* child : children_) child->InvalidatePose();
}

void Object::Attach(Component* component) {
  components_.emplace_back(component);
  component->object_ = this;
  World::Adopt(*component);
}

// The result is a T* turned into void*, so it may only be cast back to that same T. With several
// bases its address can differ from the component's.
void* Object::FindComponent(Caster cast) const {
  for (const auto& component : components_) {
    if (void* match = cast(component.get())) return match;
  }
  return nullptr;
}

void* Object::RequireComponent(Caster cast, const char* typeName) const {
  if (void* match = FindComponent(cast)) return match;
  throw std::logic_error(fmt::format("\"{}\" has no {}", name_, ReadableTypeName(typeName)));
}

// Goes depth first: a match deep under the first child wins over one directly on the second.
void* Object::FindComponentBelow(Caster cast, Hidden hidden) const {
  if (void* match = FindComponent(cast)) return match;
  for (const Object* child : children_) {
    if (hidden == Hidden::Skip && !child->activeSelf_) continue;
    if (void* match = child->FindComponentBelow(cast, hidden)) return match;
  }
  return nullptr;
}

}  // namespace engine
