#include "foundation/security/KeyPair.h"

#include "foundation/security/SecurityErrors.h"

#include <optional>

namespace KPlugin::Security {
namespace {

[[noreturn]] void Malformed(int lineNumber, std::string_view problem) {
    throw FormatError("key asset line " + std::to_string(lineNumber) + ": " + std::string(problem));
}

void Assign(std::optional<std::string>& field, std::string_view value, int lineNumber) {
    if (field) {
        Malformed(lineNumber, "the field appears twice");
    }
    field = std::string(value);
}

}  // namespace

KeyPair ParseKeyPair(std::string_view text) {
    std::optional<std::string> key;
    std::optional<std::string> iv;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            Malformed(lineNumber, "expected name=value");
        }
        std::string_view name = line.substr(0, equals);
        std::string_view value = line.substr(equals + 1);
        if (name == "key") {
            Assign(key, value, lineNumber);
        } else if (name == "iv") {
            Assign(iv, value, lineNumber);
        } else {
            Malformed(lineNumber, "unknown field \"" + std::string(name) + "\"");
        }
    }
    if (!key || !iv) {
        throw FormatError(!key ? "key asset has no \"key\" line" : "key asset has no \"iv\" line");
    }
    return {std::move(*key), std::move(*iv)};
}

}  // namespace KPlugin::Security
