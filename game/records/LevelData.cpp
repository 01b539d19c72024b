/*
 * Turns a table row into a level's starting position and can check its colours. FromRow parses the
 * "LevelInfo" cell as JSON and hands each element's text to FromText, which splits it by hand.
 * FromRow does not run CheckLevel, so a level with uneven colours still loads.
 */
#include "game/records/LevelData.h"

#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "foundation/culture/NumberParse.h"
#include "foundation/json/JArray.h"
#include "game/records/TableCell.h"

namespace Game {

using KPlugin::Data::Json::JArray;

LevelInfo LevelInfo::FromText(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (c != '[' && c != ']') digits += c;
    }
    LevelInfo info;
    std::string_view rest = digits;
    // Runs at least once, so "[]" gives a single 0 rather than an empty list, and "[1,,3]" gives
    // 1, 0, 3 with Amount 3.
    while (true) {
        const std::size_t comma = rest.find(',');
        // For the last piece `comma` is npos, and substr then takes all that is left.
        info.InfoList.push_back(KPlugin::Culture::ParseInt(rest.substr(0, comma)).value_or(0));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    info.Amount = static_cast<int>(info.InfoList.size());
    return info;
}

LevelData LevelData::FromRow(const JsonLiteDB::TableReader& row) {
    LevelData data;
    data.ID = TableCell(row, "ID")->AsInt();
    data.Level = TableCell(row, "Level")->AsInt();
    data.BottleCount = TableCell(row, "BottleCount")->AsInt();
    data.Row = TableCell(row, "Row")->AsInt();
    data.Column = TableCell(row, "Column")->AsInt();
    const std::string cell = TableCell(row, "LevelInfo")->AsString();
    const JRef<JArray> bottles = JArray::Parse(cell);
    if (!bottles)
        throw std::invalid_argument("level " + std::to_string(data.ID) +
                                    ": \"LevelInfo\" is not an array");
    for (const JRef<JToken>& bottle : *bottles) {
        ++data.count;
        data.InfoList.push_back(LevelInfo::FromText(bottle->ToString()));
    }
    // With a BottleCount of 5 and three inner arrays, 2 bottles start empty.
    data.EmptyBottleCount = data.BottleCount - data.count;
    return data;
}

LevelCheck LevelData::CheckLevel() const {
    std::map<int, int> occurrences;
    for (const LevelInfo& bottle : InfoList) {
        for (int code : bottle.InfoList) ++occurrences[code];
    }
    bool good = true;
    // Zeros count like any colour, so a level with two of them fails. A level with no bottles
    // passes with a ColorCount of 0.
    for (const auto& [code, times] : occurrences) good = good && times == 4;
    const std::string line = "Check Level: " + std::to_string(Level) +
                             " ColorCount: " + std::to_string(occurrences.size()) +
                             (good ? " Good!" : " Error!!!!!!!!!!!!!!!!!!!!!");
    Engine::Log::Write(good ? Engine::LogLevel::Info : Engine::LogLevel::Error, line);
    return {good, line};
}

}  // namespace Game
