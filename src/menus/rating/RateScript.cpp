/*
 * Counts menu starts in the preferences, opens the popup when the count reaches a threshold, and
 * then counts again from zero. Close stores a flag that makes later starts return before counting.
 */
#include "menus/rating/RateScript.h"

#include "engine/storage/Prefs.h"
#include "menus/rating/Rating.h"

namespace game {

void RateScript::Start() {
  if (ratePopUp) ratePopUp->SetActive(false);
  if (prefs::GetInt(rating::kRateComplete) == 1) return;
  firsTime = prefs::GetInt(rating::kFirstTime) == 0;
  int count = prefs::GetInt(rating::kRateCounter);
  rateCounter = count;
  const int showAt = firsTime ? firstTimeShowPopup : repeatShowPopup;
  // Compared before it is raised: with a threshold of 5, the starts that find 0 to 4 only count,
  // and the sixth, which finds 5, shows the popup.
  if (count == showAt) {
    ShowPopup();
    if (firsTime) prefs::SetInt(rating::kFirstTime, 1);
    count = 0;
  } else {
    ++count;
  }
  rateCounter = count;
  prefs::SetInt(rating::kRateCounter, count);
  prefs::Flush();
}

void RateScript::ShowPopup() {
  if (ratePopUp) ratePopUp->SetActive(true);
}

void RateScript::Rate() {
  rating::OpenForPlatform(googlePlayURL, appleAppStoreURL, otherURL);
  if (ratePopUp) ratePopUp->SetActive(false);
}

void RateScript::Later() { Close(); }

void RateScript::Never() { Close(); }

void RateScript::Close() {
  if (ratePopUp) ratePopUp->SetActive(false);
  prefs::SetInt(rating::kRateComplete, 1);
  prefs::Flush();
}

}  // namespace game
