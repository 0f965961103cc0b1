// What covers the view itself: the scope, blood, and the marks that point at danger.
#include "content/screens/hud/HudParts.h"
#include "engine/animation/Animator.h"
#include "player/feedback/CanvasBloodEffects.h"
#include "player/feedback/CanvasGrenadeEffects.h"
#include "player/feedback/KnifeKillEnd.h"

namespace game {
namespace {

using namespace kit;

/// Behind the kill points as well.
constexpr int kOverlayOrder = -2;
// Eight sectors of 45 degrees each.
constexpr int kSectors = 8;

// A square lens in the middle, with black on both sides that widens with the screen.
void AddScope(Object& screen) {
  constexpr float kSide = 720.0f;
  Object& scope = AddBox(screen, "SniperZoomCanvas");
  AddPicture(scope, "Lens", Center({}, Vec2{kSide}), "Effects/Scope");
  // One less than half the lens, 360 - 1 = 359, so each black side overlaps the lens by 1 and no
  // bright seam opens between them.
  const float edge = kSide * 0.5f - 1.0f;
  AddColor(scope, "Left", Share({0, 0}, {0.5f, 1}).Inset(0, 0, edge, 0), colors::kBlack);
  AddColor(scope, "Right", Share({0.5f, 0}, {1, 1}).Inset(edge, 0, 0, 0), colors::kBlack);
}

/// One box for each sector, turned so that its top points that way.
std::vector<Handle<Object>> AddSectors(Object& parent, Name name, float diameter) {
  // The half step puts each box in the middle of its sector: index 0 is turned by -22.5 degrees,
  // index 1 by -67.5 and index 7 by -337.5. Code that picks a sector from an angle must use the
  // same order. All of them start hidden.
  std::vector<Handle<Object>> sectors;
  for (int i = 0; i < kSectors; ++i) {
    Object& sector = AddBox(parent, name, Center({}, Vec2{diameter}));
    sector.SetLocalEulerAngles({0.0f, 0.0f, -360.0f * (i + 0.5f) / kSectors});
    sectors.emplace_back(sector.SetActive(false));
  }
  return sectors;
}

/// A splash of blood over the whole view, whose strength the returned animator sets.
Animator& AddSplash(Object& screen, Name name, Color tint, const Curve<float>& strength,
                    Wrap wrap) {
  Image& splash = AddPicture(screen, name, Fill(), "UI/Blood", tint.WithAlpha(0.0f));
  splash.fit = Image::Fit::Stretch;
  auto& animator = splash.object().Add<Animator>();
  animator.AddState(Clip("clear", 1.0f).Field(splash, splash.color.a, {{0.0f, 0.0f}}));
  // The clip lasts until the curve's last key, so the curve needs at least one key, with the
  // latest at the end.
  animator.AddState(
      Clip("shown", strength.keys.back().time, wrap).Field(splash, splash.color.a, strength));
  return animator;
}

void AddBlood(Object& screen) {
  auto& effects = screen.Add<CanvasBloodEffects>();
  // The strength goes from 0.3 to 0.5 and back to 0.3, so the loop closes without a jump.
  Animator& underFire =
      AddSplash(screen, "Blood", colors::kWhite,
                {{{0.0f, 0.3f}, {0.5f, 0.5f}, {1.0f, 0.3f}}, Ease::Smooth}, Wrap::Loop);
  // This animator's parameter is "animstate", while the knife's below is "animState". Whatever
  // sets them must use the matching spelling. Blood comes up in 0.1 s and takes 0.5 s to fade, so
  // brief pauses in the fire do not make it flicker hard.
  underFire.FindState("clear")->To(*underFire.FindState("shown"), {IfEquals("animstate", 1)}, 0.1f);
  underFire.FindState("shown")->To(*underFire.FindState("clear"), {IfEquals("animstate", 0)}, 0.5f);
  effects.healthBloodAnimator = underFire;

  // A short flash that peaks at 0.08 s and has faded out by 0.9 s.
  Animator& knife = AddSplash(screen, "KnifeKill", colors::kWhite.Scaled(0.7f),
                              {{0.0f, 0.0f}, {0.08f, 1.0f}, {0.9f, 0.0f}}, Wrap::Once);
  Animator::State& splashing = *knife.FindState("shown");
  knife.FindState("clear")->To(splashing, {IfEquals("animState", 1)});
  // Leaves when the clip has played out and needs no parameter for it. The exit also calls
  // KnifeKillEnd; as long as animState stays 1, "clear" would lead straight back to the splash.
  splashing.ThenTo(*knife.FindState("clear"))
      .onExit.Add(knife.object().Add<KnifeKillEnd>(), &KnifeKillEnd::OnStateExit);
  effects.knifeKillAnimator = knife;

  effects.fireIndicators = AddSectors(screen, "Shot", 380.0f);
  for (const Handle<Object>& sector : effects.fireIndicators) {
    // The arc is a child of its sector, so it takes on the sector's turn and is shown and hidden
    // with it.
    AddPicture(*sector, "Arc", Fill(), "UI/DirectionArc", kDanger.WithAlpha(0.85f));
  }
}

void AddGrenadeMarks(Object& screen) {
  auto& effects = screen.Add<CanvasGrenadeEffects>();
  // A ring of 290 inside the shot ring of 380, so both kinds of mark can be read at the same time.
  effects.fireIndicators = AddSectors(screen, "Grenade", 290.0f);
  for (const Handle<Object>& sector : effects.fireIndicators) {
    AddPicture(*sector, "Point", Top({}, {24, 24}), "UI/Arrow", kDanger);
    // The inverse rotation cancels the sector's, so the grenade stands upright in every direction:
    // a sector at -67.5 degrees gives its icon +67.5. The arrow above it keeps the turn and points
    // outwards.
    AddIcon(*sector, "Icon", Top({0, 26}, {40, 40}), "UI/Hud/Grenade")
        .object()
        .SetLocalRotation(Inverse(sector->localRotation()));
  }
}

}  // namespace

void BuildOverlays() {
  // The scope is added first and the blood and marks after it, so they are not covered by the
  // lens.
  Object& screen = AddScreen("Overlays", kOverlayOrder);
  AddScope(screen);
  AddBlood(screen);
  AddGrenadeMarks(screen);
}

}  // namespace game
