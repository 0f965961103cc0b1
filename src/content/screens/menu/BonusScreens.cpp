// The ten-day bonus calendar and its button on the main panel.
#include "content/screens/menu/MenuScreens.h"
#include "foundation/tables/WeaponProperties.h"
#include "menus/bonus/DailyBonus.h"
#include "menus/bonus/DailyBonusManager.h"
#include "menus/hub/GUIManager.h"

namespace game {
namespace {

using namespace kit;
using Bonus = DailyBonusManager;

constexpr Vec2 kTileSize{244.0f, 300.0f};
/// Before the first tile, so that its glow is not cut off.
constexpr float kStripLead = 16.0f;
// Derived from the pitch that the calendar's class declares, so one tile plus one gap always
// equals one pitch. A tile made wider than the pitch would turn the gap negative and overlap its
// neighbour.
constexpr float kTileGap = Bonus::kTilePitch - kTileSize.x;
constexpr float kHeaderHeight = 76.0f;
constexpr float kStripTop = 92.0f;
// Taller than the 300 of a tile, since the "Ready" badge rises 24 above the tile and the pulsing
// outline reaches 8 beyond it.
constexpr float kStripHeight = 372.0f;
constexpr Vec2 kClaimButtonSize{420.0f, 72.0f};

// The weapon case leaves the switch and builds its path from the weapon's number: a number of 7
// gives "Guns/7". With no default case, a compiler that checks enum switches can point out a newly
// added kind; until it gets a case, it would be treated as a weapon.
Sprite PictureOf(const DayReward& reward) {
  switch (reward.kind) {
    case DayReward::Kind::Medals:
      return "UI/Medal";
    case DayReward::Kind::Grenades:
      return "Guns/Grenade";
    case DayReward::Kind::Armor:
      return "Guns/Armor";
    case DayReward::Kind::Weapon:
      break;
  }
  return fmt::format("Guns/{}", NumberOf(reward.weapon));
}

// Medals give the bare number, such as "50", grenades and armor a count, such as "x3". A weapon
// gives its name from the weapon table, and its amount is ignored.
std::string AmountOf(const DayReward& reward) {
  switch (reward.kind) {
    case DayReward::Kind::Medals:
      return std::to_string(reward.amount);
    case DayReward::Kind::Grenades:
    case DayReward::Kind::Armor:
      return fmt::format("x{}", reward.amount);
    case DayReward::Kind::Weapon:
      break;
  }
  return WeaponProperties::GetInstance().GetWeaponName(NameOf(reward.weapon));
}

/// The localized word "Day" with the day's number after it, in every language.
void AddDayName(Object& parent, const Place& place, int number) {
  Text& label = AddLabel(parent, place, "Day", Capitals(24, kMuted));
  // Appends instead of assigning, so it relies on the text holding just the translated word each
  // time it runs: "Day" becomes "Day 3". Run twice on the same text, it would give "Day 3 3".
  const auto name = [label = Handle(&label), number] { label->text += fmt::format(" {}", number); };
  label.object().Require<LocalizedText>().onLocalized.Add(name);
  // The handler covers later translations; this call adds the number to the text that the label
  // already has.
  name();
}

/// What the tile shows while its reward is handed over: light bursting from it, and the amount.
Object& AddTileBurst(Object& tile, const DayReward& reward) {
  Object& burst = PopIn(AddBox(tile, "Claimed"));
  AddPicture(burst, "Rays", Center({0, 20}, {440, 440}), "UI/Rays", kAmber.WithAlpha(0.6f))
      .object()
      .Add<Spin>(40.0f);
  Object& face = AddCard(burst, "Face", Fill());
  AddShape(face, "Rim", Fill(), Shape::Outline, kAmber);
  AddPicture(face, "Light", Center({0, 16}, {260, 260}), "UI/Glow", kAmber.WithAlpha(0.5f));
  const bool weapon = reward.kind == DayReward::Kind::Weapon;
  AddPicture(face, "Reward", Center({0, 16}, weapon ? Vec2{224, 124} : Vec2{160, 160}),
             PictureOf(reward));
  Object& plate =
      AddShape(face, "Plate", BottomStrip(60, 18).Inset(18, 0), Shape::Pill, kAmber).object();
  if (weapon) {
    AddText(plate, "Amount", Fill(4), AmountOf(reward), Capitals(24, kInk));
  } else {
    // The burst shows medals as a gain, "+50" where the tile itself says "50". The other countable
    // rewards keep the tile's wording.
    const std::string amount = reward.kind == DayReward::Kind::Medals
                                   ? fmt::format("+{}", reward.amount)
                                   : AmountOf(reward);
    AddText(plate, "Amount", Fill(4), amount, kNumber.Sized(30).Tinted(kInk));
  }
  // Handed back hidden; the tile keeps it as its popUp.
  return burst.SetActive(false);
}

// Builds a tile in layers, each over the one before: face, glow, tick, burst. The number counts
// from 1 and must not exceed kDays, because it also picks the reward.
DailyBonus& AddTile(Object& strip, int number) {
  // Days count from 1 and the table from 0: day 1 reads entry 0, and day kDays reads the last one
  // used, kDays - 1.
  const DayReward& reward = Bonus::kRewards[number - 1];
  Object& root = AddBox(strip, fmt::format("Day{}", number), Sized(kTileSize.x, kTileSize.y));
  auto& tile = root.Add<DailyBonus>();
  tile.day = number;

  Object& face = AddCard(root, "Content", Fill());
  // The group sits on the face alone. The glow, the tick and the burst are children of the root,
  // so changing the group leaves them as they are.
  tile.content = face.Add<Group>();
  AddColor(face, "Band", TopStrip(52), kSunken.WithAlpha(0.6f));
  AddDayName(face, TopStrip(52).Inset(8, 0), number);
  const bool weapon = reward.kind == DayReward::Kind::Weapon;
  AddPicture(face, "Light", Center({0, 10}, {220, 220}), "UI/Glow",
             (weapon ? kAmber : colors::kWhite).WithAlpha(0.25f));
  const Vec2 pictureSize = weapon ? Vec2{224, 124} : Vec2{150, 150};
  AddPicture(face, "Reward", Center({0, 10}, pictureSize), PictureOf(reward));
  AddText(face, "Amount", BottomStrip(56, 10).Inset(10, 0), AmountOf(reward),
          weapon ? kHeading.Tinted(kAmber) : kNumber.Sized(36).Tinted(kAmber));

  // Today's marks lie over the face, which is never dimmed then.
  Object& glow = AddBox(root, "Glow");
  AddShape(glow, "Pulse", Fill(-8), Shape::Outline, kAmber.WithAlpha(0.45f))
      .object()
      .Add<Throb>(1.03f, 0.3f, 1.2f);
  AddShape(glow, "Rim", Fill(), Shape::Outline, kAmber);
  AddBadge(glow, "Ready", Top({0, -24}, {124, 32}), "Ready", kAmber);
  tile.glow = glow;

  Object& tick = AddBox(root, "Tick");
  AddPicture(tick, "Disc", Center({0, 10}, {112, 112}), "UI/Disc", kNight.WithAlpha(0.7f));
  AddIcon(tick, "Check", Center({0, 10}, {96, 96}), "check_circle", kGood);
  // The tick and the burst start hidden, while the glow is left active here.
  tile.claimedTick = tick.SetActive(false);

  tile.popUp = AddTileBurst(root, reward);
  if (number < Bonus::kDays) {
    // Centres the 30-wide arrow in the gap after the tile. With a gap of 16 the offset is -23, so
    // the arrow runs from 7 inside the tile's edge to 23 beyond it, and its middle is at 8, half
    // the gap. The last day has no tile to point to and gets none.
    AddIcon(root, "Next", Right({-(kTileGap + 30) / 2, 0}, {30, 30}), "chevron_right", kSteel);
  }
  // Must come last: by now the day, the content, the glow, the tick and the popup are all set, so
  // the tile can bring its look into line with its state.
  tile.StateUpdate();
  return tile;
}

/// A caption that one of the claims shows below the strip.
Object& AddCaption(Object& panel, Name name, Term term, IconName icon, Color tint) {
  // Every caption gets the same line, from 92 + 372 + 8 = 472 down to 516, so no two should be
  // visible together.
  Object& line = AddBox(panel, name, TopStrip(44, kStripTop + kStripHeight + 8).Inset(40, 0));
  AddIcon(line, "Icon", Left({0, 0}, {36, 36}), icon, tint);
  AddLabel(line, Fill().Inset(48, 0, 0, 0), term, kBody.Sized(26).Left());
  return line;
}

void AddStrip(Object& panel, Bonus& bonus) {
  const ScrollList strip =
      AddScrollRow(panel, "Strip", TopStrip(kStripHeight, kStripTop), kTileGap);
  Put(strip.content, LeftStrip(0));
  // The lead moves every tile by the same amount: day n starts at 16 + (n - 1) * kTilePitch. Code
  // that works out a scroll position from the pitch has to reckon with it.
  strip.content.Require<LineLayout>().padding = {.left = kStripLead, .right = kStripLead};
  bonus.scroller = strip.view;
  bonus.content = strip.content.Get<Frame>();
  for (int day = 1; day <= Bonus::kDays; ++day) {
    // Added in day order, so index 0 holds day 1. Adding tiles in another order would break the
    // match between index and day.
    bonus._dailyBonuses.emplace_back(AddTile(strip.content, day));
  }
}

void AddButtons(Object& panel, Bonus& bonus) {
  // Both buttons take this one place, so the calendar is meant to show either the claim for today
  // or the offer for tomorrow.
  const Place place = BottomRight({40, 32}, kClaimButtonSize);
  Button& claim = AddPrimaryButton(panel, "Claim", place, "Claim", "redeem");
  claim.onClick.Add(bonus, &Bonus::ClaimBonus);
  bonus.claimBtn = claim.object();

  Button& again =
      AddButton(panel, "ClaimAgain", place, "Claim tomorrow's reward", "play_circle_filled");
  again.onClick.Add(bonus, &Bonus::WatchAdToClaimDailyReward);
  bonus.claimAdBtn = again.object();

  bonus.regularTxt =
      AddCaption(panel, "RegularText", "Your reward for today is ready", "redeem", kAmber);
  bonus.AdText = AddCaption(panel, "AdText", "Watch a video to claim tomorrow's reward now",
                            "ondemand_video", kAmber);
  bonus.comebackTxt = AddCaption(panel, "ComebackText", "Come back tomorrow for your next reward",
                                 "schedule", kMuted);
}

/// Over the whole calendar while a reward is handed over, so that nothing else can be pressed.
void AddClaimOverlay(Object& calendar, Bonus& bonus) {
  // A child of the calendar and not of the panel, so that it also covers the panel's close button.
  Object& overlay = AddBlocker(calendar, "ClaimOverlay", 0.0f);
  Object& note = SlideIn(AddCard(overlay, "Note", BottomStrip(104, kMargin).Inset(kMargin, 0),
                                 kNight.WithAlpha(0.92f)),
                         {0, -30});
  AddIcon(note, "Icon", Left({28, 0}, {52, 52}), "military_tech", kAmber);
  AddLabel(note, Fill().Inset(100, 0, 28, 0), "Reward claimed!", kTitle.Left());
  bonus.PopupView = overlay.SetActive(false);
}

Object& AddCalendar(Object& holder, Bonus& bonus) {
  // The calendar is a blocker that fills the holder, with the panel inside it. It is returned
  // hidden, and the holder around it stays active.
  Object& calendar = FadeIn(AddBlocker(holder, "DailyBonusMenu"));
  Object& panel = PopIn(AddPanel(calendar, "Panel", Fill(kMargin), kPanel.WithAlpha(1.0f)));
  AddPicture(panel, "Stripes", TopRight({2, 2}, {260, kHeaderHeight - 2}), "UI/Stripes",
             kSteel.WithAlpha(0.3f))
      .fit = Image::Fit::Cover;
  AddIcon(panel, "Icon", TopLeft({28, 16}, {44, 44}), "event_available", kAmber);
  AddLabel(panel, TopStrip(kHeaderHeight).Inset(86, 10, 90, 6), "Daily Bonus",
           kTitle.Sized(34).Left());
  AddColor(panel, "Rule", TopStrip(2, kHeaderHeight), kAmber);
  Button& close = AddCloseButton(panel);
  close.onClick.Add(bonus, &Bonus::CloseDailyRewardPanel);
  bonus.backBtn = close.object();
  // Starts at 92 + 372 + 56 = 520, just under the captions, which end at 516. Moving the strip
  // moves both.
  AddLabel(panel, TopStrip(30, kStripTop + kStripHeight + 56).Inset(40, 0),
           "Claim every day: miss one and the calendar starts over", kSmall.Left());

  AddStrip(panel, bonus);
  AddButtons(panel, bonus);
  // After the panel, so that the overlay lies on top of it.
  AddClaimOverlay(calendar, bonus);
  return calendar.SetActive(false);
}

/// On the main panel, under the header on the right, where it catches the eye.
void AddOpenButton(Object& parent, Bonus& bonus) {
  Button& open = AddButton(parent, "DailyBonus", TopRight({kMargin, 108}, {280, 80}), "Daily Bonus",
                           "redeem", kPanel);
  // One line, shrunk to fit: a word broken over two lines reads badly in a button this short.
  LabelOf(open).style.wraps = false;
  Object& face = open.object();
  // Found by name, so the button must be built with an icon and its child must stay named "Icon".
  Graphic& gift = face.Part("Icon").Require<Graphic>();
  gift.color = kAmber;
  gift.object().Add<Throb>(1.14f, 0.8f, 1.4f);
  AddShape(face, "Rim", Fill(), Shape::Outline, kAmber.WithAlpha(0.8f));
  open.onClick.Add(bonus, &Bonus::OpenDailyRewardPanel);
  bonus.dailyRewardBtn = face;
}

}  // namespace

void BuildBonusScreens(MenuBuild& build) {
  // Always shown, so that the check runs whichever screen is open.
  Object& holder = AddBox(build.screen, "DailyBonus");
  // The component comes first because the calendar and the open button both bind their clicks to
  // it and fill its fields.
  auto& bonus = holder.Add<Bonus>();
  bonus.ClaimClip = "Sounds/UI/Claim";
  bonus.DailyBonusMenu = AddCalendar(holder, bonus);
  // The button goes on the main panel if the hub already has one, and otherwise straight on the
  // screen. To get it on the panel, build the hub's screens first; on the bare screen it would not
  // be hidden along with the panel.
  AddOpenButton(build.hub.mainGui ? *build.hub.mainGui : build.screen, bonus);
}

}  // namespace game
