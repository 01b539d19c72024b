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
#include <vector>

#include "foundation/json/Json.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonTreeBuilder.h"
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

// Whether two trees hold the same members in the same order and the same elements, everything
// that is neither an object nor an array compared by sameLeaf(left, right).
template <class SameLeaf>
bool SameStructure(const Json::JToken& left, const Json::JToken& right, const SameLeaf& sameLeaf) {
    const bool container = left.IsObject() || left.IsArray();
    if (!container || left.Type() != right.Type()) {
        return !container && sameLeaf(left, right);
    }
    if (left.IsObject()) {
        const std::vector<std::string> names = left.GetObject()->Keys();
        return names == right.GetObject()->Keys() &&
               std::all_of(names.begin(), names.end(), [&](const std::string& name) {
                   return SameStructure(*left[name], *right[name], sameLeaf);
               });
    }
    if (left.Count() != right.Count()) {
        return false;
    }
    for (int i = 0; i < left.Count(); ++i) {
        if (!SameStructure(*left[i], *right[i], sameLeaf)) {
            return false;
        }
    }
    return true;
}

// Whether `read` is the document `printed` was, member by member in order.
inline bool SameDocument(const Json::JToken& printed, const Json::JToken& read) {
    return SameStructure(printed, read, [](const Json::JToken& was, const Json::JToken& is) {
        if (was.Type() == Json::JType::Number) {
            return SameNumberAsPrinted(was.AsValue(), is);
        }
        return was.Type() == is.Type() && (!was.IsValue() || was.GetValue() == is.GetValue());
    });
}

// Whether two trees are the same to the last token class and bit: JInt 1 is not JLong 1.
inline bool SameTree(const Json::JToken& left, const Json::JToken& right) {
    return SameStructure(left, right, [](const Json::JToken& one, const Json::JToken& other) {
        return one.Type() == other.Type() && one.GetValue() == other.GetValue();
    });
}

// The tree, or the message of the JsonException, of reading the text token by token.
inline std::variant<Json::JRef<Json::JToken>, std::string> ReadByTokens(std::string_view text) {
    try {
        Json::JsonReader reader(text);
        if (!reader.Read()) {
            return Json::JRef<Json::JToken>();
        }
        return Json::JsonTreeBuilder::Build(reader);
    } catch (const Json::JsonException& failure) {
        return std::string(failure.what());
    }
}

// Parse reads plain documents in one pass of its own; it must give what reading the text token
// by token gives, tree or message, whatever the text.
inline std::string ParseAgreesWithTheTokens(std::string_view text) {
    std::variant<Json::JRef<Json::JToken>, std::string> parsed;
    try {
        parsed = Json::JToken::Parse(text);
    } catch (const Json::JsonException& failure) {
        parsed = std::string(failure.what());
    }
    const auto byTokens = ReadByTokens(text);
    if (parsed.index() != byTokens.index()) {
        return "Parse and the token reader disagree on whether the text is JSON";
    }
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        return *message == std::get<std::string>(byTokens)
                   ? ""
                   : "Parse and the token reader fail with different messages";
    }
    const Json::JRef<Json::JToken>& tree = std::get<Json::JRef<Json::JToken>>(parsed);
    const Json::JRef<Json::JToken>& read = std::get<Json::JRef<Json::JToken>>(byTokens);
    if (!tree || !read) {
        return !tree && !read ? "" : "Parse and the token reader disagree on an empty text";
    }
    return SameTree(*tree, *read) ? "" : "Parse and the token reader build different trees";
}

// Any text either parses or fails with JsonException, as reading it token by token does; what
// parses prints in both forms, and the printed text reads back as the same document.
inline std::string ReaderPropertyBroken(std::string_view text) {
    if (std::string broken = ParseAgreesWithTheTokens(text); !broken.empty()) {
        return broken;
    }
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
