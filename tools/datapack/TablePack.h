#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace DataPack {

// The table a file holds is named by the file: content/data/Level.json holds the "Level" table,
// as a JSON object {"Columes": [column names], "Values": [rows]}.
std::string TableNameOf(const std::filesystem::path& file);

// Joins the table files into the text of the one table database "Data": an object with one
// member per table, in order of table name. Every table is checked to load in the game's table
// store without failing; a bad table raises std::invalid_argument naming the file and the fault,
// a file that cannot be read std::system_error, and nothing is joined.
std::string JoinTables(const std::vector<std::filesystem::path>& files);

}  // namespace DataPack
