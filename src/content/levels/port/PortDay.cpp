#include "content/levels/Goals.h"
#include "content/levels/Levels.h"
#include "content/levels/port/Port.h"

namespace game::port {
namespace {

using enum AllMissions;

/// From the east end of the quay, through the yard and over the apron to the warehouse.
void DestroyTheShipments(Level& level) {
  level.Start(level.Ground(70, 33));
  level.Opening(
      {{{-2, 15, 66}, {0, 5, 40}}, {{34, 7, 56}, {24, 3, 33}}, {{62, 3, 37}, {26, 1, 33}}});
  AddShipments(level, {{level.Ground(27, 34), 90.0f},
                       {level.Ground(36, 7), 0.0f},
                       {level.Ground(8, -8), 70.0f},
                       {level.Ground(-22, 5), 110.0f},
                       {level.Ground(-53, 14), 90.0f}});
  level.Route(level.Ground({{22, 30}, {12, 31}, {7, 24}}));
  SetOut(level, {.ammunition = {{51, 28.5f}, {31, 21}, {15, -1}, {-13, -1}},
                 .medicine = {{29, 28}, {38, 14}, {12, -4}, {-13, -5}, {-26, 16}}});
}

/// South from the quay through the container yard, and up the stairs to the railway.
void ClearTheYard(Level& level) {
  level.Start(level.Ground(31, 37));
  level.Route(level.Ground({{25, 2}, {33, 0}, {42, 3}}));
  SetOut(level, {.ammunition = {{31.5f, 22}, {35, -14}},
                 .medicine = {{35, 21.5f}, {33, 6}, {43, -13}, {42, -24}},
                 .barrels = {{27, -2}, {43, -2}, {22, -24}, {32, -38}}});
}

/// West along the railway to the rifle in the tank farm, then down and out by the west gate.
void SeizeTheRifle(Level& level) {
  level.Start(level.Ground(72, -37));
  AddRifle(level, level.Ground(-55, -43));
  AddExit(level, level.Ground(-68, 33));
  level.Route(level.Ground({{26, -39}, {16, -36}, {10, -46}}));
  SetOut(level, {.ammunition = {{58, -39}, {-1, -39}, {-57, -36}},
                 .medicine = {{46, -38}, {14, -40}, {-20, -39}, {-53, -35}, {-62, -14}},
                 .barrels = {{28, -39}, {-20, -47}, {-43, -39}, {-62, 6}}});
}

/// From the office roof, over the apron that the attackers must cross.
void GuardTheWarehouse(Level& level) {
  Station(level, level.Floor(-8.7f, 6.4f, 7));
  level.Opening(
      {{{-56, 3, 14}, {-36, 2, -2}}, {{-32, 4, 13}, {-35, 2, -2}}, {{-12, 8.5f, 8}, {-42, 1, 6}}});
  constexpr float kHits = 600.0f;
  AddProtectedTarget(level, {-36, 1.9f, -2.4f}, {4.2f, 3.8f, 0.6f}, kHits);
  SetOut(level, {.barrels = {{-46, 9}, {-34, 8}, {-49, 2}}});
}

/// West along the quay, under snipers on the stacks, the cranes and the ship.
void HuntTheSnipers(Level& level) {
  level.Start(level.Ground(71, 9));
  level.Opening(
      {{{20, 15, 18}, {38, 12, 27}}, {{42, 13, 12}, {24, 8, 20}}, {{66, 5, 13}, {44, 5, 12}}});
  SetOut(level, {.ammunition = {{58, 3.5f}, {15, 15}, {-14, 22}},
                 .medicine = {{51, 15}, {26, 12}, {11, 15}, {-1, 23}, {-25, 13}},
                 .barrels = {{33, 4}, {-19, 25}}});
}

/// From the signal tower, against the whole skyline.
void WinTheDuel(Level& level) { Station(level, level.Floor(6, 12, -33.8f)); }

/// North up the west road, over the apron and along the quay.
void SilenceTheRockets(Level& level) {
  level.Start(level.Ground(-66, -25));
  level.Opening(
      {{{-24, 3, 20}, {-42, 1, 14}}, {{-54, 9, 6}, {-48, 1, 22}}, {{-66, 4, -16}, {-62, 1, 22}}});
  SetOut(level, {.ammunition = {{-70, -12}, {-46, 13}, {-5, 24}},
                 .medicine = {{-62, -4}, {-60, 1}, {-43, 19}, {-30, 13}, {-17, -1}, {-6, 20}},
                 .barrels = {{-56, 27}, {-19, 25}, {11, 16}, {28, 28}}});
}

void HoldTheDocks(Level& level) {
  level.Start(level.Ground(6, -8));
  StockForSiege(level);
}

}  // namespace
}  // namespace game::port

void game::BuildSeaPortDayScene() {
  using namespace port;
  Level level("Places/PortDay");
  level.CoverAtMarkers("Cover");
  level.Build({{k_SeaPortFirst, DestroyTheShipments},
               {k_SeaPortSecond, ClearTheYard},
               {k_SeaPortCollection, SeizeTheRifle},
               {k_SeaPortSniper, GuardTheWarehouse},
               {k_SeaPortEnemySnipers, HuntTheSnipers},
               {k_SeaPortSniper2, WinTheDuel},
               {k_SeaPortEnemyBazookas, SilenceTheRockets},
               {k_SeaPort_Endless, HoldTheDocks}});
}
