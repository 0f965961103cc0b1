#pragma once

#include <memory>

#include "engine/physics/RigidBody.h"

class btTypedConstraint;

namespace engine {

/// Pins the body beside it to another, at this object's origin, while both move by physics. Add it
/// with the skeleton at rest: the limits count from that pose.
class RagdollJoint final : public Component {
 public:
  /// Degrees about this object's own x, y and z; y must stay within 80 either way.
  struct Limits {
    Vec3 low;
    Vec3 high;
  };

  RagdollJoint(RigidBody& connected, Limits limits);
  ~RagdollJoint() override;

 private:
  friend class physics::Body;

  void OnAttach() override;
  void Connect();
  void Disconnect();

  Handle<RigidBody> connected_;
  Limits limits_;
  Quat restRotation_ = kNoRotation;  ///< Relative to the connected object.
  std::unique_ptr<btTypedConstraint> constraint_;
};

}  // namespace engine
