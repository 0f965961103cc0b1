#pragma once

#include <memory>
#include <vector>

#include "engine/physics/bullet/Proxy.h"

class btDiscreteDynamicsWorld;
class btRigidBody;

namespace engine::physics {

/// Bullet's world. It holds only the moving bodies and the obstacles next to those that are awake,
/// so a step costs the same in a large level as in a small one.
class Simulation {
 public:
  static Simulation& Get();

  void Add(Body& body) { bodies_.push_back(&body); }
  void Remove(Body& body) { std::erase(bodies_, &body); }
  void AddRigid(btRigidBody& rigid, bool solid);
  void RemoveRigid(btRigidBody& rigid);
  void WakeBodiesIn(const Bounds& box);

  /// Keeps a collider in the simulation for this step.
  void NeedObstacle(Proxy& proxy);
  void ObstacleMoved(Proxy& proxy);
  void RemoveObstacle(Proxy& proxy);

  void Step();
  void Interpolate();

  btDiscreteDynamicsWorld& world();

 private:
  struct Engine;

  Simulation();
  void DropUnneededObstacles();
  void ShowBodies(bool interpolatedOnly, float share);

  std::unique_ptr<Engine> engine_;
  std::vector<Body*> bodies_;
  std::vector<Proxy*> obstacles_;
  int step_ = 0;
};

}  // namespace engine::physics
