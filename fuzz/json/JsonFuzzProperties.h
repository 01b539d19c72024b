#pragma once

// What the fuzz targets demand of every input, shared with the regression tests that replay the
// inputs the fuzzers once broke. Each check gives the first property the text breaks, or "".
#include <exception>
#include <string>
#include <string_view>

#include "foundation/json/Json.h"
#include "foundation/tables/JsonLiteDB.h"

namespace JsonFuzz {

using namespace KPlugin::Data;

// Any text either parses or fails with JsonException; what parses prints in both forms, and the
// printed text reads back as the same document.
inline std::string ReaderPropertyBroken(std::string_view text) {
    Json::JRef<Json::JToken> root;
    try {
        root = Json::JToken::Parse(text);
    } catch (const Json::JsonException&) {
        return Json::JToken::OptParse(text, nullptr) == nullptr
                   ? ""
                   : "OptParse accepts what Parse rejects";
    }
    if (!root) {
        return "";
    }
    const std::string compact = root->ToString();
    const std::string pretty = root->ToFormatString();
    if (root->Copy()->ToString() != compact) {
        return "a copy prints differently";
    }
    const Json::JRef<Json::JToken> fromCompact = Json::JToken::OptParse(compact, nullptr);
    const Json::JRef<Json::JToken> fromPretty = Json::JToken::OptParse(pretty, nullptr);
    if (!fromCompact || !fromPretty) {
        return "printed text does not parse";
    }
    if (fromCompact->ToString() != fromPretty->ToString()) {
        return "the compact and the pretty form read back differently";
    }
    if (fromCompact->Count() != root->Count()) {
        return "printed text reads back with another count";
    }
    if (const Json::JRef<Json::JObject> object = root->GetObject()) {
        if (object->Merge(*object->Copy()->AsObject())->ToString() != compact) {
            return "merging a copy changes the document";
        }
    }
    return "";
}

// Any text either loads as a table store or fails with an exception and leaves the store not
// loaded; every table of a loaded store can be walked cell by cell.
inline std::string TablesPropertyBroken(std::string_view text) {
    JsonLiteDB::JsonLiteDB db;
    try {
        db.Load(text);
    } catch (const std::exception&) {
        return db.inited() ? "a failed load leaves the store loaded" : "";
    }
    const Json::JRef<Json::JObject> document = Json::JObject::Parse(text);
    for (const std::string& name : document->Keys()) {
        const auto table = db[name];
        if (!table) {
            return "a table of the document is missing";
        }
        const Json::JRef<Json::JArray> columns = document[name]["Columes"]->AsArray();
        auto reader = table->GetReader();
        int rows = 0;
        while (reader.Read()) {
            ++rows;
            for (const Json::JRef<Json::JToken>& column : *columns) {
                if (const Json::JRef<Json::JToken> cell = reader[column->AsString()]) {
                    cell->OptString();
                    cell->OptInt(0);
                }
            }
            reader.ToString();
        }
        if (rows != table->RowsCount() || table->GetValue(rows, 0) || table->GetRow(-1)) {
            return "the reader and the table disagree on the rows";
        }
    }
    return "";
}

}  // namespace JsonFuzz
