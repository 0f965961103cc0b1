/*
 * Builds the screen shown while a mission loads and hands its parts to a MissionIntroManager. The
 * current mission decides both the pictures and the briefing. The briefing is stored in the
 * manager first and the lines are made from that stored copy, so the two start out the same. The
 * backdrop begins with the kit's default picture; the mission's pictures are handed over as a list
 * and not shown here.
 */
#include "content/screens/hud/MissionIntro.h"

#include "content/screens/kit/Kit.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/text/Typewriter.h"
#include "foundation/GameState.h"
#include "foundation/tables/MissionDetails.h"
#include "missions/CurrentMission.h"
#include "missions/intro/MissionIntroManager.h"

namespace game {
namespace {

using namespace kit;

/// The mission's own picture where there is one, or else any of the general ones.
std::vector<Sprite> LoadingPictures() {
  if (const Sprite own =
          Sprite::Find("Missions/" + MissionDetails::GetFileName(CurrentMission()))) {
    return {own};
  }
  const std::vector<Sprite> general = Sprite::Sheet("Loading");
  // The list is never empty, so whoever picks from it has at least the plain backdrop.
  return general.empty() ? std::vector<Sprite>{"UI/Backdrop"} : general;
}

MissionIntroManager::Texts Briefing() {
  const MissionDetails& details = MissionDetails::GetInstance();
  const int number = details.GetMissionNumberFromEnum(CurrentMission());
  const MissionDetails::Mission* mission = details.FindByNumber(number);
  // A mission that the table does not list is given no day or place. Those two lines are still
  // built, but start without text.
  if (!mission) return {.titleText = Localized("Training"), .dateText = Localized("Firing range")};
  return {.titleText = Localized(mission->title),
          .dayText = fmt::format("{} {}", Localized("Mission"), number),
          .dateText = Localized(mission->description),
          .placeText = mission->latLong};
}

// Takes finished text, translated once in Briefing, so a line does not follow a later change of
// language as a label would.
Text& AddLine(Object& parent, Name name, const Place& place, std::string_view text,
              const Type& type) {
  Text& line = AddText(parent, name, place, text, type.Left().Shadowed());
  line.object().Add<Typewriter>();
  return line;
}

}  // namespace

void BuildMissionIntroScene() {
  Object& screen = AddScreen("MissionIntro");
  auto& intro = screen.Add<MissionIntroManager>();
  intro.allLoadingScreens = LoadingPictures();
  intro.loading = AddBackdrop(screen);
  AddPicture(screen, "Shade", BottomStrip(460), "UI/FadeUp", kNight).fit = Image::Fit::Stretch;

  // There is no time to type it out: the mission loads after three quarters of a second.
  const MissionIntroManager::Texts& text = intro.currentText = Briefing();
  // The lines are children of this box, so they slide in together. Within its 210 units the day
  // takes 0 to 30 from the top, the title 30 to 102, the date 106 to 174 and the place 184 to 210.
  Object& lines = SlideIn(AddBox(screen, "Briefing", BottomLeft({56, 44}, {660, 210})), {-40, 0});
  AddColor(lines, "Rule", LeftStrip(5, -22), kAmber);
  intro.day = AddLine(lines, "Day", TopStrip(30), text.dayText, kHeading.Tinted(kAmber));
  intro.title = AddLine(lines, "Title", TopStrip(72, 30), text.titleText, kDisplay);
  intro.date = AddLine(lines, "Date", TopStrip(68, 106), text.dateText, kBody.Top());
  intro.place = AddLine(lines, "Place", BottomStrip(26), text.placeText, kCaption);

  AddSpinner(screen, "Spinner", BottomRight({48, 44}, {52, 52}));
  intro.loadingText =
      AddLabel(screen, BottomRight({112, 44}, {130, 52}), "Loading", kHeading.Right()).object();
  intro.audioSource = screen.Add<AudioSource>("Sounds/UI/Type");
  intro.musicSource = screen.Add<AudioSource>("Sounds/UI/Whoosh");
  intro.musicSource->playOnEnable = true;
}

}  // namespace game
