#pragma once

#include "engine/navigation/NavMesh.h"

struct dtCrowdAgent;

namespace engine {

namespace navigation {
struct Spot;
}

/// Walks its object over the navigation mesh, around other agents, and turns it the way it goes.
/// Moving the object directly takes the agent along. Disabling it drops its destination and leaves
/// the object alone; it comes back wherever the object then is.
class NavAgent final : public Component {
 public:
  float speed = 3.5f;
  float acceleration = 8.0f;
  float angularSpeed = 120.0f;  ///< Degrees a second.
  /// It begins to brake just inside this distance from its destination, and coasts on a little.
  float stoppingDistance = 0.0f;
  float radius = 0.5f;
  float height = 2.0f;
  float baseOffset = 0.0f;  ///< The height of the object's origin above the ground.
  bool updateRotation = true;
  bool stopped = false;  ///< Brakes and stands, but keeps the destination.

  /// False, and no change, when the agent or the point is far from the mesh. Only the frame's last
  /// destination is planned for, so it may be set as often as is convenient.
  bool SetDestination(Vec3 point);
  void ResetPath();
  /// The status that a path from here would have; cheap.
  NavPath::Status Reach(Vec3 to);
  /// Puts the object on the mesh near a point, at rest.
  bool Warp(Vec3 point);

  bool hasPath() const { return hasPath_; }
  Vec3 destination() const { return destination_; }
  /// Along the path; 0 without one.
  float remainingDistance();
  Vec3 velocity() const { return velocity_; }
  bool onMesh() const { return slot_ >= 0 && mesh_; }

 private:
  friend void navigation::Advance();

  void OnEnable() override;
  void OnDisable() override;
  Vec3 feet() const { return object().position() - kUp * baseOffset; }
  dtCrowdAgent& walker() const;
  /// Catches up with the object. False when that is off the mesh.
  bool Locate();
  void Place();
  void Leave();
  void Plan();
  void Search(const navigation::Spot& goal);
  float AllowedSpeed();
  void Steer();
  void Follow(float seconds);
  float GroundHeight(Vec3 onMesh) const;

  Handle<NavMesh> mesh_;
  int slot_ = -1;  ///< In the crowd.
  bool hasPath_ = false;
  bool planned_ = true;
  unsigned goalPolygon_ = 0;
  Vec3 destination_ = kZero;
  Vec3 velocity_ = kZero;
  Vec3 seenAt_{kInfinity};  ///< Where the object was when we last looked.
  Vec3 steeredFrom_ = kZero;
};

}  // namespace engine
