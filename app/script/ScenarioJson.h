#pragma once
// The JSON of a scenario, read more strictly than the game's own files, since a person writes it
// by hand: nothing may follow the list, no object may give a member twice (the game's reader
// would keep the last one silently), and a mistake says where it is by line and column.
#include <map>
#include <string>
#include <string_view>

#include "foundation/json/JToken.h"

namespace App::Script {

struct ScenarioJson {
    KPlugin::Data::Json::JRef<KPlugin::Data::Json::JToken> document;
    // By the position of the step in the list, from 0: the first member it gives twice, with
    // where the second one is ("\"frames\" is given twice (line 3, column 30)").
    std::map<int, std::string> repeatedMembers;
};

// Throws ScenarioError for text that is not JSON or has more after the document.
ScenarioJson ReadScenarioJson(std::string_view text);

}  // namespace App::Script
