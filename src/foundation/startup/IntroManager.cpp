/*
 * Plays a story picture by picture and then leaves for the next scene. Each picture's clip leads
 * to AnimateNextObject through IntroTransition; after the last one the panel's clip takes over and
 * its end calls StartGame. The gameEndScene flag chooses between the opening and the ending.
 */
#include "foundation/startup/IntroManager.h"

#include "ads/AdsManager_QMX.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "foundation/SceneNames.h"
#include "foundation/SoundSettings.h"

namespace game {
namespace {

constexpr float kPauseAfterEnding = 3.0f;
/// 1 once the story intro has played to its end.
constexpr std::string_view kIntroWatchedKey = "IntroWatched";

}  // namespace

void IntroManager::Start() {
  if (AdsManager_QMX::_instance) AdsManager_QMX::_instance->Hide_AdmobBanner_TopCenter();
  if (!gameEndScene) {
    if (voiceOverSource) voiceOverSource->mute = !SoundEffectsOn();
    skipBtn->SetActive(true);
    skipBtn->Require<Animator>().SetBool("Animate", true);
  }
  if (musicSource) musicSource->mute = !MusicOn();
}

void IntroManager::AnimateNextObject() {
  // With three pictures, the first two calls show the second and third, and the third call closes
  // the story.
  if (currentObject + 1 >= std::ssize(animationObjects)) {
    for (const Handle<Object>& picture : animationObjects) {
      picture->Require<Animator>().SetEnabled(false);
    }
    panelAnimator->SetEnabled(true);
    return;
  }
  // Tested before the index moves on, so the voice-over starts only once.
  if (currentObject == 0 && voiceOverSource) voiceOverSource->Play();
  animationObjects[++currentObject]->SetActive(true);
}

void IntroManager::StartGame() {
  if (gameEndScene) {
    After(kPauseAfterEnding, &IntroManager::LoadFromStart);
    return;
  }
  // Saved before the scene changes, and for the opening only, since the ending has returned above.
  prefs::SetInt(kIntroWatchedKey, 1);
  prefs::Flush();
  scene::Load(scenes::kMissionIntro);
}

void IntroManager::LoadFromStart() { scene::Load(scenes::kSplash); }

}  // namespace game
