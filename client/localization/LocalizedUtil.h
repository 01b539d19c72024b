#pragma once
// The lookup every screen uses: LocalizedUtil::T("GameBoard_Level", {level}).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "client/localization/TextScan.h"

namespace KPlugin::Localization {

// One argument of a localized text: numbers are written in the current culture, as the player
// reads them.
class TextArg {
public:
    TextArg(std::string text) : text_(std::move(text)) {}  // NOLINT: arguments convert in place
    TextArg(std::string_view text) : text_(text) {}        // NOLINT
    TextArg(const char* text) : text_(text) {}             // NOLINT
    TextArg(int value);                                    // NOLINT
    TextArg(std::int64_t value);                           // NOLINT
    TextArg(float value);                                  // NOLINT
    TextArg(double value);                                 // NOLINT

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

class LocalizedUtil {
public:
    LocalizedUtil() = delete;

    static std::string T(std::string_view key);
    static std::string T(std::string_view key, std::initializer_list<TextArg> arguments);
    static std::string ToLocalized(std::string_view key) { return T(key); }
    static std::string ToLocalized(std::string_view key, std::initializer_list<TextArg> arguments) {
        return T(key, arguments);
    }
};

}  // namespace KPlugin::Localization
