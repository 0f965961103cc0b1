/*
 * Builds the older menu scene: a main column of buttons, eight level grids, a weapon carousel and
 * a map carousel. One MenuController1, on an object apart from the screen, receives handles to the
 * pieces and the clicks of most buttons. Carousel pages and grids are stacked in one place and
 * appended to its lists in order, so a position in a list stands for a map, weapon or campaign.
 * Apart from the main buttons and the empty level container, the parts start hidden and are left
 * for the controller to show.
 */
#include <fmt/format.h>

#include "content/screens/kit/Kit.h"
#include "content/screens/legacy/OlderScreens.h"
#include "foundation/GameState.h"
#include "menus/legacy/TemplateMenu.h"

namespace game {
namespace {

using namespace kit;

/// The template's eight maps, with the pictures that stand for them.
struct MapPage {
  Term title;
  Sprite picture;
};
// The order here becomes the order of menu.Maps. Too many entries would not compile, but too few
// would, leaving blank pages at the end.
const MapPage kMapPages[MenuController1::kMaps] = {
    {"Green Valley", "Story/Stills/Valley"}, {"Old Port", "Story/Stills/Port"},
    {"Homecoming", "Story/Stills/Return"},   {"River Camp", "Story/Camp/Sky"},
    {"The Raid", "Story/Raid/Sky"},          {"Rust Belt", "Story/Rust/Sky"},
    {"High Meadow", "Story/Valley/Meadow"},  {"Last Harbour", "Story/Port/Sky"}};

/// The carousel's weapons, by the pictures of the shop.
constexpr std::string_view kWeaponPictures[MenuController1::kWeapons] = {
    "2",  "4",  "5", "3", "6", "7", "10", "13", "15", "16",
    "18", "20", "2", "4", "5", "3", "6",  "7",  "10"};

// Adds one campaign's page and appends it, hidden, to levels. Campaign is the component type that
// goes on the page, and it must have unlocked and locked members that can be indexed by level. On
// a 960-wide screen the page starts at 0.36 * 960 = 345, just past the main buttons, which end at
// 40 + 280 = 320.
template <class Campaign>
void AddLevelGrid(Object& parent, int campaign, std::vector<Handle<Object>>& levels) {
  // Right of the main buttons on every screen, from 4:3 to 21:9.
  Object& page =
      AddPanel(parent, fmt::format("Levels{}", campaign), Share({0.36f, 0.12f}, {0.97f, 0.78f}));
  // The heading joins a localised word to a number, so it is put together here and passed as
  // finished text instead of as a Term.
  AddText(page, "Title", TopStrip(56, 14), fmt::format("{} {}", Localized("Campaign"), campaign),
          kHeading);
  // Eight columns need 8 * 56 + 7 * 10 = 518 units. The narrowest page, 0.61 * 960 = 585 less 48
  // of margins, leaves 537, so wider cells or gaps would soon overflow at 4:3.
  Object& grid = AddGrid(page, "Grid", Fill().Inset(24, 76, 24, 24), 8, {56, 150}, 10);
  auto& unlock = page.Add<Campaign>();
  // Levels count from 0 in the arrays and from 1 in names and on the cards: unlocked[0] is the
  // card that reads 1.
  for (int level = 0; level < CampaignUnlock::kLevels; ++level) {
    Object& cell = AddBox(grid, fmt::format("Level{}", level + 1));
    Object& open = AddCard(cell, "Open", Fill());
    AddText(open, "Number", Fill(), std::to_string(level + 1), kTitle);
    MakeButton(open).onClick.Add([] {});
    // Lies exactly over the open card in the same cell. Neither is hidden here; the page's
    // component holds both under one index to switch between them.
    Object& shut = AddCard(cell, "Locked", Fill(), kSunken);
    AddIcon(shut, "Lock", Sized(44, 44), "UI/Lock", kMuted);
    unlock.unlocked[level] = open;
    unlock.locked[level] = shut;
  }
  levels.emplace_back(page.SetActive(false));
}

// The calls are written out because the component type differs for each campaign and has to be
// known at compile time. Their order matters: campaign 1 lands in Levels[0] and campaign 8 in
// Levels[7].
void AddLevels(Object& screen, MenuController1& menu) {
  Object& levelGui = AddBox(screen, "LevelGui");
  menu.levelGui = levelGui;
  AddLevelGrid<Campaign1_Unlock>(levelGui, 1, menu.Levels);
  AddLevelGrid<Campaign2_Unlock>(levelGui, 2, menu.Levels);
  AddLevelGrid<Campaign3_Unlock>(levelGui, 3, menu.Levels);
  AddLevelGrid<Campaign4_Unlock>(levelGui, 4, menu.Levels);
  AddLevelGrid<Campaign5_Unlock>(levelGui, 5, menu.Levels);
  AddLevelGrid<Campaign6_Unlock>(levelGui, 6, menu.Levels);
  AddLevelGrid<Campaign7_Unlock>(levelGui, 7, menu.Levels);
  AddLevelGrid<Campaign8_Unlock>(levelGui, 8, menu.Levels);
}

void AddMapCarousel(Object& screen, MenuController1& menu) {
  Object& mapGui = AddBox(screen, "MapGui");
  AddBlocker(mapGui, "Dim");
  Object& panel = AddPanel(mapGui, "Maps", Center({0, 0}, {920, 600}));
  AddLabel(panel, "Title", TopStrip(60, 12), "Choose a map", kTitle);
  // The cards are all centred on the same spot and all hidden, so no map shows until the
  // controller picks one. A card of 720 in a panel of 920 leaves 100 at each side, room for an
  // arrow of 72 set 14 in.
  for (const MapPage& page : kMapPages) {
    Object& card = AddCard(panel, page.title, Center({0, 10}, {720, 400}));
    Image& picture = AddPicture(card, "Picture", Fill(8), page.picture);
    picture.fit = Image::Fit::Cover;
    // The insets of 8 match the picture's margin, so the shade covers just the picture's lowest 70
    // units, behind the name.
    AddColor(card, "Shade", BottomStrip(70, 8).Inset(8, 0), kGlass);
    AddLabel(card, "Name", BottomStrip(70, 8), page.title, kHeading.Shadowed());
    menu.Maps.emplace_back(card.SetActive(false));
  }
  Button& prev = AddIconButton(panel, "Prev", Left({14, 10}, {72, 72}), "chevron_left");
  Button& next = AddIconButton(panel, "Next", Right({14, 10}, {72, 72}), "chevron_right");
  prev.onClick.Add(menu, &MenuController1::BackMap);
  next.onClick.Add(menu, &MenuController1::nextMap);
  menu.prevButton = prev.object();
  menu.nextButton = next.object();
  Object& buttons = AddRow(panel, "Buttons", BottomStrip(76, 24), 24);
  // Select, Watch and Locked are separate buttons for the controller to choose from. If all are
  // shown they take 3 * 240 + 2 * 24 = 768 units, which still fits the panel. Locked gets no
  // handler.
  Button& select = AddPrimaryButton(buttons, "Select", Sized(240, 68), "Select", "check");
  Button& watch = AddButton(buttons, "Watch", Sized(240, 68), "Watch video", "smart_display");
  Button& lock = AddButton(buttons, "Locked", Sized(240, 68), "Locked", "lock", kSunken);
  menu.selectButton = select.object();
  menu.watchButton = watch.object();
  menu.lockButton = lock.object();
  select.onClick.Add(menu, &MenuController1::SelectedMap);
  watch.onClick.Add(menu, &MenuController1::UnlockByWatchVid);
  Button& back = AddCloseButton(panel);
  back.onClick.Add(menu, &MenuController1::HideMapGui);
  // The handle is to the outer box, so the dimming blocker and the panel come and go together.
  menu.mapGui = mapGui.SetActive(false);
}

void AddWeaponCarousel(Object& screen, MenuController1& menu) {
  Object& panel = AddPanel(screen, "Weapons", Center({0, -30}, {900, 520}));
  AddLabel(panel, "Title", TopStrip(56, 12), "Armoury", kTitle);
  for (int gun = 0; gun < MenuController1::kWeapons; ++gun) {
    Object& page = AddCard(panel, fmt::format("Weapon{}", gun + 1), Center({0, 20}, {620, 300}));
    // The table holds the last part of the picture's path: gun 0 is Weapon1 with Guns/2. Pictures
    // repeat from gun 12, which shows Guns/2 again, so a picture does not identify a weapon.
    AddPicture(page, "Picture", Fill(20), fmt::format("Guns/{}", kWeaponPictures[gun]));
    // Unlike the maps, the first weapon is already active, so the panel has a page to show as soon
    // as it opens.
    menu.waponsList.emplace_back(page.SetActive(gun == 0));
  }
  Button& prev = AddIconButton(panel, "Prev", Left({24, 20}, {72, 72}), "chevron_left");
  Button& next = AddIconButton(panel, "Next", Right({24, 20}, {72, 72}), "chevron_right");
  prev.onClick.Add(menu, &MenuController1::BackFunction);
  next.onClick.Add(menu, &MenuController1::NextFunction);
  Object& buttons = AddRow(panel, "Buttons", BottomStrip(76, 24), 24);
  Button& select = AddPrimaryButton(buttons, "Select", Sized(240, 68), "Select", "check");
  Button& watch = AddButton(buttons, "Watch", Sized(240, 68), "Watch video", "smart_display");
  Button& lock = AddButton(buttons, "Locked", Sized(240, 68), "Locked", "lock", kSunken);
  select.onClick.Add(menu, &MenuController1::SelectedGun);
  watch.onClick.Add(menu, &MenuController1::unlockGunshere);
  menu.selectGun = select.object();
  menu.watchVidGun = watch.object();
  menu.lockGUn = lock.object();
  AddCloseButton(panel).onClick.Add(menu, &MenuController1::hideWeapons);
  // Above, right of the logo: the bottom of the screen is the banner's.
  Object& strip = AddPanel(screen, "Slots", TopStrip(64, 12).Inset(360, 0, 40, 0));
  AddLabel(strip, "Hint", Fill(), "Every weapon here is yours to try", kSmall);
  // The carousel and the strip have no common box of their own, so both go in this list and have
  // to be switched together.
  menu.gunpannelGui = {panel.SetActive(false), strip.SetActive(false)};
}

void AddMain(Object& screen, MenuController1& menu) {
  Object& main = AddBox(screen, "MainGui");
  // Four buttons of 68 and three gaps of 16 take 320 of the 330 units; a fifth needs a taller
  // column.
  Object& column = AddColumn(main, "Buttons", Left({40, -60}, {280, 330}), 16);
  AddPrimaryButton(column, "Maps", Sized(280, 68), "Maps", "map")
      .onClick.Add(menu, &MenuController1::ShowMapGui);
  AddButton(column, "Weapons", Sized(280, 68), "Weapons", "shield")
      .onClick.Add(menu, &MenuController1::showWeapons);
  AddButton(column, "Rate", Sized(280, 68), "Rate", "star")
      .onClick.Add(menu, &MenuController1::Rate);
  AddButton(column, "More", Sized(280, 68), "More games", "apps")
      .onClick.Add(menu, &MenuController1::More);
  menu.mainGui = main;
}

}  // namespace

void BuildOlderMenuScene() {
  Object& screen = AddScreen("OlderMenu");
  AddBackdrop(screen);
  AddPicture(screen, "Logo", TopLeft({32, 24}, {300, 110}), "UI/Logo");

  Object& controller = scene::Create("MenuController");
  // This reference is used by all the helpers below, so it has to stay valid while the second
  // component is added to the same object.
  auto& menu = controller.Add<MenuController1>();
  controller.Add<MenuController>();

  // Later children lie over earlier ones, so the map carousel covers the other parts and the fade,
  // added after all four, covers the whole screen.
  AddMain(screen, menu);
  AddLevels(screen, menu);
  AddWeaponCarousel(screen, menu);
  AddMapCarousel(screen, menu);

  // The scene comes up from black.
  AddColor(screen, "Fade", Fill(), kNight).object().SetTag(MenuController::kFadeTag);
}

}  // namespace game
