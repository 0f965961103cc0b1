/*
 * Sets up a mission and drives it for the tests. Play writes the waves and the chosen mission into
 * the shared GameState, opens a scene built on the flat field, and returns once the play panel is
 * up; after that the helpers move, aim, kill and wait by stepping the engine. The accessors for
 * the game, HUD and player dereference live instances unchecked, so use them only when a level is
 * loaded.
 */
#pragma once

#include <memory>

#include "content/Scenes.h"
#include "content/levels/Goals.h"
#include "content/screens/startup/Managers.h"
#include "enemies/damage/CharacterDamage.h"
#include "enemies/emplaced/EmplacedEnemy.h"
#include "engine/input/InputQueue.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Hand.h"
#include "foundation/Layers.h"
#include "foundation/PrefKeys.h"
#include "foundation/SceneNames.h"
#include "foundation/tables/MissionDetails.h"
#include "missions/control/MissionSetup.h"
#include "missions/objectives/ObjectivesManager.h"
#include "player/character/FPSPlayer.h"
#include "player/feedback/PowerUpNotifier.h"
#include "support/EngineTest.h"

namespace game {

/// Runs missions with the real player, HUD and enemies: on a flat field, or in their own scene.
class MissionTest : public EngineTest {
 protected:
  using enum AllMissions;
  using enum GUIManagerInGame::GamePlayState;
  using Waves = std::vector<std::vector<Value>>;

  MissionTest() {
    RegisterScenes();
    scene::Register(scenes::kMenu, [] {});
    Instantiate(ManagersPrefab());
  }

  static GameState& state() { return GameState::GetInstance(); }
  static GameController& game() { return *GameController::instance; }
  static GUIManagerInGame& hud() { return *GUIManagerInGame::instance; }
  static FPSPlayer& player() { return game().player1->Require<FPSPlayer>(); }

  /// An enemy far enough from the start to leave the player in peace.
  static Value Enemy(std::string_view preset = "Stealth99",
                     std::initializer_list<Value::Member> more = {}) {
    // At 70 ahead the enemy still stands on the field, whose edge is at 80.
    Value entry = Value::Dictionary({{"difficulty", preset}, {"position", "0,0,70"}});
    for (const Value::Member& member : more) entry.Set(member.key, member.value);
    return entry;
  }
  static Waves WavesOf(std::initializer_list<int> sizes) {
    Waves waves;
    // Makes a wave of that many equal entries: sizes {2, 1} give a wave of two and a wave of one,
    // all at the same spot.
    for (const int size : sizes) waves.emplace_back(size, Enemy());
    return waves;
  }
  static Value ListOf(const Waves& waves) {
    Value list = Value::List();
    for (const std::vector<Value>& wave : waves) list.Append(Value::List(wave));
    return list;
  }

  /// As a mission card does.
  static void Choose(AllMissions mission) {
    // A mission without details still becomes the current one, but the title and the stored level
    // keep their earlier values.
    const auto* details = MissionDetails::GetInstance().FindByNumber(NumberOf(mission));
    state().currentMission = mission;
    state().isInTutorial = mission == k_Tutorial;
    if (!details) return;
    state().currentMissionTitle = details->title;
    prefs::SetInt(keys::kCurrentLevel, NumberOf(mission));
  }

  /// Plays a mission on the field, from the origin, until the controls have appeared.
  void Play(AllMissions mission, const Waves& waves,
            const std::function<void(Level&)>& goals = {}) {
    // Empty waves write nothing, so the mission keeps whatever configuration it already has.
    if (!waves.empty()) {
      state().allGamesConfiguration.Set(NameOf(mission),
                                        Value::Dictionary({{"Terrorists", ListOf(waves)}}));
    }
    Choose(mission);
    // The builder holds its own copies of the mission and the goals. The goals run before the
    // camera check, so an opening is added only if the mission names a start camera and nothing by
    // that name exists yet.
    Open([mission, goals] {
      Level level(Field());
      level.Start(kZero);
      if (goals) goals(level);
      const std::string_view camera = MissionSetup::Of(mission).startCamera;
      if (!camera.empty() && !scene::Find(camera)) level.Opening({{kUp * 9.0f, kForward}}, 1.0f);
    });
    // A failed ASSERT returns from Play alone, so after a timeout the test body still runs on.
    ASSERT_TRUE(StepUntil([] { return hud().gamePlayPanelObj->active(); }, 30.0f));
  }

  void KillAll() {
    GameController::KillAllSoldiers();
    for (EmplacedEnemy* enemy : scene::FindAll<EmplacedEnemy>()) enemy->Die();
    Step(2);
  }
  // Takes a point on the ground and sets the player 0.9 above it: {8, 0, 6} becomes {8, 0.9, 6}.
  // This is a jump, so nothing on the way is passed through.
  void GoTo(Vec3 ground) {
    game().player1->SetPosition(ground + kUp * 0.9f);
    StepFor(0.2f);
  }
  [[nodiscard]] bool Reaches(GUIManagerInGame::GamePlayState wanted, float seconds = 4.0f) {
    return StepUntil([wanted] { return hud().stateGame == wanted; }, seconds);
  }
  /// Waits for the notification banner to say this.
  [[nodiscard]] bool Announces(std::string_view text, float seconds = 4.0f) {
    const Text& label =
        *ObjectivesManager::instance->notificiationAlert->object().GetInChildren<Text>();
    return StepUntil([&] { return label.text == text; }, seconds);
  }
  /// One character for each objective: "x-" when only the first of two is done.
  static std::string Ticks() {
    std::string ticks;
    for (const auto& row : ObjectivesManager::instance->missionObjectives) {
      ticks += row.inMapComplete->isOn() ? 'x' : '-';
    }
    return ticks;
  }
  /// With the mouse.
  void AimAt(Vec3 point) {
    constexpr float kDegreesPerPixel = 0.12f;
    // Each pass measures the angle still left and pushes the mouse by that much, so later passes
    // correct what earlier ones missed.
    for (int i = 0; i < 8; ++i) {
      const Vec3 wanted = EulerAngles(LookRotation(point - player().mainCamTransform->position()));
      const Vec3 now = game().playerupper->eulerAngles();
      // The pitch operands are swapped to turn the sign round: going from pitch 10 to a wanted 4
      // gives +6, which is 50 pixels at 0.12 degrees each.
      const Vec2 turn{DeltaAngle(now.y, wanted.y), DeltaAngle(wanted.x, now.x)};
      input::PushMouseMove({}, turn / kDegreesPerPixel);
      Step();
    }
  }

  Hand hand{[this] { Step(); }};

 private:
  static Object& Field() {
    constexpr float kHalf = 80.0f;
    Object& field = scene::Create("Field").SetLayer(layers::kWorld);
    // Two triangles share the diagonal from corner 0 to corner 2. Both run the same way round, so
    // the cross product of their edges points up; keep that order when changing the corners.
    field.Add<MeshCollider>(std::make_shared<CollisionMesh>(CollisionMesh{
        {{-kHalf, 0, -kHalf}, {-kHalf, 0, kHalf}, {kHalf, 0, kHalf}, {kHalf, 0, -kHalf}},
        {0, 1, 2, 0, 2, 3}}));
    return field;
  }
};

}  // namespace game
