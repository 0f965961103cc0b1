#pragma once

#include "engine/ui/graphics/Sprite.h"
#include "foundation/Common.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The loading screen before every mission, with a briefing that the scene may have typed out.
class MissionIntroManager final : public Component {
 public:
  struct Texts {
    std::string titleText;
    std::string dayText;
    std::string dateText;
    std::string placeText;
    std::string videoName;
  };

  std::vector<Sprite> allLoadingScreens;
  Handle<Image> loading;
  Handle<Object> loadingText;
  Handle<Object> skipButton;
  Handle<AudioSource> musicSource;

  Texts currentText;
  /// Each has a Typewriter beside it.
  Handle<Text> title, day, date, place;
  Handle<AudioSource> audioSource;  ///< The sound of typing.
  float typingSpeed = 0.1f;         ///< Seconds for a letter.
  float lineDelay = 1.5f;

  void LoadMission();
  /// Each types its line after a pause. Title and day go on to the date, the date to the place,
  /// and the place loads the mission.
  void TitleAnimation();
  void DayAnimation();
  void DateAnimation();
  void PlaceAnimation();
  void LastCallBack();
  void SkipPressed();
  const std::string& GetVideoNameForMission() const { return currentText.videoName; }

 private:
  using Step = void (MissionIntroManager::*)();

  void OnEnable() override;
  void Start() override;
  void QueueLine(Handle<Text> label, const std::string& line, Step next);
  void TypeLine(Handle<Text> label, std::string line, Step next);
};

}  // namespace game
