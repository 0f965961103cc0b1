#pragma once

#include "engine/storage/Value.h"

/// The dialect of the localization table: no line breaks inside cells, and no escaped quotes.
namespace game::QMX_CSVReader {

inline constexpr std::string_view kExtension = ".csv";

/// One dictionary for each row, from header cell to cell. Cells keep their text, which Value can
/// read as a number. A row whose first cell is empty is dropped.
std::vector<engine::Value> Parse(std::string_view text);
/// The same for a resource. A missing one is logged as an error.
std::vector<engine::Value> Read(std::string_view resource);

}  // namespace game::QMX_CSVReader
