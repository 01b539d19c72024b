#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"

namespace KPlugin::Data::JsonLiteDB {

// The design tables (levels, sign-in days, wheel slots, styles) of the table database "Data":
// one JSON object whose members are tables, each {"Columes": [names...], "Values": [[cells...]...]}
// ("Columes" is the stored spelling). Rows are read by column name; the store is read-only once
// loaded, and its rows are the arrays of the loaded document itself.
class JsonLiteDB {
public:
    class TableReader;

    class Table : public std::enable_shared_from_this<Table> {
    public:
        // Throws JInvalidTypeException when "Columes" or "Values" is missing or of the wrong kind,
        // a column name is not a string or a row is not an array, and std::invalid_argument for a
        // repeated column name.
        explicit Table(const Json::JObject& source);

        // A reader before the first row. The table must be held by a shared_ptr, as the store's
        // are.
        TableReader GetReader() const;
        int RowsCount() const { return static_cast<int>(values_.size()); }
        // The column's position, or -1.
        int GetColumeOrdinal(std::string_view name) const;
        // Absent outside the rows, or outside the row (a short row lacks its last cells).
        Json::JRef<Json::JToken> GetValue(int row, int column) const;
        Json::JRef<Json::JArray> GetRow(int row) const;

    private:
        std::unordered_map<std::string, int> columes_;
        std::vector<Json::JRef<Json::JArray>> values_;
    };

    // Walks a table row by row: while (reader.Read()) { reader["ID"]->AsInt(); ... }
    class TableReader {
    public:
        explicit TableReader(std::shared_ptr<const Table> table);

        // Advances to the next row; true while there is one.
        bool Read();
        // The current row's cell in that column; absent for a name that is not a column.
        Json::JRef<Json::JToken> operator[](std::string_view column) const;
        // The current row as compact JSON, or "" off the rows.
        std::string ToString() const;

    private:
        std::shared_ptr<const Table> table_;
        int index_ = -1;
    };

    // The document that text parses to; malformed text throws JsonException and leaves the store
    // as it was, text that is not an object empties it and throws JsonException.
    void Load(std::string_view text);
    // Replaces every table with the document's. A malformed table stops the load with the
    // failure of Table; the store then stays not loaded.
    void Load(const Json::JObject& document);
    void Reset();

    bool inited() const { return inited_; }
    // Absent while the store is not loaded, and for a name that is not a table.
    std::shared_ptr<const Table> operator[](std::string_view name) const;

private:
    std::unordered_map<std::string, std::shared_ptr<const Table>> tables_;
    bool inited_ = false;
};

}  // namespace KPlugin::Data::JsonLiteDB
