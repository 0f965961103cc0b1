/*
 * Builds a smaller localization table from the labels of the open scene and writes it over the
 * file at path. Awake looks up each label's term in the table in memory and turns the row found
 * into a line of text, in the column order of HeaderLine. Terms without a row are left out.
 */
#include "foundation/localization/LocalizationCSVGenerator.h"

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/ui/text/LocalizedText.h"
#include "foundation/GameState.h"
#include "foundation/localization/QMX_CSVReader.h"

namespace game {
namespace {

// The term column comes last, after a comma for each language: "English,Arabic,...,Turkish,Term".
std::string HeaderLine() {
  std::string line;
  for (const std::string_view language : LocalizationTable::kLanguages) {
    line += fmt::format("{},", language);
  }
  return fmt::format("{}{}\n", line, LocalizationTable::kTermColumn);
}

std::string RowLine(const Value& row, const std::string& term) {
  std::string line;
  for (const std::string_view language : LocalizationTable::kLanguages) {
    // A comma in a translation becomes a space, so cells need no quotes: "Oui,non" is written as
    // "Oui non".
    line += strings::Replace(row[language].Text(), ",", " ") + ',';
  }
  // The term keeps its commas, or it would no longer match.
  return line + (strings::Contains(term, ",") ? '"' + term + '"' : term) + '\n';
}

}  // namespace

std::string LocalizationCSVGenerator::GetPath() {
  return fmt::format("{}/{}{}", resources::AuthoredFolder(), LocalizationTable::kResource,
                     QMX_CSVReader::kExtension);
}

void LocalizationCSVGenerator::Awake() {
  const LocalizationTable& table = GameState::GetInstance().allLocalizationData;
  std::string text = HeaderLine();
  // Hidden labels count too, or the terms of closed panels would be lost. A term used by two
  // labels is written twice, and LocalizationTable then uses the first.
  for (const LocalizedText* label : scene::FindAll<LocalizedText>(Hidden::Include)) {
    if (const Value* row = table.Find(label->term())) text += RowLine(*row, label->term());
  }
  if (files::Write(path, text)) log::Info("CSV Saved Successfully To Path = {}", path);
}

}  // namespace game
