#include "foundation/culture/CultureInfo.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>

namespace KPlugin::Culture {
namespace {

constexpr std::string_view NO_BREAK_SPACE = "\u00A0";
constexpr std::string_view NARROW_NO_BREAK_SPACE = "\u202F";

// Separators as the common locale data gives them for each culture.
constexpr CultureInfo CULTURES[] = {
    {"en-US", ".", ","},
    {"zh-CN", ".", ","},
    {"zh-TW", ".", ","},
    {"fr-FR", ",", NARROW_NO_BREAK_SPACE},
    {"vi-VN", ",", "."},
    {"ja-JP", ".", ","},
    {"ko-KR", ".", ","},
    {"de-DE", ",", "."},
    {"ru-RU", ",", NO_BREAK_SPACE},
    {"pt-PT", ",", NO_BREAK_SPACE},
    {"es-ES", ",", "."},
    {"it-IT", ",", "."},
    {"nl-NL", ",", "."},
    {"th-TH", ".", ","},
};

// Read by any thread that formats numbers; set by the main thread when the language changes.
std::atomic<const CultureInfo*> current{&CULTURES[0]};

}  // namespace

std::span<const CultureInfo> AllCultures() { return CULTURES; }

const CultureInfo* FindCulture(std::string_view name) {
    auto found = std::find_if(std::begin(CULTURES), std::end(CULTURES),
                              [name](const CultureInfo& culture) { return culture.name == name; });
    return found == std::end(CULTURES) ? nullptr : found;
}

const CultureInfo& InvariantCulture() { return CULTURES[0]; }

const CultureInfo& CurrentCulture() { return *current.load(std::memory_order_acquire); }

void SetCurrentCulture(std::string_view name) {
    const CultureInfo* culture = FindCulture(name);
    if (!culture) {
        throw std::invalid_argument("unknown culture \"" + std::string(name) + "\"");
    }
    current.store(culture, std::memory_order_release);
}

}  // namespace KPlugin::Culture
