// Pause, settings and the revive offer.
#include "content/screens/hud/HudParts.h"
#include "content/screens/menu/SettingsSwitches.h"
#include "engine/audio/AudioSource.h"
#include "foundation/SoundSettings.h"
#include "menus/settings/SettingsManager.h"
#include "player/controls/SensitivityManager.h"

namespace game {
namespace {

using namespace kit;

constexpr Place kDialogButton = Sized(0, kButtonSize.y);
constexpr float kSwitchRowHeight = 64.0f;

/// Shows the sound switch as the preference stands, whenever the pause screen opens.
class SoundSwitch final : public Component {
  // SoundEffectsOn is read again on each enable, so a preference changed elsewhere still shows
  // correctly the next time. The two parts are found by the names that AddSoundSwitch gives them,
  // and exactly one of them is left active.
  void OnEnable() override {
    object().Part("On").SetActive(SoundEffectsOn());
    object().Part("Off").SetActive(!SoundEffectsOn());
  }
};

void AddSoundSwitch(GUIManagerInGame& manager, Object& panel) {
  Button& button = AddIconButton(panel, "Sound", TopRight({24, 10}, {68, 52}), {});
  // The manager keeps the same two icon objects that SoundSwitch looks up as "On" and "Off", so a
  // renamed icon must be renamed in OnEnable too.
  manager.soundOnTexture = AddIcon(button.object(), "On", Fill(10), "volume_up").object();
  manager.soundOffTexture =
      AddIcon(button.object(), "Off", Fill(10), "volume_off", kMuted).object();
  // Added after both icons, so that the parts exist whenever OnEnable runs.
  button.object().Add<SoundSwitch>();
  button.onClick.Add(manager, &GUIManagerInGame::SoundOnOff);
}

void AddPause(Hud& hud) {
  GUIManagerInGame& manager = hud.manager;
  const Dialog dialog = AddDialog(hud.dialogs, "PausePanel", "Game Paused", {780, 380});
  AddSoundSwitch(manager, dialog.panel);
  Object& heading = AddBox(dialog.body, "Top Content", TopStrip(84));
  AddText(heading, "Title", BottomStrip(48, 8), "", kTitle.Tinted(kAmber).Left());
  AddLabel(heading, TopStrip(26), "Mission", kCaption.Left());
  manager.hint = AddHint(dialog.body, BottomStrip(72, 10));

  AddButton(dialog.buttons, "Menu", kDialogButton, "Menu", "home")
      .onClick.Add(manager, &GUIManagerInGame::Menu);
  AddButton(dialog.buttons, "Retry", kDialogButton, "Retry", "replay")
      .onClick.Add(manager, &GUIManagerInGame::Retry);
  Button& resume =
      AddPrimaryButton(dialog.buttons, "Resume", kDialogButton, "Resume", "play_arrow");
  resume.onClick.Add(manager, &GUIManagerInGame::Resume);
  // The player side gets the same button as the click handler above, so replacing this button
  // means updating both uses.
  hud.player.resume = &resume;
  // Left active on purpose, unlike the revive panel; AddDialogs relies on it.
  manager.pausePanelObj = dialog.root;
}

void AddSettings(Hud& hud) {
  GUIManagerInGame& manager = hud.manager;
  const Dialog dialog = AddDialog(hud.dialogs, "SettingsPanel", "Settings", {780, 590});
  Object& row = AddCard(dialog.body, "Sensitivity", TopStrip(72));
  AddIcon(row, "Icon", Left({18, 0}, {34, 34}), "open_with", kAmber);
  AddLabel(row, Share({0, 0}, {0.45f, 1}).Inset(68, 8, 0, 8), "Sensitivity", kHeading.Left());
  // SensitivityManager sits on the manager's object and not in the dialog, so hiding the settings
  // panel does not switch it off. Only its slider, with the limits 0.8 and 8, lives in the panel.
  manager.object().Add<SensitivityManager>().senSlider =
      AddSlider(row, "Slider", Right({20, 0}, {360, 48}), 0.8f, 8.0f);
  // The audio source goes on the root before SettingsManager joins it in the next call, so it is
  // already there when that component starts.
  dialog.root.Add<AudioSource>();
  // The top inset of 84 clears the 72 high sensitivity card and leaves a gap of 12.
  AddSettingsSwitches(dialog.body, Fill().Inset(0, 84, 0, 0), kSwitchRowHeight,
                      dialog.root.Add<SettingsManager>());

  AddPrimaryButton(dialog.buttons, "Done", kDialogButton, "Done", "check")
      .onClick.Add(manager, &GUIManagerInGame::SettingDone);
  manager.settingsPanel = dialog.root;
}

void AddReviveOffer(Hud& hud) {
  GUIManagerInGame& manager = hud.manager;
  const Dialog dialog = AddDialog(hud.dialogs, "RevivePanel", "You are down", {660, 360});
  // Recolours the dialog's own backdrop to a dark red, two thirds opaque, so the scene stays
  // visible behind the offer.
  dialog.root.Require<Image>().color = Color::Hex(0x2A0505, 0.66f);
  // The emblem is 140 wide and the text beside it starts at 168, which leaves a gap of 28. A wider
  // emblem needs a larger inset there.
  Object& emblem = AddBox(dialog.body, "Emblem", Left({}, {140, 140}));
  AddPicture(emblem, "Glow", Fill(-16), "UI/Glow", kDanger.WithAlpha(0.55f));
  AddIcon(emblem, "Heart", Fill(16), "favorite", kDanger).object().Add<Throb>(1.12f, 1.0f, 0.8f);
  AddLabel(dialog.body, Fill().Inset(168, 0, 0, 0), "Watch a video to get back into the fight",
           kBody.Sized(30).Left());

  AddButton(dialog.buttons, "GiveUp", kDialogButton, "Give up", "close")
      .onClick.Add(manager, &GUIManagerInGame::SkipFullHealthAdPanel);
  AddPrimaryButton(dialog.buttons, "Revive", kDialogButton, "Revive", "play_circle_filled")
      .onClick.Add(manager, &GUIManagerInGame::ShowAD);
  // SetActive returns the object, so the panel is hidden and stored in one step. It must start
  // hidden because, unlike pause and settings, nothing in it has to start with the scene.
  manager.AdHealthMenu = dialog.root.SetActive(false);
}

}  // namespace

// Pause and settings start shown, so that what is in them starts with the scene. The HUD hides
// them before the first picture.
void AddDialogs(Hud& hud) {
  AddReviveOffer(hud);
  AddPause(hud);
  AddSettings(hud);
}

}  // namespace game
