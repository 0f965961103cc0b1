/*
 * Builds the objects that missions are won or lost by and passes them to the mission's rules. They
 * get there by several ways: through WaveObject into a numbered slot of the controller, which also
 * hides them; into the list of a manager component created here; or by a tag, with the checkpoint
 * disarmed. Functions that depend on the number of waves compare it with the configuration first,
 * and a mismatch is logged while building goes on. The level must be fully constructed before, as
 * its props, controller and sound are used directly.
 */
#include "content/levels/Goals.h"

#include "content/prefabs/goals/GoalProps.h"
#include "content/prefabs/goals/Signs.h"
#include "content/prefabs/player/Pickups.h"
#include "content/prefabs/props/Hazards.h"
#include "content/prefabs/props/MovingProps.h"
#include "content/prefabs/props/Vehicles.h"
#include "enemies/hazards/DestructableObject.h"
#include "enemies/vehicles/JeepMove.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "missions/CurrentMission.h"
#include "missions/audio/LevelSoundManager.h"
#include "missions/bombs/BombManager.h"
#include "missions/bombs/BombScript.h"
#include "missions/bombs/TargetScript.h"
#include "missions/control/NextWaveTrigger.h"
#include "missions/hostages/HostageManager.h"
#include "missions/hostages/HostageScript.h"
#include "missions/hud/MapMarker.h"
#include "missions/objectives/BlockageManager.h"
#include "missions/objectives/CollectibleManager.h"
#include "missions/objectives/DestructibleManager.h"
#include "missions/objectives/WeaponRepository.h"
#include "missions/objectives/WeaponRepositoryManager.h"
#include "missions/scenery/BeforeAfterSystem.h"
#include "player/pickups/AmmoPickup.h"
#include "player/pickups/TertiaryWeaponPickup.h"

namespace game {
namespace {

using enum AllMissions;

constexpr float kZoneHeight = 6.0f;

/// Shows another object once its own has been shown for a frame.
class ShowsWithIt final : public Component {
 public:
  Handle<Object> other;

