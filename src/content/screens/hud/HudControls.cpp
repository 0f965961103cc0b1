// What the thumbs work during play.
#include "ads/offers/AdButton.h"
#include "content/screens/ads/AdScreens.h"
#include "content/screens/hud/HudParts.h"
#include "engine/animation/Animator.h"

namespace game {
namespace {

using namespace kit;

constexpr Vec2 kCornerButton{56.0f, 56.0f};

/// A disc by its centre, counted from the bottom right corner.
constexpr Place Thumb(Vec2 center, float diameter) {
  // Turns a centre into the corner offset BottomRight expects by taking off the radius: the fire
  // button, centre {164, 176} and diameter 148, gets the offset {90, 102}.
  return BottomRight(center - diameter * 0.5f, Vec2{diameter});
}

/// The number on a round button's shoulder.
Text& AddCount(Object& button) {
  // The negative offset lets the plate stick out 6 units to the right of the button and 4 below
  // it.
  Image& plate = AddShape(button, "Count", BottomRight({-6, -4}, {34, 26}), Shape::Pill, kNight);
  return AddText(plate.object(), "Number", Fill(2), "0", kNumber.Sized(19));
}

void AddStick(Hud& hud) {
  Object& area = AddBox(hud.play, "Joystick", BottomLeft({}, {330, 330}));
  DressStick(area.Add<AxisJoystick>(), {160, 150});
  hud.manager.joystick = area;
}

void AddFireButton(Hud& hud) {
  Button& fire = AddHudButton(hud.play, "Fire", Thumb({164, 176}, 148), {});
  // Gun and knife share this place, the middle 56 percent of the button, so one of them must be
  // hidden at a time. The gun is the one shown at first.
  const Place icon = Share(Vec2{0.22f}, Vec2{0.78f});
  hud.player.fire = &fire;
  hud.player.gunIcon = &AddIcon(fire.object(), "Gun", icon, "UI/Hud/Fire").object();
  hud.player.knifeIcon =
      &AddIcon(fire.object(), "Knife", icon, "UI/Hud/Knife").object().SetActive(false);
}

void AddGogglesButton(Hud& hud, Object& parent) {
  Button& button = AddHudButton(parent, "NightVision", Thumb({152, 420}, 72), "UI/Hud/Goggles");
  auto& animator = button.object().Add<Animator>();
  // The button rests in "still", which has no clip, until animState becomes 1; then the icon
  // beckons in a loop. No transition back is set up here.
  auto& still = animator.AddState("still");
  still.To(animator.AddState(Clip("beckon", 0.6f, Wrap::Loop)
                                 .Scale("Icon", {{0.0f, kOne}, {0.3f, kOne * 1.5f}, {0.6f, kOne}})),
           {IfEquals("animState", 1)});
  hud.player.nightVision = &button;
  hud.manager.nightVisionButton = button.object().SetActive(false);
}

// Two buttons fill one slot: one equips armor and shows a count or a price, the other offers armor
// for a video. The second starts hidden, and hud.player holds both so that they can be exchanged.
void AddArmorButtons(Hud& hud, Object& parent) {
  Object& slot = AddBox(parent, "Armor", Thumb({60, 420}, 72));
  hud.manager.armorGlow =
      AddPicture(slot, "Glow", Fill(-22), "UI/Glow", kArmorBlue).object().SetActive(false);

  Button& equip = AddHudButton(slot, "EquipArmor", Fill(), "UI/Hud/Armor");
  hud.player.equipArmor = &equip;
  hud.manager.armorHUDEquipButton = equip.object();
  // The manager and the player's HUD share this one text, so a change made through either shows in
  // both.
  hud.manager.ArmorText = hud.player.armorCount = &AddCount(equip.object());
  Object& price =
      AddShape(equip.object(), "Price", BottomRight({-8, -6}, {76, 28}), Shape::Pill, kNight)
          .object();
  AddText(price, "Number", Fill().Inset(30, 2, 6, 2), "", kNumber.Sized(19));
  AddIcon(price, "Cash", Left({6, 0}, {24, 24}), "UI/Cash");
  // The price plate covers the corner where the count sits, so it stays hidden while the count is
  // to be seen.
  hud.player.armorPrice = &price.SetActive(false);

  Button& video = AddHudButton(slot, "ArmorForVideo", Fill(), "UI/Hud/Armor");
  AddIcon(video.object(), "Video", BottomRight({-6, -4}, {30, 30}), "play_circle_filled", kAmber);
  // This offer is not in the rotation that AddHudOffers builds; it is shown and hidden through
  // armorAdButton.
  auto& offer = video.object().Add<AdButton>();
  offer.isHUDButton = true;
  video.onClick.Add(offer, &AdButton::WatchAd);
  hud.player.armorAdButton = &video.object().SetActive(false);
}

// The video button and the medal button lie on top of one another in a panel that starts hidden.
// The manager gets the panel and both buttons, so it can pick one before it shows the kit.
void AddRecoveryKit(Hud& hud, Object& parent) {
  GUIManagerInGame& manager = hud.manager;
  Object& kit = PopIn(AddBox(parent, "RecoveryKit", TopRight({kHudMargin, 152}, kHudOfferSize)));
  // Makes what the two buttons have in common; the price icon and the manager's method are what
  // differ.
  const auto add = [&](Name name, IconName price, void (GUIManagerInGame::*handler)()) -> Button& {
    Button& button = AddButton(kit, name, Fill(), {}, "UI/Hud/Health", kDanger);
    AddIcon(button.object(), "Price", Right({10, 0}, {32, 32}), price);
    button.onClick.Add(manager, handler);
    return button;
  };
  Button& free = add("KitForAd", "play_circle_filled", &GUIManagerInGame::InjectionWithAds);
  Button& paid = add("KitForMedals", "UI/Medal", &GUIManagerInGame::InjectionWithMedals);
  // Clear of the cross on the left and the price on the right.
  AddLabel(free.object(), Fill().Inset(50, 6, 44, 6), "Heal", Capitals(22));
  // The price is written once, so a later change of injectionPrice does not reach this text.
  AddText(paid.object(), "Medals", Fill().Inset(44, 6), std::to_string(manager.injectionPrice),
          kNumber.Sized(26));
  manager.injectionButtonAds = free.object();
  manager.injectionButtonMedals = paid.object();
  manager.injectionPanel = kit.SetActive(false);
}

void AddCornerButtons(Hud& hud) {
  GUIManagerInGame& manager = hud.manager;
  Object& corner = AddBox(hud.play, "Corner");
  Button& pause =
      AddIconButton(corner, "Pause", TopRight(Vec2{kHudMargin}, kCornerButton), "pause", kGlass);
  pause.onClick.Add(manager, &GUIManagerInGame::PauseBtn);
  manager.pauseBtnObj = pause.object();
  hud.player.pause = &pause;

  // Steps left past the margin, the pause button's 56 units and a gap of 10, so Settings stands
  // just beside Pause.
  const Place beside = TopRight({kHudMargin + kCornerButton.x + 10.0f, kHudMargin}, kCornerButton);
  Button& settings = AddIconButton(corner, "Settings", beside, "settings", kGlass);
  settings.onClick.Add(manager, &GUIManagerInGame::SettingsButton);
  manager.settingsButton = settings.object();
}

}  // namespace

// Where a control is added decides whether it survives the sniper zoom. The stick, fire, aim,
// reload, zoom slider and corner buttons go straight into hud.play and stay. Jump, switch,
// grenade, goggles and supplies go into "Actions", which is registered to be switched off.
void AddControls(Hud& hud) {
  PlayerHud& player = hud.player;
  AddStick(hud);
  AddFireButton(hud);
  player.zoom = &AddHudButton(hud.play, "Aim", Thumb({70, 306}, 92), "UI/Hud/Aim");
  player.reload = &AddHudButton(hud.play, "Reload", Thumb({268, 68}, 80), "UI/Hud/Reload");
  hud.manager.sniperZoomSlider = AddSlider(hud.play, "Zoom", Right({42, 140}, {56, 250}));
  AddCornerButtons(hud);

  Object& rest = AddUnscopedBox(hud, "Actions");
  player.jump = &AddHudButton(rest, "Jump", Thumb({60, 68}, 80), "UI/Hud/Jump");
  player.switchWeapon = &AddHudButton(rest, "Switch", Thumb({304, 190}, 76), "UI/Hud/Switch");
  player.grenade = &AddHudButton(rest, "Grenade", Thumb({204, 318}, 76), "UI/Hud/Grenade");
  // Needs player.grenade from the line above, because the count is attached to that button.
  hud.manager.GrenText = player.grenadeCount = &AddCount(player.grenade->object());
  AddGogglesButton(hud, rest);

  Object& supplies = AddBox(rest, "Supplies");
  AddArmorButtons(hud, supplies);
  AddHudOffers(supplies, TopRight({kHudMargin, 86}, kHudOfferSize));
  AddRecoveryKit(hud, supplies);
}

}  // namespace game
