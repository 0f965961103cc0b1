/*
 * Runs the two timed hand actions, the grenade throw and the goggles, and the power cut in the
 * tunnel. A request sets throwGrenade or equipNight, and each refuses while either flag is set, so
 * the actions never overlap. BringUpHands swaps the gun for the action's hands, a step method
 * counts the timer down and fires its single event through `once`, and FinishAction resets it all
 * and brings the gun back. The tunnel sequence is chained by delayed calls, which look at
 * switchGoggle again when they run.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/PrefKeys.h"
#include "missions/GUIManagerInGame.h"
#include "missions/hud/WarningNotify.h"
#include "missions/objectives/ObjectivesManager.h"
#include "player/MissionStatus.h"
#include "player/character/FPSPlayer.h"
#include "player/controls/InputControl.h"
#include "player/explosions/GrenadeScript.h"
#include "player/feedback/PowerUpNotifier.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {

namespace {

/// Seconds from the grenade's release to the end of the throw.
constexpr float kFollowThrough = 0.33f;
/// Seconds of the action in which the goggles already, or still, cover the eyes.
constexpr float kGogglesAtEyes = 0.03f;
// Used both for the warning and for the delay before KillPlayer, so the two stay in step.
constexpr int kSecondsInTheDark = 10;

bool InDarkTunnel() { return GameState::GetInstance().currentMission == AllMissions::k_TunnelDark; }

// Null when the HUD, its button or the component is absent, so callers test the result.
template <class Part>
Part* OnNightButton() {
  const auto& hud = GUIManagerInGame::instance;
  return hud && hud->nightVisionButton ? hud->nightVisionButton->Get<Part>() : nullptr;
}

void StopNightButtonBlinking() {
  if (Animator* blink = OnNightButton<Animator>()) blink->SetEnabled(false);
}

// A missing surface or material leaves the present look alone.
void Dress(Handle<MeshRenderer> surface, const SharedMaterial& look) {
  if (surface && look) surface->SetMaterial(look);
}

// In the dark tunnel the goggles are the first objective, and stay on.
void CompleteGogglesObjective() {
  if (Button* button = OnNightButton<Button>()) {
    // The button object stays active; it only stops responding and turns transparent.
    button->interactable = false;
    for (Graphic* part : button->object().GetAllInChildren<Graphic>()) part->color = colors::kClear;
  }
  if (WarningNotify::instance) WarningNotify::instance->Disable();
  if (const auto& objectives = ObjectivesManager::instance) {
    objectives->ObjectiveCompleted(0);
    objectives->AnnounceRow(1, 2.0f);
  }
}

}  // namespace

// The first call stores the gun in hand and starts the switch. GameState takes the new slot at
// once but currentWeapon only when the hands are raised, so the result stays false during the
// lowering. Later calls find `wanted` equal to the slot and cannot overwrite the stored gun.
bool PlayerWeapons::BringUpHands(int slot) {
  const int wanted = NumberOf(GameState::GetInstance().currentWeapon);
  if (!heldWeapon().isGrenade && wanted != slot) {
    currentLoadedWeapon = wanted;
    log::Info("current: {}", wanted);
    SelectWeapon(slot);
    return false;
  }
  return wanted == slot && currentWeapon == slot;
}

void PlayerWeapons::FinishAction() {
  throwGrenade = equipNight = false;
  once = true;
  // The timers must go back to exactly their full values, because the step methods know their
  // first frame by that equality.
  timerGren = grenadeTimer;
  timerN = nightTimer;
  SelectWeapon(currentLoadedWeapon);
}

void PlayerWeapons::UpdateGrenadeStats() {
  if (GrenadeLabel) GrenadeLabel->text = std::to_string(prefs::GetInt(keys::kGrenades));
}

void PlayerWeapons::RequestGrenade() {
  // The last state is stored before any return, so it is current on each call. `pressed` tells a
  // new press from a held button, which keeps the empty sound and notice from repeating while it
  // is held.
  const bool pressed = !std::exchange(grenadeWasPressed, controls().grenadePress);
  const bool keyed = input::KeyUp(Key::G);
  if ((!controls().grenadePress && !keyed) || throwGrenade || equipNight) return;
  if (GameState::GetInstance().CurrentWeaponIsSniper() && player().zoomed) return;
  if (prefs::GetInt(keys::kGrenades) <= 0) {
    if (!pressed && !keyed) return;
    PlayEffect(firefx, fullSound);
    PowerUpNotifier::Notify(kGrenadeToastTag, notifyGren);
    return;
  }
  const auto& hud = GUIManagerInGame::instance;
  if (hud && !status::InTraining()) hud->GrenadeThrowSound();
  throwGrenade = true;
}

void PlayerWeapons::StepGrenade() {
  ClipPlayer* hands = grenadePlayer ? grenadePlayer->Get<ClipPlayer>() : nullptr;
  if (hands && timerGren == grenadeTimer) hands->Play("Pull");
  timerGren -= time::Delta();
  // With the default 5 seconds the grenade leaves about 4.67 seconds in. This test comes before
  // the one for the end, so a single long frame that passes both still throws before finishing.
  if (timerGren <= kFollowThrough && std::exchange(once, false)) ReleaseGrenade();
  if (timerGren <= 0.0f) FinishAction();
}

void PlayerWeapons::ReleaseGrenade() {
  Object& thrown = Instantiate(GrenadeObject, grenOrigin->position(), grenOrigin->rotation());
  GrenadeScript& script = thrown.Require<GrenadeScript>();
  script.player = grenOrigin;
  script.grenade = true;
  // The grenade is paid for here rather than at the request. The label reads the stored count, so
  // it is refreshed after the write.
  prefs::SetInt(keys::kGrenades, prefs::GetInt(keys::kGrenades) - 1);
  UpdateGrenadeStats();
}

void PlayerWeapons::RequestGoggles() {
  const bool asked = controls().nightPress || input::KeyUp(Key::N);
  if (!asked || equipNight || throwGrenade || !GameState::GetInstance().IsNightMission()) return;
  // In the dark tunnel, goggles that are on, or going on, cannot be taken off.
  if (InDarkTunnel() && switchGoggle) return;
  StopNightButtonBlinking();
  equipNight = true;
  // Flipped at the request, so throughout the action it tells where the goggles are going, and the
  // tunnel's pending calls already count them as on.
  switchGoggle = !switchGoggle;
  if (InDarkTunnel()) CompleteGogglesObjective();
}

void PlayerWeapons::StepGoggles() {
  ClipPlayer* hands = nightPlayer ? nightPlayer->Get<ClipPlayer>() : nullptr;
  if (hands && timerN == nightTimer) hands->Play(switchGoggle ? "Goggle" : "GoggleDown");
  timerN -= time::Delta();
  // The timer runs down, so with 3 seconds the view changes at 0.03 left when putting them on, and
  // at 2.97 left, just after the start, when taking them off.
  const float moment = switchGoggle ? kGogglesAtEyes : nightTimer - kGogglesAtEyes;
  if (timerN <= moment && std::exchange(once, false)) SeeThroughGoggles(switchGoggle);
  if (timerN > 0.0f) return;
  log::Info("completed");
  FinishAction();
}

void PlayerWeapons::SeeThroughGoggles(bool on) {
  if (on) log::Info("Goggle");
  if (nightVision) nightVision->SetActive(on);
  if (Goggle) Goggle->SetActive(!on);
  if (!isTunnel) return;
  // The flicker ends before the surfaces get their new materials.
  if (InDarkTunnel()) SetTunnelFlicker(false);
  Dress(tunnelGroundMesh, on ? tunnelGroundN : tunnelGround);
  Dress(tunnelWoodMesh, on ? tunnelWoodN : tunnelWood);
}

void PlayerWeapons::SetTunnelFlicker(bool on) {
  Animator* flicker = tunnelGroundMesh ? tunnelGroundMesh->object().Get<Animator>() : nullptr;
  if (flicker) flicker->SetEnabled(on);
}

void PlayerWeapons::AnimateDarkTunnel() {
  if (Animator* blink = OnNightButton<Animator>()) blink->SetInt("animState", 1);
  if (switchGoggle) return;
  SetTunnelFlicker(true);
  // The lights flicker for one second before they go out.
  After(1.0f, &PlayerWeapons::TunnelDark);
}

void PlayerWeapons::TunnelDark() {
  // The goggles may have been put on during the flicker; then neither the darkness nor the
  // deadline comes.
  if (switchGoggle) return;
  SetTunnelFlicker(false);
  Dress(tunnelGroundMesh, tunnelGroundDark);
  Dress(tunnelWoodMesh, tunnelWoodsDark);
  Dress(tunnelLightsMesh, tunnelLightsDark);
  onPowerCut.Raise();
  if (const auto& objectives = ObjectivesManager::instance) {
    objectives->ShowNotificiationAlert("Enemy has cut down the power. Equip night vision goggles.",
                                       0.25f);
  }
  if (const auto& warning = WarningNotify::instance) {
    warning->Notify("Equip Night Vision", kSecondsInTheDark, 0.0f);
  }
  After(kSecondsInTheDark, &PlayerWeapons::KillPlayer);
}

// Runs ten seconds after the lights go out. The blinking ends either way, but only a player
// without goggles takes the damage.
void PlayerWeapons::KillPlayer() {
  StopNightButtonBlinking();
  if (!switchGoggle) player().ApplyDamage(10000.0f, false);
}

}  // namespace game
