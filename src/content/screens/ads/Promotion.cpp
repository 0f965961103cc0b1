// The screens that advertise the maker's other games.
#include "ads/promotion/AdmobNativeAD.h"
#include "ads/promotion/Promoters.h"
#include "content/screens/ads/AdScreens.h"
#include "content/screens/ads/PromotedGames.h"
#include "engine/animation/Animator.h"

namespace game {
namespace {

using namespace kit;

constexpr int kMoreGamesOrder = 700;
// Shared by the More Games grid and the quit strips; AddStrip also works out its scroll distance
// from the height.
constexpr Vec2 kTileSize{136.0f, 168.0f};

// Returns the button without a click handler, because the grid and the strips send their clicks to
// different components.
Button& AddTile(Object& parent, const Place& place, const PromotedGame& game) {
  Object& tile = AddCard(parent, game.name, place);
  AddPicture(tile, "Icon", Top({0, 10}, {112, 112}), game.icon);
  AddText(tile, "Name", BottomStrip(38, 4).Inset(6, 0), game.name, Capitals(17));
  return MakeButton(tile);
}

// The component sits on the root and the screen is a child of it, so hiding the screen leaves
// OurMoreGames active and able to show it again.
void BuildMoreGames() {
  Object& root = scene::Create("OurMoreGames");
  auto& games = root.Add<OurMoreGames>();
  Object& screen = AddScreen("MoreGames", kMoreGamesOrder);
  screen.SetParent(&root);
  AddBackdrop(screen);
  AddTitleBar(screen, "More Games").back.onClick.Add(games, &OurMoreGames::BackFromOurMoreGames);
  Object& grid = AddGrid(screen, "Games", Center({0, -40}, {880, 532}), 6, kTileSize);
  for (int slot = 0; slot < OurMoreGames::kSlots; ++slot) {
    AddTile(grid, Sized(kTileSize.x, kTileSize.y), PromotedGameAt(slot))
        .onClick.Add(games, &OurMoreGames::OpenGame, slot);
  }
  games.OurMoreGamesCanvas = screen.SetActive(false);
}

// Builds two faces over the same area: "Ad", whose empty pictures and texts are handed to
// AdmobNativeAD to fill, and "StandIn", which promotes our own games. Neither is hidden here; the
// component holds both panels.
void AddNativeAd(Object& parent, const Place& place) {
  Object& holder = AddPanel(parent, "NativeAd", place);
  auto& native = holder.Add<AdmobNativeAD>();

  Object& ad = AddBox(holder, "Ad", Fill(16));
  native.adNativePanel = ad;
  native.BodyImage = AddPicture(ad, "Picture", Fill().Inset(0, 0, 0, 116), {});
  native.BodyImage->fit = Image::Fit::Cover;
  AddBadge(ad, "Mark", TopLeft({8, 8}, {150, 28}), "Advertisement", kGlass);
  native.adChoices = AddPicture(ad, "AdChoices", TopRight({8, 8}, {28, 28}), {});
  native.adIcon = AddPicture(ad, "Icon", BottomLeft({0, 4}, {96, 96}), {});
  native.adHeadline =
      AddText(ad, "Headline", BottomLeft({112, 52}, {250, 40}), "", kHeading.Left());
  native.adAdvertiser = AddText(ad, "Maker", BottomLeft({112, 22}, {250, 28}), "", kSmall.Left());
  Image& plate = AddShape(ad, "Action", BottomRight({0, 22}, {170, 60}), Shape::Button, kAmber);
  native.adCallToAction = AddText(plate.object(), "Label", Fill(), "", Capitals(26, kInk));

  Object& standIn = AddBox(holder, "StandIn", Fill(16));
  native.moreGamesPanel = standIn;
  AddPicture(standIn, "Picture", Fill().Inset(0, 0, 0, 116), PromotedGameAt(0).poster).fit =
      Image::Fit::Cover;
  AddPrimaryButton(standIn, "OurGames", Bottom({0, 18}, {320, 68}), "More Games", "storefront")
      .onClick.Add(standIn.Add<MoreGamesButtonOnNativeAd>(),
                   &MoreGamesButtonOnNativeAd::ShowMoreGames);
}

// Both cards fill the same box, and RandomButtonShower gets them through gameButtons. Slots 5 and
// 7 are Star Drifter and Tiny Keep unless the settings rename them.
void AddFeaturedGames(Object& parent, const Place& place, CrossPromoter& promoter) {
  Object& featured = AddBox(parent, "Featured", place);
  auto& shower = featured.Add<RandomButtonShower>();
  for (const int slot : {5, 7}) {
    const PromotedGame game = PromotedGameAt(slot);
    Object& card = AddPanel(featured, game.name, Fill());
    AddLabel(card, TopStrip(32, 20), "Featured", kCaption);
    AddPicture(card, "Icon", Top({0, 68}, {200, 200}), game.icon);
    AddText(card, "Name", TopStrip(44, 284).Inset(12, 0), game.name, kHeading);
    AddStars(card, "Stars", Top({0, 336}, {170, 30}), 5, 5);
    MakeButton(card).onClick.Add(promoter, &CrossPromoter::OpenURL, game.link);
    shower.gameButtons.emplace_back(card);
  }
}

/// A column that drifts up and down, with some of the promoted games on it.
Animator& AddStrip(Object& parent, Name name, const Place& place, QuitPanelGamesPromoter& promoter,
                   int firstSlot, int count) {
  constexpr float kSpacing = 12.0f;
  constexpr float kScreenHeight = 720.0f;
  // Counts a gap after the last tile as well: 8 tiles make 8 * (168 + 12) = 1440.
  const float height = count * (kTileSize.y + kSpacing);
  Object& strip = AddBox(parent, name, place);
  Object& column = AddColumn(strip, "Games", Top({}, {kTileSize.x, height}), kSpacing);
  for (int slot = firstSlot; slot < firstSlot + count; ++slot) {
    AddTile(column, Sized(kTileSize.x, kTileSize.y), PromotedGameAt(slot))
        .onClick.Add(promoter, &QuitPanelGamesPromoter::OpenGame, slot);
  }
  auto& animator = strip.SetActive(false).Add<Animator>();
  // The column hangs from the top of the strip, so moving it up by its height less the screen's
  // brings its lower end into view: 1440 - 720 = 720 units for 8 tiles. The clip finds the column
  // by its name, "Games", and PingPong brings it back down.
  animator.AddState(Clip("Scroll", 1.0f, Wrap::PingPong)
                        .Position("Games", {{0, kZero}, {1, kUp * (height - kScreenHeight)}}));
  return animator;
}

}  // namespace

Object& AddPromotionPanel(Object& parent) {
  // The All Games button below reaches the More Games screen through this instance, so it has to
  // exist before a click. The check keeps a second panel from building a second copy.
  if (!OurMoreGames::instance) BuildMoreGames();

  Object& screen = FadeIn(AddBox(parent, "Promotion"));
  auto& promoter = screen.Add<CrossPromoter>();
  AddBackdrop(screen);
  AddTitleBar(screen, "More Games").back.onClick.Add(promoter, [&screen] {
    screen.SetActive(false);
  });
  // The parts leave gaps of 16 units: 912 - 616 - 280 across, and 500 - 412 - 72 between the
  // featured games and the button under them.
  Object& page = AddBox(screen, "Page", Center({0, -40}, {912, 500}));
  AddNativeAd(page, LeftStrip(616));
  AddFeaturedGames(page, TopRight({}, {280, 412}), promoter);
  AddButton(page, "AllGames", BottomRight({}, {280, 72}), "All Games", "apps").onClick.Add([] {
    OurMoreGames::instance->OurMoreGamesClick();
  });
  return screen.SetActive(false);
}

void AddQuitPromotions(Object& dialogRoot) {
  constexpr int kLeftSlots = 8;
  constexpr float kInset = 10.0f;
  Object& strips = AddBox(dialogRoot, "Promotions");
  auto& promoter = strips.Add<QuitPanelGamesPromoter>();
  // The left strip takes slots 0 to 7 and the right one starts at 8 and takes the rest, so no game
  // is on both sides.
  promoter.LeftSidePromoterAnimator =
      AddStrip(strips, "Left", LeftStrip(kTileSize.x, kInset), promoter, 0, kLeftSlots);
  promoter.RightSidePromoterAnimator =
      AddStrip(strips, "Right", RightStrip(kTileSize.x, kInset), promoter, kLeftSlots,
               QuitPanelGamesPromoter::kSlots - kLeftSlots);
  // AddStrip puts the animator on the strip itself, so its object is the whole strip, which starts
  // hidden.
  promoter.LeftSidePromoter = promoter.LeftSidePromoterAnimator->object();
  promoter.RightSidePromoter = promoter.RightSidePromoterAnimator->object();

  Button& more = AddButton(strips, "MoreGames", Bottom({0, 72}, kButtonSize), "More Games");
  more.onClick.Add(promoter, &QuitPanelGamesPromoter::OurMoreGamesClick);
  promoter.Ios_MoreGames = more.object().SetActive(false);
}

}  // namespace game
