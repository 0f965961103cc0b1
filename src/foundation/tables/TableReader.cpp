/*
 * Typed reads of one dictionary, which must outlive the reader. Each goes through Expect, which
 * logs a bad value and marks the reader unsound but still returns, so a caller can read every key
 * and check sound() once at the end.
 */
#include "foundation/tables/TableReader.h"

#include "foundation/Common.h"

namespace game {

// An empty text is rejected like a missing one.
std::string TableReader::Text(std::string_view key) {
  return Expect(key, !dictionary_[key].Text().empty(), "a text").Text();
}

int TableReader::Int(std::string_view key) {
  return Expect(key, dictionary_[key].AsInt().has_value(), "a whole number").AsInt().value_or(0);
}

float TableReader::Float(std::string_view key) {
  return Expect(key, dictionary_[key].AsFloat().has_value(), "a number").AsFloat().value_or(0.0f);
}

const Value& TableReader::List(std::string_view key) {
  return Expect(key, dictionary_[key].IsList(), "a list");
}

const Value& TableReader::Dictionary(std::string_view key) {
  return Expect(key, dictionary_[key].IsDictionary(), "a dictionary");
}

// Nothing sets sound_ back to true, so one rejection marks the whole reader.
void TableReader::Reject(std::string_view key, std::string_view reason) {
  log::Error("{}: \"{}\" {}", place_, key, reason);
  sound_ = false;
}

const Value& TableReader::Expect(std::string_view key, bool found, std::string_view kind) {
  if (!found) Reject(key, dictionary_.Has(key) ? fmt::format("is not {}", kind) : "is missing");
  return dictionary_[key];
}

}  // namespace game
