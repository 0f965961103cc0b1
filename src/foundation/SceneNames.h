/*
 * Gives each scene name one spelling, as a compile-time constant that needs no set-up before use.
 * The text is what identifies a scene, and several texts differ from their constants' names.
 */
#pragma once

#include <string_view>

namespace game::scenes {

inline constexpr std::string_view kSplash = "SplashScene";
inline constexpr std::string_view kVideo = "VideoScene";
inline constexpr std::string_view kMenu = "Menu 1";
inline constexpr std::string_view kGameIntro = "GameIntro";
inline constexpr std::string_view kMissionIntro = "MissionIntro";
inline constexpr std::string_view kTutorial = "Tutorial";
// The texts from here to kSeaPortNight carry only a number, so the constant is what tells the
// place. Day and night of one place need not be neighbours: the jungle is 1 and 4.
inline constexpr std::string_view kJungleDay = "GamePlay1";
inline constexpr std::string_view kCompoundDay = "GamePlay2";
inline constexpr std::string_view kCompoundNight = "GamePlay3";
inline constexpr std::string_view kJungleNight = "GamePlay4";
inline constexpr std::string_view kTunnel = "GamePlay5";
inline constexpr std::string_view kMountainPath = "GamePlay6";
inline constexpr std::string_view kSeaPortDay = "GamePlay7";
inline constexpr std::string_view kSeaPortNight = "GamePlay8";
inline constexpr std::string_view kGameComplete = "GameComplete";
/// Older screens, which no live scene leads to.
inline constexpr std::string_view kOlderMenu = "Older Menu";
inline constexpr std::string_view kOlderShop = "Older Shop";

}  // namespace game::scenes
