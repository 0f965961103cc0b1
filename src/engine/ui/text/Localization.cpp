/*
 * Keeps the chosen language in the preferences and translates terms through the installed
 * function. A new language or translator refreshes the labels, which call back into Translate.
 */
#include "engine/ui/text/Localization.h"

#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/text/LocalizedText.h"

namespace engine::localization {
namespace {

constexpr std::string_view kLanguageKey = "Language";

Translator installedTranslator;

void RefreshLabels() {
  for (LocalizedText* label : scene::FindAll<LocalizedText>(Hidden::Include)) label->Refresh();
}

}  // namespace

std::string Language() { return prefs::GetString(kLanguageKey, "English"); }

void SetLanguage(std::string_view language) {
  // Compared before the write, because Language reads the same preference. An unchanged choice is
  // still stored, but refreshes nothing.
  const bool changes = language != Language();
  prefs::SetString(kLanguageKey, language);
  prefs::Flush();
  if (!changes) return;
  RefreshLabels();
  Changed().Raise();
}

Event<>& Changed() {
  static Event<> changed;
  return changed;
}

void SetTranslator(Translator translator) {
  installedTranslator = std::move(translator);
  RefreshLabels();
}

std::string Translate(std::string_view term) {
  // Calling an empty std::function would throw, so without a translator the term itself is used.
  std::string text = installedTranslator ? installedTranslator(term, Language()) : std::string();
  return text.empty() ? std::string(term) : text;
}

}  // namespace engine::localization
