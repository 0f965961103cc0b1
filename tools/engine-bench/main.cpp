// Times the engine's frame, without drawing, in a scene as busy as a large mission: a level's
// model with all its colliders and its navigation mesh, a crowd of walking, animated people, and
// a few thousand other objects that move every frame. Prints one JSON line.
//
//   engine-bench [--place Places/JungleDay] [--objects 2000] [--agents 30] [--rays 60]
//                [--seconds 20]

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "common/Samples.h"
#include "common/TemporaryFolder.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Model.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWarmUp = 2.0f;
constexpr int kLevelLayer = 10;
constexpr int kPeopleLayer = 13;
constexpr int kPropLayer = 9;
/// Out of every this many objects, one carries a trigger.
constexpr int kColliderShare = 10;

struct Options {
  std::string place = "Places/JungleDay";
  std::string person = "People/Rifleman1";
  int objects = 2000;
  int agents = 30;
  int rays = 60;  ///< Cast each frame, 30 m long, by as many of the objects.
  float seconds = 20.0f;
};

/// Turns and bobs its object, as pickups, fans, flags and lamps do.
class Drifter final : public Component {
 public:
  float phase = 0.0f;

 private:
  void Update() override {
    phase += kFrame;
    object().SetLocalRotation(AngleAxis(phase * 40.0f, kUp));
    object().SetLocalPosition(object().localPosition() * Vec3(1, 0, 1) +
                              kUp * (1.0f + 0.2f * std::sin(phase)));
  }
};

/// Looks along a line each frame, as a sentry or a sight test does.
class Watcher final : public Component {
 private:
  void Update() override {
    const Vec3 from = object().position() + kUp;
    physics::Raycast(from, object().forward(), 30.0f, MaskOf(kLevelLayer, kPropLayer));
  }
};

/// Walks from one spot of the level to the next, and tells its animator how fast it goes.
class Walker final : public Component {
 public:
  Handle<Animator> animator;
  Handle<NavAgent> agent;
  std::vector<Vec3> spots;

 private:
  void Update() override {
    if (!agent->hasPath() || agent->remainingDistance() < 1.0f) {
      agent->SetDestination(spots[random::Range(0, static_cast<int>(spots.size()))]);
    }
    animator->SetFloat("speed", Length(agent->velocity()));
  }
};

std::vector<Vec3> WalkableSpots(int count) {
  const std::vector<Vec3> ground = navigation::Triangles();
  std::vector<Vec3> spots;
  if (ground.empty()) return spots;
  for (int i = 0; i < count; ++i) {
    const int triangle = random::Range(0, static_cast<int>(ground.size() / 3));
    spots.push_back(ground[std::size_t{3} * triangle]);
  }
  return spots;
}

void AddPerson(Vec3 at, const Options& options, const std::vector<Vec3>& spots) {
  Object& root = scene::Create("Walker", at).SetLayer(kPeopleLayer);
  root.Add<CharacterController>(0.35f, 1.8f, kUp * 0.9f);
  auto& agent = root.Add<NavAgent>();
  agent.radius = 0.45f;
  agent.speed = 3.0f;
  Object& body = root.AddChild("Person");
  auto& model = body.Add<Model>(options.person);
  auto& animator = body.Add<Animator>();
  auto& idle = animator.AddState("idle", model.FindClip("Idle"));
  auto& walk = animator.AddState("walk", model.FindClip("Walk"));
  idle.To(walk, {IfGreater("speed", 0.5f)}, 0.2f);
  walk.To(idle, {IfLess("speed", 0.3f)}, 0.2f);
  auto& walker = root.Add<Walker>();
  walker.animator = animator;
  walker.agent = agent;
  walker.spots = spots;
}

void BuildLevel(const Options& options) {
  Object& level = scene::Create("Level").SetLayer(kLevelLayer);
  level.Add<Model>(options.place);
  level.Add<NavMesh>(MaskOf(kLevelLayer));
}

/// In play, once the level's mesh is made, as a mission spawns its people.
void Populate(const Options& options) {
  const std::vector<Vec3> spots = WalkableSpots(64);
  if (spots.empty()) throw std::runtime_error(options.place + " has no ground to walk on");

  // Objects hang below a few dozen parents, as the parts of a level do.
  constexpr int kGroups = 40;
  std::vector<Object*> groups;
  groups.reserve(kGroups);
  for (int i = 0; i < kGroups; ++i) {
    groups.push_back(&scene::Create(fmt::format("Group{}", i), spots[i % spots.size()]));
  }
  for (int i = 0; i < options.objects; ++i) {
    Object& parent = *groups[i % kGroups];
    const Vec3 offset{random::Range(-8.0f, 8.0f), 1.0f, random::Range(-8.0f, 8.0f)};
    Object& object = parent.AddChild(fmt::format("Thing{}", i), offset);
    object.Add<Drifter>().phase = random::Range(0.0f, 6.0f);
    if (i % kColliderShare == 0) {
      object.SetLayer(kPropLayer);
      object.Add<SphereCollider>(0.3f).SetTrigger();
    }
    if (i < options.rays) object.Add<Watcher>();
  }
  for (int i = 0; i < options.agents; ++i) AddPerson(spots[i % spots.size()], options, spots);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options;
    CLI::App parser("Times the engine's frame without drawing", "engine-bench");
    parser.add_option("--place", options.place, "A level's model");
    parser.add_option("--person", options.person, "The walkers' model");
    parser.add_option("--objects", options.objects);
    parser.add_option("--agents", options.agents);
    parser.add_option("--rays", options.rays, "Rays cast each frame");
    parser.add_option("--seconds", options.seconds, "Measured game time");
    CLI11_PARSE(parser, argc, argv);

    const tools::TemporaryFolder data("engine-bench");
    log::SetPrintLevel(log::Level::Error);
    runtime::Start({.dataFolder = data.path()});
    scene::Register("Bench", [&] { BuildLevel(options); });
    const auto built = std::chrono::steady_clock::now();
    scene::Load("Bench");
    runtime::LoadRequestedScene();
    Populate(options);
    const double loading =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - built).count();

    for (float t = 0.0f; t < kWarmUp; t += kFrame) runtime::Frame(kFrame);
    std::vector<double> frames;
    for (float t = 0.0f; t < options.seconds; t += kFrame) {
      const auto start = std::chrono::steady_clock::now();
      runtime::Frame(kFrame);
      frames.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
    int walking = 0;
    for (NavAgent* agent : scene::FindAll<NavAgent>()) walking += Length(agent->velocity()) > 0.5f;
    const auto colliders = scene::FindAll<Collider>().size();
    runtime::Stop();

    const double mean = tools::Mean(frames);
    fmt::print(
        "{{\"place\": \"{}\", \"objects\": {}, \"agents\": {}, \"rays\": {}, \"walking\": {}, "
        "\"colliders\": {}, "
        "\"frames\": {}, \"loadSeconds\": {:.2f}, \"meanMs\": {:.3f}, \"medianMs\": {:.3f}, "
        "\"p95Ms\": {:.3f}, \"maxMs\": {:.3f}}}\n",
        options.place, options.objects, options.agents, options.rays, walking, colliders,
        frames.size(), loading, mean, tools::Percentile(frames, 0.5),
        tools::Percentile(frames, 0.95), *std::ranges::max_element(frames));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "engine-bench: {}\n", error.what());
    return 1;
  }
}
