#pragma once

#include "foundation/Common.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

/// Tells the story's opening or its ending, as a chain of animated pictures.
class IntroManager final : public Component {
 public:
  /// Only the first starts shown. Each one's clip raises IntroTransition::TransitionToNext once.
  std::vector<Handle<Object>> animationObjects;
  int currentObject = 0;
  /// Starts disabled; its clip closes the story with IntroTransition::EndScene.
  Handle<Animator> panelAnimator;
  Handle<AudioSource> voiceOverSource;  ///< Starts with the second picture.
  Handle<AudioSource> musicSource;
  Handle<Object> skipBtn;  ///< The opening's only.
  bool gameEndScene = false;

  void AnimateNextObject();
  /// Leaves the story: for the first mission, or after the ending for the splash.
  void StartGame();

 private:
  void Start() override;
  void LoadFromStart();
};

/// Takes the animation events of one picture of the story.
class IntroTransition final : public Component {
 public:
  Handle<IntroManager> introManager;
  float delay = 0.0f;  ///< Seconds between the event and the next picture.

  void TransitionToNext() { After(delay, &IntroTransition::StartNextAnimation); }
  void EndScene() { introManager->StartGame(); }

 private:
  void StartNextAnimation() { introManager->AnimateNextObject(); }
};

}  // namespace game
