/*
 * Overwrites the Text on its object with the term's translation and then raises onLocalized; text
 * set there by hand lasts only until the next Refresh.
 */
#include "engine/ui/text/LocalizedText.h"

#include "engine/ui/text/Localization.h"
#include "engine/ui/text/Text.h"

namespace engine {

void LocalizedText::SetTerm(std::string term) {
  term_ = std::move(term);
  Refresh();
}

void LocalizedText::Refresh() {
  object().Require<Text>().text = localization::Translate(term_);
  onLocalized.Raise();
}

}  // namespace engine
