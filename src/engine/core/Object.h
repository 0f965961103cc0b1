#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/math/Vector.h"

namespace engine {

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << layers) | ... | 0);
}

/// Whether a search also looks at hidden objects.
enum class Hidden { Skip, Include };
/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene tree, with a pose and components. Make a root with scene::Create.
class Object final : public Tracked {
 public:
  const std::string& name() const { return name_; }
  Object& SetName(std::string name);
  const std::string& tag() const { return tag_; }
  Object& SetTag(std::string_view tag);
  int layer() const { return layer_; }
  Object& SetLayer(int layer);
  /// This object and everything below it.
  Object& SetLayerInTree(int layer);

  /// The object's own switch.
  bool activeSelf() const { return activeSelf_; }
  /// Switched on, and so are all its parents.
  bool active() const { return active_; }
  /// Showing wakes and enables components inside the call. Setting the same value does nothing.
  Object& SetActive(bool active);

  /// At the end of the frame, with the children that it has then. The earliest request wins.
  void Destroy(float afterSeconds = 0.0f);
  /// Makes this object a root that outlives scene loads, with everything below it.
  void KeepAcrossScenes();

  // The tree. The order of children is the order in which the interface draws them.

  Object* parent() const { return parent_; }
  Object& root();
  /// Copy the list before walking it if the walk adds or moves children.
  const std::vector<Object*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  /// Throws on a bad index.
  Object& child(int index) const { return *children_.at(index); }
  /// A direct child by name, or a path such as "Arm/Hand"; hidden ones too.
  Object* FindChild(std::string_view path) const;
  /// The first object of that name at any depth, this one included; hidden ones too.
  Object* FindInTree(std::string_view name);
  /// The same, but it throws when there is none. For builders.
  Object& Part(std::string_view name);
  /// This object and all below it, parents first.
  std::vector<Object*> Tree(Hidden hidden = Hidden::Skip);
  bool IsInside(const Object& ancestor) const;

  /// The child starts on its parent's layer.
  Object& AddChild(std::string name, Vec3 localPosition = kZero, Quat localRotation = kNoRotation);
  /// Null makes it a root.
  void SetParent(Object* parent, Keep keep = Keep::WorldPose);
  void DetachChildren();
  int siblingIndex() const;
  void SetSiblingIndex(int index);

  // The pose. Unless a name says local, it is in world space.

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
  Object& SetLocalPosition(Vec3 position);
  Object& SetLocalRotation(Quat rotation);
  Object& SetLocalScale(Vec3 scale);
  Object& SetLocalEulerAngles(Vec3 angles) { return SetLocalRotation(Euler(angles)); }

  Vec3 position() const { return world().position; }
  Quat rotation() const { return world().rotation; }
  /// The product of the scales above it, axis by axis; there is no shear.
  Vec3 scale() const { return world().scale; }
  Vec3 eulerAngles() const { return EulerAngles(rotation()); }
  Vec3 forward() const { return TransformDirection(kForward); }
  Vec3 right() const { return TransformDirection(kRight); }
  Vec3 up() const { return TransformDirection(kUp); }
  Mat4 matrix() const;
  Object& SetPosition(Vec3 position);
  Object& SetRotation(Quat rotation);
  Object& SetEulerAngles(Vec3 angles) { return SetRotation(Euler(angles)); }

  void Move(Vec3 offset) { SetPosition(position() + offset); }
  /// Along the object's own axes.
  void MoveLocal(Vec3 offset) { Move(TransformDirection(offset)); }
  /// About the object's own axes.
  void Turn(Vec3 angles);
  void TurnAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 point, Vec3 up = kUp);

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 point) const;
  Vec3 TransformDirection(Vec3 local) const;
  Vec3 InverseTransformDirection(Vec3 direction) const;

  // Components. T may be any base class or interface; searches go in order of adding.

  /// In play the component wakes inside this call; in a builder, when the builder is done.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(component);
    return *component;
  }

  template <class T>
  T* Get() const {
    return static_cast<T*>(FindComponent(&Cast<T>));
  }
  /// Throws when there is none.
  template <class T>
  T& Require() const {
    return *static_cast<T*>(RequireComponent(&Cast<T>, typeid(T).name()));
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    CollectInto(found);
    return found;
  }
  /// On this object or the nearest parent, hidden or not.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  /// On this object, even if hidden, or else the first below it.
  template <class T>
  T* GetInChildren(Hidden hidden = Hidden::Skip) const {
    return static_cast<T*>(FindComponentBelow(&Cast<T>, hidden));
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Hidden hidden = Hidden::Skip) {
    std::vector<T*> found;
    for (const Object* object : Tree(hidden)) object->CollectInto(found);
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Calls an interface's method on each component of this object that has it, if it is shown.
  template <class Receiver, class... Params, class... Args>
  void Send(void (Receiver::*method)(Params...), Args&&... args) {
    for (std::size_t i = 0; active_ && i < components_.size(); ++i) {
      Component* component = components_[i].get();
      if (auto* receiver = dynamic_cast<Receiver*>(component)) {
        Guarded(component, [&] { (receiver->*method)(args...); });
      }
    }
  }
  /// To this object and its parents.
  template <class Method, class... Args>
  void SendUpwards(Method method, Args&&... args) {
    for (Object* object = this; object; object = object->parent_) object->Send(method, args...);
  }
  /// To this object and all below it.
  template <class Method, class... Args>
  void Broadcast(Method method, Args&&... args) {
    for (Object* object : Tree()) object->Send(method, args...);
  }

 private:
  friend class Component;
  friend class World;

  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  using Caster = void* (*)(Component*);

  explicit Object(std::string name);
  ~Object();

  template <class T>
  static void* Cast(Component* component) {
    return dynamic_cast<T*>(component);
  }
  template <class T>
  void CollectInto(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }
  void Attach(Component* component);
  void* FindComponent(Caster cast) const;
  void* RequireComponent(Caster cast, const char* typeName) const;
  void* FindComponentBelow(Caster cast, Hidden hidden) const;

  const Pose& world() const {
    if (poseStale_) RefreshPose();
    return world_;
  }
  void RefreshPose() const;
  void InvalidatePose();

  Vec3 localPosition_ = kZero;
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_ = kOne;
  mutable Pose world_;
  mutable bool poseStale_ = true;
  bool activeSelf_ = true;
  bool active_ = true;
  bool persistent_ = false;
  bool dying_ = false;
  int layer_ = 0;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<Component*> watchers_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_;
};

}  // namespace engine
