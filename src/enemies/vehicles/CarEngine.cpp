/*
 * Drives a car round a closed ring of nodes, with the front wheels both steering and pulling. In
 * each physics step the sensors have the first say on steering, and the current node decides only
 * when they report nothing. Coming within 1 of a node selects the next.
 */
#include "enemies/vehicles/CarEngine.h"

#include "enemies/vehicles/CarAI.h"

namespace game {

void CarEngine::Start() {
  object().Require<RigidBody>().SetCenterOfMass(centerOfMass);
  if (!path) return;
  const std::vector<Object*> tree = path->Tree();
  // The first entry is the path object itself, which is not a node.
  nodes_.assign(tree.begin() + 1, tree.end());
}

void CarEngine::PhysicsUpdate() {
  if (nodes_.empty()) return;
  const Vec3 node = nodes_[currentNode]->position();
  const float steer = maxSteerAngle * Avoidance().value_or(SteerShare(object(), node));
  Drive();
  if (Distance(object().position(), node) < 1.0f) {
    currentNode = (currentNode + 1) % static_cast<int>(nodes_.size());
  }
  wheelFL->steerAngle = wheelFR->steerAngle =
      Lerp(wheelFL->steerAngle, steer, time::Delta() * turnSpeed);
}

void CarEngine::Drive() {
  // Wheel circumference times turns an hour, in kilometres: a radius of 0.5 at 300 rpm gives about
  // 56.5.
  currentSpeed = 2.0f * kPi * wheelFL->radius * wheelFL->rpm() * 60.0f / 1000.0f;
  wheelFL->motorTorque = wheelFR->motorTorque =
      currentSpeed < maxSpeed && !isBraking ? maxMotorTorque : 0.0f;
  wheelRL->brakeTorque = wheelRR->brakeTorque = isBraking ? maxBrakeTorque : 0.0f;
}

std::optional<float> CarEngine::Avoidance() const {
  const Vec3 front = object().position() + object().forward() * frontSensorPosition.z +
                     object().up() * frontSensorPosition.y;
  const Vec3 side = object().right() * frontSideSensorPosition;
  const float right = SideSensor(front + side, frontSensorAngle);
  const float left = SideSensor(front - side, -frontSensorAngle);
  // Positive steers right. With 1 on the left and 0.5 on the right, the car turns right at half
  // lock.
  if (left != right) return left - right;
  if (const auto ahead = Probe(front - side, 0.0f); IsObstacle(ahead)) {
    return ahead->normal.x < 0.0f ? -1.0f : 1.0f;
  }
  // Equal hits from the angled rays alone mean a gap ahead, so it holds straight instead of
  // turning to the node.
  return left > 0.0f ? std::optional(0.0f) : std::nullopt;
}

float CarEngine::SideSensor(Vec3 origin, float angle) const {
  if (const auto ahead = Probe(origin, 0.0f)) return IsObstacle(ahead) ? 1.0f : 0.0f;
  return IsObstacle(Probe(origin, angle)) ? 0.5f : 0.0f;
}

std::optional<RayHit> CarEngine::Probe(Vec3 origin, float angle) const {
  const Vec3 direction = AngleAxis(angle, object().up()) * object().forward();
  return physics::Raycast(origin, direction, sensorLength);
}

bool CarEngine::IsObstacle(const std::optional<RayHit>& hit) {
  return hit && hit->object().tag() != "Terrain";
}

}  // namespace game
