/*
 * Walks a source tree and gathers the localization keys its C++ sources and JSON templates use,
 * each paired with its file's path relative to the root. ScanRepository prunes folders, then sends
 * a file either to KeysInSource, which matches text with two regular expressions, or through
 * KeysInTemplateFile to KeysInTemplate, which recurses over the parsed tokens. That recursion
 * hands over to a second one once it is inside a TextHelper. Repeated keys are kept.
 */
#include "tests/content/LocalizationKeyScanner.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "foundation/json/JObject.h"
#include "tests/content/ContentFiles.h"

namespace ContentCheck {

namespace fs = std::filesystem;
using namespace KPlugin::Data::Json;

namespace {

// Content folders whose documents are data, not templates.
constexpr std::string_view DATA_FOLDERS[] = {"data", "config"};

// Takes a path relative to the root. Names starting with a dot or "build" are skipped at any
// depth, but tests only at the top and the data folders only directly under content: content/data
// is pruned, content/UI/data is walked.
bool IsSkippedFolder(const fs::path& relative) {
    const std::string name = relative.filename().string();
    if (name.starts_with(".") || name.starts_with("build")) {
        return true;
    }
    if (relative == "tests") {
        return true;
    }
    const auto parent = relative.parent_path();
    return parent == "content" &&
           std::ranges::find(DATA_FOLDERS, std::string_view(name)) != std::end(DATA_FOLDERS);
}

// Dictionaries are told apart by stem alone, so a dictionary's name excludes the file at any depth
// under content.
bool IsTemplate(const fs::path& relative) {
    if (relative.extension() != ".json" || *relative.begin() != "content") {
        return false;
    }
    const std::string stem = relative.stem().string();
    return std::ranges::find(DICTIONARIES, std::string_view(stem)) == std::end(DICTIONARIES);
}

bool IsSource(const fs::path& relative) {
    const auto extension = relative.extension();
    return extension == ".cpp" || extension == ".h";
}

// The member's name is not looked at: any member with this text tags the object.
bool IsTaggedTextHelper(const JObject& object) {
    for (const auto& member : object) {
        if (member->IsString() && member->AsString() == "TextHelper") {
            return true;
        }
    }
    return false;
}

// The "Key" of a TextHelper may sit on the component itself or in a nested field object.
void CollectHelperKeys(const JToken& component, std::vector<std::string>& keys) {
    if (component.IsObject()) {
        const auto key = component["Key"];
        if (key->IsString() && !key->AsString().empty()) {
            keys.push_back(key->AsString());
        }
    }
    if (component.IsObject() || component.IsArray()) {
        for (const auto& child : *component.AsCollection()) {
            if (child->IsObject()) {
                CollectHelperKeys(*child, keys);
            }
        }
    }
}

void CollectTemplateKeys(const JToken& token, std::vector<std::string>& keys) {
    if (token.IsObject()) {
        const auto& object = *token.AsObject();
        if (IsTaggedTextHelper(object)) {
            CollectHelperKeys(token, keys);
            // CollectHelperKeys has already gone through the nested objects, so walking on would
            // add the key of a tagged helper inside this one twice.
            return;
        }
        const auto named = object["TextHelper"];
        if (named->IsObject()) {
            CollectHelperKeys(*named, keys);
        }
    }
    if (token.IsObject() || token.IsArray()) {
        for (const auto& child : *token.AsCollection()) {
            CollectTemplateKeys(*child, keys);
        }
    }
}

std::vector<std::string> KeysInTemplateFile(const fs::path& path, const fs::path& relative) {
    JRef<JToken> document;
    try {
        document = JToken::Parse(ReadText(path));
    } catch (const JsonException& error) {
        throw std::runtime_error(relative.string() + " is not a JSON document: " + error.what());
    }
    return document ? KeysInTemplate(*document) : std::vector<std::string>();
}

}  // namespace

std::vector<std::string> KeysInSource(std::string_view source) {
    // A word boundary must precede the name, so IsLocalized("x") does not match, while
    // LocalizedUtil::ToLocalized("A") does, because a colon is not a word character. The literal
    // must be the first argument and hold no backslash; ToLocalized(key) yields nothing.
    static const std::regex lookup(
        R"re((?:\bToLocalized|\bLocalized|\bLocalizedUtil::T|\bShowKey)\s*\(\s*"([^"\\\n]*)")re");
    static const std::regex constant(R"re(\bLString::([A-Za-z_]\w*))re");
    std::vector<std::string> keys;
    // The regex iterators work on string iterators and their matches point into this copy, so it
    // must outlive both loops.
    const std::string text(source);
    for (std::sregex_iterator it(text.begin(), text.end(), lookup), end; it != end; ++it) {
        keys.push_back((*it)[1].str());
    }
    for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it) {
        // LString also names the three dictionaries (Load_ZuvoText, …); they are not keys.
        if (!(*it)[1].str().starts_with("Load_")) {
            keys.push_back((*it)[1].str());
        }
    }
    return keys;
}

std::vector<std::string> KeysInTemplate(const JToken& document) {
    std::vector<std::string> keys;
    CollectTemplateKeys(document, keys);
    return keys;
}

std::vector<KeyUse> ScanRepository(const fs::path& root) {
    std::vector<KeyUse> uses;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::path relative = fs::relative(it->path(), root);
        if (it->is_directory()) {
            if (IsSkippedFolder(relative)) {
                // Must come before the iterator advances, as it cancels only the pending descent
                // into this folder.
                it.disable_recursion_pending();
            }
            continue;
        }
        std::vector<std::string> keys;
        if (IsSource(relative)) {
            keys = KeysInSource(ReadText(it->path()));
        } else if (IsTemplate(relative)) {
            keys = KeysInTemplateFile(it->path(), relative);
        }
        for (auto& key : keys) {
            uses.push_back({std::move(key), relative});
        }
    }
    return uses;
}

}  // namespace ContentCheck
