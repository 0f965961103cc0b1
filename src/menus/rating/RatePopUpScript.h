#pragma once

#include <string>
#include <string_view>

#include "foundation/Common.h"

namespace game {

/// Asks for a rating on the result screen at every third success, until the player has answered.
/// Its own object carries the image that dims the screen.
class RatePopUpScript final : public Component {
 public:
  Handle<Object> enjoyGamePopup;
  Handle<Object> ratePopup;
  Handle<Object> feedbackPopup;

  /// Whether the prompt is due at this success.
  static bool RatePopupCriteria();
  /// Counts the success, and says whether the prompt was shown.
  bool CheckAndShowPopup();

  void ShowRatePopup();
  void ShowEnjoyGamePopup();
  void ShowFeedbackPopup();
  void RateYesPressed();
  void RateNoPressed();
  void FeedBackYesPressed();
  void FeedBackNoPressed();
  static std::string MyEscapeURL(std::string_view url);

 private:
  /// The image on the own object that dims what is behind the popups.
  void SetBackdrop(bool shown);
};

}  // namespace game
