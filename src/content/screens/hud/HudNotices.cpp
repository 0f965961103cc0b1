// Banners, toasts and warnings.
#include "content/screens/hud/HudParts.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "foundation/SoundSettings.h"
#include "foundation/Tags.h"
#include "missions/GameController.h"
#include "missions/hud/WarningNotify.h"
#include "player/feedback/PowerUpNotifier.h"

namespace game {
namespace {

using namespace kit;

/// Shows its only child while a start camera has the stage.
class DuringOpening final : public Component {
  // Runs on the holder and switches its child. If it hid its own object, Update would stop and the
  // bars could never return. The bars must stay the first child, and a GameController must exist
  // by the first update.
  void Update() override {
    const GameController& game = *GameController::instance;
    // Both conditions are needed: the bars go as soon as the mission has begun, even if a start
    // camera is still set.
    object().child(0).SetActive(game.startCam && !game.missionBegun);
  }
};

void AddLetterbox(Object& parent) {
  Object& holder = AddBox(parent, "Opening");
  holder.Add<DuringOpening>();
  Object& bars = AddBox(holder, "Bars").SetActive(false);
  AddColor(bars, "Top", TopStrip(76), colors::kBlack);
  Object& bottom = AddColor(bars, "Bottom", BottomStrip(76), colors::kBlack).object();
  AddColor(bottom, "Tick", Left({40, 0}, {6, 34}), kAmber);
  SlideIn(AddMissionTitle(bottom, Fill().Inset(60, 8), kTitle.Left()).object(), {-60, 0}, 0.6f);
}

// A toast with a tag, a hold time and a chime. The chime hangs on the animator state "shown" that
// AddToast creates, so renaming that state there breaks this lookup.
void AddBanner(Object& parent, std::string_view tag, const Place& place, IconName icon,
               Color accent, const Sound& chime) {
  PowerUpNotifier& banner = AddToast(parent, tag, place, icon, accent, 24.0f);
  banner.notifyTimer = 3.0f;
  // The chime is captured by value because the parameter is only a reference and the handler runs
  // long after this call. The preference is read at each showing, so switching sound off takes
  // effect at once.
  banner.object().SetTag(tag).Require<Animator>().FindState("shown")->onEnter.Add([chime] {
    if (SoundEffectsOn()) audio::Play(chime);
  });
}

void AddWarningStrip(Hud& hud) {
  Object& box = AddBox(hud.notices, "Warning", Center({0, 120}, {440, 60}));
  auto& warning = box.Add<WarningNotify>();
  warning.stripImage =
      AddShape(box, "Strip", Fill(), Shape::Card, kDanger.WithAlpha(0.9f)).object();
  warning.cautionIcon = AddIcon(box, "Icon", Left({16, 0}, {36, 36}), "warning").object();
  warning.cautionIcon->Add<Throb>(1.2f, 0.6f, 0.6f);
  warning.WarningText = AddText(box, "Text", Fill().Inset(64, 6), "", kHeading);
  warning.WarningTime = AddText(box, "Time", RightStrip(56, 10), "", kNumber.Sized(36));
  // Comes last, after the strip, icon and both texts are assigned, so the component is complete
  // before it is put to rest.
  warning.Disable();
}

// Two plates fill the same box, one for a bomber in range and one for its attack. The manager
// holds the box and each plate separately, so it can show the whole warning or change its stage.
void AddBomberWarning(Hud& hud) {
  GUIManagerInGame& manager = hud.manager;
  Object& warning = AddBox(hud.play, "BomberWarning", Center({0, -104}, {280, 48}));
  // The last parameter is the room kept free at the right of the label. The attack plate passes 84
  // because the distance text takes 72 plus a margin of 10; the other plate has no number and
  // needs only 12.
  const auto sign = [&](Name name, Term term, Color color, Color ink, float spare) -> Object& {
    Object& plate = AddCard(warning, name, Fill(), color.WithAlpha(0.9f));
    AddIcon(plate, "Icon", Left({12, 0}, {30, 30}), "warning", ink).object().Add<Throb>(1.2f);
    AddLabel(plate, Fill().Inset(48, 4, spare, 4), term, Capitals(21, ink));
    return plate;
  };
  manager.rangeWarning = sign("Near", "Bomber nearby", kAmber, kInk, 12.0f);
  manager.attackWarning = sign("Charging", "Bomber attack", kDanger, kPaper, 84.0f);
  // A child of the attack plate, so the distance shows only together with that plate.
  manager.suicideDistance =
      AddText(*manager.attackWarning, "Distance", RightStrip(72, 10), "", kNumber.Sized(23));
  manager.suicideAttackWarning = warning;
}

}  // namespace

// Builds the plate first and the behaviour last. Visibility is a matter of the group's alpha and
// not of the active flag, so the animator keeps running while the toast is unseen.
PowerUpNotifier& AddToast(Object& parent, Name name, const Place& place, IconName icon,
                          Color accent, float textSize) {
  Object& plate = AddCard(parent, name, place, kNight.WithAlpha(0.8f));
  // A long message wraps and shrinks, with the room between lines that joined scripts need.
  const Type type = kBody.Sized(textSize).Bold();
  // The message is the first text below the plate, and an icon may be one too.
  AddText(plate, "Message", Fill().Inset(textSize * 2.2f, 3, 14, 3), "", type);
  AddIcon(plate, "Icon", Left({14, 0}, Vec2{textSize * 1.25f}), icon, accent);
  AddColor(plate, "Rule", BottomStrip(2).Inset(0, 0, 9, 0), accent);

  Group& group = plate.Add<Group>();
  // Starts transparent, to match the "hidden" state, and lets touches through, so an unseen toast
  // does not block the controls beneath it.
  group.alpha = 0.0f;
  group.catchesTouches = false;
  auto& animator = plate.Add<Animator>();
  auto& hidden = animator.AddState(Clip("hidden", 1.0f).Field(group, group.alpha, {{0.0f, 0.0f}}));
  // Fades in over 0.2 s while dropping from 20 above its place. The empty path in the position
  // track stands for the plate itself.
  auto& shown =
      animator.AddState(Clip("shown", 0.2f)
                            .Field(group, group.alpha, {{0.0f, 0.0f}, {0.2f, 1.0f}})
                            .Position("", {{{0.0f, kUp * 20.0f}, {0.2f, kZero}}, Ease::Out}));
  // The single flag "Picked" drives both directions: raising it shows the toast and lowering it
  // hides the toast again.
  hidden.To(shown, {IfTrue("Picked")});
  shown.To(hidden, {IfFalse("Picked")});
  // Added once the message, icon and animator are all in place, so the notifier finds a finished
  // plate.
  return plate.Add<PowerUpNotifier>();
}

void AddNotices(Hud& hud) {
  Object& screen = hud.notices;
  AddLetterbox(screen);
  // The places are stacked by hand. The first banner clears the 76 high top bar at 82 and ends at
  // 136, and the next starts at 142. The lower toasts stand at 130 and 176, each 40 high, which
  // also leaves 6 between them.
  AddBanner(screen, tags::kNotification, Top({0, 82}, {560, 54}), "flag", kAmber,
            "Sounds/UI/Notify");
  AddBanner(screen, tags::kObjective, Top({0, 142}, {560, 54}), "check_circle", kGood,
            "Sounds/UI/Objective");
  // The two lower toasts are tagged like the banners but made directly, so they have no chime and
  // keep the notifier's own timing.
  AddToast(screen, "PickupToast", Bottom({0, 130}, {272, 40}), "info", kGood, 20.0f)
      .object()
      .SetTag(tags::kPowerUp);
  AddToast(screen, "GrenadeToast", Bottom({0, 176}, {272, 40}), "UI/Hud/Grenade", kAmber, 20.0f)
      .object()
      .SetTag(kGrenadeToastTag);
  AddWarningStrip(hud);
  AddBomberWarning(hud);
}

}  // namespace game
