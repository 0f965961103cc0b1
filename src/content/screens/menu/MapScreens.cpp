// The mission map: the chapter tabs, a row of mission cards for each chapter, the lock notices,
// and the download and weapon notices of a launch.

#include "content/screens/menu/MenuScreens.h"
#include "engine/audio/AudioSource.h"
#include "foundation/download/ZAV_DownloadingScreen.h"
#include "foundation/tables/MissionDetails.h"
#include "menus/hub/GUIManager.h"
#include "menus/map/ChapterButton.h"
#include "menus/map/LevelManager.h"
#include "menus/map/MissionScrollItem.h"
#include "menus/map/MissionScroller.h"
#include "menus/map/MissionScrollerMultiple.h"

namespace game {
namespace {

using namespace kit;

// The parts of a card are stacked by hand within these 440 units: the picture runs from 6 to 202,
// the title from 206 to 270, the description from 274 to 366, and the stars from 370 to 420. A
// shorter card makes the stars run into the description.
constexpr Vec2 kCardSize{300.0f, 440.0f};
constexpr float kCardGap = 20.0f;
// The title and the description are placed from this height, so a taller picture pushes both down.
// There are just 4 units between the description and the stars to take that up.
constexpr float kPictureHeight = 196.0f;
constexpr float kListHeader = 44.0f;
// The box of the mission lists leaves this height and 12 more free at its foot, 84 in all, whether
// or not the banner is shown.
constexpr float kBannerHeight = 72.0f;
// Sizes the table of looks and bounds both loops that build tabs and lists, so a new chapter needs
// its row in the table as well.
constexpr int kChapters = 3;
// Counted from zero, like the chapter numbers given to the map. It also serves as the index of the
// tab among the children of the chapter row.
constexpr int kEndlessChapter = 2;

/// What a chapter's tab and list say about it, and the mission whose picture stands for it.
struct Chapter {
  // Doubles as the name of the tab's object, as the name below doubles for the list's panel.
  Term number;
  Term name;
  Term summary;
  int pictureMission;  ///< A list position.
};
// The position in this table is the chapter's number: it goes to the tab's component, to the click
// that selects the chapter, and to the comparison with kEndlessChapter. Reordering the rows
// changes what those numbers mean.
constexpr Chapter kChapterLooks[kChapters] = {
    {"Chapter 1", "Into the Hills", "Jungle camps, tunnels and the mountain pass", 1},
    {"Chapter 2", "The Harbour", "The sea port, by day and by night", 32},
    {"Chapter 3", "Endless War", "Hold out against wave after wave", 39},
};

// Goes from the list position to the mission, and from the mission's SpriteNo to a sprite on the
// shared sheet. The sprite is returned as a copy, so it outlives the local sheet.
Sprite MissionPicture(int position) {
  const MissionDetails::Mission* mission = MissionDetails::GetInstance().FindByNumber(position);
  const std::vector<Sprite> sheet = Sprite::Sheet(MissionScrollItem::kSheet);
  // The null test must come first, since the others read the mission. A sheet of 40 sprites
  // accepts 0 to 39; a negative number, a larger one or an unknown position gives an empty sprite.
  // The signed size keeps the comparison right for negative numbers.
  if (!mission || mission->SpriteNo < 0 || mission->SpriteNo >= std::ssize(sheet)) return {};
  return sheet[mission->SpriteNo];
}

/// A picture that fills its place, with a shade at its foot for the text over it.
Image& AddCoverPicture(Object& parent, const Place& place, Sprite sprite) {
  // The frame holds the picture and then the shade, which therefore draws over it. The inner
  // picture is returned, not the frame, so that a caller can replace the steel tint or set the
  // sprite later.
  Object& frame = AddBox(parent, "Picture", place);
  Image& picture = AddPicture(frame, "Image", Fill(), std::move(sprite), kSteel);
  picture.fit = Image::Fit::Cover;
  Image& shade = AddPicture(frame, "Shade", BottomStrip(90), "UI/FadeUp", kNight.WithAlpha(0.85f));
  shade.fit = Image::Fit::Stretch;
  return picture;
}

/// A ribbon across a picture's top left corner.
Object& AddRibbon(Object& parent, Name name, Term term, IconName icon, Color color) {
  // Icon and text both take their ink from the ribbon's colour, so a new colour needs no other
  // change. The text starts at 42 because the icon ends at 36.
  Object& ribbon =
      AddShape(parent, name, TopLeft({10, 10}, {196, 40}), Shape::Pill, color).object();
  AddIcon(ribbon, "Icon", Left({10, 0}, {26, 26}), icon, InkFor(color));
  AddLabel(ribbon, Fill().Inset(42, 4, 12, 4), term, Capitals(17.0f, InkFor(color)).Left());
  return ribbon;
}

// The card. Its parts are looked up by the map's rules, so each has a job of its own.

void BuildCard(Object& root) {
  // Works on whatever root it is given, and serves as the card builder of both the chapter lists
  // and the older list. Texts and picture start empty; the card component keeps handles to the
  // parts that change from mission to mission.
  Put(root, Sized(kCardSize.x, kCardSize.y));
  root.Add<Image>(SpriteOf(Shape::Card), kRaised);
  AddShape(root, "Rim", Fill(), Shape::Outline, kSteel.WithAlpha(0.6f));
  MissionScrollItem& card = root.Add<MissionScrollItem>();

  card.missionImage = AddCoverPicture(root, TopStrip(kPictureHeight, 6).Inset(6, 0), {});
  // White takes the place of the steel tint that AddCoverPicture starts with, so the mission's
  // picture shows in its own colours.
  card.missionImage->color = colors::kWhite;
  card.missionTitle =
      AddText(root, "Title", TopStrip(64, kPictureHeight + 10).Inset(18, 0), "", kHeading.Left());
  card.missionDescription = AddText(
      root, "Description", TopStrip(92, kPictureHeight + 78).Inset(18, 0), "", kSmall.Left().Top());

  // The filled row lies exactly over the empty one, both stretched to the same box, so the stars
  // line up at any fill. A fill of 0 leaves just the empty row in sight.
  Object& stars = AddBox(root, "Stars", BottomLeft({18, 20}, {150, 50}));
  AddPicture(stars, "Empty", Fill(), "UI/StarRowEmpty").fit = Image::Fit::Stretch;
  card.starsImage = AddPicture(stars, "Filled", Fill(), "UI/StarRow");
  card.starsImage->fit = Image::Fit::Stretch;
  card.starsImage->SetFill(0.0f);

  // A sign without a handler: the click belongs to the root of the card, so a touch anywhere on it
  // starts the mission.
  Object& play =
      AddPicture(root, "Play", BottomRight({18, 18}, {56, 56}), "UI/Disc", kAmber).object();
  AddIcon(play, "Icon", Fill(10), "play_arrow", kInk);

  // Added after the title, stars and play disc, so its dark sheet covers them. It is not hidden
  // here: a new card looks locked until something hides lockImage.
  Object& lock = AddShape(root, "Lock", Fill(), Shape::Card, kNight.WithAlpha(0.62f)).object();
  AddPicture(lock, "Padlock", Top({0, 54}, {84, 84}), "UI/Lock", kPaper);
  AddLabel(lock, Top({0, 146}, {240, 32}), "Locked", kCaption.Tinted(kPaper));
  card.lockImage = lock;

  // The component keeps the moving bar, while the track around it is the bar's parent. Tint, label
  // and hiding go to the track, so switching the track on or off takes the bar and the word with
  // it.
  card.progressBar = AddBar(root, "Loading", BottomStrip(64, 10).Inset(10, 0));
  Object& track = *card.progressBar->object().parent();
  track.Require<Image>().color = kSunken;
  AddLabel(track, Fill(), "Loading", kHeading.Shadowed());
  track.SetActive(false);

  MakeButton(root).onClick.Add(card, &MissionScrollItem::PlayMission);
}

// An empty place as large as a card: it takes up room in the row and shows nothing.
void BuildFiller(Object& root) { Put(root, Sized(kCardSize.x, kCardSize.y)); }

// The chapter list.

void AddChapterTab(Object& row, LevelManager& map, int chapter) {
  // Builds a tab with its three states as boxes over each other: open, unselected and locked. The
  // open state starts shown and the other two hidden; the button component holds all three to
  // switch between them.
  const Chapter& look = kChapterLooks[chapter];
  // The width is 0 because the row shares its width equally among the tabs; the height alone
  // counts here.
  Object& tab = AddCard(row, look.number, Sized(0, 540));
  AddShape(tab, "Rim", Fill(), Shape::Outline, kSteel.WithAlpha(0.7f));
  ChapterButton& button = tab.Add<ChapterButton>();
  button.chapterNumber = chapter;

  AddCoverPicture(tab, TopStrip(300, 8).Inset(8, 0), MissionPicture(look.pictureMission)).color =
      colors::kWhite;
  AddLabel(tab, TopStrip(30, 318).Inset(24, 0), look.number, kCaption.Tinted(kAmber).Left());
  AddLabel(tab, TopStrip(46, 348).Inset(24, 0), look.name, kTitle.Sized(34).Left());
  AddLabel(tab, TopStrip(56, 398).Inset(24, 0), look.summary, kSmall.Left().Top());

  Object& open = AddBox(tab, "Open", BottomStrip(76));
  AddLabel(open, TopLeft({24, 0}, {200, 26}), "Progress", kCaption.Left());
  // The right inset of 90 keeps the bar clear of the disc, which reaches 74 units in from the edge
  // (20 + 54).
  button.progressIMage2 = AddBar(open, "Progress", BottomStrip(14, 24).Inset(24, 0, 90, 0));
  Object& go = AddPicture(open, "Go", BottomRight({20, 10}, {54, 54}), "UI/Disc", kAmber).object();
  AddIcon(go, "Icon", Fill(10), "chevron_right", kInk);
  button.normalState = open;

  Object& dim = AddBox(tab, "Unselected", Fill());
  AddShape(dim, "Veil", Fill(), Shape::Card, kNight.WithAlpha(0.4f));
  button.unselectedState = dim.SetActive(false);

  // The veil covers the same strip as the picture, so the chapter's name and summary stay
  // readable. The star count takes the bottom strip that the open state uses too, so the two must
  // not be shown together.
  Object& locked = AddBox(tab, "Locked", Fill());
  AddShape(locked, "Veil", TopStrip(300, 8).Inset(8, 0), Shape::Round, kNight.WithAlpha(0.66f));
  AddPicture(locked, "Padlock", Top({0, 104}, {92, 92}), "UI/Lock", kPaper);
  Object& need = AddBox(locked, "Stars", BottomStrip(76));
  AddIcon(need, "Star", TopLeft({22, 0}, {28, 28}), "UI/Star");
  AddLabel(need, TopStrip(28).Inset(56, 0, 100, 0), "Stars to open", kCaption.Left());
  button.fractionText =
      AddText(need, "Fraction", TopRight({24, -2}, {120, 32}), "", kNumber.Sized(26).Right());
  button.progressIMage = AddBar(need, "Progress", BottomStrip(14, 24).Inset(24, 0));
  button.lockedState = locked.SetActive(false);

  // Tabs are appended in the order they are built, so the index in this list equals the chapter's
  // number as long as the caller loops upwards from 0.
  map.chapterButtons.emplace_back(button);
  // The chapter is bound to the click as an argument, which lets the tabs share one handler.
  MakeButton(tab).onClick.Add(map, &LevelManager::SelectChapter, chapter);
}

/// The endless chapter's two looks: ordinary, or a tournament that the player has joined.
void AddEndlessLooks(Object& parent, LevelManager& map, const Place& place) {
  // Adds one object to each of the map's two endless lists; the endless mission list's header adds
  // a second. A switch of looks has to go through the whole lists, or the tab and the header would
  // disagree.
  Object& normal = AddBox(parent, "EndlessNormal", place);
  AddRibbon(normal, "Ribbon", "Endless", "all_inclusive", kSteel);
  Object& tournament = AddBox(parent, "EndlessTournament", place);
  AddShape(tournament, "Rim", Fill(), Shape::Outline, kAmber);
  AddRibbon(tournament, "Ribbon", "Tournament", "emoji_events", kAmber);
  map.endlessNormalImages.emplace_back(normal);
  map.endlessTournamentImages.emplace_back(tournament.SetActive(false));
}

// The mission lists.

void AddMissionList(Object& lists, LevelManager& map, MissionScrollerMultiple& scroller,
                    int chapter) {
  // The panels of the three chapters fill the same box and none is hidden here. Whoever shows the
  // lists must choose one through scrollTransform.
  const Chapter& look = kChapterLooks[chapter];
  Object& panel = AddBox(lists, look.name, Fill());
  Object& header = AddBox(panel, "Header", TopStrip(kListHeader));
  AddColor(header, "Tick", Left({0, 0}, {5, 24}), kAmber);
  AddLabel(header, LeftStrip(130, 16), look.number, kCaption.Tinted(kAmber).Left());
  AddLabel(header, Fill().Inset(150, 0, 0, 0), look.name, kHeading.Left());
  if (chapter == kEndlessChapter) {
    Object& normal = AddBox(header, "EndlessNormal", RightStrip(520));
    AddLabel(normal, Fill(), "Survive as long as you can", kSmall.Right());
    Object& tournament = AddBox(header, "EndlessTournament", RightStrip(520));
    AddLabel(tournament, Fill(), "Tournament on: every kill counts",
             kCaption.Tinted(kAmber).Right());
    map.endlessNormalImages.emplace_back(normal);
    map.endlessTournamentImages.emplace_back(tournament.SetActive(false));
  }

  const ScrollList list =
      AddScrollRow(panel, "List", Fill().Inset(0, kListHeader + 6, 0, 0), kCardGap);
  // The padding keeps the first and last card 16 units off the ends of the row, and the alignment
  // centres the cards in its height.
  LineLayout& row = list.content.Require<LineLayout>();
  row.padding = {16.0f, 0.0f, 16.0f, 0.0f};
  row.alignment = {0.0f, 0.5f};
  // These three lists grow together, one entry for each chapter, so one index finds the content,
  // its frame and the panel. Skipping one of them for a chapter would shift the later ones.
  scroller.ScrollContent.emplace_back(list.content);
  scroller.contentRect.emplace_back(list.content.Require<Frame>());
  scroller.scrollTransform.emplace_back(panel);
}

// Sits in the strip that the lists leave free, so it covers no cards. It starts hidden, with an
// empty star count.
void AddLockBanner(Object& missions, LevelManager& map) {
  Object& banner = AddCard(missions, "ChapterLock", BottomStrip(kBannerHeight), kGlass);
  AddShape(banner, "Rim", Fill(), Shape::Outline, kAmber.WithAlpha(0.7f));
  AddPicture(banner, "Padlock", Left({18, 0}, {40, 40}), "UI/Lock", kAmber);
  AddLabel(banner, Share({0, 0.5f}, {0.6f, 1}).Inset(72, 0, 0, 2), "Chapter locked",
           kHeading.Left());
  AddLabel(banner, Share({0, 0}, {0.6f, 0.5f}).Inset(72, 2, 0, 0),
           "Earn stars in the missions before it to open this chapter", kSmall.Left());
  Object& count = AddBox(banner, "Count", RightStrip(330, 18));
  AddIcon(count, "Star", TopLeft({0, 8}, {28, 28}), "UI/Star");
  map.chapterLockText =
      AddText(count, "Stars", TopStrip(34, 6).Inset(36, 0, 0, 0), "", kNumber.Sized(26).Left());
  map.chapterLockProgress = AddBar(count, "Progress", BottomStrip(12, 12));
  map.chapterLockDialogue = banner.SetActive(false);
}

// Notices over the map.

void AddLockPopup(Object& parent, LevelManager& map) {
  // The close button and OK do the same thing. The ring ends at 178 and the words begin at 204, so
  // a larger ring needs a larger inset there.
  const Dialog dialog = AddDialog(parent, "ChapterLockedWindow", "Chapter locked", {640, 420});
  AddCloseButton(dialog.panel).onClick.Add(map, &LevelManager::HideChapterLockWindow);
  Image& ring = AddRing(dialog.body, "Ring", Left({8, 0}, {170, 170}), kAmber, 0.0f);
  map.progressIMage = ring;
  map.percentageText = AddText(ring.object(), "Percentage", Fill(24), "", kNumber.Sized(36));
  Object& words = AddBox(dialog.body, "Words", Fill().Inset(204, 0, 0, 0));
  AddLabel(words, TopStrip(96, 10), "Earn stars in the missions before it to open this chapter",
           kBody.Left().Top());
  AddIcon(words, "Star", BottomLeft({0, 30}, {36, 36}), "UI/Star");
  map.fractionText =
      AddText(words, "Fraction", BottomStrip(44, 26).Inset(46, 0, 0, 0), "", kNumber.Left());
  AddPrimaryButton(dialog.buttons, "OK", Sized(0, kButtonSize.y), "OK")
      .onClick.Add(map, &LevelManager::HideChapterLockWindow);
  map.chapterLockedWindow = dialog.root.SetActive(false);
}

// The cross and Cancel share one handler, so both ways out end in the same place.
void AddDownloadPanel(Object& parent, LevelManager& map) {
  const Dialog dialog = AddDialog(parent, "DownloadPanel", "Download", {640, 380});
  AddCloseButton(dialog.panel).onClick.Add(map, &LevelManager::CloseDownloadPanelButton);
  map.downloadTextHeading =
      AddLabel(dialog.body, TopStrip(40, 6), "Downloading the mission", kHeading.Left());
  map.downloadBar = AddBar(dialog.body, "Bar", TopStrip(22, 62), kAmber, 0.0f);
  map.downloadText =
      AddText(dialog.body, "Progress", TopStrip(34, 96), "", kNumber.Sized(24).Right());
  // Takes the place of the heading and the bar, not a place of its own: it spans 6 to 86, they
  // span 6 to 46 and 62 to 84. It starts hidden, and showing it calls for hiding those two.
  map.errorText =
      AddText(dialog.body, "Error", TopStrip(80, 6), "", kBody.Left().Top().Tinted(kDanger));
  map.errorText->object().SetActive(false);
  AddButton(dialog.buttons, "Cancel", Sized(0, kButtonSize.y), "Cancel")
      .onClick.Add(map, &LevelManager::CloseDownloadPanelButton);
  map.downloadPanel = dialog.root.SetActive(false);
}

// The message is empty until the map fills it in. The close handler outlives this function, which
// is fine because root refers to the object in the scene and not to the local dialog.
void AddWeaponNotice(Object& parent, LevelManager& map) {
  const Dialog dialog = AddDialog(parent, "MissionErrorNotification", "Wrong weapon", {640, 360});
  Object& root = dialog.root;
  AddCloseButton(dialog.panel).onClick.Add([&root] { root.SetActive(false); });
  map.missionErrorText = AddText(dialog.body, "Message", Fill(), "", kBody.Left().Top());
  AddPrimaryButton(dialog.buttons, "Shop", Sized(0, kButtonSize.y), "Shop", "shopping_cart")
      .onClick.Add(map, &LevelManager::TakeToShop);
  map.missionErrorNotification = root.SetActive(false);
}

// The map's world half: the chapter's country, far behind the screen.

Object& BuildWorldHalf(Object& world) {
  // Lives on the world canvas, apart from the map's screen, so hiding one does not hide the other;
  // the hub gets a handle to each. It starts with the first chapter's picture, or none if that
  // mission is not found.
  Object& half = AddBox(world, "MapWorld");
  AddBackdrop(half, MissionPicture(kChapterLooks[0].pictureMission)).color = kSteel;
  AddPicture(half, "Vignette", Fill(), "UI/Vignette", kNight).fit = Image::Fit::Stretch;
  return half.SetActive(false);
}

}  // namespace

void BuildMapScreens(MenuBuild& build) {
  // The map's rules and lists live beside the panels, so that closing the map ends no launch.
  Object& holder = scene::Create("LevelManager");
  // Made before the panels, because their builders store handles in it and bind clicks to it.
  LevelManager& map = holder.Add<LevelManager>();
  MissionScrollerMultiple& scroller = holder.Add<MissionScrollerMultiple>();
  scroller.ScrollItem = {"MissionCard", BuildCard};
  holder.Add<AudioSource>();
  map.sceneAssetDownloader = holder.Add<ZAV_DownloadingScreen>();

  Object& screen = AddBox(build.screen, "Map");
  AddBackdrop(screen).color = kSteel;
  AddColor(screen, "Dim", Fill(), kNight.WithAlpha(0.55f));
  // The map names what it shows, in the player's language: chapters first.
  const TitleBar bar = AddTitleBar(screen, "Select Chapter");
  map.titleText = bar.title;
  // The hub is looked up at the moment of the click and tested, so a click without a hub does
  // nothing.
  bar.back.onClick.Add([] {
    if (GUIManager::instance) GUIManager::instance->BackFromMapGui();
  });
  Button& video = AddButton(bar.right, "WatchVideoMission", Sized(330, 60), "Unlock next mission",
                            "smart_display");
  video.onClick.Add([] {
    if (GUIManager::instance) GUIManager::instance->WatchVideoForMission();
  });

  Object& chapters = AddRow(screen, "ChapterList", BelowTitleBar(), 24.0f);
  chapters.Require<LineLayout>().sharesEqually = true;
  for (int chapter = 0; chapter < kChapters; ++chapter) AddChapterTab(chapters, map, chapter);
  // Relies on the row having nothing but tabs as children, added in chapter order. It must follow
  // the loop, and anything put into the row earlier would shift the index. The place repeats the
  // picture's, so the ribbon lands on its corner.
  AddEndlessLooks(chapters.child(kEndlessChapter), map, TopStrip(300, 8).Inset(8, 0));
  map.chaptersCanvas = chapters;

  // Shares its area with the chapter row. It starts hidden and the chapters shown, so the map
  // first opens on the chapters.
  Object& missions = AddBox(screen, "MissionList", BelowTitleBar());
  Object& lists = AddBox(missions, "Lists", Fill().Inset(0, 0, 0, kBannerHeight + 12));
  for (int chapter = 0; chapter < kChapters; ++chapter) {
    AddMissionList(lists, map, scroller, chapter);
  }
  AddLockBanner(missions, map);
  map.missionsCanvas = missions.SetActive(false);

  // The notices come after both lists so that they draw in front of them.
  AddLockPopup(screen, map);
  AddDownloadPanel(screen, map);
  AddWeaponNotice(screen, map);

  // The older single list answers the menu's debug command; it has its own hidden row.
  MissionScroller& older = build.controller.Add<MissionScroller>();
  const ScrollList olderList = AddScrollRow(screen, "OlderMissionList", Fill(), kCardGap);
  older.ScrollContent = olderList.content;
  older.contentRect = olderList.content.Require<Frame>();
  older.ScrollItem = {"MissionCard", BuildCard};
  older.ScrollItem2 = {"Filler", BuildFiller};
  // The parent of the view is the whole scroll row, so hiding it hides the view and its content
  // together.
  olderList.view.object().parent()->SetActive(false);

  // The screen and its world half are both handed over hidden, and the hub needs both to show the
  // map. The video button is hidden separately, so it stays out of sight when the screen opens
  // until it is switched on.
  build.hub.mapGui = screen.SetActive(false);
  build.hub.mapGuiWorld = BuildWorldHalf(build.world);
  build.hub.watchVideoMission = video.object().SetActive(false);
}

}  // namespace game
