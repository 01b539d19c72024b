#include "app/script/ScenarioJson.h"

#include <algorithm>
#include <set>
#include <vector>

#include "app/script/ScenarioSteps.h"
#include "foundation/json/JsonBlanks.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonReader.h"

namespace App::Script {
namespace {

using namespace KPlugin::Data::Json;

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// "line 3, column 14" for the byte at `offset`, counting columns in characters as an editor
// does, and not counting a byte-order mark, which an editor does not show.
std::string Place(std::string_view text, std::size_t offset) {
    std::size_t start = text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0;
    int line = 1;
    int column = 1;
    for (std::size_t i = start; i < offset && i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Reads the document token by token for what the tree cannot tell: repeated members and where
// the document ends.
class StrictReading {
public:
    explicit StrictReading(std::string_view text) : text_(text), reader_(text) {}

    std::map<int, std::string> Read() {
        try {
            for (std::size_t before = Offset(); reader_.Read(); before = Offset())
                Take(TokenStart(before));
        } catch (const JsonException& e) {
            throw ScenarioError("the script is not JSON: " + std::string(e.what()) + " (" +
                                Place(text_, Offset()) + ")");
        }
        const auto more = std::find_if_not(text_.begin() + Offset(), text_.end(), IsJsonBlank);
        if (more != text_.end())
            throw ScenarioError("the script has more after its list of steps (" +
                                Place(text_, more - text_.begin()) + ")");
        return std::move(repeated_);
    }

private:
    std::size_t Offset() const { return text_.size() - reader_.Remaining(); }

    // Where the token read from `before` on begins: past the blanks and the comma or colon the
    // reader passed over on its way (comments aside, which scripts hardly have).
    std::size_t TokenStart(std::size_t before) const {
        while (before < text_.size() &&
               (IsJsonBlank(text_[before]) || text_[before] == ',' || text_[before] == ':'))
            ++before;
        return before;
    }

    void Take(std::size_t start) {
        const JsonToken token = reader_.Token();
        // Every value directly in the top list begins a step.
        if (open_.size() == 1 && token != JsonToken::ArrayEnd) ++step_;
        switch (token) {
            case JsonToken::ObjectStart:
            case JsonToken::ArrayStart:
                open_.emplace_back();
                break;
            case JsonToken::ObjectEnd:
            case JsonToken::ArrayEnd:
                open_.pop_back();
                break;
            case JsonToken::PropertyName: {
                const std::string& name = std::get<std::string>(reader_.Value());
                if (!open_.back().insert(name).second && !repeated_.contains(step_))
                    repeated_[step_] =
                        "\"" + name + "\" is given twice (" + Place(text_, start) + ")";
                break;
            }
            default:
                break;
        }
    }

    std::string_view text_;
    JsonReader reader_;
    // The member names of each open object; arrays have an empty set.
    std::vector<std::set<std::string>> open_;
    int step_ = -1;
    std::map<int, std::string> repeated_;
};

}  // namespace

ScenarioJson ReadScenarioJson(std::string_view text) {
    ScenarioJson json;
    json.repeatedMembers = StrictReading(text).Read();
    json.document = JToken::Parse(text);
    return json;
}

}  // namespace App::Script
