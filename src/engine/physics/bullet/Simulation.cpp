/*
 * Steps Bullet's world and passes the results on to objects and message receivers. Colliders come
 * in as obstacles through NeedObstacle and are dropped once they go unneeded for some steps. Step
 * prepares the bodies, runs one Bullet step, gathers contacts, shows the new poses and sends
 * messages last. During the step Bullet calls back into ShapesCollide, which filters pairs of
 * parts, and DescribeContact, which fills in a contact from its two proxies. Both reach a proxy
 * through a shape's user pointer.
 */
#include "engine/physics/bullet/Simulation.h"

#include <BulletCollision/BroadphaseCollision/btAxisSweep3.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/core/Time.h"
#include "engine/physics/bullet/Body.h"
#include "engine/physics/bullet/Messages.h"
#include "engine/physics/bullet/Space.h"

namespace engine::physics {
namespace {

constexpr float kWorldReach = 10000.0f;
constexpr int kMostObjects = 16384;
// An obstacle last needed in step 10 stays through step 15 and goes in step 16.
constexpr int kStepsAnObstacleLingers = 5;
/// A contact within about 25 degrees of its triangle's normal comes from a seam, not a real edge.
constexpr float kSeamCosine = 0.9f;

Proxy* ProxyOf(const btCollisionShape* shape) {
  return static_cast<Proxy*>(shape->getUserPointer());
}

/// A triangle's wrapper has its mesh's as the parent.
Proxy& ProxyOf(const btCollisionObjectWrapper* wrapper) {
  while (!ProxyOf(wrapper->getCollisionShape())) wrapper = wrapper->m_parent;
  return *ProxyOf(wrapper->getCollisionShape());
}

/// A body does not collide with what rides on it, such as a gunner's bones.
bool Carries(const Proxy& part, const Proxy& other) {
  return part.movingBody && !other.movingBody &&
         other.object().IsInside(part.movingBody->component.object());
}

bool ShapesCollide(const btCollisionShape* first, const btCollisionShape* second) {
  const Proxy* a = ProxyOf(first);
  const Proxy* b = ProxyOf(second);
  if (!a || !b) return true;
  return LayersCollide(a->object().layer(), b->object().layer()) && !Carries(*a, *b) &&
         !Carries(*b, *a);
}

void SmoothSeam(btManifoldPoint& point, const btCollisionObjectWrapper& wrapper) {
  if (wrapper.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return;
  btVector3 normal;
  static_cast<const btTriangleShape*>(wrapper.getCollisionShape())->calcNormal(normal);
  normal = wrapper.getWorldTransform().getBasis() * normal;
  const float agreement = normal.dot(point.m_normalWorldOnB);
  // A dot product of 0.95 (18 degrees) snaps to the triangle's normal, while 0.7 (45 degrees) is
  // left alone. The sign keeps the normal pointing to the side it was on.
  if (std::abs(agreement) > kSeamCosine) point.m_normalWorldOnB = normal * Sign(agreement);
}

// Bullet calls this only if one of the two objects has CF_CUSTOM_MATERIAL_CALLBACK. Proxy sets
// just CF_STATIC_OBJECT on an obstacle, so the flag has to come from the body. The part indices
// replace Bullet's own ids, so a contact can be traced to the collider within a body.
bool DescribeContact(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                     const btCollisionObjectWrapper* second, int, int) {
  const Proxy& a = ProxyOf(first);
  const Proxy& b = ProxyOf(second);
  point.m_partId0 = a.partIndex;
  point.m_partId1 = b.partIndex;
  point.m_combinedFriction = a.collider.friction * b.collider.friction;
  point.m_combinedRestitution = std::max(a.collider.bounciness, b.collider.bounciness);
  SmoothSeam(point, *first);
  SmoothSeam(point, *second);
  return true;
}

int Depth(const Object& object) { return object.parent() ? Depth(*object.parent()) + 1 : 0; }

/// Bullet's pools are laid out, and so held, in full from the start; a fight needs a fraction of
/// the usual 4,096 touching pairs, and more are allocated one by one.
btDefaultCollisionConstructionInfo PoolSizes() {
  constexpr int kPooledPairs = 512;
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
  return sizes;
}

}  // namespace

// Members are destroyed in reverse order, so the world goes before the solver, broadphase and
// dispatcher that it points to.
struct Simulation::Engine {
  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  // The tree broadphase orders its pairs by memory address, so runs would not repeat.
  bt32BitAxisSweep3 broadphase{ToBullet(Vec3(-kWorldReach)), ToBullet(Vec3(kWorldReach)),
                               kMostObjects, nullptr, true};
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  ContactMessages contacts;
  TriggerMessages triggers;
};

Simulation& Simulation::Get() {
  // Never destroyed, because bodies may still leave it while the program ends.
  static Simulation& simulation = *new Simulation;
  return simulation;
}

Simulation::Simulation() : engine_(std::make_unique<Engine>()) {
  gContactAddedCallback = DescribeContact;
  gCompoundChildShapePairCallback = ShapesCollide;
  gCompoundCompoundChildShapePairCallback = ShapesCollide;
  // Bullet then updates the boxes of active objects only, so an obstacle that moves needs
  // ObstacleMoved.
  world().setForceUpdateAllAabbs(false);
  btContactSolverInfo& solver = world().getSolverInfo();
  solver.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  solver.m_restitutionVelocityThreshold = 1.0f;
  // Overlaps are undone by position alone, so nothing leaps out of the ground.
  solver.m_splitImpulsePenetrationThreshold = -0.002f;
  solver.m_erp2 = 0.5f;
}

btDiscreteDynamicsWorld& Simulation::world() { return engine_->world; }

void Simulation::AddRigid(btRigidBody& rigid, bool solid) {
  // A mask of 0 matches no group, so a body that is not solid forms no pairs.
  world().addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter,
                       solid ? btBroadphaseProxy::AllFilter : 0);
}

void Simulation::RemoveRigid(btRigidBody& rigid) { world().removeRigidBody(&rigid); }

void Simulation::WakeBodiesIn(const Bounds& box) {
  // A resting body may sit slightly off the surface; the extra 0.1 still reaches it.
  const Bounds reach = Grown(box, Vec3(0.1f));
  for (Body* body : bodies_) {
    if (!body->awake() && Overlap(body->bounds(), reach)) body->Wake();
  }
}

void Simulation::NeedObstacle(Proxy& proxy) {
  // Stamped before the early return, or an obstacle already present would time out while still in
  // use.
  proxy.lastNeededStep = step_;
  if (proxy.inSimulation()) return;
  // In the static group and masked to the default one, obstacles pair with bodies but not with
  // each other.
  world().addCollisionObject(&proxy.solid, btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::DefaultFilter);
  obstacles_.push_back(&proxy);
}

void Simulation::ObstacleMoved(Proxy& proxy) { world().updateSingleAabb(&proxy.solid); }

void Simulation::RemoveObstacle(Proxy& proxy) {
  // This also clears the broadphase handle, which inSimulation() reads.
  world().removeCollisionObject(&proxy.solid);
  std::erase(obstacles_, &proxy);
}

void Simulation::DropUnneededObstacles() {
  // Walks a copy, because RemoveObstacle erases from obstacles_.
  for (Proxy* proxy : std::vector(obstacles_)) {
    if (step_ - proxy->lastNeededStep > kStepsAnObstacleLingers) RemoveObstacle(*proxy);
  }
}

void Simulation::Step() {
  ++step_;
  for (Body* body : bodies_) body->BeforeStep();
  for (Body* body : bodies_) body->ConnectJoints();
  for (Body* body : bodies_) body->EnlistNeighbours();
  DropUnneededObstacles();

  // With 0 substeps Bullet advances once by exactly this time and carries no remainder over.
  world().stepSimulation(time::kPhysicsStep, 0);
  engine_->contacts.Gather(engine_->dispatcher);
  for (Body* body : bodies_) body->AfterStep();
  ShowBodies(false, 1.0f);

  // Messages go out after the last loop over bodies_, so bodies that a receiver adds or removes do
  // not disturb the loops above.
  engine_->triggers.Gather();
  engine_->triggers.Send();
  engine_->contacts.Send();
}

void Simulation::Interpolate() { ShowBodies(true, time::PhysicsLead()); }

void Simulation::ShowBodies(bool interpolatedOnly, float share) {
  // Posing a parent moves its children, so they come after it.
  std::vector<std::pair<int, Body*>> order;
  for (Body* body : bodies_) {
    if (!body->awake() || (interpolatedOnly && !body->component.interpolate)) continue;
    // Every body to be shown follows its object before the first is shown, since showing a parent
    // moves its children's objects too.
    body->FollowObject();
    order.emplace_back(Depth(body->component.object()), body);
  }
  std::ranges::stable_sort(order, {}, &std::pair<int, Body*>::first);
  for (const auto& [depth, body] : order) body->Show(share);
}

}  // namespace engine::physics
