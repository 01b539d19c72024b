/*
 * Turns arguments into text and passes lookups on to the shared LocalizedDict. Numbers are
 * formatted when the TextArg is constructed, so a later change of culture does not affect an
 * argument that already exists.
 */
#include "client/localization/LocalizedUtil.h"

#include <vector>

#include "client/localization/LocalizedDict.h"
#include "foundation/culture/NumberFormat.h"

namespace KPlugin::Localization {

TextArg::TextArg(int value) : text_(Culture::FormatInteger(value)) {}

TextArg::TextArg(std::int64_t value) : text_(Culture::FormatInteger(value)) {}

TextArg::TextArg(float value) : text_(Culture::FormatFloat(value)) {}

TextArg::TextArg(double value) : text_(Culture::FormatDouble(value)) {}

std::string LocalizedUtil::T(std::string_view key) { return LocalizedDict::Ins().Localized(key); }

std::string LocalizedUtil::T(std::string_view key, std::initializer_list<TextArg> arguments) {
    std::vector<std::string> texts;
    texts.reserve(arguments.size());
    for (const TextArg& argument : arguments) texts.push_back(argument.Text());
    // The order of the list decides the placeholder: the first argument fills "{0}".
    return LocalizedDict::Ins().Localized(key, texts);
}

}  // namespace KPlugin::Localization
