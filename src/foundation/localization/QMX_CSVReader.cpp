/*
 * Turns table text into one dictionary per row. Parse cuts the text into lines, takes the first as
 * the header, splits the others into cells and pairs the two by position, cleaning each cell. Read
 * does the same for a resource, and a missing one gives no rows.
 */
#include "foundation/localization/QMX_CSVReader.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/storage/Resources.h"
#include "foundation/Common.h"

namespace game::QMX_CSVReader {
namespace {

/// A comma separates cells when an even number of quotes follows it.
std::vector<std::string> SplitCells(std::string_view line) {
  // Starts with one cell, so even an empty line has a front() for Parse to test.
  std::vector<std::string> cells(1);
  auto quotesAhead = std::count(line.begin(), line.end(), '"');
  for (const char c : line) {
    if (c == '"') --quotesAhead;
    // In a,"b,c",d the commas have 2, 1 and 0 quotes ahead, so the middle one stays in its cell.
    if (c == ',' && quotesAhead % 2 == 0) {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

std::string Clean(std::string cell) {
  // For a cell of nothing but quotes, npos + 1 is 0 and the whole cell is erased.
  cell.erase(cell.find_last_not_of('"') + 1);
  cell.erase(0, cell.find_first_not_of('"'));
  std::erase(cell, '\\');
  return cell;
}

}  // namespace

std::vector<Value> Parse(std::string_view text) {
  // A two-character line end leaves an empty line behind, which is dropped like any other.
  const std::vector<std::string> lines = strings::Split(strings::Replace(text, "\r", "\n"), '\n');
  std::vector<Value> rows;
  if (lines.empty()) return rows;
  // Header cells are not cleaned, so a quoted column name would keep its quotes as part of the
  // key.
  const std::vector<std::string> header = SplitCells(lines.front());
  for (std::size_t line = 1; line < lines.size(); ++line) {
    std::vector<std::string> cells = SplitCells(lines[line]);
    if (cells.front().empty()) continue;
    // A short row simply lacks its last columns, and cells beyond the header are ignored.
    const std::size_t filled = std::min(header.size(), cells.size());
    std::vector<Value::Member> row;
    row.reserve(filled);
    for (std::size_t i = 0; i < filled; ++i) {
      row.push_back({header[i], Clean(std::move(cells[i]))});
    }
    rows.push_back(Value::Dictionary(std::move(row)));
  }
  return rows;
}

std::vector<Value> Read(std::string_view resource) {
  const std::optional<std::string> text = resources::Read(resource, kExtension);
  if (!text) log::Error("{}: no such resource", resource);
  return Parse(text.value_or(""));
}

}  // namespace game::QMX_CSVReader
