#pragma once

#include <array>

#include "engine/render/Material.h"
#include "foundation/GameState.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

namespace game {

class AutoWayPoint;
class BeforeAfterSystem;
enum class StartPoint;

/// Runs a mission scene: places the player, hands over from the start camera, spawns the waves and
/// raises the alarms. Whether the mission is won is for the HUD to say.
class GameController final : public Component {
 public:
  /// The kill total and the wave count of an endless mission.
  static constexpr int kEndless = 999;

  static inline Handle<GameController> instance;
  /// Kills in the current wave.
  static inline int waveIndexCounter = 0;
  /// The kills that the mission requires.
  static inline int enemiesShouldDie = 0;

  // The player rig.
  Handle<Object> player;       ///< Its root.
  Handle<Object> player1;      ///< The body.
  Handle<Object> playerupper;  ///< The view, which the camera and the weapons are hung under.
  Handle<Object> cam11;
  Handle<Object> weapon1;
  Handle<Object> weaponLight;

  Handle<Object> minimap;
  Handle<Object> bgmusic;
  Handle<Object> bgmusic2;

  // Start points; MissionSetup says which mission takes which.
  Handle<Object> playerTempPos;
  Handle<Object> playerStartPos;
  Handle<Object> playerStartPosDark;
  Handle<Object> playerStartPos3;
  Handle<Object> playerStartPos4;
  Handle<Object> playerStartPB1;
  Handle<Object> playerStartPB2;
  std::array<Handle<Object>, 3> playerStartPos5Plus;
  float startRotation = 180.0f;  ///< The heading of a mission that has none of its own.

  std::vector<Prefab> terrorists;  ///< Enemy templates, by kind.
  /// The first point of each patrol route.
  std::vector<Handle<AutoWayPoint>> wayPoints;
  /// Objects that the wave rules switch on.
  std::vector<Handle<Object>> EnableWithWaveNumber;
  /// Keeps reinforcements away while the player is outside the tunnel.
  Handle<BeforeAfterSystem> tunnelMapEntryPoint;

  // The mountain path's second look.
  std::vector<Handle<MeshRenderer>> mapRenderers;
  std::vector<std::vector<SharedMaterial>> replaceMaterials;  ///< For each renderer's sections.
  Texture replaceSkyBox;
  Color ambientReplaceColor;

  Handle<Camera> startCam;
  bool isEndless = false;
  /// The start camera has handed over to the player.
  bool missionBegun = false;
  bool disablePlayerMovement = false;
  bool alarmRaised = false;
  /// How far a soldier's first shot alerts the others.
  float actionRange = 20.0f;

  bool startEnemySpawn = false;
  /// Holds the next wave back until a goal releases it.
  bool holdLastWave = false;
  int currentWaveIndex = 0;
  int totalWaves = 0;
  int enemiesInCurrentWave = 0;
  int enemiesGenerated = 0;
  int generatedInThisWave = 0;
  int enemiesSpawnCount = 0;  ///< The number, from 1, of the enemy being spawned.
  int lastWaveCount = 0;      ///< Kills held back from the total.

  Handle<Object>& StartPointOf(StartPoint point);
  /// Starts play after `wait` seconds.
  void BeginMission(float wait);

  /// Spawns the current wave, and returns its last enemy, if any.
  Object* SpawnMissionEnemies();
  /// `enemies` is a list of entries of the configuration table.
  Object* spawnEnemies(const Value& enemies);
  /// One enemy of an entry, configured; the authoring tools place waves with it.
  Object* SpawnEnemy(const Value& entry) const;
  void AssignEnemyProperties(Object& enemy, const Value& entry) const;
  int GetEndlessWaveStep() const;
  /// The preset of the enemy being spawned.
  std::string GetEndlessDifficulty() const;
  static std::string GetMultiplayerDifficulty() { return "CoverMultiplayer"; }

  /// Starts that wave at once, if it is the next one.
  void ForceNextWave(int num);
  /// Starts or restarts that wave, and adds the held-back kills to the total.
  void ForceNextWaveRepeated(int num);
  /// EnableWithWaveNumber[index]; null, and a logged error, when the scene has none.
  Object* WaveObject(int index) const;
  /// Shows it, and points the arrow at it.
  Object* GuideToWaveObject(int index) const;

  /// Sends every soldier at the player. A negative index plays no sound.
  void RaiseAlarm(int soundEffectIndex);
  /// Sends the nearest soldier at the current hostage.
  void RaiseAlarmHostage(int soundEffectIndex);
  /// The same for every hostage of the wave.
  void RaiseAlarmAllHostages(int soundEffectIndex);

  /// The objects tagged "EnemySoldier" that are not among the dead bodies.
  static std::vector<Object*> LivingSoldiers();
  static void KillAllSoldiers();

  /// The rig is placed before its own components start.
  int priority() const override { return -100; }

 private:
  friend class WaveRules;

  void Awake() override;
  void Start() override;
  void Update() override;

  void PlayMissionVideo();
  void PlacePlayer();
  Object* GetStartCamObject() const;
  void ResetValues();
  void ReAdjustPlayerAndCamAccordingToLevel();
  void ReplaceMapLook();
  void FadeInAndBegin();

  void ReadWaves();
  void CountKillTotal();
  void ChooseSector(Vec3 from);
  bool WaveCleared() const { return waveIndexCounter >= enemiesInCurrentWave; }
  /// In an endless mission, any wave of the sector.
  const Value* Wave(int index) const;
  /// False, with no counter changed, when there is no such wave.
  bool StartWave(int index, int extraKills);
  void Advance();
  void ShowOptionalWaveObject(int index) const;
  std::string PresetNameOf(const Value& entry) const;

  const Value* enemyWaves_ = nullptr;  ///< In the configuration table.
  std::vector<GameState::SectorData> endlessData_;
  /// The harbour collection has announced its last goal.
  bool callOnce_ = false;
};

}  // namespace game
