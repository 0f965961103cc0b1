/*
 * Runs the result screen's rating prompt as three panels over one backdrop, of which the Show
 * methods leave one open. CheckAndShowPopup must be called once for each success, since every call
 * counts one. It decides from two stored values, the success count and the rated flag. The answer
 * handlers close their panel and the backdrop, and all but RateNoPressed store the flag that stops
 * the prompt.
 */
#include "menus/rating/RatePopUpScript.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/GameState.h"
#include "menus/rating/Rating.h"

namespace game {
namespace {

constexpr int kEverySuccess = 3;

// The stored count does not include the current success yet, hence the + 1: with 2 stored, 3 % 3
// is 0 and the prompt is due; with 3 stored, 4 % 3 is 1 and it is not.
bool Due() {
  return prefs::GetInt(rating::kRated) == 0 &&
         (prefs::GetInt(rating::kMissionsSucceeded) + 1) % kEverySuccess == 0;
}

void Show(const Handle<Object>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

void MarkRated() {
  prefs::SetInt(rating::kRated, 1);
  prefs::Flush();
}

}  // namespace

bool RatePopUpScript::RatePopupCriteria() { return Due(); }

bool RatePopUpScript::CheckAndShowPopup() {
  // Decided before the count is raised, because Due adds the current success itself; asked
  // afterwards, it would fire one success early.
  const bool due = Due();
  if (due) ShowRatePopup();
  prefs::SetInt(rating::kMissionsSucceeded, prefs::GetInt(rating::kMissionsSucceeded) + 1);
  prefs::Flush();
  return due;
}

void RatePopUpScript::SetBackdrop(bool shown) {
  if (Image* backdrop = object().Get<Image>()) backdrop->SetEnabled(shown);
}

void RatePopUpScript::ShowRatePopup() {
  Show(enjoyGamePopup, false);
  Show(feedbackPopup, false);
  Show(ratePopup, true);
}

void RatePopUpScript::ShowEnjoyGamePopup() {
  SetBackdrop(true);
  Show(enjoyGamePopup, true);
  Show(ratePopup, false);
  Show(feedbackPopup, false);
}

void RatePopUpScript::ShowFeedbackPopup() {
  Show(enjoyGamePopup, false);
  Show(ratePopup, false);
  Show(feedbackPopup, true);
}

void RatePopUpScript::RateYesPressed() {
  const GameState& state = GameState::GetInstance();
  rating::OpenForPlatform(state.googlePlayURL, state.appleAppStoreURL, state.otherURL);
  Show(ratePopup, false);
  SetBackdrop(false);
  MarkRated();
}

// The rated flag stays unset, so the prompt is due again three successes later.
void RatePopUpScript::RateNoPressed() {
  Show(ratePopup, false);
  SetBackdrop(false);
}

void RatePopUpScript::FeedBackYesPressed() {
  rating::SendFeedback({});
  Show(feedbackPopup, false);
  SetBackdrop(false);
  MarkRated();
}

void RatePopUpScript::FeedBackNoPressed() {
  Show(feedbackPopup, false);
  SetBackdrop(false);
  MarkRated();
}

std::string RatePopUpScript::MyEscapeURL(std::string_view url) {
  return rating::EscapeForMail(url);
}

}  // namespace game
