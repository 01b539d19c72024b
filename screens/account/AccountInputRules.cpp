/*
 * Checks typed account data by form alone, without state or network. The two refusal functions run
 * the single-field checks in a fixed order and return the first failure, so the player sees one
 * tip at a time.
 */
#include "screens/account/AccountInputRules.h"

#include <regex>

#include "foundation/text/Utf8.h"

namespace UI::AccountInputRules {
namespace {

bool Whole(std::string_view text, const std::regex& pattern) {
    return std::regex_match(text.begin(), text.end(), pattern);
}

bool IsNameCharacter(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FA5) || (c >= 0xF900 && c <= 0xFA2D) || c == U'·' || c == U's';
}

}  // namespace

bool IsUserName(std::string_view text) {
    static const std::regex pattern("[a-zA-Z0-9_]{6,16}");
    return Whole(text, pattern);
}

bool IsPassword(std::string_view text) {
    // Inside the brackets "=-_" is a range, 0x3D to 0x5F, so "@", "[", "]" and "^" pass too, while
    // "-" itself does not.
    static const std::regex pattern("[A-Za-z0-9+=-_.,<>?]{6,16}");
    return Whole(text, pattern);
}

bool IsChineseName(std::string_view text) {
    // Lengths count code points, not bytes: two Chinese characters are six bytes of UTF-8 but size
    // 2 here.
    const std::u32string characters = KPlugin::Text::Decode(text);
    if (characters.size() < 2 || characters.size() > 20) return false;
    for (const char32_t c : characters)
        if (!IsNameCharacter(c)) return false;
    return true;
}

// Month and day are matched separately, so 0230 passes as month 02 and day 30.
bool IsIdentityCard(std::string_view text) {
    // [0-9], not \d: only ASCII digits count.
    static const std::regex pattern(
        "[1-9][0-9]{5}(18|19|[23][0-9])[0-9]{2}(0[1-9]|10|11|12)([0-2][1-9]|10|20|30|31)[0-9]{3}"
        "[0-9Xx]|[1-9][0-9]{5}[0-9]{2}(0[1-9]|10|11|12)([0-2][1-9]|10|20|30|31)[0-9]{3}");
    return Whole(text, pattern);
}

// Empty fields are reported before malformed ones: a bad user name with an empty repeated password
// gives UI_ZVPASSUI_DOREGISTER, not UI_ZVPASSUI_DOREGISTER_1.
std::optional<std::string> RegistrationRefusal(bool agreed, std::string_view username,
                                               std::string_view password,
                                               std::string_view repeated) {
    if (!agreed) return "UI_ZVPASSUI_DOCHECK";
    if (username.empty()) return "UI_ZVPASSUI_DOLOGIN";
    if (password.empty()) return "UI_ZVPASSUI_DOLOGIN_1";
    if (repeated.empty()) return "UI_ZVPASSUI_DOREGISTER";
    if (!IsUserName(username)) return "UI_ZVPASSUI_DOREGISTER_1";
    if (!IsPassword(password)) return "UI_ZVPASSUI_DOREGISTER_2";
    if (repeated != password) return "UI_ZVPASSUI_DOREGISTER_3";
    return std::nullopt;
}

// Returns display text rather than a key, so callers must not look it up as one.
std::optional<std::string> CardRefusal(std::string_view name, std::string_view number) {
    if (name.empty()) return "请输入姓名";
    if (!IsChineseName(name)) return "您输入的姓名不正确";
    if (number.empty()) return "请输入身份证号";
    if (!IsIdentityCard(number)) return "您输入的身份证号不正确";
    return std::nullopt;
}

}  // namespace UI::AccountInputRules
