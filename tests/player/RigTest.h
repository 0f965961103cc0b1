/*
 * Builds a playable scene around the player rig and drives it through simulated keys, mouse and
 * touches, so that a test acts as a player would. The constructor sets up the statistics and
 * default settings; a test may then change `state` or the prefs before it calls Begin, which
 * builds ground, rig, controls and scenery and lets the clock run. The accessors for weapon,
 * player, eye and position read through `rig`, which is empty until then. Begin may be called
 * again within one test: it opens a new scene and replaces the rig.
 */
#pragma once

#include "content/prefabs/player/PlayerRig.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Hand.h"
#include "engine/ui/Widgets.h"
#include "foundation/GameState.h"
#include "foundation/Layers.h"
#include "foundation/PrefKeys.h"
#include "foundation/Tags.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "missions/GUIManagerInGame.h"
#include "missions/legacy/GUI_Controllerr.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/character/FPSPlayer.h"
#include "player/controls/InputControl.h"
#include "player/feedback/PowerUpNotifier.h"
#include "player/look/FPSController.h"
#include "player/look/FPSInputController.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "support/Arena.h"
#include "support/EngineTest.h"

namespace game {

/// The real rig on flat ground, facing along z, under a bare set of on-screen controls.
class RigTest : public EngineTest {
 protected:
  RigTest() {
    // The manager is made in a scene of its own, and statistics() still reaches it through its
    // static instance after Begin has opened the next one.
    Open([] { scene::Create("Statistics").Add<GameStatisticsManager>(); });
    prefs::SetInt(keys::kSoundFx, keys::kOn);
    prefs::SetInt(keys::kAutoFire, keys::kOff);
    state.currentMission = AllMissions::k_JungleDay_Easy;
  }

  /// Opens the scene, and waits until the weapon may be used.
  void Begin(const std::function<void()>& scenery = {}) {
    Open([&] {
      AddGround(200, layers::kWorld).SetTag(tags::kDirt);
      // The mission is read here, so a test that wants another one must set it before Begin.
      rig.emplace(BuildPlayer(state.currentMission == AllMissions::k_Tutorial));
      BuildControls();
      // Scenery comes last, so that it may refer to the rig and the controls.
      if (scenery) scenery();
    });
    GUI_Controllerr::gameover = false;
    // This is 126 frames. With auto-fire on, shots can already have been fired when Begin returns.
    StepFor(2.1f);
  }

  // Gives the weapon in hand at the moment of the call, so a value needed after a switch must be
  // read before it.
  WeaponBehavior& weapon() const { return *rig->weapons.CurrentWeaponBehaviorComponent; }
  FPSPlayer& player() const { return rig->player; }
  Object& eye() const { return rig->camera.object(); }
  Vec3 position() const { return rig->body.position(); }
  GUIManagerInGame& hud() const { return *GUIManagerInGame::instance; }
  static GameStatisticsManager& statistics() { return *GameStatisticsManager::instance; }
  static std::string Toast(std::string_view tag = tags::kPowerUp) {
    return scene::FindWithTag(tag)->GetInChildren<Text>()->text;
  }

  // The default of 0.06 s rounds from 3.6 to 4 frames. With 0 seconds no frame runs between press
  // and release, so both reach the next frame together. The four frames at the end let the release
  // take effect.
  void Hold(Key key, float seconds = 0.06f) {
    input::PushKey(key, true);
    StepFor(seconds);
    input::PushKey(key, false);
    Step(4);
  }

  void Hold(std::string_view button, float seconds = 0.06f) {
    thumb.Press(button);
    StepFor(seconds);
    thumb.Release();
  }

