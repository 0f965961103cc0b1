/*
 * Shows a loading picture, then loads the mission scene, either on the timer that Start sets or at
 * the end of a typed briefing. Each line of the briefing goes through QueueLine, which waits in
 * silence, and TypeLine, which types it and passes on the step that follows. The last step and the
 * skip button both end in LastCallBack.
 */
#include "missions/intro/MissionIntroManager.h"

#include "ads/AdsManager_QMX.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/Typewriter.h"
#include "foundation/PrefKeys.h"
#include "missions/CurrentMission.h"

namespace game {

void MissionIntroManager::OnEnable() {
  // Without a picture to pick, the image keeps the sprite it has.
  if (allLoadingScreens.empty()) return log::Error("There is no loading picture");
  loading->sprite = random::Pick(allLoadingScreens);
}

void MissionIntroManager::Start() {
  if (AdsManager_QMX::_instance && !MissionIs(AllMissions::k_Tutorial)) {
    AdsManager_QMX::_instance->Show_AdmobStaticInterstitial();
  }
  musicSource->volume = prefs::GetInt(keys::kMusic) == keys::kOff ? 0.0f : 1.0f;
  After(0.75f, &MissionIntroManager::LoadMission);
}

void MissionIntroManager::LoadMission() {
  log::Info("LOADING MISSION");
  Show(loadingText);
  audioSource->Pause();
  scene::Load(CurrentMissionScene());
}

void MissionIntroManager::TitleAnimation() {
  QueueLine(title, currentText.titleText, &MissionIntroManager::DateAnimation);
}

void MissionIntroManager::DayAnimation() {
  QueueLine(day, currentText.dayText, &MissionIntroManager::DateAnimation);
}

void MissionIntroManager::DateAnimation() {
  QueueLine(date, currentText.dateText, &MissionIntroManager::PlaceAnimation);
}

void MissionIntroManager::PlaceAnimation() {
  QueueLine(place, currentText.placeText, &MissionIntroManager::LastCallBack);
}

void MissionIntroManager::QueueLine(Handle<Text> label, const std::string& line, Step next) {
  audioSource->Pause();
  After(lineDelay, &MissionIntroManager::TypeLine, label, line, next);
}

void MissionIntroManager::TypeLine(Handle<Text> label, std::string line, Step next) {
  audioSource->Play();
  label->object().Require<Typewriter>().Type(std::move(line), typingSpeed,
                                             [self = Handle(this), next] { (*self.*next)(); });
}

void MissionIntroManager::LastCallBack() {
  // Drops the queued steps first, among them the load that Start may still have pending, so that
  // the mission is not loaded a second time and no further line starts typing.
  CancelAllCalls();
  Hide(skipButton);
  LoadMission();
}

void MissionIntroManager::SkipPressed() {
  // Typing stops before the whole line is set, so that the typewriter does not go on writing over
  // it.
  const auto finish = [](Text& label, const std::string& line) {
    label.object().Require<Typewriter>().StopTyping();
    label.text = line;
  };
  finish(*title, currentText.titleText);
  finish(*day, currentText.dayText);
  finish(*date, currentText.dateText);
  finish(*place, currentText.placeText);
  LastCallBack();
}

}  // namespace game
