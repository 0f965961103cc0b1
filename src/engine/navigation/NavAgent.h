#pragma once

#include "engine/navigation/NavMesh.h"

namespace engine {

/// Walks its object over the navigation mesh, around other agents, and turns it the way it goes.
/// Moving the object directly takes the agent along. Disabling it drops its destination and leaves
/// the object alone; it comes back wherever the object then is.
class NavAgent final : public Component {
 public:
  float speed = 3.5f;
  float acceleration = 8.0f;
  float angularSpeed = 120.0f;  ///< Degrees a second.
  /// It begins to brake this far from the end of its path, and so comes to rest a little nearer.
  float stoppingDistance = 0.0f;
  float radius = 0.5f;
  float height = 2.0f;
  float baseOffset = 0.0f;  ///< The height of the object's origin above the ground.
  bool updateRotation = true;
  bool stopped = false;  ///< Brakes and stands, but keeps the destination.

  /// False, and no change, when the agent or the point is far from the mesh.
  bool SetDestination(Vec3 point);
  /// Heads for the end of a path from navigation::FindPath.
  bool SetPath(const NavPath& path);
  void ResetPath();
  NavPath CalculatePath(Vec3 to) const;
  /// Puts the object on the mesh near a point, at rest.
  bool Warp(Vec3 point);

  bool hasPath() const { return hasPath_; }
  Vec3 destination() const { return destination_; }
  /// Along the path; 0 without one.
  float remainingDistance() const;
  Vec3 velocity() const { return velocity_; }
  bool onMesh() const { return slot_ >= 0; }

 private:
  friend void navigation::Advance();

  void OnEnable() override;
  void OnDisable() override;
  bool Place();
  void Leave();
  void Steer();
  void Follow(float seconds);

  int slot_ = -1;  ///< In the crowd.
  bool hasPath_ = false;
  Vec3 destination_ = kZero;
  Vec3 velocity_ = kZero;
  Vec3 placedAt_ = kZero;  ///< Where we last put the object.
};

}  // namespace engine
