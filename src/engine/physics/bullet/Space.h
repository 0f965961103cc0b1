#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/bullet/Proxy.h"

namespace engine::physics {

/// Every enabled collider, in one search tree. A collider that moved is brought up to date only
/// when a search asks for its layer, so sight lines never pay for animated bones.
class Space {
 public:
  static Space& Get();

  void Add(Proxy& proxy);
  void Remove(Proxy& proxy);
  void MarkMoved(Proxy& proxy);
  void CatchUp(LayerMask mask);

  /// Those whose bounds overlap a box, in the order in which they were made.
  std::vector<Proxy*> Within(const Bounds& box, LayerMask mask, Triggers triggers);
  /// Those whose bounds a line may cross, in no particular order.
  std::vector<Proxy*> Along(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers);
  const std::vector<Proxy*>& triggers() const { return triggers_; }

 private:
  /// For newcomers, whose layer may be about to change: every search looks at it.
  static constexpr int kNewcomers = 32;

  void CatchUpList(std::vector<Proxy*>& list);

  btDbvt tree_;
  std::array<std::vector<Proxy*>, kNewcomers + 1> moved_;
  LayerMask movedLayers_ = 0;
  std::vector<Proxy*> triggers_;
  int addedSinceBalancing_ = 0;
};

/// The layers that block and trigger what is on this one.
LayerMask CollidingLayers(int layer);

}  // namespace engine::physics
