/*
 * Reads and writes the level table as JSON. Readers parse the text, find cells through a map from
 * column name to position and build records; the writers go from records back to row and table
 * text. LevelInfo is nested: its cell is a string that itself holds a JSON array of lists. Text
 * readers run inside Reading, so callers have a single exception type to handle for bad content.
 */
#include "tools/levels/LevelTable.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileRead.h"
#include "foundation/json/Json.h"

namespace LevelTools {
namespace {

using namespace KPlugin::Data::Json;

// A piece of a "LevelInfo" list as the game reads it: a base-10 integer with blanks around it and
// an optional sign, or 0 for anything else.
int ReadInfoPiece(std::string_view piece) {
    // Covers the space and the control characters from tab to carriage return.
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!piece.empty() && blank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && blank(piece.back())) piece.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus, so the plus is removed first. The test for a
    // following minus keeps "+-5" from being read as -5; it becomes 0.
    if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-') piece.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The number must fill the whole piece. "3x", an empty piece and a value too large for int all
    // give 0 instead of an error.
    return error == std::errc() && end == piece.data() + piece.size() ? value : 0;
}

std::vector<int> ReadInfoList(std::string text) {
    // Brackets are removed wherever they occur, so the text is split purely at commas. "[1,2,]"
    // gives 1, 2, 0, and "[]" gives a single 0, not an empty list.
    std::erase(text, '[');
    std::erase(text, ']');
    std::vector<int> codes;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // For the last piece comma is npos; the length is then larger than what remains, and
        // substr stops at the end of the text.
        codes.push_back(ReadInfoPiece(std::string_view(text).substr(start, comma - start)));
        if (comma == std::string::npos) return codes;
        start = comma + 1;
    }
}

using ColumnPositions = std::map<std::string, int, std::less<>>;

// The JSON model raises failures of its own; every unreadable level reaches callers as
// std::invalid_argument.
template <typename Read>
auto Reading(Read read) -> decltype(read()) {
    try {
        // An std::invalid_argument passes through unchanged; other standard exceptions are
        // rethrown as that type with their message kept. The first handler must stay ahead of the
        // general one, which would also catch it.
        return read();
    } catch (const std::invalid_argument&) {
        throw;
    } catch (const std::exception& error) {
        throw std::invalid_argument(error.what());
    }
}

ColumnPositions ColumnsOf(const JArray& names) {
    ColumnPositions columns;
    for (int i = 0; i < names.Count(); ++i) {
        // The game's table store fails on a repeated column, so the tools refuse it too.
        if (!columns.emplace(names[i]->AsString(), i).second) {
            throw std::invalid_argument("column \"" + names[i]->AsString() + "\" appears twice");
        }
    }
    return columns;
}

ColumnPositions PackagedColumns() {
    ColumnPositions columns;
    // Stands in for a header when a row is read alone, without the table's list of columns.
    for (std::size_t i = 0; i < LEVEL_COLUMNS.size(); ++i)
        columns[LEVEL_COLUMNS[i]] = static_cast<int>(i);
    return columns;
}

JRef<JToken> Cell(const JArray& row, const ColumnPositions& columns, std::string_view name) {
    const auto column = columns.find(name);
    if (column == columns.end())
        throw std::invalid_argument("the table has no \"" + std::string(name) + "\" column");
    // A row may be shorter than the header, so the position is checked against this row's own
    // length.
    if (column->second >= row.Count())
        throw std::invalid_argument("no \"" + std::string(name) + "\" cell");
    return row[column->second];
}

LevelRecord RecordFromRow(const JArray& row, const ColumnPositions& columns) {
    // Cells are found by name, so a table may order its columns differently or have extra ones.
    const auto integer = [&](std::string_view name) { return Cell(row, columns, name)->AsInt(); };
    LevelRecord record;
    record.id = integer("ID");
    record.level = integer("Level");
    record.bottleCount = integer("BottleCount");
    record.row = integer("Row");
    record.column = integer("Column");
    record.infoLists = ReadLevelInfo(Cell(row, columns, "LevelInfo")->AsString());
    return record;
}

