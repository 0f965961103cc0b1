#pragma once

#include <array>
#include <string_view>

namespace playtest {

/// The ways in which a mission can be lost. The bot can be told to play for one.
enum class Loss {
  None,
  Death,      ///< It walks up to the enemy, never fires, and declines the revive.
  Bomb,       ///< It fights, but defuses nothing.
  Hostage,    ///< It shoots one.
  Boss,       ///< It drives him along his route, and spares him.
  Ward,       ///< It looks on while the vehicle or the target is shot to pieces.
  Countdown,  ///< It does everything but take the exit.
};

inline constexpr std::array<std::string_view, 7> kLossNames = {
    "none", "death", "bomb", "hostage", "boss", "ward", "countdown"};

}  // namespace playtest
