#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/Contacts.h"

class btDispatcher;

namespace engine::physics {

class Proxy;

/// Turns each step's contacts into enter, stay and exit messages.
class ContactMessages {
 public:
  /// While the bodies still hold their velocities from before the step.
  void Gather(btDispatcher& dispatcher);
  void Send();

 private:
  /// As `first` sees it.
  struct Pair {
    Handle<Collider> first;
    Handle<Collider> second;
    std::vector<ContactPoint> contacts;
    Vec3 relativeVelocity = kZero;
    Vec3 impulse = kZero;
  };
  using Pairs = std::map<std::pair<std::uint64_t, std::uint64_t>, Pair>;

  void Add(const Proxy& first, const Proxy& second, ContactPoint contact, float impulse);
  static void Deliver(const Pair& pair, void (ContactListener::*message)(const Collision&));

  Pairs now_;
  Pairs before_;
};

/// Finds what lies in each trigger, and tells both.
class TriggerMessages {
 public:
  void Gather();
  void Send();

 private:
  struct Visit {
    Handle<Collider> trigger;
    Handle<Collider> visitor;
  };

  void GatherVisitors(Proxy& trigger);
  static bool Holds(const std::vector<Visit>& visits, const Visit& visit);
  static void Deliver(const Visit& visit, void (TriggerListener::*message)(Collider&));

  std::vector<Visit> now_;
  std::vector<Visit> before_;
};

}  // namespace engine::physics
