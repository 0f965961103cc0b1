/*
 * Assembles what the mission scenes have in common and offers the helpers that they finish it
 * with. The constructor loads the place first, because the controller copies the sky and light
 * that loading sets, then builds the player, controller, HUD and sound, and prepares the
 * navigation mesh. Build then runs the function of the current mission, which adds start points,
 * cameras, routes and wave objects. Much of the result is stored in the controller, whose lists
 * are addressed by index, so the order of calls such as Route matters.
 */
#include "content/levels/Level.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "content/levels/Place.h"
#include "content/prefabs/enemies/Enemies.h"
#include "enemies/routes/AutoWayPoint.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "foundation/Layers.h"
#include "missions/CurrentMission.h"
#include "missions/audio/LevelSoundManager.h"
#include "missions/control/MissionSetup.h"
#include "missions/control/StartCamScript.h"
#include "missions/objectives/MissionObjectives.h"

namespace game {
namespace {

using enum AllMissions;

constexpr float kMusicVolume = 0.45f;
// Used in both directions, so the navigation area is 200 m high.
constexpr float kHighestGround = 100.0f;
/// Over the player's cameras.
constexpr float kStartCameraOrder = 5.0f;

/// The scene's own objective rows. Where the mission brings its terms, blank ones of the right
/// number will do.
std::vector<std::string_view> ObjectiveRows() {
  constexpr std::string_view kKills = "Eliminate all hostile threats.";
  constexpr std::string_view kExit = "Reach the extraction point.";
  switch (CurrentMission()) {
    case k_JungleDay_Hostages:
      return {"Clear the area around the hostages.", "Rescue all hostages in time."};
    case k_TunnelBombs:
      return {"Take out the guard at the entrance.", "Diffuse all explosives in time.", kKills};
    case k_JungleNight_Sniper:
      return {"Protect the jeep from the ambush.", kExit, ""};
    case k_CompoundNight_Boss:
      return {"Kill the leader before he escapes.", kKills, ""};
    case k_CompoundDay_Gunners:
      return {"Eliminate all gunners.", kKills};
    case k_PathwayRescue_Hostage:
      return {"Rescue the hostage.", "Escort the hostage to safety.", kKills};
    case k_SeaPortCollection:
      return {"Collect the prototype rifle.", kExit, kKills};
    default: {
      const MissionObjectives& plan = MissionObjectives::Of(CurrentMission());
      // Two terms and one removed row give three blank rows, since the rows to be removed must
      // exist first.
      return std::vector<std::string_view>(plan.terms.size() + plan.removedRows.size());
    }
  }
}

GameController& BuildController(const PlayerRig& rig) {
  auto& controller = scene::Create("GameController").Add<GameController>();
  controller.player = rig.root;
  controller.player1 = rig.body;
  controller.playerupper = rig.view;
  controller.cam11 = rig.cameraHolder;
  controller.weapon1 = rig.weaponHolder;
  controller.weaponLight = rig.weaponLight;
  controller.terrorists = EnemyTemplates();
  // Until a level says otherwise, the mountain path's second look is its first.
  controller.replaceSkyBox = environment().sky;
  controller.ambientReplaceColor = environment().ambientSky;
  return controller;
}

LevelSoundManager& BuildLevelSound() {
  Object& object = scene::Create("Level Sound");
  auto& sound = object.Add<LevelSoundManager>();
  sound.voiceOverSource = object.Add<AudioSource>();
  sound.soundEffectSource = object.Add<AudioSource>();
  sound.soundEffectSource->volume = 0.5f;
  sound.timerSource = object.Add<AudioSource>("Sounds/World/Defuse");
  sound.timerSource->loop = true;
  sound.backGroundSource = object.Add<AudioSource>();
  sound.backGroundSource->loop = true;
  sound.backGroundSource->volume = kMusicVolume;
  sound.LevelABackGroundMusic = {"Music/Mission1", "Music/Mission2", "Music/Mission3"};
  sound.LevelASoundEffects = {"Sounds/World/Thunder", "Sounds/World/Siren", "Sounds/World/Engine"};
  // The missions that start no track of their own play the one that the source holds.
  sound.backGroundSource->sound = sound.LevelABackGroundMusic[MissionIs(k_Tutorial) ? 1 : 2];
  // Where the mission picks a track itself, the source must stay silent when enabled, or the wrong
  // one would start.
  sound.backGroundSource->playOnEnable = !LevelSoundManager::MissionChoosesTrack();
  return sound;
}

/// The navigation mesh need not reach past the fences.
Bounds FencedArea(Object& place) {
  Bounds area;
  for (const MeshCollider* fence : place.GetAllInChildren<MeshCollider>()) {
    // Other meshes of the place are passed over, as scenery may reach far beyond the fences.
    if (fence->object().layer() != layers::kBarrier) continue;
    for (const Vec3& corner : fence->mesh().vertices) {
      area.Include(fence->object().TransformPoint(corner));
    }
  }
  // The height of the fences says nothing about that of roofs or valleys, so the box keeps just
  // their x and z and is stretched vertically.
  area.min.y = -kHighestGround;
  area.max.y = kHighestGround;
  return area;
}

/// A smooth curve through the points, for `t` from 0 to 1.
Vec3 Spline(const std::vector<Level::Shot>& shots, Vec3 Level::Shot::*point, float t) {
  // Needs at least one shot. With three shots and t = 0.75, t * last is 1.5, so the curve is
  // halfway from shot 1 to shot 2. At t = 1 the span stays at 1 and the remainder becomes 1, which
  // lands exactly on the last shot. Keys beyond either end repeat the end shot.
  const int last = static_cast<int>(shots.size()) - 1;
  const int span = std::min(FloorToInt(t * last), std::max(last - 1, 0));
  const auto key = [&](int offset) { return shots[std::clamp(span + offset, 0, last)].*point; };
  return glm::catmullRom(key(-1), key(0), key(1), key(2), t * last - span);
}

}  // namespace

Level::Level(std::string_view placePath) : Level(LoadPlace(scene::Create("Level"), placePath)) {}

// Members are initialized in the order in which the class declares them, whatever the order here.
// The controller and the HUD use the rig, so it must stay declared before them.
Level::Level(Object& scenery)
    : place(scenery),
      props(scene::Create("Props")),
      rig(BuildPlayer(MissionIs(k_Tutorial))),
      controller(BuildController(rig)),
      hud(BuildHud(rig, ObjectiveRows())),
      sound(BuildLevelSound()),
      navMesh(place.Add<NavMesh>(MaskOf(layers::kWorld, layers::kBarrier, layers::kExplosive))),
      probe_(scenery) {
  controller.minimap = hud.manager.miniMap;
  navMesh.area = FencedArea(place);
  // Named after the scene and not the mission, so the missions of one scene share a mesh.
  navMesh.bakedPath = fmt::format("Navigation/{}", scene::CurrentName());
  BuildEnemyServices();
}

void Level::Build(std::initializer_list<Mission> missions) {
  for (const Mission& entry : missions) {
    // The first match ends the search. If none matches, the level keeps its common parts and the
    // error is logged.
    if (MissionIs(entry.mission)) return entry.build(*this);
  }
  log::Error("{} does not hold {}", scene::CurrentName(), NameOf(CurrentMission()));
}

int Level::waves() {
  const Value* data = GameState::GetInstance().GetLevelData(NameOf(CurrentMission()));
  return data ? static_cast<int>((*data)["Terrorists"].items().size()) : 0;
}

// From a height far below every floor, the nearest one is the lowest: of 0 and 6, the distances
// are 1000 and 1006.
Vec3 Level::Ground(float x, float z) const { return Floor(x, -1000.0f, z); }

std::vector<Vec3> Level::Ground(const std::vector<Vec2>& points) const {
  std::vector<Vec3> grounded;
  grounded.reserve(points.size());
  for (const Vec2& point : points) grounded.push_back(Ground(point.x, point.y));
  return grounded;
}

Vec3 Level::Floor(float x, float y, float z) const {
  const std::vector<float> floors = probe_.Floors(x, z);
  // A missing floor is not fatal: the point comes back at height 0 and the log tells where to
  // look.
  if (floors.empty()) {
    log::Error("There is no floor at {}, {}", x, z);
    return {x, 0.0f, z};
  }
  // With floors at 0 and 6 and y = 4, the distances are 4 and 2, so 6 is chosen. On a tie the
  // lower floor wins, as it comes first.
  return {x, std::ranges::min(floors, {}, [y](float floor) { return std::abs(floor - y); }), z};
}

void Level::Start(Vec3 position, float heading) {
  const StartPoint point = MissionSetup::Of(CurrentMission()).start;
  // The mission's setup decides which of the controller's start points is filled; the others are
  // left as they are.
  controller.StartPointOf(point) = props.AddChild("Start", position);
  controller.startRotation = heading;
}

Camera& Level::AddStartCamera(Shot shot, float fieldOfView) {
  // The camera carries the name from the mission's setup. Without one the error is logged, but the
  // camera is still created.
  const std::string name(MissionSetup::Of(CurrentMission()).startCamera);
  if (name.empty()) log::Error("{} has no start camera", NameOf(CurrentMission()));
  Object& object = scene::Create(name, shot.from, LookRotation(shot.at - shot.from));
  object.Add<StartCamScript>();
  Camera& camera = object.Add<Camera>();
  camera.order = kStartCameraOrder;
  camera.layers = rig.camera.layers;
  camera.fieldOfView = fieldOfView;
  return camera;
}

// An empty list throws here, before the spline could be asked for a shot.
void Level::Opening(const std::vector<Shot>& shots, float seconds) {
  Object& camera = AddStartCamera(shots.at(0), 50.0f).object();
  auto& animator = camera.Add<Animator>();
  camera.Require<StartCamScript>().animator = animator;
  // The shots are copied because the clip calls this long after the function has returned; the
  // camera is held by reference and must outlive its animator.
  const auto glide = [&camera, shots](float t) {
    camera.SetPosition(Spline(shots, &Shot::from, t)).LookAt(Spline(shots, &Shot::at, t));
  };
  Animator::State& flight = animator.AddState(
      Clip("Flight", seconds)
          .Drive(animator, glide, {{{0.0f, 0.0f}, {seconds, 1.0f}}, Ease::Smooth}));
  // The second state gives the flight something to leave for. Leaving it fires onExit, which ends
  // the opening and starts the mission.
  flight.ThenTo(animator.AddState("Landed"));
  flight.onExit.Add(animator, [&animator] { StartCameraAnimationEnd(animator); });
}

void Level::WatchingCamera(Shot shot, float fieldOfView) {
  AddStartCamera(shot, fieldOfView).object().Require<StartCamScript>().zoomSpeed = 10.0f;
}

void Level::Route(const std::vector<Vec3>& points) {
  // Groups count from 1 but the list from 0, so the first route is group 1 at index 0. The
  // controller keeps the first way point of each.
  const int group = static_cast<int>(controller.wayPoints.size()) + 1;
  controller.wayPoints.push_back(BuildRoute(group, points).at(0));
}

void Level::CoverAtMarkers(std::string_view prefix, float clearance) {
  // Counting stops at the first gap: markers 0, 1 and 3 give two cover points.
  for (int n = 0; const Object* marker = place.FindInTree(fmt::format("{}{}", prefix, n)); ++n) {
    BuildCoverPoint(props, marker->position(), Yaw(marker->forward()), clearance);
  }
}

Object& Level::WaveObject(int index, Object& object) {
  std::vector<Handle<Object>>& list = controller.EnableWithWaveNumber;
  // Slots may be filled in any order. Index 2 in an empty list makes three slots, with 0 and 1
  // left empty; using an index again replaces its object.
  if (index >= std::ssize(list)) list.resize(index + 1);
  list.at(index) = object;
  return object.SetActive(false);
}

}  // namespace game
