/*
 * Looks up translations by a normalized form of the term, falling back to the term itself. The
 * constructor indexes the rows once, and Find and Translate go through that index.
 */
#include "foundation/localization/LocalizationTable.h"

#include "engine/core/Strings.h"
#include "foundation/Common.h"

namespace game {
namespace {

// "Game Over." and "game over" share the key "game over".
std::string KeyOf(std::string_view term) {
  return strings::ToLower(strings::Replace(term, ".", ""));
}

}  // namespace

LocalizationTable::LocalizationTable(std::vector<Value> rows) : rows_(std::move(rows)) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // emplace leaves an existing key alone, so the first of several equal terms wins.
    if (const Value* term = rows_[i].Find(kTermColumn)) rowByKey_.emplace(KeyOf(term->Text()), i);
  }
}

const Value* LocalizationTable::Find(std::string_view term) const {
  // The pointer returned leads into rows_, so it must not outlive the table.
  if (term.empty()) return nullptr;
  const auto found = rowByKey_.find(KeyOf(term));
  return found == rowByKey_.end() ? nullptr : &rows_[found->second];
}

std::string LocalizationTable::Translate(std::string_view term, std::string_view language) const {
  const Value* row = Find(term);
  if (!row || language == kEnglish) return std::string(term);
  // An empty cell is still a cell and gives empty text; only a missing one falls back to the term.
  if (const Value* cell = row->Find(language)) return cell->Text();
  log::Info("Language not found");
  return std::string(term);
}

}  // namespace game
