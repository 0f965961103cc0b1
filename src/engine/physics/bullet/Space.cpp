/*
 * Finds colliders by box or by line in a tree of bounding volumes. MarkMoved only queues a
 * collider under its layer; Within and Along first run CatchUp, which refreshes newcomers and the
 * moved colliders of the layers asked for, and then walk the tree. `movedList` is the index of the
 * list a proxy waits in, or -1, so it is queued at most once.
 */
#include "engine/physics/bullet/Space.h"

#include <bit>

#include "engine/physics/bullet/Simulation.h"

namespace engine::physics {
namespace {

/// A moving collider's place in the tree is this much too large, so that it seldom has to change.
constexpr float kSlack = 0.4f;
constexpr int kAddsBeforeBalancing = 64;

btDbvtVolume VolumeOf(const Bounds& box) {
  return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
}

struct Collector final : btDbvt::ICollide {
  Collector(LayerMask layers, Triggers withTriggers) : mask(layers), triggers(withTriggers) {}

  void Process(const btDbvtNode* leaf) override {
    auto* proxy = static_cast<Proxy*>(leaf->data);
    if (!(proxy->layerBit() & mask)) return;
    if (triggers == Triggers::Include || !proxy->collider.isTrigger()) found.push_back(proxy);
  }

  LayerMask mask;
  Triggers triggers;
  std::vector<Proxy*> found;
};

}  // namespace

Space& Space::Get() {
  // Never destroyed, because colliders may still leave it while the program ends.
  static Space& space = *new Space;
  return space;
}

void Space::Add(Proxy& proxy) {
  proxy.leaf = tree_.insert(VolumeOf(proxy.bounds), &proxy);
  proxy.movedList = kNewcomers;
  moved_[kNewcomers].push_back(&proxy);
  if (proxy.collider.isTrigger()) triggers_.push_back(&proxy);
  ++addedSinceBalancing_;
}

void Space::Remove(Proxy& proxy) {
  if (proxy.movedList >= 0) std::erase(moved_[proxy.movedList], &proxy);
  proxy.movedList = -1;
  std::erase(triggers_, &proxy);
  tree_.remove(proxy.leaf);
  proxy.leaf = nullptr;
}

void Space::MarkMoved(Proxy& proxy) {
  if (!proxy.leaf || proxy.movedList >= 0) return;
  proxy.movedList = proxy.object().layer();
  moved_[proxy.movedList].push_back(&proxy);
  movedLayers_ |= proxy.layerBit();
}

void Space::CatchUp(LayerMask mask) {
  CatchUpList(moved_[kNewcomers]);
  // `due &= due - 1` clears the lowest set bit: 0b1010 handles layer 1, leaves 0b1000, then
  // handles layer 3.
  for (LayerMask due = movedLayers_ & mask; due != 0; due &= due - 1) {
    CatchUpList(moved_[std::countr_zero(due)]);
  }
  movedLayers_ &= ~mask;

  // With 200 leaves the tree is rebuilt once 165 have been added, so rebuilds grow rarer as it
  // grows.
  if (addedSinceBalancing_ > kAddsBeforeBalancing + tree_.m_leaves / 2) {
    tree_.optimizeTopDown(8);
    addedSinceBalancing_ = 0;
  }
}

void Space::CatchUpList(std::vector<Proxy*>& list) {
  for (Proxy* proxy : list) {
    proxy->movedList = -1;
    proxy->Refresh();
    btDbvtVolume volume = VolumeOf(proxy->bounds);
    // The leaf changes only when the new volume sticks out of the old one, and is then widened by
    // the slack.
    tree_.update(proxy->leaf, volume, kSlack);
    if (proxy->inSimulation()) Simulation::Get().ObstacleMoved(*proxy);
  }
  list.clear();
}

std::vector<Proxy*> Space::Within(const Bounds& box, LayerMask mask, Triggers triggers) {
  CatchUp(mask);
  Collector collector(mask, triggers);
  tree_.collideTV(tree_.m_root, VolumeOf(box), collector);
  // Leaves may be wider than their colliders, so the exact bounds decide.
  std::erase_if(collector.found, [&](const Proxy* proxy) {
    return !proxy->shape.solid || !Overlap(proxy->bounds, box);
  });
  std::ranges::sort(collector.found, {}, &Proxy::serial);
  // Moved explicitly, because returning a member would copy it.
  return std::move(collector.found);
}

std::vector<Proxy*> Space::Along(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
  CatchUp(mask);
  Collector collector(mask, triggers);
  btDbvt::rayTest(tree_.m_root, ToBullet(from), ToBullet(to), collector);
  std::erase_if(collector.found, [](const Proxy* proxy) { return !proxy->shape.solid; });
  // Left unsorted; NearestHit settles ties by serial.
  return std::move(collector.found);
}

}  // namespace engine::physics