 private:
  void Update() override {
    Show(other);
    Remove();
  }
};

// Both bounds are inclusive. A mission without an entry in the table counts as zero waves, and so
// is reported whenever `least` is above zero.
void ExpectWaves(std::size_t least, std::size_t most) {
  const std::size_t waves = Level::waves();
  if (waves >= least && waves <= most) return;
  log::Error("{} has {} waves, but needs {} to {}", NameOf(CurrentMission()), waves, least, most);
}

void ExpectWaves(std::size_t exactly) { ExpectWaves(exactly, exactly); }
void ExpectWavesFrom(std::size_t least) { ExpectWaves(least, GameController::kEndless); }

/// Tagged for the rules to find, and dead until they enable it.
void TagDormant(Checkpoint& point) {
  point.object().SetTag(tags::kCheckpoint);
  point.Arm(false);
}

Object& AddGateZone(Object& parent, Spot spot, float width) {
  return BuildZone(parent, spot.position + kUp * 2.0f, {width, kZoneHeight, 2.0f})
      .SetRotation(Euler(0.0f, spot.yaw, 0.0f));
}

// Turning about the vertical axis alone keeps the height of the spot, and a negative distance
// gives a point behind it.
Vec3 Ahead(Spot spot, float metres) {
  return spot.position + Euler(0.0f, spot.yaw, 0.0f) * kForward * metres;
}

}  // namespace

void AddExit(Level& level, Vec3 position) {
  Checkpoint& exit = BuildCheckpoint(level.props, position, Checkpoint::k_Finish, 2.5f);
  // The slot must agree with what the mission's rules show at that point. The missions named here
  // get a hidden exit in the wave list; the others get one that is active but disarmed, and found
  // by its tag.
  switch (CurrentMission()) {
    case k_JungleNight_Sniper:
      level.WaveObject(6, exit.object());
      break;
    case k_CompoundNight_Documents:
      level.WaveObject(2, exit.object());
      break;
    case k_PathwayBlockage:
      level.WaveObject(0, exit.object());
      break;
    case k_SeaPortCollection:
      // The last wave's slot: with five waves, index 4.
      level.WaveObject(Level::waves() - 1, exit.object());
      break;
    default:
      TagDormant(exit);
  }
}

void AddHostages(Level& level, const std::vector<HostageWave>& waves, float escortSpeed) {
  const bool escort = MissionIs(k_PathwayRescue_Hostage);
  if (escort) {
    ExpectWavesFrom(3);
  } else {
    // The legendary tunnel needs two enemy waves however many hostage waves are passed in;
    // elsewhere the two numbers must be equal.
    ExpectWaves(MissionIs(k_TunnelHostages_Legendary) ? 2 : waves.size());
  }
  auto& manager = scene::Create("HostageManager").Add<HostageManager>();
  for (const HostageWave& wave : waves) {
    Object& group = manager.object().AddChild("Wave");
    // Groups and timers are parallel lists, so both must grow by one in each round.
    manager.hostageWaves.emplace_back(group);
    manager.waveTimers.push_back(wave.seconds);
    for (const auto& [spot, safePoint] : wave.captives) {
      HostageScript& hostage = BuildHostage(group, spot.position, spot.yaw, safePoint);
      if (!escort) continue;
      hostage.rescuableHostage = true;
      hostage.maxHitPoints = 250.0f;
      // The run animation is slowed by the same ratio as the movement, so that the feet do not
      // slide. This must come before the next line, which overwrites the speed it divides by: from
      // 5.2 down to 2.6 the ratio is 0.5.
      hostage.animator->FindState("Run")->speed = escortSpeed / hostage.speed;
      hostage.speed = escortSpeed;
      // There is one slot for this, so with several captives the safe point of the last one would
      // stay in it.
      level.WaveObject(1, BuildCheckpoint(level.props, safePoint, Checkpoint::k_Empty).object());
    }
  }
}

void AddBombs(Level& level, const std::vector<BombWave>& waves) {
  ExpectWaves(waves.size());
  auto& manager = scene::Create("BombManager").Add<BombManager>();
  manager.playerDeathBomb = BuildLooseCharge(manager.object());
  for (const BombWave& wave : waves) {
    Object& group = manager.object().AddChild("Wave");
    manager.bombWaves.emplace_back(group);
    // The timer shares its index with the group added just above.
    manager.waveTimers.push_back(wave.seconds);
    for (const Spot& spot : wave.bombs) {
      const BombScript& bomb = BuildBomb(group, spot.position, spot.yaw);
      // Listed with the level's effects so that the sound switch reaches the bomb as well. Require
      // means that the bomb must come with its audio source.
      level.sound.soundEffects.emplace_back(bomb.object().Require<AudioSource>());
    }
  }
}

void AddWeaponCache(Level& level, Spot spot) {
  ExpectWavesFrom(3);
  BuildAmmoBox(level.props, spot.position, spot.yaw);
  // Lies on the same spot as the box, and does nothing until the rules arm it.
  TagDormant(BuildCheckpoint(level.props, spot.position, Checkpoint::k_Empty, 1.5f));
  // The rules hide this one when the guard has fallen.
  level.WaveObject(0, level.props.AddChild("Guard Post")).SetActive(true);
}

void AddRifle(Level& level, Vec3 position) {
  ExpectWavesFrom(3);
  Object& rifle = BuildRiflePickup(level.props, position).object();
  rifle.GetOrAdd<MapMarker>().kind = MapMarker::Kind::Goal;
  AddPin(rifle, 1.4f);
  // With four waves the rifle takes index 3, except in the sea port mission, where it is always
  // index 1.
  level.WaveObject(MissionIs(k_SeaPortCollection) ? 1 : Level::waves() - 1, rifle);
}

JeepMove& AddAmbushedJeep(const std::vector<Vec3>& route, float hits) {
  JeepMove& jeep = BuildTargetJeep(route);
  // This has to come first, because it provides the health slider whose canvas the jeep is given
  // next.
  const TargetScript& target = MakeProtected(jeep.cube->object(), hits, 2.0f);
  // SetActive returns the object, so the canvas is hidden and stored in one step.
  jeep.canvas = target.healthSlider->object().parent()->SetActive(false);
  return jeep;
}

void AddWaveGate(Level& level, Spot spot, float width, Object* blockade) {
  // The blockade may be null, for a gate that opens nothing.
  Object& zone = AddGateZone(level.props, spot, width).SetName("NextWaveTrigger");
  zone.Add<NextWaveTrigger>().blockade = blockade;
}

void AddSecondPost(Level& level, Vec3 position) {
  ExpectWaves(4);
  level.WaveObject(2,
                   BuildCheckpoint(level.props, position, Checkpoint::k_NextWave, 0.6f).object());
}

void AddDocuments(Level& level, Vec3 position) {
  ExpectWaves(3);
  // The rules show this holder at once, but its child only after the first wave.
  Checkpoint& holder = BuildCheckpoint(level.props, position, Checkpoint::k_Empty);
  // The holder is disarmed, as it serves to carry the documents and not to be reached itself.
  holder.Arm(false);
  Checkpoint& documents =
      BuildPickupPoint(holder.object(), kZero, Checkpoint::k_ForceNextWave, "Props/Documents");
  // The child is switched off by itself, so showing the holder does not reveal it. It sits at the
  // holder's origin, and the rules find it through `children`.
  holder.children.emplace_back(documents.object().SetActive(false));
  level.WaveObject(1, holder.object());
}

void AddPackages(Level& level, const std::vector<Vec3>& positions, float seconds) {
  // The wave count matters in the tunnel alone, so other missions may call this with any number of
  // waves.
  if (MissionIs(k_TunnelCollection)) ExpectWaves(3);
  auto& manager = level.props.AddChild("Packages").Add<CollectibleManager>();
  manager.timerLimit = seconds;
  for (const Vec3& position : positions) {
    manager.collectibles.emplace_back(
        BuildPickupPoint(manager.object(), position, Checkpoint::k_Collectible, "Props/Package")
            .object());
  }
}

void AddDemolitionTargets(Level& level, const std::vector<Demolition>& targets, float seconds) {
  ExpectWaves(2);
  auto& manager = level.props.AddChild("Targets").Add<DestructibleManager>();
  manager.timerLimit = seconds;
  for (const auto& [spot, model, size] : targets) {
    manager.destructibles.emplace_back(
        BuildDemolitionTarget(manager.object(), spot.position, spot.yaw, model, size).object());
  }
}

void AddTunnelMouth(Level& level, Spot spot, float width) {
  constexpr float kSpacing = 4.0f;
  auto& passage = level.props.AddChild("Tunnel Mouth").Add<BeforeAfterSystem>();
  level.controller.tunnelMapEntryPoint = passage;
  // Three zones stand in a row along the yaw, at -4, 0 and 4 m from the spot. The index becomes
  // the point type, so the order of that enumeration must run from the outside in, the way `yaw`
  // points.
  for (int i = 0; i < 3; ++i) {
    const Spot zone{Ahead(spot, (i - 1) * kSpacing), spot.yaw};
    auto& point = AddGateZone(passage.object(), zone, width).Add<BeforeAfterPoint>();
    point.baSystem = passage;
    point.pointType = static_cast<BeforeAfterPoint::PointType>(i);
  }
}

void AddBlockage(Level& level, Spot spot, float wallWidth) {
  ExpectWavesFrom(4);
  Object& rubble = BuildBreakable(level.props, spot.position, spot.yaw, "Props/Blockage");
  // Not the barrier layer: the navigation mesh must run on through the gap.
  Object& wall = rubble.AddChild("Wall", kUp * 3.0f).SetLayer(layers::kDefault);
  wall.Add<BoxCollider>(Vec3{wallWidth, 8.0f, 2.6f});
  // The wall is a child of the rubble, but the manager needs its own handle to it.
  rubble.Add<BlockageManager>().transparentWall = wall;
  wall.Add<MapMarker>(MapMarker::Kind::Goal);
  AddPin(wall, 1.0f);
  for (const float side : {-1.0f, 1.0f}) {
    // Ahead keeps the height of the spot, which may not fit 2.6 m further on, so Floor then picks
    // the surface nearest to that height.
    const Vec3 beside = Ahead(spot, side * 2.6f);
    BuildBarrel(level.props, level.Floor(beside.x, beside.y, beside.z));
  }
}

void AddShipments(Level& level, const std::vector<Spot>& shipments) {
  ExpectWaves(shipments.size());
  auto& manager = level.props.AddChild("Shipments").Add<WeaponRepositoryManager>();
  for (const Spot& spot : shipments) {
    Object& cargo = BuildBreakable(manager.object(), spot.position, spot.yaw, "Props/Shipment");
    cargo.AddChild("Fence", kUp)
        .SetLayer(layers::kBarrier)
        .Add<BoxCollider>(Vec3{2.6f, 2.0f, 1.2f});
    cargo.Add<MapMarker>(MapMarker::Kind::Goal);
    AddPin(cargo, 2.4f);
    // The order of the list is the order of the waves, which is why the counts must match.
    manager.weaponObjects.emplace_back(cargo.Add<WeaponRepository>());
    // The barrel comes with its shipment, so that no earlier blast can use it up, but is not below
    // it, so that it outlasts it.
    Object& barrel = BuildBarrel(level.props, Ahead(spot, 1.3f)).SetActive(false);
    cargo.Add<ShowsWithIt>().other = barrel;
  }
}

TargetScript& AddProtectedTarget(Level& level, Vec3 center, Vec3 size, float hits) {
  Object& target = level.props.AddChild("Protected Target", center);
  target.SetLayer(layers::kTarget).SetTag(tags::kTarget).Add<BoxCollider>(size);
  target.Add<AudioSource>("Sounds/Weapons/SniperShot");
  target.Add<MapMarker>(MapMarker::Kind::Friend);
  // The height is measured from the centre of the box: half its size and a metre more, so 2 m for
  // a box 2 m high.
  return MakeProtected(target, hits, size.y * 0.5f + 1.0f);
}

}  // namespace game
