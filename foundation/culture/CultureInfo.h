#pragma once
// The number conventions of the cultures the game's languages select. Every number the game turns
// into text or reads from text goes through this table (never the global C or C++ locale, which a
// library could change under us): settings use the current culture, JSON and other machine text
// the invariant one.
#include <span>
#include <string_view>

namespace KPlugin::Culture {

struct CultureInfo {
    std::string_view name;              // "de-DE"
    std::string_view decimalSeparator;  // UTF-8 text
    std::string_view groupSeparator;    // UTF-8 text
};

std::span<const CultureInfo> AllCultures();
// Null when the table has no culture of that name.
const CultureInfo* FindCulture(std::string_view name);

// "en-US": decimal point "." and "," between groups, whatever the player's language.
const CultureInfo& InvariantCulture();

// The culture the chosen language set; "en-US" until one is set.
const CultureInfo& CurrentCulture();
// Raises std::invalid_argument for a name the table does not hold.
void SetCurrentCulture(std::string_view name);

}  // namespace KPlugin::Culture
