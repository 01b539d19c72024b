#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levels/LevelRecord.h"

namespace LevelTools {

// The "Level" table's columns, in the packaged order.
inline const std::vector<std::string> LEVEL_COLUMNS{"ID",  "Level",  "BottleCount",
                                                    "Row", "Column", "LevelInfo"};

// Reads a "LevelInfo" cell the way the game does: a JSON array with one inner array per filled
// bottle; each inner array's text loses its brackets and is split at commas, and a piece that is
// not a base-10 integer counts as 0. Throws std::invalid_argument when the text is not a JSON
// array.
std::vector<std::vector<int>> ReadLevelInfo(std::string_view text);
std::string LevelInfoText(const std::vector<std::vector<int>>& infoLists);

// One row of cells in the packaged column order, as JSON text: [1,1,2,1,2,"[[1],[1,1,1]]"].
std::string LevelRowText(const LevelRecord& record);
LevelRecord ReadLevelRow(std::string_view rowText);

// A table document {"Columes": [...], "Values": [[...], ...]}; cells are found by column name,
// so the columns may come in any order. Throws std::invalid_argument, naming the row, for a
// document the game could not read.
std::vector<LevelRecord> ReadLevelTable(std::string_view text);
// The table in the packaged column order, one row per line so that changes read well in review.
std::string LevelTableText(const std::vector<LevelRecord>& records);

std::vector<LevelRecord> ReadLevelTableFile(const std::filesystem::path& path);
// Writes through a temporary file and a rename, so an interrupted run leaves the old table whole.
void WriteLevelTableFile(const std::filesystem::path& path,
                         const std::vector<LevelRecord>& records);

}  // namespace LevelTools
