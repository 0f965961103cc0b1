#pragma once

#include "content/levels/GroundProbe.h"
#include "content/screens/hud/Hud.h"
#include "missions/GameController.h"

namespace engine {
class NavMesh;
}

namespace game {

class LevelSoundManager;

/// A mission scene in the making. Its constructor builds all that every mission needs: the place,
/// the player, the controller, the HUD, the level's sound and the enemies' services.
class Level {
 public:
  /// What one mission adds to a scene that several share.
  struct Mission {
    AllMissions mission;
    void (*build)(Level& level);
  };
  /// A moment of an opening camera's flight.
  struct Shot {
    Vec3 from;
    Vec3 at;
  };

  /// For a baked place such as "Places/JungleDay".
  explicit Level(std::string_view placePath);
  /// For scenery that has been built already.
  explicit Level(Object& scenery);

  Object& place;
  /// A parent at the origin for barrels, pickups and cover.
  Object& props;
  const PlayerRig rig;
  GameController& controller;
  Hud hud;
  /// Add looping sources to its `soundEffects`, so that the sound switch mutes them.
  LevelSoundManager& sound;
  /// Its `area` is the box around the fences of the place. Widen it if soldiers walk outside them.
  NavMesh& navMesh;

  /// Builds the running mission alone, so missions of one scene can never disturb each other.
  void Build(std::initializer_list<Mission> missions);
  /// How many waves the configuration table gives the running mission.
  static int waves();

  /// The lowest floor there.
  Vec3 Ground(float x, float z) const;
  std::vector<Vec3> Ground(const std::vector<Vec2>& points) const;
  /// The floor nearest to that height: a roof, a deck or a bridge.
  Vec3 Floor(float x, float y, float z) const;
  Vec3 Marker(std::string_view name) const { return place.Part(name).position(); }

  /// Where the player starts. Most missions prescribe their heading; `heading` is for the others.
  void Start(Vec3 position, float heading = 0.0f);
  /// The start camera of a mission that has one. It glides through the shots in `seconds`, and
  /// then the mission begins.
  void Opening(const std::vector<Shot>& shots, float seconds = 6.0f);
  /// The start camera of the jeep's ambush, which follows the action from one spot.
  void WatchingCamera(Shot shot, float fieldOfView = 55.0f);

  /// A patrol route. Routes are numbered from 0, for the "wayPointIndex" of an enemy's entry.
  void Route(const std::vector<Vec3>& points);
  /// A cover point at every marker named `prefix` and a number, counted from 0.
  void CoverAtMarkers(std::string_view prefix, float clearance = 1.2f);
  /// Makes the object EnableWithWaveNumber[index], and hides it.
  Object& WaveObject(int index, Object& object);

 private:
  Camera& AddStartCamera(Shot shot, float fieldOfView);

  GroundProbe probe_;
};

}  // namespace game
