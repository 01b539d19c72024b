/*
 * Turns whichever of its four alternatives a StatValue holds into text through a visitor with one
 * overload per type; numbers go through FormatDouble, and a truth value becomes a word, not a
 * digit.
 */
#include "platform/analytics/StatValue.h"

#include "foundation/culture/NumberFormat.h"

namespace GameClient {

std::string StatValue::Text() const {
    struct TextOf {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(double number) const {
            return KPlugin::Culture::FormatDouble(number);
        }
        std::string operator()(bool truth) const { return truth ? "True" : "False"; }
        std::string operator()(const Enumeration& enumeration) const { return enumeration.name; }
    };
    return std::visit(TextOf{}, value_);
}

}  // namespace GameClient
