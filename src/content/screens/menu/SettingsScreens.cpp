// The settings screen, its language page, and the first start's language chooser.
#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/SettingsSwitches.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/text/Localization.h"
#include "foundation/localization/LanguageMenu.h"
#include "foundation/localization/LocalizationTable.h"
#include "menus/hub/GUIManager.h"
#include "menus/settings/SettingsManager.h"

namespace game {
namespace {

using namespace kit;

// Above the online popups' canvas, which has order 8, so nothing of the menu covers the first
// choice.
constexpr int kChooserOrder = 30;
// Three cells and two gaps of 14 take 736 units. The chooser has 740 to give (800 less 30 on
// either side), so a wider cell would not fit there.
constexpr Vec2 kLanguageCell{236.0f, 64.0f};
constexpr float kRowHeight = 84.0f;

// The two faces of one switch, as handles for the settings to keep. For the graphics row, on
// stands for high and off for low.
struct SwitchLooks {
  Handle<Object> on;
  Handle<Object> off;
};

/// A row with an icon, a caption and a switch whose two looks the settings show in turn.
SwitchLooks AddSwitchRow(Object& list, Name name, float height, Term caption, IconName icon,
                         SettingsManager& settings, void (SettingsManager::*flip)()) {
  // Both faces are built in the same place and neither is hidden here; the settings hold the
  // handles and must show one of them. The click goes to the member function passed as flip, so
  // one builder serves sound, music and auto fire.
  Object& row = AddCard(list, name, TopStrip(height));
  AddIcon(row, "Icon", Left({22, 0}, {40, 40}), icon, kAmber);
  AddLabel(row, Fill().Inset(84, 8, 160, 8), caption, kHeading.Left());
  Object& button = AddBox(row, "Switch", Right({24, 0}, kSwitchSize));
  MakeButton(button).onClick.Add(settings, flip);
  return {AddSwitchFace(button, "On", Fill(), true), AddSwitchFace(button, "Off", Fill(), false)};
}

/// A quality switch reads better with words than with a knob.
SwitchLooks AddQualityRow(Object& list, float height, SettingsManager& settings) {
  // Returns its two faces in the same form as the other rows, High first, so the caller stores
  // them in the same way.
  Object& row = AddCard(list, "Quality", TopStrip(height));
  AddIcon(row, "Icon", Left({22, 0}, {40, 40}), "high_quality", kAmber);
  AddLabel(row, Fill().Inset(84, 8, 260, 8), "Graphics", kHeading.Left());
  Object& box = AddBox(row, "Switch", Right({24, 0}, {200, 52}));
  MakeButton(box).onClick.Add(settings, &SettingsManager::GraphicsHighLow);
  Object& high = AddShape(box, "High", Fill(), Shape::Button, kAmber).object();
  AddLabel(high, Fill(6), "High", Capitals(22, kInk));
  Object& low = AddShape(box, "Low", Fill(), Shape::Button, kSteel).object();
  AddLabel(low, Fill(6), "Low", Capitals(22, kPaper));
  return {high, low};
}

/// The language's own name, never translated, is what the settings read back.
Object& AddLanguageButton(Object& grid, std::string_view language, SettingsManager& settings) {
  // The language string is the object's name and the visible text alike. It has to stay exactly as
  // the table spells it, since the text is what a click passes on.
  Object& cell = AddCard(grid, language, Sized(kLanguageCell.x, kLanguageCell.y), kRaised);
  auto& entry = cell.Add<Language>();
  Object& chosen = AddShape(cell, "Chosen", Fill(), Shape::Outline, kAmber).object();
  AddIcon(chosen, "Tick", Right({14, 0}, {28, 28}), "check", kAmber);
  entry.unselectedImage = chosen;
  // An empty box that draws nothing: the entry has two fields for its looks, and here just the
  // outline with its tick is visible.
  entry.selectedImage = AddBox(cell, "Other");
  Text& name = AddText(cell, "Name", Fill().Inset(18, 6, 44, 6), language, kHeading.Left());
  entry.LanguageName = name;
  // Passes a handle to the text object and not the string, so the handler reads whatever the text
  // holds at the time of the click.
  MakeButton(cell).onClick.Add(settings, &SettingsManager::selectLanguage, Handle(&name));
  return cell;
}

// Used for the settings page and again for the first start's chooser, with one button for each
// language in the table. Each grid subscribes its own marks to the language change, so a choice
// made in one also updates the other.
Object& AddLanguageGrid(Object& parent, const Place& place, SettingsManager& settings) {
  Object& grid = AddGrid(parent, "Languages", place, 3, kLanguageCell, 14.0f);
  for (const std::string_view language : LocalizationTable::kLanguages) {
    AddLanguageButton(grid, language, settings);
  }
  auto& marks = grid.Add<ChangeLanguage>();
  localization::Changed().Add(marks, &ChangeLanguage::UpdateLanguage);
  return grid;
}

void AddSwitchPage(Object& page, SettingsManager& settings) {
  // The height is four rows of 84 and three gaps of 12: 336 + 36 = 372. A fifth row needs both
  // numbers changed.
  AddSettingsSwitches(page, Center({0, 30}, {760, 4 * kRowHeight + 36}), kRowHeight, settings);

  Button& language =
      AddButton(page, "Language", Bottom({0, 20}, {560, 68}), "Language", "translate");
  language.onClick.Add(settings, &SettingsManager::LanguagesButtonTap);
  // Shows the language in force while the menu is built; the component added below follows later
  // changes.
  Text& current = AddText(language.object(), "Current", Right({24, 0}, {170, 40}),
                          localization::Language(), kCaption.Right().Tinted(kAmber));
  auto& shown = current.object().Add<Setlanguangetext>();
  localization::Changed().Add(shown, &Setlanguangetext::Onlocalize);
  settings.selectlanguageButton = language.object();
}

}  // namespace

// Builds the column and stores both faces of every row in the settings, which must exist already.
// It does not choose which face shows. The rows are 12 units apart, the gap that the menu's page
// counts on for its height.
void AddSettingsSwitches(Object& parent, const Place& place, float rowHeight,
                         SettingsManager& settings) {
  Object& list = AddColumn(parent, "List", place, 12.0f);
  const SwitchLooks sound = AddSwitchRow(list, "Sound", rowHeight, "Sound effects", "volume_up",
                                         settings, &SettingsManager::SoundOnOff);
  settings.soundOnTexture = sound.on;
  settings.soundOffTexture = sound.off;
  const SwitchLooks music = AddSwitchRow(list, "Music", rowHeight, "Music", "music_note", settings,
                                         &SettingsManager::MusicOnOff);
  settings.musicOnTexture = music.on;
  settings.musicOffTexture = music.off;
  const SwitchLooks quality = AddQualityRow(list, rowHeight, settings);
  settings.graphicsHighTexture = quality.on;
  settings.graphicsLowTexture = quality.off;
  const SwitchLooks autoFire = AddSwitchRow(list, "AutoFire", rowHeight, "Auto fire", "gps_fixed",
                                            settings, &SettingsManager::AutoFireOnOff);
  settings.autoFireOnTexture = autoFire.on;
  settings.autoFireOffTexture = autoFire.off;
}

void AddSettingsScreen(MenuBuild& build) {
  GUIManager& hub = build.hub;
  // The switches live on the controller, which is always shown: a fresh install must get its
  // music turned on at the first menu start, before the screen is ever opened.
  auto& settings = build.controller.Add<SettingsManager>();
  // An object of its own, kept inactive: switching it on starts the track, which then loops, and
  // switching it off is how the music stays silent at first.
  Object& music = scene::Create("MenuMusic");
  auto& source = music.Add<AudioSource>(Sound("Music/Menu"));
  source.loop = true;
  source.playOnEnable = true;
  settings.bgmusic = music.SetActive(false);

  Object& screen = FadeIn(AddBox(build.screen, "Settings"));
  AddBackdrop(screen);
  AddColor(screen, "Dim", Fill(), kNight.WithAlpha(0.55f));
  AddTitleBar(screen, "Settings").back.onClick.Add(hub, &GUIManager::BackFromSettings);
  Object& body = AddBox(screen, "Body", BelowTitleBar());

  // The two pages share the body below the title bar. The switches start shown and the languages
  // hidden, so the screen opens on the switches.
  Object& switches = AddBox(body, "Switches");
  AddSwitchPage(switches, settings);
  Object& languages = AddBox(body, "LanguagePage");
  AddSectionHeading(languages, TopStrip(44, 8).Inset(120, 0), "Language");
  AddLanguageGrid(languages, Fill().Inset(120, 70, 120, 20), settings);

  // The settings and the hub each keep handles to the same two pages, so a page replaced here must
  // be replaced in both.
  settings.settingspanel = switches;
  settings.languagespanel = languages.SetActive(false);
  hub.Settingspanel = switches;
  hub.LanguagesPanel = languages;
  // Hiding the whole screen leaves the pages' own states alone: when it is shown again, the page
  // that was left active is the one in sight.
  hub.Settingobject = screen.SetActive(false);
}

void AddFirstLanguageChooser(GUIManager& hub) {
  Object& canvas = AddScreen("LanguageChooser", kChooserOrder);
  // Made before the chooser on the same canvas, so it darkens the menu and lies behind the
  // chooser. Both start hidden and are switched by separate hub fields.
  hub.languageSelectionBlocker = AddBlocker(canvas, "Blocker", 0.86f).SetActive(false);
  // Hidden until the hub shows it, so that the device's language is taken only on a first start.
  Object& chooser = AddPanel(canvas, "Chooser", Center({}, {800, 520}), kPanel.WithAlpha(1.0f));
  chooser.Add<DefaultLanguageSelector>();
  AddIcon(chooser, "Globe", TopLeft({28, 22}, {44, 44}), "language", kAmber);
  AddLabel(chooser, TopStrip(64, 16).Inset(88, 0, 28, 0), "Choose your language",
           kTitle.Sized(32).Left());
  AddColor(chooser, "Rule", TopStrip(2, 84), kAmber);
  // Requires the settings on the hub's own object, where AddSettingsScreen puts them. That builder
  // must have run before this one.
  AddLanguageGrid(chooser, Fill().Inset(30, 104, 30, 24), hub.object().Require<SettingsManager>());
  hub.languageSelectionParent = chooser.SetActive(false);
}

}  // namespace game
