/*
 * Reads content files from the source tree for the content tests. Each reader builds on the one
 * before: a dictionary is a JSON object whose members are all strings, and an object is parsed
 * from the whole text of a file. Failures are thrown as runtime errors.
 */
#include "tests/content/ContentFiles.h"
#include "BuildPaths.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ContentCheck {

namespace fs = std::filesystem;
using namespace KPlugin::Data::Json;

fs::path SourceRoot() { return fs::path(BALLSORT_SOURCE_DIR); }

fs::path ContentPath(std::string_view relative) { return SourceRoot() / "content" / relative; }

std::string ReadText(const fs::path& path) {
    // Binary mode keeps line endings as they are in the file on every platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

JRef<JObject> ReadObject(const fs::path& path) {
    JRef<JToken> document;
    try {
        document = JToken::Parse(ReadText(path));
    } catch (const JsonException& error) {
        // The parser is given only the text, so the path is added here.
        throw std::runtime_error(path.string() + ": " + error.what());
    }
    if (!document || !document->IsObject()) {
        throw std::runtime_error(path.string() + " does not hold a JSON object");
    }
    return document->AsObject();
}

Dictionary ReadDictionary(std::string_view folder, std::string_view dictionary) {
    // "zh" and "ScriptText" give content/zh/ScriptText.json.
    const fs::path path = ContentPath(folder) / (std::string(dictionary) + ".json");
    const auto document = ReadObject(path);
    Dictionary texts;
    for (const auto& entry : *document) {
        if (!entry->IsString()) {
            throw std::runtime_error(path.string() + ": the text of " + std::string(entry->Name()) +
                                     " is not a string");
        }
        texts.emplace(entry->Name(), entry->AsString());
    }
    return texts;
}

}  // namespace ContentCheck
