/*
 * Shows which language is current and picks the first one from the device. Everything here goes
 * through the localization module's single current language: the selector sets it, while the menu
 * and the label read it and must be refreshed after a change.
 */
#include "foundation/localization/LanguageMenu.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/ui/text/Localization.h"
#include "engine/ui/text/Text.h"
#include "foundation/localization/LocalizationTable.h"

namespace game {

void ChangeLanguage::UpdateLanguage() {
  const std::string current = localization::Language();
  const std::vector<Language*> alllanguages = object().GetAllInChildren<Language>();
  log::Info("{} languages, now {}", alllanguages.size(), current);
  for (const Language* entry : alllanguages) {
    // Compares the label's text with the language's column name, so the label must not be
    // translated. With "French" current, the entry labelled "French" is the chosen one.
    const bool chosen = strings::Contains(current, entry->LanguageName->text);
    entry->selectedImage->SetActive(!chosen);
    entry->unselectedImage->SetActive(chosen);
  }
}

void Setlanguangetext::Onlocalize() { object().Require<Text>().text = localization::Language(); }

void DefaultLanguageSelector::Awake() {
  const std::string language = device::Language();
  const auto& offered = LocalizationTable::kLanguages;
  // Persian is offered in the menu only.
  const bool automatic =
      language != "Persian" && std::find(offered.begin(), offered.end(), language) != offered.end();
  localization::SetLanguage(automatic ? language : LocalizationTable::kEnglish);
}

}  // namespace game
