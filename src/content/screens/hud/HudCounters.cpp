// The clock, the kills, the health and the ammunition.
#include "content/screens/hud/HudParts.h"
#include "engine/animation/Animator.h"
#include "foundation/GameState.h"
#include "missions/objectives/GPSIndicator.h"

namespace game {
namespace {

using namespace kit;

constexpr int kBulletIcons = 10;

/// Shows the outline of the weapon in the player's hands.
class WeaponIcon final : public Component {
  void Update() override {
    const AllGuns gun = GameState::GetInstance().currentWeapon;
    // Stores the new weapon and returns at once if it is the same as before, so the sprite is
    // looked up on a change and not on every frame. Since shown_ is updated before the lookup, a
    // weapon without a picture is not searched for again either.
    if (std::exchange(shown_, gun) == gun) return;
    // Empty hands and those with a grenade or the goggles have no picture.
    if (const Sprite icon = Sprite::Find("Guns/Icons/" + NameOf(gun))) {
      object().Require<Image>().sprite = icon;
    }
  }

  // Matches empty hands, so the picture set when the plate was built stays until another weapon is
  // held.
  AllGuns shown_ = AllGuns::Unarmed;
};

Text& AddReading(Object& row, Name name, IconName icon) {
  Object& plate = AddCard(row, name, Sized(136, 46), kGlass);
  AddIcon(plate, "Icon", Left({12, 0}, {26, 26}), icon, kAmber);
  return AddText(plate, "Value", Fill().Inset(42, 4, 10, 4), "", kNumber.Sized(27));
}

void AddClockAndKills(Hud& hud) {
  Object& row = AddRow(hud.play, "Readings", Top({0, kHudMargin}, {290, 46}), 8.0f);
  hud.manager.killCounter = AddReading(row, "Kills", "UI/Skull");
  Text& clock = AddReading(row, "Clock", "timer");
  auto& pulse = clock.object().Add<Animator>();
  // The empty path makes the clip scale the clock's own text: it jumps to 1.3 and settles to
  // normal within 0.4 s of each second. The animator is disabled below, so nothing pulses until it
  // is enabled.
  pulse.AddState(Clip("lowTime", 1.0f, Wrap::Loop).Scale("", {{0.0f, kOne * 1.3f}, {0.4f, kOne}}));
  pulse.SetEnabled(false);
  hud.manager.levelTimeText = clock;
}

void AddHealthBar(Hud& hud, Object& plate) {
  GUIManagerInGame& manager = hud.manager;
  AddIcon(plate, "Cross", BottomLeft({12, 10}, {20, 20}), "UI/Hud/Health", kPaper);
  manager.healthCounter =
      AddGauge(plate, "Health", BottomStrip(16, 12).Inset(40, 0, 14, 0), kDanger);
  // A child of the gauge's red fill, so the green lies within the red and shows it when emptied.
  Image& green =
      AddBox(manager.healthCounter->fill->object(), "Healthy").Add<Image>("UI/BarFill", kGood);
  manager.healthCounter->SetValue(1.0f);
  manager.healthImage = green;

  Clip blink("healthBarAnim", 0.8f, Wrap::Loop);
  // Step easing makes the fill jump instead of slide: empty for the first 0.6 s, then full until
  // the loop restarts at 0.8 s.
  blink.Drive(green, [&green](float fill) { green.SetFill(fill); },
              {{{0.0f, 0.0f}, {0.6f, 1.0f}}, Ease::Step});
  // Runs on every pass of the loop, so EnableInjection is called again each 0.8 s for as long as
  // the bar blinks.
  blink.At(0.1f, manager, &GUIManagerInGame::EnableInjection);
  green.object().Add<Animator>().AddState(std::move(blink));
  green.object().Require<Animator>().SetEnabled(false);

  Image& armor = AddColor(plate, "ArmorBar", BottomStrip(5, 30).Inset(42, 0, 16, 0), kArmorBlue);
  armor.SetFill(0.0f);
  hud.player.armorBar = &armor;
}

void AddWeaponPlate(Hud& hud) {
  Object& plate = AddCard(hud.play, "Status", Bottom({0, kHudMargin}, {296, 104}), kGlass);
  AddPicture(plate, "Weapon", TopLeft({12, 6}, {124, 60}), "Guns/Icons/Mp5")
      .object()
      .Add<WeaponIcon>();
  hud.manager.ammoCounter =
      AddText(plate, "Ammo", TopRight({16, 6}, {140, 36}), "", kNumber.Right());
  for (int i = 0; i < kBulletIcons; ++i) {
    // Rounds run from right to left, 12 units apart and 7 wide: round 0 is 16 from the right edge,
    // round 9 is 124. The faint chamber under each one remains when its round is hidden.
    const Place place = TopRight({16.0f + i * 12.0f, 44}, {7, 18});
    AddShape(plate, "Chamber", place, Shape::Round, kPaper.WithAlpha(0.14f));
    hud.manager.ammoBulletsHUD.emplace_back(
        AddShape(plate, "Round", place, Shape::Round, kAmber).object());
  }
  AddHealthBar(hud, plate);
}

/// A coin that rises by the status plate when money changes hands.
Object& AddWalletSign(Object& parent, Name name, IconName icon) {
  // The plate reaches 148 units either side of the middle and the sign is 48 wide, so at -184 its
  // right edge is at -160, 12 units clear of the plate.
  Object& sign = AddIcon(parent, name, Bottom({-184, 70}, {48, 48}), icon).object();
  return SlideIn(sign, {0, -40}).SetActive(false);
}

void AddArrow(Hud& hud) {
  Object& arrow = AddBox(hud.play, "Arrow", Center({0, 122}, {56, 56}));
  AddPicture(arrow, "Shade", Fill(-18), "UI/Glow", kNight.WithAlpha(0.45f));
  AddPicture(arrow, "Point", Fill(), "UI/Arrow", kAmber);
  // The indicator sits on the manager's object, not on the arrow, so hiding the arrow does not
  // stop it.
  hud.manager.object().Add<GPSIndicator>().arrow = arrow;
}

}  // namespace

void AddCounters(Hud& hud) {
  AddClockAndKills(hud);
  AddWeaponPlate(hud);
  AddArrow(hud);
  // The crosshair goes into an unscoped box, so it leaves the screen with the sniper zoom.
  hud.player.crosshair =
      &AddPicture(AddUnscopedBox(hud, "Sights"), "Crosshair", Center({}, {56, 56}), "UI/Crosshair");
  hud.manager.cashGainedAnim = AddWalletSign(hud.play, "CashSign", "UI/Cash");
  hud.manager.medalsGainedAnim = hud.player.medalGained =
      &AddWalletSign(hud.play, "MedalSign", "UI/Medal");
}

}  // namespace game
