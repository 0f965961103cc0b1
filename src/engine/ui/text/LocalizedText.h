#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

/// Keeps the Text on its object in the player's language.
class LocalizedText final : public Component {
 public:
  explicit LocalizedText(std::string term) : term_(std::move(term)) {}

  /// After the label has been rewritten.
  Event<> onLocalized;

  const std::string& term() const { return term_; }
  void SetTerm(std::string term);
  void Refresh();

 private:
  void OnAttach() override { Refresh(); }

  std::string term_;
};

}  // namespace engine
