/*
 * Gives each object tag one spelling, as compile-time constants grouped into characters, mission
 * objects, markers and surfaces. The text is what has to match an object's tag, letter for letter,
 * and its capitals follow no single pattern.
 */
#pragma once

#include <string_view>

namespace game::tags {

// The enemy export also writes this text into the configuration table, as the target of gunners
// and snipers.
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kMainCamera = "MainCamera";
// The text ends in a number that the constant's name leaves out.
inline constexpr std::string_view kTarget = "Target1";

inline constexpr std::string_view kEnemySoldier = "EnemySoldier";
inline constexpr std::string_view kEnemyGunner = "EnemyGunner";
inline constexpr std::string_view kEnemySniper = "EnemySniper";
inline constexpr std::string_view kEnemyBoss = "EnemyBoss";
inline constexpr std::string_view kDeadBodies = "DeadBodies";
// Starts with a small letter, as does the text of kDestructible, unlike the other tags.
inline constexpr std::string_view kCoverPoint = "coverPoint";
inline constexpr std::string_view kCar = "Car";

inline constexpr std::string_view kHostage = "Hostage";
inline constexpr std::string_view kBomb = "C4";
inline constexpr std::string_view kMine = "Mine";
inline constexpr std::string_view kDestructible = "destructible";
inline constexpr std::string_view kCheckpoint = "Checkpoint";
// The same text as scenes::kTutorial, but a constant of its own: changing one leaves the other as
// it was.
inline constexpr std::string_view kTutorial = "Tutorial";

inline constexpr std::string_view kPowerUp = "PowerUp";
inline constexpr std::string_view kObjective = "Objective";
inline constexpr std::string_view kNotification = "Notification";
inline constexpr std::string_view kNight = "Night";
inline constexpr std::string_view kPolyTree = "PolyTree";

// Surfaces, which choose footsteps and impacts.
inline constexpr std::string_view kDirt = "Dirt";
inline constexpr std::string_view kMetal = "Metal";
inline constexpr std::string_view kWood = "Wood";
inline constexpr std::string_view kWater = "Water";
inline constexpr std::string_view kGlass = "Glass";
inline constexpr std::string_view kFlesh = "Flesh";
inline constexpr std::string_view kStone = "Stone";

}  // namespace game::tags
