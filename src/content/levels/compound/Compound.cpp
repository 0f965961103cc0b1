// The walled desert town. The lower town holds the market (1, -23), the depot in the west and the
// east street; the upper town, 3 m higher beyond the terrace at z = 3, the prison yard (-24, 21)
// and the citadel with its court (23, 21) and keep (23, 40). The south gate is at (0, -44), the
// east gate at (46, -20), and the roads run out from them to the south and the east.
#include "content/levels/Goals.h"
#include "content/levels/Levels.h"
#include "content/levels/Stores.h"
#include "content/prefabs/enemies/Enemies.h"
#include "enemies/boss/BossAI.h"
#include "enemies/damage/CharacterDamage.h"
#include "enemies/routes/AutoWayPoint.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "foundation/Layers.h"
#include "missions/CurrentMission.h"

namespace game {
namespace {

using enum AllMissions;

/// Lifts the gate when the leader falls before he reaches it, so that the road beyond stays open to
/// the fight that waits there.
class OpensWhenHeFalls final : public Component {
 public:
  Handle<CharacterDamage> leader;
  Handle<Object> gate;

 private:
  void Update() override {
    if (leader && leader->hitPoints > 0.0f) return;
    Hide(gate);
    Remove();
  }
};

/// The iron gate in an arch 4 to 5 m wide, which the rules lift.
Object& AddPortcullis(Level& level, Vec3 position, float yaw) {
  Object& gate = level.props.AddChild("Portcullis", position, Euler(0.0f, yaw, 0.0f));
  gate.Add<Model>("Props/Portcullis");
  // Not the barrier layer: the navigation mesh must run on through the arch.
  gate.AddChild("Bars", kUp * 2.25f)
      .SetLayer(layers::kDefault)
      .Add<BoxCollider>(Vec3{5.2f, 4.5f, 0.4f});
  return gate;
}

// ---- By day ----

/// Up the south road against the guns on the gate towers, through the market and into the citadel.
void SilenceTheGuns(Level& level) {
  level.Start(level.Ground(3, -84), 350.0f);
  level.Opening({{{18, 22, -104}, {0, 6, -46}},
                 {{10, 12, -70}, {-2, 6, -44}},
                 {{3, 4.5f, -86}, {0, 5, -46}}});
  level.Route(level.Ground({{-6, -30}, {8, -30}, {8, -16}, {-6, -16}}));
  SetOut(level, {.ammunition = {{8, -86}, {12, -52}, {-13, -23}, {20, -6}, {10, 20}},
                 .medicine = {{-4, -84}, {-9, -50}, {14, -20}, {-3, -3}, {30, 12}},
                 .barrels = {{-2, -56}, {9, -33}, {-10, -7}, {34, 17}}});
}

/// Held in the citadel while bombers come up from the prison and then the lower town.
void HoldTheCitadel(Level& level) {
  level.Start(level.Floor(23, 3, 31), 180.0f);
  level.Route(level.Ground({{-10, 22}, {-4, 12}, {-14, 8}}));
  SetOut(level, {.ammunition = {{29, 32}, {16, 14}, {32, 9}},
                 .medicine = {{17, 32}, {38, 24}, {9, 23}},
                 .barrels = {{12, 9}, {36, 14}, {6, 30}}});
}

// ---- By night ----

/// The leader has already slipped out of his court: he is seen at the foot of the citadel's stairs,
/// and flees through the market and out along the south road.
void CatchTheLeader(Level& level) {
  level.Start(level.Floor(42, 3, 44));
  const std::vector<Vec3> escape = level.Ground({{16, -13},
                                                 {10, -18},
                                                 {5, -27},
                                                 {1, -36},
                                                 {0, -41},
                                                 {0, -48},
                                                 {2, -58},
                                                 {6, -68},
                                                 {10, -78},
                                                 {13, -86}});
  BossAI& boss = BuildBoss(level.Ground(21, -8), *BuildRoute(9, escape).at(0), 220.0f);
  boss.object().SetRotation(Euler(0.0f, 225.0f, 0.0f));
  level.Opening(
      {{{34, 14, -2}, {21, 0, -8}}, {{36, 10, 12}, {22, 3, 6}}, {{42, 4.7f, 44}, {32, 4, 27}}});
  Object& gate = AddPortcullis(level, level.Ground(0, -44), 0.0f);
  AddWaveGate(level, {level.Floor(0, 0, -40.5f), 0.0f}, 5.0f, &gate);
  auto& lift = level.props.Add<OpensWhenHeFalls>();
  lift.leader = boss.object().Require<CharacterDamage>();
  lift.gate = gate;
  level.Route(level.Ground({{16, 24}, {30, 24}, {30, 14}}));
  SetOut(level, {.ammunition = {{36, 36}, {13, -10}, {8, -52}},
                 .medicine = {{33, 33}, {24, -14}, {-4, -34}, {-6, -58}},
                 .barrels = {{12, 12}, {-6, -28}, {12, -63}}});
}

/// Into the prison yard from the north for the first captive, down to the depot for the second,
/// and across the lower town to the east street for the third, who runs out by the east gate. An
/// alarm sends the guard nearest a captive to shoot him, unless that guard holds a post, so each
/// captive has a posted guard beside him and the patrols keep over 20 m away.
void FreeThePrisoners(Level& level) {
  level.Start(level.Floor(-40, 3, 43));
  level.Route(level.Ground({{-40, 28}, {-40, 14}, {-36, 8}}));
  level.Route(level.Ground({{-12, -12}, {-12, -32}, {-4, -32}}));
  level.Route(level.Ground({{14, -30}, {6, -28}, {-6, -30}}));
  AddHostages(level, {{300.0f, {{{level.Marker("Cage0"), 215.0f}, level.Floor(-41, 3, 42)}}},
                      {300.0f, {{{level.Ground(-30, -30), 90.0f}, level.Ground(-26, -14)}}},
                      {300.0f, {{{level.Ground(36, -20), 270.0f}, level.Ground(58, -21)}}}});
  SetOut(level, {.ammunition = {{-36, 44}, {-36, 18}, {-17, -10}, {18, -22}},
                 .medicine = {{-43, 40}, {-20, 6}, {-31, -20}, {19, -34}},
                 .barrels = {{-16, 16}, {-23, -41}}});
}

/// In by the east gate, up to the command post in the citadel for the plans, and out by the south
/// gate.
void StealThePlans(Level& level) {
  level.Start(level.Ground(66, -21));
  AddDocuments(level, level.Floor(40.5f, 3, 23));
  AddExit(level, level.Ground(1, -62));
  level.Route(level.Ground({{28, -20}, {38, -20}, {38, -8}}));
  SetOut(level, {.ammunition = {{60, -26}, {25, -9}, {36, 30}, {-8, -26}},
                 .medicine = {{56, -14}, {18, -24}, {30, 10}, {8, -40}},
                 .barrels = {{40, -31}, {14, 17}, {-6, -38}}});
}

void PlaceCover(Level& level) { level.CoverAtMarkers("Cover"); }

}  // namespace

void BuildCompoundDayScene() {
  Level level("Places/CompoundDay");
  PlaceCover(level);
  level.Build({{k_CompoundDay_Gunners, SilenceTheGuns}, {k_CompoundDay_Bombers, HoldTheCitadel}});
}

void BuildCompoundNightScene() {
  Level level("Places/CompoundNight");
  PlaceCover(level);
  level.Build({{k_CompoundNight_Boss, CatchTheLeader},
               {k_CompoundNight_StealthHostage, FreeThePrisoners},
               {k_CompoundNight_Documents, StealThePlans}});
}

}  // namespace game
