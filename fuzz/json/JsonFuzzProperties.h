#pragma once

// What the fuzz targets demand of every input, shared with the regression tests that replay the
// inputs the fuzzers once broke. Each check gives the first property the text breaks, or "".
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/json/Json.h"
#include "foundation/tables/JsonLiteDB.h"

namespace JsonFuzz {

using namespace KPlugin::Data;

// Whether a number read back from printed text is the number that was printed, to the digits
// the writer keeps: 7 significant ones when either side is a float (a double that fits a float
// reads back as one), 15 for doubles. Infinities and NaN print as null.
inline bool SameNumberAsPrinted(const Json::JPayload& printed, const Json::JToken& read) {
    const bool printedFraction =
        std::holds_alternative<float>(printed) || std::holds_alternative<double>(printed);
    if (!printedFraction) {
        return read.GetValue() == printed;
    }
    const double value = std::holds_alternative<float>(printed) ? std::get<float>(printed)
                                                                : std::get<double>(printed);
    if (!std::isfinite(value)) {
        return read.Type() == Json::JType::Null;
    }
    const std::optional<Json::JPayload> again = read.GetValue();
    if (!again ||
        !(std::holds_alternative<float>(*again) || std::holds_alternative<double>(*again))) {
        return false;
    }
    const bool anyFloat =
        std::holds_alternative<float>(printed) || std::holds_alternative<float>(*again);
    const double readValue = read.OptDouble(0);
    const double relative = anyFloat ? 1e-6 : 1e-14;
    const double floor = anyFloat ? std::numeric_limits<float>::denorm_min()
                                  : std::numeric_limits<double>::denorm_min();
    return std::fabs(value - readValue) <=
           relative * std::max(std::fabs(value), std::fabs(readValue)) + floor;
}

// Whether `read` is the document `printed` was, member by member in order.
inline bool SameDocument(const Json::JToken& printed, const Json::JToken& read) {
    if (printed.Type() == Json::JType::Number) {
        return SameNumberAsPrinted(printed.AsValue(), read);
    }
    if (printed.Type() != read.Type()) {
        return false;
    }
    switch (printed.Type()) {
        case Json::JType::Object: {
            const auto& names = printed.GetObject()->Keys();
            if (names != read.GetObject()->Keys()) {
                return false;
            }
            return std::all_of(names.begin(), names.end(), [&](const std::string& name) {
                return SameDocument(*printed[name], *read[name]);
            });
        }
        case Json::JType::Array:
            if (read.Count() != printed.Count()) {
                return false;
            }
            for (int i = 0; i < printed.Count(); ++i) {
                if (!SameDocument(*printed[i], *read[i])) {
                    return false;
                }
            }
            return true;
        case Json::JType::Bool:
        case Json::JType::String:
            return printed.GetValue() == read.GetValue();
        default:
            return true;
    }
}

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
    if (!SameDocument(*root, *fromCompact)) {
        return "the compact text reads back as another document";
    }
    if (!SameDocument(*root, *fromPretty)) {
        return "the pretty text reads back as another document";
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
