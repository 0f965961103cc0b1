#pragma once

#include "content/levels/Level.h"

// The goals of the missions. Each function knows what the running mission's rules expect of it (a
// tag, a place in EnableWithWaveNumber, whether it starts hidden), and logs an error when the
// mission's waves do not fit. Positions are on the ground.
namespace game {

class JeepMove;
class TargetScript;

struct Spot {
  Vec3 position;
  float yaw = 0.0f;
};

/// The extraction point of missions 6, 8, 15, 19, 20, 21, 23, 24 and 27.
void AddExit(Level& level, Vec3 position);

struct Captive {
  Spot spot;
  Vec3 safePoint;  ///< Where he runs to.
};
struct HostageWave {
  float seconds;
  std::vector<Captive> captives;
};
/// As many waves as the enemies have in missions 2 and 18; one in 15 and 22. In 22 the hostage is
/// escorted, and jogs to his safe point at `escortSpeed`.
void AddHostages(Level& level, const std::vector<HostageWave>& waves, float escortSpeed = 2.6f);

struct BombWave {
  float seconds;
  std::vector<Spot> bombs;
};
/// Mission 5: as many waves as the enemies have.
void AddBombs(Level& level, const std::vector<BombWave>& waves);

/// Mission 7: the box that hands out the weapons.
void AddWeaponCache(Level& level, Spot spot);
/// Missions 7 and 27: the rifle to fetch.
void AddRifle(Level& level, Vec3 position);
/// Mission 8: the jeep that drives into the ambush, and how many hits it takes.
JeepMove& AddAmbushedJeep(const std::vector<Vec3>& route, float hits);
/// Missions 10 and 22: a zone across the route. `blockade` opens when the boss passes.
void AddWaveGate(Level& level, Spot spot, float width, Object* blockade = nullptr);
/// Mission 16: where the player takes position for the last wave.
void AddSecondPost(Level& level, Vec3 position);
/// Mission 19.
void AddDocuments(Level& level, Vec3 position);
/// Five in mission 20, which has `seconds` to find them; one in mission 23.
void AddPackages(Level& level, const std::vector<Vec3>& positions, float seconds = 0.0f);

struct Demolition {
  Spot spot;
  std::string_view model;
  Vec3 size;
};
/// Mission 21: five targets.
void AddDemolitionTargets(Level& level, const std::vector<Demolition>& targets, float seconds);
/// Mission 21: no reinforcements come once the player has gone out through here. `yaw` points in.
void AddTunnelMouth(Level& level, Spot spot, float width);

/// Mission 24: a road block 8 m wide across `yaw`, with a barrel on each side to blow it up.
void AddBlockage(Level& level, Spot spot, float wallWidth = 14.0f);
/// Mission 25: one for each wave, each with its barrel.
void AddShipments(Level& level, const std::vector<Spot>& shipments);
/// Mission 28: the box that the enemies shoot at. Keep its centre clear of the scenery.
TargetScript& AddProtectedTarget(Level& level, Vec3 center, Vec3 size, float hits);

}  // namespace game