JRef<JArray> RowOf(const LevelRecord& record) {
    JRef<JArray> row = JArray::New();
    // The order of these cells has to match LEVEL_COLUMNS, since that list becomes the table's
    // header and ReadLevelRow finds cells by it.
    row->Add(record.id);
    row->Add(record.level);
    row->Add(record.bottleCount);
    row->Add(record.row);
    row->Add(record.column);
    row->Add(LevelInfoText(record.infoLists));
    return row;
}

}  // namespace

std::vector<std::vector<int>> ReadLevelInfo(std::string_view text) {
    return Reading([&] {
        const JRef<JArray> lists = JArray::Parse(text);
        if (!lists) throw std::invalid_argument("LevelInfo is not a JSON array");
        // Each inner list is turned back into text and split by ReadInfoList, so odd entries
        // become 0 as they do in the game instead of failing the parse.
        std::vector<std::vector<int>> infoLists;
        for (int i = 0; i < lists->Count(); ++i)
            infoLists.push_back(ReadInfoList((*lists)[i]->ToString()));
        return infoLists;
    });
}

std::string LevelInfoText(const std::vector<std::vector<int>>& infoLists) {
    JRef<JArray> lists = JArray::New();
    for (const std::vector<int>& list : infoLists) lists->Add(JArray::New(list));
    return lists->ToString();
}

std::string LevelRowText(const LevelRecord& record) { return RowOf(record)->ToString(); }

LevelRecord ReadLevelRow(std::string_view rowText) {
    return Reading([&] {
        const JRef<JArray> row = JArray::Parse(rowText);
        if (!row) throw std::invalid_argument("a level row is a JSON array of cells");
        return RecordFromRow(*row, PackagedColumns());
    });
}

std::vector<LevelRecord> ReadLevelTable(std::string_view text) {
    return Reading([&] {
        const JRef<JObject> table = JObject::Parse(text);
        if (!table) throw std::invalid_argument("a table is a JSON object");
        // The key is spelled "Columes" in the data; LevelTableText writes the same spelling, and
        // the two must stay equal.
        const ColumnPositions columns = ColumnsOf(*(*table)["Columes"]->AsArray());
        const JRef<JArray> rows = (*table)["Values"]->AsArray();
        std::vector<LevelRecord> records;
        for (int i = 0; i < rows->Count(); ++i) {
            try {
                records.push_back(RecordFromRow(*(*rows)[i]->AsArray(), columns));
            } catch (const std::exception& error) {
                // Adds the row's position, counted from 1, to whatever went wrong in it. Being an
                // std::invalid_argument already, it leaves Reading with this message.
                throw std::invalid_argument("row " + std::to_string(i + 1) + ": " + error.what());
            }
        }
        return records;
    });
}

std::string LevelTableText(const std::vector<LevelRecord>& records) {
    std::string text =
        "{\n  \"Columes\": " + JArray::New(LEVEL_COLUMNS)->ToString() + ",\n  \"Values\": [";
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Puts each row on its own line, with the comma placed before all rows but the first so
        // that none trails the last.
        text += (i == 0 ? "\n    " : ",\n    ") + LevelRowText(records[i]);
    }
    // An empty table closes its bracket directly, giving "Values": [].
    text += records.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

std::vector<LevelRecord> ReadLevelTableFile(const std::filesystem::path& path) {
    // The file is read before ReadLevelTable starts, so a read failure keeps its own exception
    // type and is not converted by Reading.
    return ReadLevelTable(KPlugin::Files::ReadFileText(path));
}

void WriteLevelTableFile(const std::filesystem::path& path,
                         const std::vector<LevelRecord>& records) {
    // The complete text is built first, so a failure while formatting a record happens before the
    // file is touched.
    KPlugin::Files::WriteFileAtomically(path, LevelTableText(records));
}

}  // namespace LevelTools
