/*
 * Declares the functions that build the mission scenes; they take no arguments and return nothing.
 */
#pragma once

// The mission scenes.
namespace game {

void BuildTrainingScene();
void BuildJungleDayScene();
void BuildJungleNightScene();
void BuildCompoundDayScene();
void BuildCompoundNightScene();
void BuildSeaPortDayScene();
void BuildSeaPortNightScene();
void BuildMountainScene();
void BuildTunnelScene();

}  // namespace game
