#pragma once
// What the account screen accepts in its fields, checked on the whole text (a trailing line
// break, or a digit from another script, never passes).
#include <optional>
#include <string>
#include <string_view>

namespace UI::AccountInputRules {

// 6 to 16 ASCII letters, digits or underscores.
bool IsUserName(std::string_view text);
// 6 to 16 of the ASCII letters, digits and "+", "=" to "_", ".", ",", "<", ">", "?" (so no blank).
bool IsPassword(std::string_view text);
// 2 to 20 characters from U+4E00..U+9FA5, U+F900..U+FA2D, the middle dot "·" and "s".
bool IsChineseName(std::string_view text);
// An 18-character identity card number (birth year 18xx to 39xx, last character a digit or X) or
// a 15-digit one, with a month 01 to 12 and a day 01 to 31; nothing is checked beyond its form.
bool IsIdentityCard(std::string_view text);

// The tip key of the first thing wrong with a registration, or none when it may be sent.
std::optional<std::string> RegistrationRefusal(bool agreed, std::string_view username,
                                               std::string_view password,
                                               std::string_view repeated);
// The tip (fixed Chinese texts) of the first thing wrong with a card binding, or none.
std::optional<std::string> CardRefusal(std::string_view name, std::string_view number);

}  // namespace UI::AccountInputRules
