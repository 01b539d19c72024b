#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JToken.h"

namespace ContentCheck {

// A localization key found in the repository, with the file that asks for it.
struct KeyUse {
    std::string key;
    std::filesystem::path file;
};

// Keys a C++ source asks for: the literal of ToLocalized("…"), Localized("…") and
// LocalizedUtil::T("…"), and every LString constant (whose text is its own name).
std::vector<std::string> KeysInSource(std::string_view source);

// Keys a screen template asks for: the non-empty "Key" of every TextHelper component, whether the
// component is tagged by a member whose text is "TextHelper" or is the value of a member named so.
std::vector<std::string> KeysInTemplate(const KPlugin::Data::Json::JToken& document);

// Every key used by the sources (*.cpp, *.h) and the templates (content/**/*.json) under the root.
// Build trees, hidden folders and tests/ are skipped (tests ask for missing keys on purpose), and
// so are the documents under content/ that are not templates: dictionaries, tables, configuration.
std::vector<KeyUse> ScanRepository(const std::filesystem::path& root);

}  // namespace ContentCheck
