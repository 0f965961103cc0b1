#include "foundation/saving/SaveNotices.h"

#include <utility>

#include "engine/Runtime.h"
#include "engine/core/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/text/Text.h"

namespace game {
namespace {

/// Where the damaged save is kept, in the new store until the player has been told: one who
/// leaves before choosing a language hears of it at the next start.
constexpr std::string_view kUntoldDamagedSave = "untoldDamagedSave";

void KeepDamagedCopyUntilTold() {
  if (const std::string path = prefs::TakeDamagedCopy(); !path.empty()) {
    prefs::SetString(kUntoldDamagedSave, path);
    prefs::Flush();
  }
}

}  // namespace

void SaveNotices::Awake() {
  instance = this;
  // Saving that fails already is told at the first frame.
  toldFailures_ = prefs::SaveFailures() - (prefs::SaveFailing() ? 1 : 0);
  runtime::UnsavedAtQuit().Add(*this, &SaveNotices::TellOfUnsavedQuit);
}

void SaveNotices::OnDestroy() {
  if (std::exchange(holding_, false)) app::Release();
}

void SaveNotices::Update() {
  KeepDamagedCopyUntilTold();
  if (prefs::SaveFailures() != toldFailures_) ShowBanner();
}

void SaveNotices::TellOfUnsavedAction() {
  if (SaveNotices* notices = instance.get()) notices->ShowBanner();
}

void SaveNotices::ShowBanner() {
  toldFailures_ = prefs::SaveFailures();
  if (!failedBanner) return;
  // Shown again, so that its entrance plays again.
  failedBanner->SetActive(false);
  failedBanner->SetActive(true);
  Cancel(&SaveNotices::CloseBanner);
  AfterReal(bannerSeconds, &SaveNotices::CloseBanner);
}

void SaveNotices::TellOfDamagedSave() {
  KeepDamagedCopyUntilTold();
  SaveNotices* notices = instance.get();
  const std::string path = prefs::GetString(kUntoldDamagedSave);
  if (!notices || path.empty()) return;
  prefs::Delete(kUntoldDamagedSave);
  prefs::Flush();
  notices->ShowDamagedNotice(path);
}

void SaveNotices::ShowDamagedNotice(const std::string& path) {
  if (damagedPath) damagedPath->text = path;
  if (damagedDialog) damagedDialog->SetActive(true);
}

void SaveNotices::CloseBanner() {
  Cancel(&SaveNotices::CloseBanner);
  if (failedBanner) failedBanner->SetActive(false);
}

void SaveNotices::CloseDamagedNotice() {
  if (damagedDialog) damagedDialog->SetActive(false);
}

void SaveNotices::TellOfUnsavedQuit() {
  if (!quitDialog) return app::Quit();
  CloseBanner();
  // The game stands still behind the question.
  if (!std::exchange(holding_, true)) app::Hold();
  quitDialog->SetActive(true);
}

void SaveNotices::SaveAndQuit() {
  if (prefs::Flush()) return app::Quit();
  quitDialog->SetActive(false);
  quitDialog->SetActive(true);
}

void SaveNotices::QuitUnsaved() { app::Quit(); }

}  // namespace game
