// The gift box of the result screen.
#include "ads/AdsManager_QMX.h"
#include "content/screens/hud/HudParts.h"
#include "engine/animation/Animator.h"
#include "missions/effects/Switches.h"

namespace game {
namespace {

using namespace kit;

/// The three things that can be in the box.
struct Gift {
  // References into the object tree, which owns all three. Rays and prize are separate siblings,
  // so the manager has to switch each of them.
  Object& rays;
  Object& prize;
  Text& count;
};

// The term serves as the object's name and as the caption. Rays are added before the prize so that
// they lie behind it, and both come back inactive; the count stays empty until the manager fills
// it.
Gift AddGift(Object& stage, Term name, IconName icon) {
  Object& rays =
      AddPicture(stage, "Rays", Center({0, 20}, {520, 520}), "UI/Rays", kAmber.WithAlpha(0.5f))
          .object();
  rays.Add<Spin>(25.0f);
  Object& prize = AddBox(stage, name, Center({}, {400, 400}));
  AddIcon(prize, "Icon", Center({0, 20}, {170, 170}), icon);
  Text& count = AddText(prize, "Count", Center({0, -112}, {300, 64}), "", kDisplay.Shadowed());
  AddLabel(prize, Center({0, -164}, {400, 40}), name, kHeading.Tinted(kAmber).Shadowed());
  return {rays.SetActive(false), prize.SetActive(false), count};
}

/// The box shakes and bursts, and the prize grows out of it.
void AddOpening(Object& box) {
  // The clip addresses its targets by name. This label is given no name of its own here, so its
  // name is read back with name() for the track below instead of being written out.
  Object& invitation =
      AddLabel(box, Bottom({0, 80}, {600, 40}), "Tap to continue", kHeading).object();
  // The prize is handed over switched off, and the event in the clip reveals it. Until then the
  // parcel is alone on the stage.
  auto& reveal = box.Add<EnableEffect>();
  reveal.effectObj = box.Part("Prize").SetActive(false);
  Clip clip("Open", 2.2f);
  // The swings widen from 12 to -14 to 16 degrees and are back at zero by 0.7 s, the moment the
  // parcel is largest.
  clip.EulerAngles("Parcel", {{0.0f, kZero},
                              {0.15f, kForward * 12.0f},
                              {0.35f, kForward * -14.0f},
                              {0.55f, kForward * 16.0f},
                              {0.7f, kZero}});
  // The parcel swells to 1.25 by 0.7 s and is gone at 0.85 s. The prize starts growing at 0.8 s,
  // so the two overlap for 0.05 s and the stage never looks empty.
  clip.Scale("Parcel", {{0.0f, kOne}, {0.7f, kOne * 1.25f}, {0.85f, kZero}});
  clip.Scale("Prize", {{{0.8f, kZero}, {1.1f, kOne}}, Ease::Out});
  clip.Scale(invitation.name(), {{1.9f, kZero}, {2.05f, kOne}});
  // Timed to the prize's first scale key: it is switched on at size zero and cannot flash at full
  // size. Move both times together.
  clip.At(0.8f, reveal, &EnableEffect::EnableEffectObj);
  box.Add<Animator>().AddState(std::move(clip));
}

}  // namespace

// Returns the button hidden, and the caller stores it so that the manager can show it when a gift
// is due.
Object& AddGiftOffer(GUIManagerInGame& manager, Object& parent, const Place& place) {
  Button& button = AddButton(parent, "GiftForVideo", place, {});
  AddIcon(button.object(), "Video", Left({10, 0}, {32, 32}), "play_circle_filled", kAmber);
  AddIcon(button.object(), "Box", Right({10, 0}, {34, 34}), "redeem");
  AddLabel(button.object(), Fill().Inset(46, 6), "Gift", Capitals(24));
  button.onClick.Add(manager, [&manager] {
    AdsManager_QMX* ads = AdsManager_QMX::_instance.get();
    // The order matters. Without an ads instance the flag stays untouched; otherwise exchange sets
    // it and returns the old value, so a second tap stops here and cannot add a second listener or
    // ask for another video.
    if (!ads || std::exchange(manager.giftBoxVideoAvailed, true)) return;
    // The gift comes only for a video watched to its end.
    ads->onRewardEarned.Add(manager, [&manager, ads](AdRewardType kind) {
      // Other offers report through the same event, such as the extra cash with additional_cash.
      // This one asks for none, so any other kind is ignored and the listener keeps waiting.
      if (kind != AdRewardType::none) return;
      // Unhooked at the first match, so a later reward of the same kind does not open the box
      // again.
      ads->onRewardEarned.Remove(manager);
      manager.After(0.2f, &GUIManagerInGame::TrigGift);
    });
    ads->ShowRewardedAd(AdRewardType::none, 0);
  });
  return button.object().SetActive(false);
}

void AddGiftBox(Hud& hud) {
  GUIManagerInGame& manager = hud.manager;
  Object& blocker = FadeIn(AddBlocker(hud.dialogs, "GiftFade", 0.9f));
  blocker.Add<Button>().onClick.Add(manager, &GUIManagerInGame::VanishGift);
  // Keeps the fade at full size while pressed; a shrinking blocker would bare the screen's edges.
  blocker.Require<Button>().pressedScale = 1.0f;
  manager.completeFade = blocker.SetActive(false);
  // The holder and the "Opening" box inside it are both switched off, so both must be active
  // before anything of the gift shows.
  manager.GiftBox = AddBox(hud.dialogs, "GiftBox").SetActive(false);

  Object& box = AddBox(*manager.GiftBox, "Opening");
  AddIcon(box, "Parcel", Center({0, 20}, {200, 200}), "redeem", kAmber);
  Object& stage = AddBox(box, "Prize");
  const Gift grenade = AddGift(stage, "Grenade", "UI/Hud/Grenade");
  const Gift medals = AddGift(stage, "Medals", "UI/Medal");
  const Gift armor = AddGift(stage, "Armor", "UI/Hud/Armor");
  AddOpening(box);
  manager.canvas = box.SetActive(false);
  // The numbers follow the order of creation: 1 is the grenade, 2 the medals, 3 the armor. All
  // three share the centre of one stage, so showing two at once would pile them up.
  manager.gift1Ray = grenade.rays;
  manager.gift1 = grenade.prize;
  manager.grenadeCount = grenade.count;
  manager.gift2Ray = medals.rays;
  manager.gift2 = medals.prize;
  manager.medalCount = medals.count;
  manager.gift3Ray = armor.rays;
  manager.gift3 = armor.prize;
  manager.armorCount = armor.count;
}

}  // namespace game