  /// Turns the view by the mouse until the crosshair rests on a point.
  void AimAt(Vec3 point) {
    // The wanted angles are worked out afresh in each round from where the eye is now, so any
    // error left by one turn is corrected by the next.
    for (int i = 0; i < 6; ++i) {
      const Vec3 wanted = EulerAngles(LookRotation(point - eye().position()));
      const Vec3 now = rig->view.eulerAngles();
      // Yaw is taken from now to wanted but pitch from wanted to now, because moving the mouse up
      // lowers the pitch angle. A turn of 12 degrees is sent as a movement of 100.
      input::PushMouseMove({},
                           Vec2(DeltaAngle(now.y, wanted.y), DeltaAngle(wanted.x, now.x)) / 0.12f);
      Step();
    }
    Step(2);
  }

  GameState& state = GameState::GetInstance();
  std::optional<PlayerRig> rig;
  Hand thumb{[this] { Step(); }};
  Hand leftThumb{[this] { Step(); }};

 private:
  static Object& AddWidget(Object& parent, std::string name, Vec2 corner) {
    Object& widget = parent.AddChild(std::move(name));
    widget.Add<Frame>().Pin({}, corner, {90.0f, 90.0f});
    return widget;
  }

  void BuildControls() {
    Object& screen = scene::Create("Controls");
    screen.Add<Canvas>();
    Object& lookArea = screen.AddChild("Panning").SetTag(kLookArea);
    lookArea.Add<Frame>();
    lookArea.Add<Button>();
    Object& stickArea = AddWidget(screen, "Stick", {100.0f, 100.0f});
    auto& stick = stickArea.Add<AxisJoystick>();
    stick.base = stickArea.AddChild("Base").Add<Frame>();
    stick.knob = stick.base->object().AddChild("Knob").Add<Frame>();

    float x = 300.0f;
    const auto button = [&](const char* name) {
      // The step is added before use, so Fire stands at 400, Zoom at 500 and Pause at 1100. At 90
      // wide and 100 apart the buttons do not overlap.
      return &AddWidget(screen, name, {x += 100.0f, 0.0f}).Add<Button>();
    };
    const PlayerHud widgets{.fire = button("Fire"),
                            .zoom = button("Zoom"),
                            .jump = button("Jump"),
                            .reload = button("Reload"),
                            .switchWeapon = button("Switch"),
                            .grenade = button("Grenade"),
                            .nightVision = button("Night"),
                            .pause = button("Pause")};
    ConnectHud(*rig, widgets);
    // Toast() finds each of these by its tag and reads the text of the label below it.
    for (std::string_view tag : {tags::kPowerUp, kGrenadeToastTag}) {
      Object& toast = screen.AddChild("Toast").SetTag(tag);
      toast.Add<PowerUpNotifier>();
      toast.AddChild("Label").Add<Text>();
    }
    BuildDormantHud(screen);
  }

  /// Holds the HUD's state and the widgets that the player switches, but runs no mission.
  void BuildDormantHud(Object& screen) {
    auto& manager = screen.Add<GUIManagerInGame>();
    // The component is switched off but still exists, so hud() can hand it out and tests can read
    // the widgets set below.
    manager.SetEnabled(false);
    screen.Add<AudioSource>();
    manager.playerObj = rig->body;
    const auto hidden = [&](const char* name) { return &screen.AddChild(name).SetActive(false); };
    manager.AdHealthMenu = hidden("Revive");
    manager.gamePlayPanelObj = hidden("Panel");
    manager.injectionPanel = hidden("Kit");
    manager.nightVisionButton = hidden("Goggles");
    manager.sniperZoomScope = hidden("Scope");
    manager.sniperZoomSlider = hidden("Scope Slider")->Add<Slider>();
    manager.sniperZoomSlider->minValue = manager.minZoom;
    manager.sniperZoomSlider->maxValue = manager.maxZoom;
    manager.healthCounter = AddWidget(screen, "Health", {0.0f, 630.0f}).Add<Slider>();
    manager.healthImage = manager.healthCounter->object().AddChild("Fill").Add<Image>();
    manager.healthImage->object().Add<Animator>();
  }
};

}  // namespace game
