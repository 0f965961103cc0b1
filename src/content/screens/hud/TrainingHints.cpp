/*
 * Adds the training's hints on top of a HUD that is already built, and hands them to the
 * TutorialManager. Some hints are children of the control they explain and so move and hide with
 * it; others stand in a box of their own over the play area. Nothing here decides when a hint
 * appears: this code sets what is shown at the start, and the manager holds the objects to switch
 * afterwards.
 */
#include "content/screens/hud/HudParts.h"
#include "engine/animation/Animator.h"
#include "missions/training/TutorialManager.h"
#include "player/feedback/PowerUpNotifier.h"

namespace game {
namespace {

using namespace kit;

constexpr Vec2 kCalloutSize{116.0f, 44.0f};

/// What a control does and, for those at a desk, the key that does the same.
Object& AddCallout(Object& control, const Place& place, Term action, Term key) {
  Object& plate = PopIn(AddShape(control, "Callout", place, Shape::Round, kAmber).object());
  // The plate may lie over controls, so it must let touches through to them.
  plate.Add<Group>().catchesTouches = false;
  AddLabel(plate, TopStrip(24, 2).Inset(4, 0), action, Capitals(19, kInk));
  AddLabel(plate, BottomStrip(18, 2).Inset(4, 0), key, kSmall.Sized(15).Tinted(kInk));
  return plate;
}

Object& AddCalloutAbove(Object& control, Term action, Term key) {
  // The offset is the plate's height plus a gap: -44 - 2 = -46, so the plate spans from 46 to 2
  // units above the control's top edge.
  return AddCallout(control, Top({0, -kCalloutSize.y - 2.0f}, kCalloutSize), action, key);
}

Image& AddTouchHint(Object& parent, Name name, const Place& place, IconName icon, Term touch,
                    Term keys) {
  // From the top of the 160 unit card, the icon takes 18 to 74, the touch text 84 to 118 and the
  // key text 118 to 144. A lower card would need these numbers changed.
  Image& area = AddShape(parent, name, place, Shape::Card, kNight.WithAlpha(0.62f));
  AddLabel(area.object(), TopStrip(34, 84).Inset(12, 0), touch, Capitals(22));
  AddLabel(area.object(), TopStrip(26, 118).Inset(12, 0), keys, kSmall.Tinted(kPaper));
  AddIcon(area.object(), "Icon", Top({0, 18}, {56, 56}), icon, kAmber).object().Add<Throb>(1.15f);
  return area;
}

Object& AddInstruction(Object& parent, Term term) {
  Object& plate = AddCard(parent, "Instruction", Top({0, kHudMargin}, {520, 56}), kGlass);
  AddColor(plate, "Rule", BottomStrip(2).Inset(0, 0, 9, 0), kAmber);
  AddLabel(plate, Fill().Inset(16, 4), term, kHeading);
  return SlideIn(plate, {0, 30});
}

void AddSkipButton(Object& parent, TutorialManager& tutorial) {
  Button& skip =
      AddButton(parent, "Skip", TopRight(Vec2{kHudMargin}, {168, 56}), "Skip", "skip_next", kGlass);
  skip.onClick.Add(tutorial, &TutorialManager::skipTraining);
  // The training has no pause, so Escape is not offered here.
  AddLabel(skip.object(), Bottom({0, -42}, {168, 40}), "Hold Tab for the pointer",
           kSmall.Sized(16).Top().Tinted(kPaper).Shadowed());
  auto& animator = skip.object().Add<Animator>();
  auto& still = animator.AddState("still");
  // The icon moves 6 units to the right by 0.3 seconds and is back by 0.6. The clip lasts 2
  // seconds, so it rests for 1.4 before the next nudge.
  const Curve<Vec3> nudge{{{0.0f, kZero}, {0.3f, kRight * 6.0f}, {0.6f, kZero}}, Ease::Smooth};
  // The clip finds its target by name, so the button must keep an icon, which AddButton names
  // "Icon". Until "Animate" is true the animator stays in the empty state.
  still.To(animator.AddState(Clip("nudge", 2.0f, Wrap::Loop).Position("Icon", nudge)),
           {IfTrue("Animate")});
  tutorial.skipBtn = skip.object();
}

}  // namespace

void AddTrainingHints(Hud& hud, TutorialManager& tutorial) {
  // These parts are hidden and not removed, so code that holds them still finds them.
  for (const Name unused : {"Briefing", "Readings", "Corner", "Supplies"}) {
    hud.play.Part(unused).SetActive(false);
  }
  Object& hints = AddBox(hud.play, "Training");
  AddSkipButton(hints, tutorial);
  tutorial.moveArea = AddTouchHint(hints, "MoveHint", Left({40, 90}, {250, 160}), "gamepad",
                                   "Drag the stick to move", "or W, A, S, D");
  tutorial.lookArea = AddTouchHint(hints, "LookHint", Right({40, 140}, {250, 160}), "touch_app",
                                   "Drag here to look", "or move the mouse");
  // DressStick is what fills in `whenHeld`, so the stick has to be dressed before this runs.
  tutorial.joyStickBase = hud.manager.joystick->Require<Joystick>().whenHeld;

  const PlayerHud& controls = hud.player;
  tutorial.FireBtn = controls.fire->object();
  tutorial.FireText = AddBox(hints, "FireHint");
  AddInstruction(*tutorial.FireText, "Shoot the targets as they pop up");
  // This is measured from the corner of the hint's box and not from the fire button. If the button
  // moves in the HUD, the numbers must follow by hand; the same goes for the grenade callout
  // below.
  AddCallout(*tutorial.FireText, BottomRight({106, 254}, kCalloutSize), "Fire", "Left click");
  tutorial.IronText = AddCalloutAbove(controls.zoom->object(), "Aim", "Right click");
  tutorial.ReloadText = AddCalloutAbove(controls.reload->object(), "Reload", "R key");
  tutorial.HealthText = AddCallout(hud.play.Part("Status"), BottomLeft({-122, 0}, kCalloutSize),
                                   "Health", "Keep it up");

  tutorial.SwitchBtn = controls.switchWeapon->object().SetActive(false);
  // The callout is a child of the hidden button, so it comes into view together with it. The
  // grenade's hint is not inside its button and has to be hidden separately.
  tutorial.SwitchText =
      AddCallout(*tutorial.SwitchBtn, Left({-122, 0}, kCalloutSize), "Switch", "Q key");
  tutorial.GrenBtn = controls.grenade->object().SetActive(false);
  tutorial.GrenText = AddBox(hints, "GrenadeHint").SetActive(false);
  AddInstruction(*tutorial.GrenText, "Throw a grenade at the group");
  AddCallout(*tutorial.GrenText, BottomRight({146, 360}, kCalloutSize), "Grenade", "G key");

  // High enough to clear the touch hints that a player who never moved still sees, and narrow
  // enough to clear the skip button, down to 4:3.
  tutorial.trainCompDialog =
      AddToast(hud.notices, "Complete", Center({0, 270}, {560, 96}), "UI/Star", kAmber, 44.0f);
  tutorial.trainCompDialog->notifyTimer = 4.0f;
}

}  // namespace game
