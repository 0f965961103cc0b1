#pragma once

#include <array>
#include <unordered_map>

#include "engine/storage/Value.h"

namespace game {

/// The translations of every term. A term is its own English text.
class LocalizationTable {
 public:
  static constexpr std::string_view kResource = "KORVANTHLocalizationFile";
  static constexpr std::string_view kTermColumn = "Term";
  static constexpr std::string_view kEnglish = "English";
  /// The other columns, in the file's order.
  static constexpr std::array<std::string_view, 11> kLanguages{
      kEnglish,  "Arabic",  "French",     "Russian", "Chinese", "Japanese",
      "Persian", "Spanish", "Portuguese", "German",  "Turkish"};

  LocalizationTable() = default;
  /// Each row is a dictionary from column name to cell.
  explicit LocalizationTable(std::vector<engine::Value> rows);

  const std::vector<engine::Value>& rows() const { return rows_; }
  /// The first row of that term, whatever its case and full stops; or null.
  const engine::Value* Find(std::string_view term) const;
  /// The row's cell, or else the term itself. Right-to-left text stays in reading order: it is
  /// shaped when it is drawn.
  std::string Translate(std::string_view term, std::string_view language) const;

 private:
  std::vector<engine::Value> rows_;
  std::unordered_map<std::string, std::size_t> rowByKey_;
};

}  // namespace game
