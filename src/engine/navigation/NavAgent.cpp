/*
 * Keeps an object and its walker in a Detour crowd in step. `Advance` first has the enabled agents
 * catch up with their objects and set their crowd parameters, then moves the crowd once, and last
 * carries the objects after their walkers. Planning is lazy: a new destination is just marked, and
 * the next question about speed or distance searches for it. `seenAt_`, `planned_` and
 * `goalPolygon_` decide what can be reused.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/core/Time.h"
#include "engine/navigation/detour/Surface.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

using navigation::Spot;
using navigation::Surface;

/// Someone farther from the mesh than this, on a ledge or a tower, is not on it.
constexpr Vec3 kPlacementReach{1.2f, 1.5f, 1.2f};
/// A walker or a goal that moves less than this keeps its corridor.
constexpr float kSmallMove = 1.5f;
/// Rules that wait for "nearer than the stopping distance" need it to be crossed.
constexpr float kStoppingOvershoot = 0.15f;
constexpr float kArrivalGap = 0.05f;
/// How far above and below the mesh the real ground may lie.
constexpr float kGroundSearch = 1.3f;
/// The crowd's corridors have a fixed size. It plans the rest of a longer way as it nears the end.
constexpr int kCrowdCorridor = 255;

// Raw pointers, so nothing called from the loops of `Advance` may enable or disable an agent: that
// would change the vector under them.
std::vector<NavAgent*> agents;

Vec3 ToVec3(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

void navigation::Advance() {
  const float seconds = time::Delta();
  if (seconds <= 0.0f || agents.empty() || !NavMesh::instance) return;
  for (NavAgent* agent : agents) {
    if (agent->Locate()) agent->Steer();
  }
  NavMesh::instance->surface().crowd().update(seconds, nullptr);
  for (NavAgent* agent : agents) {
    if (agent->onMesh()) agent->Follow(seconds);
  }
}

void NavAgent::OnEnable() { agents.push_back(this); }

void NavAgent::OnDisable() {
  std::erase(agents, this);
  Leave();
  hasPath_ = false;
}

bool NavAgent::SetDestination(Vec3 point) {
  if (Reach(point) == NavPath::Status::Invalid) return false;
  if (!hasPath_ || point != destination_) planned_ = false;
  destination_ = point;
  hasPath_ = true;
  return true;
}

void NavAgent::ResetPath() {
  hasPath_ = false;
  goalPolygon_ = 0;
  if (onMesh()) mesh_->surface().crowd().resetMoveTarget(slot_);
}

NavPath::Status NavAgent::Reach(Vec3 to) {
  if (!running() || !Locate()) return NavPath::Status::Invalid;
  Surface& surface = mesh_->surface();
  const std::optional<Spot> goal = surface.Snap(to);
  if (!goal) return NavPath::Status::Invalid;
  return surface.Connected(walker().corridor.getFirstPoly(), goal->polygon)
             ? NavPath::Status::Complete
             : NavPath::Status::Partial;
}

bool NavAgent::Warp(Vec3 point) {
  const auto spot = NavMesh::instance ? NavMesh::instance->surface().Snap(point) : std::nullopt;
  if (!spot) return false;
  // This also sets `seenAt_` to infinity, so the `Locate` below places the walker afresh instead
  // of dragging its old corridor along.
  Leave();
  hasPath_ = false;
  object().SetPosition(spot->position + kUp * baseOffset);
  return !running() || Locate();
}

float NavAgent::remainingDistance() {
  if (!hasPath_ || !Locate()) return 0.0f;
  Plan();
  const dtPathCorridor& corridor = walker().corridor;
  const std::span polygons(corridor.getPath(), corridor.getPathCount());
  const std::vector<Vec3> corners =
      mesh_->surface().Corners(ToVec3(corridor.getPos()), ToVec3(corridor.getTarget()), polygons);
  return NavPath{NavPath::Status::Complete, corners}.length();
}

dtCrowdAgent& NavAgent::walker() const { return *mesh_->surface().crowd().getEditableAgent(slot_); }

bool NavAgent::Locate() {
  const Vec3 here = feet();
  if (here == seenAt_ && mesh_ == NavMesh::instance) return onMesh();
  seenAt_ = here;
  if (onMesh()) {
    Surface& surface = mesh_->surface();
    dtPathCorridor& corridor = walker().corridor;
    corridor.movePosition(&here.x, &surface.query(), &surface.filter());
    std::copy_n(corridor.getPos(), 3, walker().npos);
    if (Distance(ToVec3(corridor.getPos()), here) < kSmallMove) return true;
  }
  Place();
  return onMesh();
}

void NavAgent::Place() {
  Leave();
  mesh_ = NavMesh::instance;
  if (!mesh_) return;
  Surface& surface = mesh_->surface();
  if (const std::optional<Spot> spot = surface.Nearest(feet(), kPlacementReach)) {
    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = height;
    slot_ = surface.crowd().addAgent(&spot->position.x, &params);
    if (onMesh() && walker().state == DT_CROWDAGENT_STATE_INVALID) Leave();
    const Vec3 here = feet();
    object().Move(kUp * (GroundHeight({here.x, spot->position.y, here.z}) - here.y));
  }
  // Recorded on failure too, so that an agent away from the mesh is not searched for again until
  // its object moves.
  seenAt_ = feet();
}

// Keeps `hasPath_`, because `Place` goes through here too and the new walker has to resume the
// way. Callers that end the journey clear it themselves.
void NavAgent::Leave() {
  if (onMesh()) mesh_->surface().crowd().removeAgent(slot_);
  slot_ = -1;
  goalPolygon_ = 0;
  planned_ = false;
  velocity_ = kZero;
  seenAt_ = Vec3(kInfinity);
}

void NavAgent::Plan() {
  if (!hasPath_ || std::exchange(planned_, true)) return;
  Surface& surface = mesh_->surface();
  const std::optional<Spot> goal = surface.Snap(destination_);
  if (!goal) return;
  dtCrowdAgent& agent = walker();
  // A goal that moved 1 m drags the corridor's end along. If that stops short of a new polygon,
  // the search below still runs.
  if (goalPolygon_ != 0 &&
      Distance(ToVec3(agent.corridor.getTarget()), goal->position) < kSmallMove) {
    agent.corridor.moveTargetPosition(&goal->position.x, &surface.query(), &surface.filter());
    agent.targetRef = agent.corridor.getLastPoly();
    std::copy_n(agent.corridor.getTarget(), 3, agent.targetPos);
    if (agent.targetRef == goal->polygon) goalPolygon_ = goal->polygon;
  } else if (goalPolygon_ == goal->polygon && agent.targetRef == goal->polygon) {
    // The goal moved farther within a polygon that the corridor reaches, so zero forces a search.
    // When the way ends short of an unreachable goal, the corridor is kept while the goal stays in
    // its polygon.
    goalPolygon_ = 0;
  }
  if (goalPolygon_ != goal->polygon) Search(*goal);
}

/// The crowd's own planner spreads its searches over many frames, while the agent stands and waits.
void NavAgent::Search(const Spot& goal) {
  const Surface& surface = mesh_->surface();
  dtCrowdAgent& agent = walker();
  const std::vector<dtPolyRef> way =
      surface.Corridor({agent.corridor.getFirstPoly(), ToVec3(agent.npos)}, goal);
  // Of 300 polygons the crowd gets the first 255, and `stage` lies on the last of those.
  // `targetRef` still names the 300th, and by that difference the crowd knows to plan on.
  const int count = std::min(static_cast<int>(way.size()), kCrowdCorridor);
  const Vec3 end = surface.NearestOnPolygon(way.back(), goal.position);
  const Vec3 stage = surface.NearestOnPolygon(way[count - 1], end);
  agent.corridor.setCorridor(&stage.x, way.data(), count);
  agent.boundary.reset();
  agent.targetState = DT_CROWDAGENT_TARGET_VALID;
  agent.targetRef = way.back();
  std::copy_n(&end.x, 3, agent.targetPos);
  goalPolygon_ = goal.polygon;
}

float NavAgent::AllowedSpeed() {
  if (!hasPath_ || stopped || speed <= 0.0f) return 0.0f;
  Plan();
  const Vec3 end = ToVec3(walker().corridor.getTarget());
  // At 3.5 m/s and 8 m/s per second, braking takes 12.25 / 16, about 0.77 m. The way is at least
  // as long as the straight line, so beyond both distances the corners need not be worked out.
  const float brakingDistance = speed * speed / (2.0f * std::max(acceleration, 0.1f));
  if (Length(Flat(end - feet())) > std::max(stoppingDistance, brakingDistance)) return speed;

  const float remaining = remainingDistance();
  const float toDestination = std::hypot(remaining + Length(Flat(destination_ - end)),
                                         destination_.y - object().position().y);
  // With a stopping distance of 2 m it halts once nearer than 1.85 m. With 0 the second test
  // cannot hold, and the gap of 5 cm decides.
  if (remaining < kArrivalGap || toDestination < stoppingDistance - kStoppingOvershoot) return 0.0f;
  return std::min(speed, std::sqrt(2.0f * acceleration * remaining));
}

void NavAgent::Steer() {
  const float allowed = AllowedSpeed();
  if (!onMesh()) return;
  dtCrowdAgent& agent = walker();
  dtCrowdAgentParams& params = agent.params;
  params.radius = radius;
  params.height = height;
  params.maxAcceleration = acceleration;
  params.maxSpeed = allowed;
  params.collisionQueryRange = radius * 6.0f;
  params.pathOptimizationRange = 15.0f;
  params.updateFlags = 0;
  if (allowed > 0.0f) {
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (agent.nneis > 0) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  }
  // `Follow` measures the displacement from here, so it has to be taken before the crowd's update.
  steeredFrom_ = ToVec3(agent.npos);
}

void NavAgent::Follow(float seconds) {
  const dtCrowdAgent& agent = walker();
  const Vec3 now = ToVec3(agent.npos);
  velocity_ = Flat(now - steeredFrom_) / seconds;
  if (SqrLength(velocity_) < 1e-4f) {
    velocity_ = kZero;
    return;
  }
  // Someone who stood beside the mesh eases onto it, and steps are climbed, not jumped.
  const float stride = (Length(velocity_) + 2.0f) * seconds;
  Vec3 place = MoveTowards(Flat(feet()), Flat(now), stride);
  place.y = MoveTowards(feet().y, GroundHeight({place.x, now.y, place.z}), stride);
  object().SetPosition(place + kUp * baseOffset);
  // Read back from the object, since adding and removing `baseOffset` may round and `Locate`
  // compares exactly. Otherwise the agent's own step would look like a push from outside.
  seenAt_ = feet();

  const Vec3 heading = Flat(ToVec3(agent.vel));
  if (updateRotation && agent.params.maxSpeed > 0.0f && SqrLength(heading) > 0.01f) {
    const float yaw =
        MoveTowardsAngle(Yaw(object().forward()), Yaw(heading), angularSpeed * seconds);
    object().SetRotation(Euler(0.0f, yaw, 0.0f));
  }
}

float NavAgent::GroundHeight(Vec3 onMesh) const {
  for (const RayHit& hit :
       physics::RaycastAll(onMesh + kUp * kGroundSearch, kDown, 2.0f * kGroundSearch,
                           mesh_->surface().groundLayers)) {
    if (!hit.object().IsInside(object())) return hit.point.y;
  }
  return onMesh.y;
}

}  // namespace engine
