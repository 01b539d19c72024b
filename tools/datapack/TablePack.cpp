/*
 * Joins separate table files into one JSON object, refusing tables that break the rules checked
 * here. JoinTables first maps every table name to its file, then has ReadTable load and check each
 * one in name order, and the text is produced only once all have passed. No state is kept between
 * calls.
 */
#include "tools/datapack/TablePack.h"

#include <map>
#include <set>
#include <stdexcept>

#include "foundation/files/FileRead.h"
#include "foundation/json/Json.h"

namespace DataPack {
namespace {

using namespace KPlugin::Data::Json;

// What would make the game's table store fail part-way through loading "Data": the store would
// then be left without any tables, so such a file must never be packaged.
void CheckTable(const JObject& table) {
    const JRef<JToken> columes = table["Columes"];
    if (!columes->IsArray())
        throw std::invalid_argument("\"Columes\" is not an array of column names");
    std::set<std::string> names;
    for (int i = 0; i < columes->Count(); ++i) {
        const JRef<JToken> name = (*columes)[i];
        if (!name->IsString())
            throw std::invalid_argument("column " + std::to_string(i + 1) + " has no name");
        // insert returns false in second when the name is already in the set.
        if (!names.insert(name->AsString()).second) {
            throw std::invalid_argument("column \"" + name->AsString() + "\" appears twice");
        }
    }
    const JRef<JToken> values = table["Values"];
    if (!values->IsArray()) throw std::invalid_argument("\"Values\" is not an array of rows");
    for (int i = 0; i < values->Count(); ++i) {
        if (!(*values)[i]->IsArray())
            throw std::invalid_argument("row " + std::to_string(i + 1) + " is not an array");
    }
}

JRef<JObject> ReadTable(const std::filesystem::path& file) {
    // Read outside the try, so a failure to read the file keeps its own exception type, while
    // faults in the content are rethrown with the file name in front.
    const std::string text = KPlugin::Files::ReadFileText(file);
    try {
        const JRef<JObject> table = JObject::Parse(text);
        if (!table) throw std::invalid_argument("a table file holds one JSON object");
        CheckTable(*table);
        return table;
    } catch (const std::exception& error) {
        throw std::invalid_argument(file.string() + ": " + error.what());
    }
}

}  // namespace

// Only the last extension is dropped: "Level.v2.json" would name the table "Level.v2".
std::string TableNameOf(const std::filesystem::path& file) { return file.stem().string(); }

std::string JoinTables(const std::vector<std::filesystem::path>& files) {
    std::map<std::string, std::filesystem::path> byName;
    for (const std::filesystem::path& file : files) {
        // On a duplicate, emplace keeps the first entry and returns it, so for a/Level.json and
        // b/Level.json the message can name both files.
        const auto [entry, added] = byName.emplace(TableNameOf(file), file);
        if (!added) {
            throw std::invalid_argument(file.string() + ": the table \"" + entry->first +
                                        "\" also comes from " + entry->second.string());
        }
    }
    const JRef<JObject> data = JObject::New();
    for (const auto& [name, file] : byName) data->Add(name, ReadTable(file));
    return data->ToString();
}

}  // namespace DataPack
