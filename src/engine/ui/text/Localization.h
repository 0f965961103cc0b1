#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

/// The player's language. The game supplies the translations.
namespace engine::localization {

/// A language's name in English; "English" until one is chosen. It is kept in the preferences.
std::string Language();
/// Rewrites every LocalizedText, hidden ones too, and then raises Changed.
void SetLanguage(std::string_view language);
Event<>& Changed();

/// Gives a term's text in a language, unshaped; or nothing, when it has none.
using Translator = std::function<std::string(std::string_view term, std::string_view language)>;
void SetTranslator(Translator translator);
/// In the current language. An unknown term is its own text.
std::string Translate(std::string_view term);

}  // namespace engine::localization
